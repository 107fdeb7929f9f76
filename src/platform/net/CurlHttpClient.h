#pragma once

#include "engine/net/Http.h"

namespace platform {

/// HTTP and HTTPS requests that never block. Certificates are verified, and redirects are not followed.
class CurlHttpClient : public engine::IHttpClient {
public:
    std::unique_ptr<engine::HttpRequest> Get(const std::string& url, float timeoutSeconds) override;
};

}  // namespace platform
