/*
 * Gives the hooks defaults without effect, so an interceptor overrides only those it needs.
 */
#include "core/data/http/http_interceptor.h"

std::optional<HttpError> HttpInterceptor::onRequest(HttpRequest&) {
    return std::nullopt;
}

std::optional<HttpError> HttpInterceptor::onResponse(const HttpResponse&, const HttpRequest&) {
    return std::nullopt;
}

void HttpInterceptor::onError(HttpError&) {}
