#pragma once

#include "core/data/http/http_interceptor.h"

// Puts the stored login token, read anew for every request, into "Authorization";
// "NOT AUTHENTICATED" when nobody is logged in or the stored token cannot be used.
class JwtInterceptor : public HttpInterceptor {
public:
    static constexpr auto notAuthenticated = "NOT AUTHENTICATED";

    std::optional<HttpError> onRequest(HttpRequest& request) override;
};
