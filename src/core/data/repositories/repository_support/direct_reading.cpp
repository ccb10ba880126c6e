/*
 * Reads a direct client answer as a list of texts, keeping request errors, a missing body and a
 * misfitting body apart.
 */
#include "core/data/repositories/repository_support/direct_reading.h"

#include <QJsonArray>

Outcome<QStringList> textList(const HttpResult& result) {
    if (!result.isOk())
        return result.error().toOutcome<QStringList>();
    const std::optional<QJsonValue> data = result.response().data();
    if (!data)
        return Outcome<QStringList>::success(QStringList());
    if (!data->isArray())
        return Outcome<QStringList>::failure(
            unreadableAnswer(QStringLiteral("expected a JSON array")));
    const QJsonArray array = data->toArray();
    QStringList texts;
    texts.reserve(array.size());
    // One element of another type fails the whole list: ["a", 5] is refused with "[1] must be a
    // text".
    for (qsizetype index = 0; index < array.size(); ++index) {
        if (!array.at(index).isString())
            return Outcome<QStringList>::failure(
                unreadableAnswer(QStringLiteral("[%1] must be a text").arg(index)));
        texts.append(array.at(index).toString());
    }
    return Outcome<QStringList>::success(std::move(texts));
}
