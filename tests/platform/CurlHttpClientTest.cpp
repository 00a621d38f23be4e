#include "platform/desktop/CurlHttpClient.h"

#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

#include <future>
#include <gmock/gmock.h>
#include <thread>

using testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

class CurlHttpClientTest : public EngineFixture {
protected:
    CurlHttpClientTest()
    {
        httplib::Server& routes = m_server.Routes();
        routes.Get("/table", [this](const auto&, auto& response) { response.set_content(m_table, "text/plain"); });
        routes.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/table"); });
        routes.Get("/escape", [this](const auto&, auto& response) { response.set_redirect(m_localFile); });
        routes.Get("/stuck", [this](const auto&, auto&) { m_release.get_future().wait(); });
        m_root = m_server.Start();
    }

    ~CurlHttpClientTest() override { m_release.set_value(); }

    HttpResponse Fetch(const std::string& address, int timeoutSeconds = 20)
    {
        std::optional<HttpResponse> answer;
        m_client.Get(address, timeoutSeconds, [&answer](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer);
        while (!answer) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
        return *answer;
    }

    const std::string m_table = std::string(300'000, 'x') + '\0' + "end";
    TempFolder m_files;
    const std::string m_localFile = "file://" + m_files.Write("secret", "secret").string();
    std::string m_root;

private:
    CurlHttpClient m_client;
    std::promise<void> m_release;
    LoopbackServer m_server;
};

TEST_F(CurlHttpClientTest, DownloadsEveryByteAlsoThroughARedirect)
{
    EXPECT_TRUE(Fetch(m_root + "/table").body == m_table);
    EXPECT_TRUE(Fetch(m_root + "/moved").body == m_table);
}

TEST_F(CurlHttpClientTest, FailsOnAnErrorStatusATimeOutAndAnyOtherProtocol)
{
    EXPECT_THAT(Fetch(m_root + "/missing").error, HasSubstr("404"));
    EXPECT_THAT(Fetch(m_root + "/stuck", 1).error, HasSubstr("Timeout"));
    EXPECT_THAT(Fetch(m_localFile).error, HasSubstr("protocol"));
    EXPECT_THAT(Fetch(m_root + "/escape").error, HasSubstr("protocol"));
}

} // namespace
