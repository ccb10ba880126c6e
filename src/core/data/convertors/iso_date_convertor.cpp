#include "core/data/convertors/iso_date_convertor.h"

JsonResult<std::optional<QDateTime>> IsoDateConverter::fromJson(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull())
        return std::optional<QDateTime>();
    if (!value.isString())
        return JsonError{QStringLiteral("must be a string")};
    const QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return JsonError{QStringLiteral("is not an ISO-8601 date and time")};
    if (parsed.timeSpec() == Qt::LocalTime)
        return std::optional<QDateTime>(parsed);
    return std::optional<QDateTime>(parsed.toUTC());
}

QJsonValue IsoDateConverter::toJson(const std::optional<QDateTime>& value) {
    if (!value)
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(value->toString(Qt::ISODateWithMs));
}
