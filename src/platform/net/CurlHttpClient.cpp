/*
 * Runs each GET as a libcurl transfer with a multi handle of its own, which moves only while it is
 * polled. The constructor sets the transfer up, and each `IsDone` does what work is ready, with
 * `Append` gathering the body. Once the transfer ends, `Finish` fills in the code, headers and
 * error, so `Response` is complete only after `IsDone` has returned true.
 */
#include "platform/net/CurlHttpClient.h"

#include <cctype>

#include <curl/curl.h>

namespace platform {
namespace {

constexpr std::size_t MaxBodyBytes = 32 << 20;

class CurlRequest : public engine::HttpRequest {
public:
    CurlRequest(const std::string& url, float timeoutSeconds) {
        curl_easy_setopt(_transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        // In whole milliseconds: 2.5 seconds gives 2500, and 0 sets no limit.
        curl_easy_setopt(_transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_easy_setopt(_transfer, CURLOPT_NOSIGNAL, 1L);
        // Otherwise cancelling would wait for a slow name lookup.
        curl_easy_setopt(_transfer, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_transfer, CURLOPT_WRITEFUNCTION, &CurlRequest::Append);
        curl_easy_setopt(_transfer, CURLOPT_WRITEDATA, &_response.body);
        curl_multi_add_handle(_driver, _transfer);
    }

    // libcurl holds a pointer into `_response`, which a copy would not share.
    CurlRequest(const CurlRequest&) = delete;

    ~CurlRequest() override {
        curl_multi_remove_handle(_driver, _transfer);
        curl_easy_cleanup(_transfer);
        curl_multi_cleanup(_driver);
    }

    bool IsDone() override {
        if (_done) return true;
        int count = 0;
        // A failure of the driver itself may leave no message to read, so it ends the request
        // here.
        if (curl_multi_perform(_driver, &count) != CURLM_OK) Finish(CURLE_FAILED_INIT);
        if (const CURLMsg* message = curl_multi_info_read(_driver, &count)) Finish(message->data.result);
        return _done;
    }

    const engine::HttpResponse& Response() const override { return _response; }

private:
    static std::size_t Append(char* data, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes libcurl abort the transfer, which `Finish` then
        // reports as an error.
        if (body.size() + size > MaxBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    void Finish(CURLcode result) {
        _done = true;
        long code = 0;
        // Stays 0 when no response came.
        curl_easy_getinfo(_transfer, CURLINFO_RESPONSE_CODE, &code);
        _response.code = static_cast<int>(code);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_transfer, CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            // Names are stored in lower case, so look them up that way; a repeated header keeps
            // its last value.
            for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            _response.headers[name] = header->value;
        }
        if (result != CURLE_OK) {
            // A failed transfer's error goes before the status: 404 / 100 is 4, so a completed one
            // reads "HTTP 404", its body kept.
            _response.error = curl_easy_strerror(result);
        } else if (code / 100 != 2) {
            _response.error = "HTTP " + std::to_string(code);
        }
    }

    CURL* _transfer = curl_easy_init();
    CURLM* _driver = curl_multi_init();
    engine::HttpResponse _response;
    bool _done = false;
};

}  // namespace

std::unique_ptr<engine::HttpRequest> CurlHttpClient::Get(const std::string& url, float timeoutSeconds) {
    return std::make_unique<CurlRequest>(url, timeoutSeconds);
}

}  // namespace platform
