#pragma once

#include "core/data/http/http_error.h"
#include "core/data/http/http_request.h"
#include "core/data/http/http_response.h"

#include <optional>

// A hook around every request of an HttpClient; the client runs its interceptors in list
// order. A hook passes on by returning none, or turns the request into an error.
class HttpInterceptor {
public:
    virtual ~HttpInterceptor() = default;

    virtual std::optional<HttpError> onRequest(HttpRequest& request);
    // Only answers with a status from 200 to 299 reach this hook.
    virtual std::optional<HttpError> onResponse(const HttpResponse& response,
                                                const HttpRequest& request);
    virtual void onError(HttpError& error);
};
