#pragma once

#include "core/data/convertors/json_errors.h"
#include "core/data/convertors/json_record_reading.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/record_bounds.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <limits>
#include <optional>
#include <utility>

// Reads the fields of one record from a JSON object under the data layer's rules: integers
// accept any finite JSON number within the 64-bit range and are truncated toward zero; a
// required key that is missing, null or of the wrong kind fails the read; an optional key
// that is missing or null gives its default; a text longer than its bound, or a list with
// more entries, fails it as well (record_bounds.h); other keys are ignored.
//
// The first failure is kept and every later read gives a default without looking, so a
// record can be built field by field and result() then hands out either the whole record
// or the error, never a half-read one.
class JsonObjectReader {
public:
    JsonObjectReader(const QJsonObject& object, const char* recordName);

    qint64 integer(const char* key);
    qint64 integer(const char* key, qint64 fallback);
    std::optional<qint64> optionalInteger(const char* key);

    QString text(const char* key, qsizetype longest = record_bounds::longestText);
    QString text(const char* key, const QString& fallback,
                 qsizetype longest = record_bounds::longestText);
    std::optional<QString> optionalText(const char* key,
                                        qsizetype longest = record_bounds::longestText);

    template <typename Record>
    std::optional<Record> optionalRecord(const char* key) {
        const auto value = take(key, QJsonValue::Object, Presence::Optional);
        if (!value)
            return std::nullopt;
        auto record = Record::fromJson(value->toObject());
        if (!record) {
            fail(key, record.failure(), QLatin1StringView(": "));
            return std::nullopt;
        }
        return std::move(record).value();
    }

    static constexpr qsizetype unbounded = std::numeric_limits<qsizetype>::max();

    template <typename Record>
    QList<Record> list(const char* key, qsizetype most = unbounded) {
        return readList<Record>(key, Presence::Required, most);
    }

    template <typename Record>
    QList<Record> listOrEmpty(const char* key, qsizetype most = unbounded) {
        return readList<Record>(key, Presence::Optional, most);
    }

    // A field with a reader of its own (dates); the converter sees null and absent values too.
    template <typename Value>
    Value converted(const char* key, JsonResult<Value> (*convert)(const QJsonValue&)) {
        if (failed())
            return Value{};
        auto value = convert(m_object.value(QLatin1StringView(key)));
        if (!value) {
            fail(key, json_errors::detail(value.error()));
            return Value{};
        }
        return std::move(value).value();
    }

    bool failed() const { return m_error.has_value(); }

    template <typename Record>
    JsonResult<Record> result(Record record) const {
        if (m_error)
            return *m_error;
        return record;
    }

private:
    enum class Presence { Required, Optional };

    // The value under key when it is present and of the expected kind; nullopt when it is
    // absent or null (recording a failure when it was required) or when reading already failed.
    std::optional<QJsonValue> take(const char* key, QJsonValue::Type kind, Presence presence);
    std::optional<qint64> readInteger(const char* key, Presence presence);
    std::optional<QString> readText(const char* key, Presence presence, qsizetype longest);

    template <typename Record>
    QList<Record> readList(const char* key, Presence presence, qsizetype most) {
        const auto value = take(key, QJsonValue::Array, presence);
        if (!value)
            return {};
        auto records = readRecordList<Record>(value->toArray(), most);
        if (!records) {
            fail(key, records.failure());
            return {};
        }
        return std::move(records).value();
    }

    // Keeps the first failure as "Record: \"key\"" followed by the separator and the detail.
    void fail(const char* key, const JsonError& detail,
              QLatin1StringView separator = QLatin1StringView());

    QJsonObject m_object;
    const char* m_recordName;
    std::optional<JsonError> m_error;
};
