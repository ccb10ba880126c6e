/*
 * Gives request failures a bounded text form and access to a JSON error body. The length limit
 * covers the kind's prefix as well as the message.
 */
#include "core/data/http/http_error.h"

#include "core/foundation/utils/shown_text.h"

QString HttpError::toString() const {
    // Passing both values in one call leaves a "%1" inside the message untouched.
    return boundedErrorText(
        QStringLiteral("HttpError [%1]: %2").arg(httpErrorKindName(kind), message));
}

std::optional<QJsonObject> HttpError::bodyObject() const {
    // Covers no answer, a body without decoded JSON, and JSON of another shape, such as an array.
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
    case HttpErrorKind::TooLarge:
        return QStringLiteral("answer too large");
    case HttpErrorKind::Rejected:
        return QStringLiteral("rejected");
    }
    return QStringLiteral("unknown");
}

QString boundedErrorText(QString text) {
    text = shownText(std::move(text));
    if (text.size() <= maximumErrorTextLength)
        return text;
    // One place is kept for the ellipsis: 400 characters become 299 and the mark.
    qsizetype cut = maximumErrorTextLength - 1;
    // Not between the two halves of a surrogate pair.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    text.truncate(cut);
    text.append(QChar(0x2026));
    return text;
}
