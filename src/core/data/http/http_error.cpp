#include "core/data/http/http_error.h"

QString HttpError::toString() const {
    return QStringLiteral("HttpError [%1]: %2").arg(httpErrorKindName(kind), message);
}

std::optional<QJsonObject> HttpError::bodyObject() const {
    if (!response || !response->json || !response->json->isObject())
        return std::nullopt;
    return response->json->toObject();
}

QString httpErrorKindName(HttpErrorKind kind) {
    switch (kind) {
    case HttpErrorKind::BadResponse:
        return QStringLiteral("bad response");
    case HttpErrorKind::ConnectionError:
        return QStringLiteral("connection error");
    case HttpErrorKind::Timeout:
        return QStringLiteral("timeout");
    case HttpErrorKind::Cancelled:
        return QStringLiteral("cancelled");
    case HttpErrorKind::RefusedAddress:
        return QStringLiteral("refused address");
    case HttpErrorKind::InvalidAnswer:
        return QStringLiteral("invalid answer");
    case HttpErrorKind::Rejected:
        return QStringLiteral("rejected");
    }
    return QStringLiteral("unknown");
}
