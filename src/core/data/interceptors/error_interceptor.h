#pragma once

#include "core/data/http/http_interceptor.h"

#include <QList>

// The status filter and the error log of every repository client: only 200, 201 and 204
// pass; any other success status fails the request.
class ErrorInterceptor : public HttpInterceptor {
public:
    ErrorInterceptor();

    const QList<int>& acceptedStatusCodes() const { return m_acceptedStatusCodes; }
    // "Failed to request data with code <status>. Error: <status text>"
    static QString statusFilterMessage(const HttpResponse& response);

    std::optional<HttpError> onResponse(const HttpResponse& response,
                                        const HttpRequest& request) override;
    void onError(HttpError& error) override;

private:
    QList<int> m_acceptedStatusCodes;
};
