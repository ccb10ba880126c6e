/*
 * Converts between JSON epoch milliseconds and an optional local date-time, answering unusable
 * input with a JsonError.
 */
#include "core/data/convertors/timestamp_convertor.h"

#include <cmath>

JsonResult<std::optional<QDateTime>> TimestampConverter::fromJson(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull())
        return std::optional<QDateTime>();
    if (!value.isDouble())
        return JsonError{QStringLiteral("must be a number of milliseconds")};
    const double milliseconds = value.toDouble();
    // The finite test is needed because the truncation of an infinity equals itself; 1500.5 fails
    // the second test.
    if (!std::isfinite(milliseconds) || std::trunc(milliseconds) != milliseconds)
        return JsonError{QStringLiteral("must be a whole number of milliseconds")};
    // Bounding before the cast matters, as converting a double beyond the qint64 range is
    // undefined.
    if (std::fabs(milliseconds) > maxMilliseconds)
        return JsonError{QStringLiteral("is outside the representable date range")};
    return std::optional<QDateTime>(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds), Qt::LocalTime));
}

QJsonValue TimestampConverter::toJson(const std::optional<QDateTime>& value) {
    if (!value)
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(value->toMSecsSinceEpoch());
}
