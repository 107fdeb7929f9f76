/*
 * Starts web requests through the platform's client and prepares the text that goes into them.
 */
#include "engine/net/Http.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/scene/World.h"

namespace engine {
namespace {

// Done from the start with an error set, so callers need no separate path for a missing client.
class OfflineRequest : public HttpRequest {
    bool IsDone() override { return true; }
    const HttpResponse& Response() const override { return _response; }

    HttpResponse _response{.error = "There is no network"};
};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string name) const {
    // Stored names are in lower case, so the wanted one must be too.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto found = headers.find(name);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

std::unique_ptr<HttpRequest> http::Get(const std::string& url, float timeoutSeconds) {
    IHttpClient* client = World::Current().Options().platform.http;
    return client ? client->Get(url, timeoutSeconds) : std::make_unique<OfflineRequest>();
}

std::string http::PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two
        // escapes. The test against 128 keeps the locale from letting other bytes through.
        const bool plain = byte < 128 && (std::isalnum(byte) || std::string_view("-._~").find(byte) != text.npos);
        encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace engine
