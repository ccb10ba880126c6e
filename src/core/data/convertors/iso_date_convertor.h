#pragma once

#include "core/data/convertors/json_result.h"

#include <QDateTime>
#include <QJsonValue>

#include <optional>

// A date-time in JSON as ISO-8601 text. A text with a zone designator ("Z" or an offset)
// gives a UTC value, one without gives local time; null stands for none.
class IsoDateConverter {
public:
    static JsonResult<std::optional<QDateTime>> fromJson(const QJsonValue& value);
    static QJsonValue toJson(const std::optional<QDateTime>& value);
};
