/*
 * Finds objects by id and reads JSON values strictly, without converting between types. The id
 * functions all go through integerOf(), so an item without an integer id is passed over.
 */
#include "json_collection.h"

#include <cmath>

std::optional<QJsonObject> findById(const QJsonArray& items, qint64 id) {
    const qsizetype index = indexOfId(items, id);
    if (index < 0)
        return std::nullopt;
    return items.at(index).toObject();
}

qsizetype indexOfId(const QJsonArray& items, qint64 id) {
    for (qsizetype index = 0; index < items.size(); ++index) {
        // An empty optional never equals a number, so a missing id does not match 0.
        if (integerOf(items.at(index).toObject().value(QLatin1String("id"))) == id)
            return index;
    }
    return -1;
}

qint64 nextId(const QJsonArray& items) {
    // Starting at 0 makes the first id 1 and ignores negative ones; ids 3 and 7 give 8.
    qint64 largest = 0;
    for (const QJsonValue& item : items)
        largest =
            std::max(largest, integerOf(item.toObject().value(QLatin1String("id"))).value_or(0));
    return largest + 1;
}

std::optional<qint64> integerOf(const QJsonValue& value) {
    // 3 and 3.0 pass, 3.5 and the text "3" do not.
    if (!value.isDouble() || std::trunc(value.toDouble()) != value.toDouble())
        return std::nullopt;
    return value.toInteger();
}

std::optional<QString> textOf(const QJsonValue& value) {
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}
