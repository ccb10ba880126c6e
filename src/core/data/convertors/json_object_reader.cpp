/*
 * Reads the fields of a JSON object one at a time. The integer and text calls go through
 * readInteger or readText, which fetch the value with take and then check its range or length; the
 * Presence they pass decides whether an absent or null value counts as a failure. Once an error is
 * held, take returns nothing, and the callers fall back to their defaults.
 */
#include "core/data/convertors/json_object_reader.h"

#include <cmath>

namespace {

// 2^63: exactly representable as a double, the first value past the qint64 range.
constexpr double int64Bound = 9223372036854775808.0;

// A JSON number as an integer, truncated toward zero; none when it lies outside qint64.
std::optional<qint64> truncatedInteger(const QJsonValue& value) {
    // Whole numbers beyond 2^53 keep every digit only in Qt's integer form; two different
    // fallbacks tell such a value apart from one that has no integer form.
    const qint64 exact = value.toInteger(0);
    // A value of 0 gives 0 both times and counts as an integer, while 2.5 gives 0 and then 1 and
    // goes on to the double path.
    if (exact == value.toInteger(1))
        return exact;
    const double number = value.toDouble();
    // NaN would slip through the range check below, since comparisons with it are false.
    if (!std::isfinite(number))
        return std::nullopt;
    const double truncated = std::trunc(number);
    // The bounds differ because -2^63 fits a qint64 and 2^63 does not. The check has to precede
    // the cast, which is undefined for a double out of range.
    if (truncated < -int64Bound || truncated >= int64Bound)
        return std::nullopt;
    return static_cast<qint64>(truncated);
}

} // namespace

// The record name is kept as a pointer, not copied, so it must outlive the reader.
JsonObjectReader::JsonObjectReader(const QJsonObject& object, const char* recordName)
    : m_object(object)
    , m_recordName(recordName) {}

qint64 JsonObjectReader::integer(const char* key) {
    // The 0 appears only together with a recorded failure, so it can't be mistaken for a value
    // read once failed() is checked.
    return readInteger(key, Presence::Required).value_or(0);
}

qint64 JsonObjectReader::integer(const char* key, qint64 fallback) {
    return readInteger(key, Presence::Optional).value_or(fallback);
}

std::optional<qint64> JsonObjectReader::optionalInteger(const char* key) {
    // An empty result means absent, null or failed; failed() tells the last apart.
    return readInteger(key, Presence::Optional);
}

QString JsonObjectReader::text(const char* key, qsizetype longest) {
    return readText(key, Presence::Required, longest).value_or(QString());
}

QString JsonObjectReader::text(const char* key, const QString& fallback, qsizetype longest) {
    return readText(key, Presence::Optional, longest).value_or(fallback);
}

std::optional<QString> JsonObjectReader::optionalText(const char* key, qsizetype longest) {
    return readText(key, Presence::Optional, longest);
}

std::optional<QJsonValue> JsonObjectReader::take(const char* key, QJsonValue::Type kind,
                                                 Presence presence) {
    if (failed())
        return std::nullopt;
    const QJsonValue value = m_object.value(QLatin1StringView(key));
    if (value.isUndefined() || value.isNull()) {
        if (presence == Presence::Required)
            fail(key, value.isNull() ? json_errors::isNull() : json_errors::isMissing());
        return std::nullopt;
    }
    // Nothing is converted between kinds: the string "12" is refused where a number is expected.
    if (value.type() != kind) {
        fail(key, json_errors::mustBe(kind));
        return std::nullopt;
    }
    return value;
}

std::optional<qint64> JsonObjectReader::readInteger(const char* key, Presence presence) {
    const auto value = take(key, QJsonValue::Double, presence);
    if (!value)
        return std::nullopt;
    const auto number = truncatedInteger(*value);
    if (!number)
        fail(key, json_errors::outsideInt64());
    return number;
}

std::optional<QString> JsonObjectReader::readText(const char* key, Presence presence,
                                                  qsizetype longest) {
    const auto value = take(key, QJsonValue::String, presence);
    if (!value)
        return std::nullopt;
    QString text = value->toString();
    // The size counts UTF-16 units, so a character outside the basic plane takes two; a text of
    // exactly the longest size passes.
    if (text.size() > longest) {
        fail(key, json_errors::longerThan(longest));
        return std::nullopt;
    }
    return text;
}

void JsonObjectReader::fail(const char* key, const JsonError& detail, QLatin1StringView separator) {
    if (!m_error)
        m_error = json_errors::inField(m_recordName, key, detail, separator);
}
