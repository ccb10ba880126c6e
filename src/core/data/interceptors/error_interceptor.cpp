/*
 * Turns an answer whose status is not on the accepted list into an error, and logs errors.
 * onResponse decides by the status code alone and returns none to let the answer pass. The path
 * goes through loggablePath before it reaches the log line or the error, so onError can print the
 * path of such an error as it stands.
 */
#include "core/data/interceptors/error_interceptor.h"

#include <QDebug>

ErrorInterceptor::ErrorInterceptor()
    : m_acceptedStatusCodes{200, 201, 204} {}

std::optional<HttpError> ErrorInterceptor::onResponse(const HttpResponse& response,
                                                      const HttpRequest& request) {
    if (m_acceptedStatusCodes.contains(response.statusCode))
        return std::nullopt;
    qDebug().noquote() << QStringLiteral("RESPONSE[%1] => PATH: %2")
                              .arg(response.statusCode)
                              .arg(request.loggablePath());
    return HttpError{HttpErrorKind::Rejected, statusFilterMessage(response), std::nullopt,
                     request.loggablePath()};
}

QString ErrorInterceptor::statusFilterMessage(const HttpResponse& response) {
    return boundedErrorText(QStringLiteral("Failed to request data with code %1. Error: %2")
                                .arg(response.statusCode)
                                .arg(response.statusMessage));
}

void ErrorInterceptor::onError(HttpError& error) {
    // An error that carries no answer has no status to show and is logged as ERROR[null].
    const QString status =
        error.response ? QString::number(error.response->statusCode) : QStringLiteral("null");
    qWarning().noquote() << QStringLiteral("ERROR[%1] => PATH: %2").arg(status, error.path);
}
