#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpResponse {
    int code = 0;       ///< 0 when no answer came.
    std::string error;  ///< Empty after a 2xx answer. Never holds the address.
    std::string body;
    std::map<std::string, std::string> headers;  ///< Names in lower case.

    bool Succeeded() const { return error.empty(); }
    /// By name, in any case.
    std::optional<std::string> Header(std::string name) const;
};

/// A request under way. Destroying it cancels it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    /// Moves the transfer on without blocking: `co_await Until([&] { return request->IsDone(); })`.
    virtual bool IsDone() = 0;
    /// Complete once `IsDone`.
    virtual const HttpResponse& Response() const = 0;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) = 0;
};

namespace http {

/// Without a client the request fails at once. The time-out is in real seconds.
std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds = 30);
/// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

}  // namespace http
}  // namespace engine
