/*
 * Shared helpers for the route handlers: ready-made error answers, and readers that turn a body, a
 * path segment or a query parameter into an optional. A reader reports bad input as none and
 * leaves the choice of the answer to the handler.
 */
#include "route_answers.h"

#include "json_collection.h"

#include <QJsonArray>
#include <QJsonDocument>

FakeResponse errorAnswer(int status, const QString& code) {
    return FakeResponse::json(status, QJsonObject{{QStringLiteral("message"), code}});
}

FakeResponse invalidData() {
    return errorAnswer(400, QStringLiteral("INVALIDDATA"));
}

FakeResponse recipeLimitReached() {
    return errorAnswer(400, QStringLiteral("RECIPEANDCATEGORYLIMITERROR"));
}

FakeResponse notFound() {
    return errorAnswer(404, QStringLiteral("NODATAFOUND"));
}

std::optional<QJsonValue> jsonBody(const FakeRequest& request) {
    // Wrapped in a list, so that a lone string or number decodes too.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray("[") + request.body + QByteArray("]"));
    // An empty body gives an empty list and 1,2 gives two entries; both are refused, as is text
    // that does not parse.
    if (!document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

std::optional<QJsonObject> objectBody(const FakeRequest& request) {
    const std::optional<QJsonValue> body = jsonBody(request);
    if (!body || !body->isObject())
        return std::nullopt;
    return body->toObject();
}

std::optional<qint64> pathId(const FakeRequest& request) {
    bool valid = false;
    const qint64 id = request.pathParams.value(QStringLiteral("id")).toLongLong(&valid);
    return valid ? std::optional<qint64>(id) : std::nullopt;
}

std::optional<qint64> queryId(const FakeRequest& request) {
    bool valid = false;
    // A missing parameter becomes an empty string, which does not convert and so gives none, like
    // a text such as abc.
    const qint64 id =
        request.queryValue(QStringLiteral("id")).value_or(QString()).toLongLong(&valid);
    return valid ? std::optional<qint64>(id) : std::nullopt;
}
