#include "platform/desktop/CurlHttpClient.h"

#include "support/EngineFixture.h"

#include <future>
#include <gmock/gmock.h>
#include <httplib.h>
#include <thread>

using testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

class CurlHttpClientTest : public EngineFixture {
protected:
    CurlHttpClientTest()
    {
        setenv("no_proxy", "127.0.0.1", 1);
        m_server.Get("/table", [this](const auto&, auto& response) { response.set_content(m_table, "text/plain"); });
        m_server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/table"); });
        m_server.Get("/escape", [this](const auto&, auto& response) { response.set_redirect(m_localFile); });
        m_server.Get("/stuck", [this](const auto&, auto&) { m_release.get_future().wait(); });
        m_root = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    ~CurlHttpClientTest() override
    {
        m_release.set_value();
        m_server.stop();
    }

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
    httplib::Server m_server;
    std::jthread m_thread;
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
