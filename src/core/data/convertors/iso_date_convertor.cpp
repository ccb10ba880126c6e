/*
 * Maps JSON null to an empty optional and back; a missing key also reads as empty, while
 * unreadable text is an error.
 */
#include "core/data/convertors/iso_date_convertor.h"

JsonResult<std::optional<IsoDateTime>> IsoDateConverter::fromJson(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull())
        return std::optional<IsoDateTime>();
    // For a number toString() would give an empty text, so the kind is tested first.
    if (!value.isString())
        return JsonError{QStringLiteral("must be a string")};
    std::optional<IsoDateTime> read = IsoDateTime::fromText(value.toString());
    if (!read)
        return JsonError{QStringLiteral("is not an ISO-8601 date and time")};
    return read;
}

QJsonValue IsoDateConverter::toJson(const std::optional<IsoDateTime>& value) {
    if (!value)
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(value->toText());
}
