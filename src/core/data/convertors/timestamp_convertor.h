#pragma once

#include "core/data/convertors/json_result.h"

#include <QDateTime>
#include <QJsonValue>

#include <optional>

// A date-time in JSON as a whole count of milliseconds since 1970-01-01 UTC, held as local
// time. Null stands for none.
class TimestampConverter {
public:
    // Counts beyond ±8.64e15 ms (100 million days) fail: that is the range of the back-end's
    // dates, and it keeps every count exact in a JSON number.
    static constexpr double maxMilliseconds = 8.64e15;

    static JsonResult<std::optional<QDateTime>> fromJson(const QJsonValue& value);
    static QJsonValue toJson(const std::optional<QDateTime>& value);
};
