#pragma once

#include "core/data/http/http_error.h"
#include "core/data/http/http_response.h"

#include <variant>

// What a request ends with: the answer, or the error. Never thrown.
class HttpResult {
public:
    // Only for holders that need a default, such as QCoro::waitFor.
    HttpResult()
        : m_value(HttpError{HttpErrorKind::Cancelled, QStringLiteral("No request was made")}) {}
    HttpResult(HttpResponse response)
        : m_value(std::move(response)) {}
    HttpResult(HttpError error)
        : m_value(std::move(error)) {}

    bool isOk() const { return std::holds_alternative<HttpResponse>(m_value); }
    const HttpResponse& response() const { return std::get<HttpResponse>(m_value); }
    const HttpError& error() const { return std::get<HttpError>(m_value); }

private:
    std::variant<HttpResponse, HttpError> m_value;
};
