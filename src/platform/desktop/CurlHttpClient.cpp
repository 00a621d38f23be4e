#include "platform/desktop/CurlHttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <memory>

namespace {

constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 5;
// A body of exactly 67,108,864 bytes still passes; one byte more ends the transfer.
constexpr std::size_t MaxBodyBytes = 64 * 1024 * 1024;

class Transfer {
public:
    Transfer(const std::string& address, int timeoutSeconds)
    {
        curl_easy_setopt(m_easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        // Redirects have their own list of protocols, so that a server cannot lead the download to
        // another kind of address.
        curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Limits the whole transfer, not a single wait. Zero means no limit to libcurl, which is
        // what NoTimeout relies on.
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
        // Keeps libcurl from using signals for its timeouts, which would disturb the rest of the
        // process.
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(m_multi, m_easy);
    }

    ~Transfer()
    {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_multi_cleanup(m_multi);
    }

    // libcurl holds the address of this object for Receive, and the destructor frees both handles,
    // so a copy would break both.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Does what can be done without waiting, and returns whether there is more to do.
    bool Advance()
    {
        int running = 0;
        return curl_multi_perform(m_multi, &running) == CURLM_OK && running > 0;
    }

    HttpResponse Finish()
    {
        int remaining = 0;
        const CURLMsg* outcome = curl_multi_info_read(m_multi, &remaining);
        // There is no message when curl_multi_perform itself failed, so that case gets an error
        // code of its own.
        const CURLcode result = outcome ? outcome->data.result : CURLE_FAILED_INIT;
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        // A transfer that libcurl completed can still carry a refusal: 404 becomes the error "HTTP
        // status 404", and its body is dropped.
        if (status < 200 || status >= 300)
            return {.error = fmt::format("HTTP status {}", status)};
        return {.body = std::move(m_body)};
    }

private:
    /// Taking fewer bytes than were offered ends the transfer with an error.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        std::string& body = static_cast<Transfer*>(transfer)->m_body;
        if (body.size() + count > MaxBodyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    CURL* m_easy = curl_easy_init();
    CURLM* m_multi = curl_multi_init();
    std::string m_body;
};

void Follow(const std::shared_ptr<Transfer>& transfer, const Callback<const HttpResponse&>& done)
{
    // Nobody is left to hear the answer: returning without another call lets go of the Transfer,
    // which ends the download early.
    if (done.IsOrphaned())
        return;
    if (transfer->Advance())
        CallLater([transfer, done] { Follow(transfer, done); });
    else
        done(transfer->Finish());
}

} // namespace

void CurlHttpClient::Get(const std::string& address, int timeoutSeconds, Callback<const HttpResponse&> done)
{
    Answer([address, timeoutSeconds, done](bool isSuccess) {
        if (isSuccess)
            Follow(std::make_shared<Transfer>(address, timeoutSeconds), done);
        else
            done({.error = "Told to fail"});
    });
}
