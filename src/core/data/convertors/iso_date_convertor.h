#pragma once

#include "core/data/convertors/iso_date_time.h"
#include "core/data/convertors/json_result.h"

#include <QJsonValue>

#include <optional>

// A date-time in JSON as ISO-8601 text, to the microsecond (see IsoDateTime): a text with a
// zone designator ("Z" or an offset) gives its moment in UTC, one without the digits it
// states; null stands for none.
class IsoDateConverter {
public:
    static JsonResult<std::optional<IsoDateTime>> fromJson(const QJsonValue& value);
    static QJsonValue toJson(const std::optional<IsoDateTime>& value);
};
