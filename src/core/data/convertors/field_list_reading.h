#pragma once

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/json_text_value.h"
#include "core/data/convertors/ordered_json_object.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// A record read by its field list (record_field.h), from either source: a QJsonObject, read
// field by field in list order so that the first failure in that order is the one named, or
// a JsonTextValue, read member by member in text order in one pass.
namespace field_list {

template <typename T>
constexpr bool dependentFalse = false;

template <typename Record, typename Field>
void readField(JsonObjectReader& read, Record& record, const Field& field) {
    using Value = typename Field::ValueType;
    Value& member = field.of(record);
    if constexpr (Field::converted) {
        member = read.converted(field.name, &Field::JsonConverter::fromJson);
    } else if constexpr (std::is_same_v<Value, qint64>) {
        if constexpr (Field::hasFallback)
            member = read.integer(field.name, field.fallback);
        else
            member = read.integer(field.name);
    } else if constexpr (std::is_same_v<Value, QString>) {
        if constexpr (Field::hasFallback) {
            std::optional<QString> text = read.optionalText(field.name);
            member = text ? std::move(*text) : field.fallbackValue();
        } else {
            member = read.text(field.name);
        }
    } else if constexpr (std::is_same_v<Value, std::optional<qint64>>) {
        member = read.optionalInteger(field.name);
    } else if constexpr (std::is_same_v<Value, std::optional<QString>>) {
        member = read.optionalText(field.name);
    } else if constexpr (ordered_json::isOptional<Value>) {
        member = read.optionalRecord<typename Value::value_type>(field.name);
    } else if constexpr (ordered_json::isList<Value>) {
        if constexpr (Field::hasFallback)
            member = read.listOrEmpty<typename Value::value_type>(field.name);
        else
            member = read.list<typename Value::value_type>(field.name);
    } else {
        static_assert(dependentFalse<Value>, "no reading rule for this kind of field");
    }
}

template <typename Record>
JsonResult<Record> readFromObject(const QJsonObject& json) {
    JsonObjectReader read(json, Record::recordName);
    Record record;
    std::apply([&](const auto&... field) { (readField(read, record, field), ...); },
               Record::fields);
    return read.result(std::move(record));
}

template <typename Record>
bool readFromText(JsonTextValue& object, Record& record);

template <typename Record, typename Field>
bool readConverted(Record& record, const Field& field, const QJsonValue& value) {
    auto converted = Field::JsonConverter::fromJson(value);
    if (!converted)
        return false;
    field.of(record) = std::move(converted).value();
    return true;
}

// A key that is missing, or null where the field takes null as missing.
template <typename Record, typename Field>
bool readAbsent(Record& record, const Field& field) {
    using Value = typename Field::ValueType;
    if constexpr (Field::converted)
        return readConverted(record, field, QJsonValue(QJsonValue::Undefined));
    else if constexpr (ordered_json::isOptional<Value>)
        field.of(record) = std::nullopt;
    else if constexpr (Field::hasFallback)
        field.of(record) = field.fallbackValue();
    else
        return false;
    return true;
}

template <typename Value>
bool readValue(JsonTextValue& value, Value& into) {
    if constexpr (std::is_same_v<Value, qint64>) {
        return value.readInteger(into);
    } else if constexpr (std::is_same_v<Value, QString>) {
        return value.readText(into);
    } else if constexpr (ordered_json::isOptional<Value>) {
        typename Value::value_type inner{};
        if (!readValue(value, inner))
            return false;
        into = std::move(inner);
        return true;
    } else if constexpr (ordered_json::isList<Value>) {
        Value list;
        const bool read = value.readElements([&list](JsonTextValue& element) {
            typename Value::value_type record;
            if (!readFromText(element, record))
                return false;
            list.append(std::move(record));
            return true;
        });
        into = std::move(list);
        return read;
    } else {
        // Into a fresh record: a key given again replaces the whole record.
        Value record;
        if (!readFromText(value, record))
            return false;
        into = std::move(record);
        return true;
    }
}

template <typename Record, typename Field>
bool readPresent(JsonTextValue& value, Record& record, const Field& field) {
    if constexpr (Field::converted) {
        QJsonValue scalar;
        return value.readScalar(scalar) && readConverted(record, field, scalar);
    } else {
        if (value.isNull())
            return readAbsent(record, field);
        return readValue(value, field.of(record));
    }
}

template <typename Record>
constexpr std::size_t fieldCount = std::tuple_size_v<std::remove_cv_t<decltype(Record::fields)>>;

template <typename Record>
constexpr auto fieldNames = std::apply(
    [](const auto&... field) {
        return std::array<std::string_view, sizeof...(field)>{std::string_view(field.name)...};
    },
    Record::fields);

// The field under key, looked for first where the previous one was followed; fieldCount
// when the record has none.
template <typename Record>
std::size_t fieldIndex(std::string_view key, std::size_t expected) {
    constexpr const auto& names = fieldNames<Record>;
    if (expected < names.size() && names[expected] == key)
        return expected;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == key)
            return index;
    }
    return names.size();
}

template <typename Record, typename Visit>
bool visitField(std::size_t index, Visit&& visit) {
    return std::apply(
        [&](const auto&... field) {
            std::size_t at = 0;
            bool result = false;
            ((at++ == index ? void(result = visit(field)) : void()), ...);
            return result;
        },
        Record::fields);
}

template <typename Record>
bool readFromText(JsonTextValue& object, Record& record) {
    std::array<bool, fieldCount<Record>> seen{};
    std::size_t expected = 0;
    const bool read = object.readMembers([&](std::string_view key, JsonTextValue& value) {
        const std::size_t index = fieldIndex<Record>(key, expected);
        if (index == seen.size())
            return value.skip();
        // A key given again reads over the first, as Qt's parser keeps the last.
        seen[index] = true;
        expected = index + 1;
        return visitField<Record>(
            index, [&](const auto& field) { return readPresent(value, record, field); });
    });
    if (!read)
        return false;
    std::size_t at = 0;
    bool complete = true;
    std::apply(
        [&](const auto&... field) {
            ((complete = complete && (seen[at] || readAbsent(record, field)), ++at), ...);
        },
        Record::fields);
    return complete;
}

// A whole JSON text read straight into Value, a record or a list of records; none when the
// text is left to the QJsonObject reading (see JsonTextValue), which then also names what
// is wrong with it.
template <typename Value>
std::optional<Value> readJsonText(const QByteArray& text) {
    Value value;
    if (!JsonTextValue::readDocument(
            text, [&value](JsonTextValue& root) { return readValue(root, value); }))
        return std::nullopt;
    return value;
}

} // namespace field_list
