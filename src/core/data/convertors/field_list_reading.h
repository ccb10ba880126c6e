#pragma once

#include "core/data/convertors/json_errors.h"
#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/json_text_value.h"
#include "core/data/convertors/ordered_json_object.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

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
            std::optional<QString> text = read.optionalText(field.name, field.longest());
            member = text ? std::move(*text) : field.fallbackValue();
        } else {
            member = read.text(field.name, field.longest());
        }
    } else if constexpr (std::is_same_v<Value, std::optional<qint64>>) {
        member = read.optionalInteger(field.name);
    } else if constexpr (std::is_same_v<Value, std::optional<QString>>) {
        member = read.optionalText(field.name, field.longest());
    } else if constexpr (ordered_json::isOptional<Value>) {
        member = read.optionalRecord<typename Value::value_type>(field.name);
    } else if constexpr (ordered_json::isList<Value>) {
        if constexpr (Field::hasFallback)
            member = read.listOrEmpty<typename Value::value_type>(field.name, field.longest());
        else
            member = read.list<typename Value::value_type>(field.name, field.longest());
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

// Reading from the text, each call answers true when it took the value and false when it
// refused it (with the refusal in the value) or left the text; see JsonTextValue.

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

// A key that is missing, or null where the field takes null as missing; false when the field
// needs a value.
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

template <typename T>
constexpr QJsonValue::Type kindOf() {
    if constexpr (std::is_same_v<T, qint64>)
        return QJsonValue::Double;
    else if constexpr (std::is_same_v<T, QString>)
        return QJsonValue::String;
    else if constexpr (ordered_json::isList<T>)
        return QJsonValue::Array;
    else
        return QJsonValue::Object;
}

// The refusals, out of line: they are rare, and their words would crowd the reads that take
// a value.
Q_NEVER_INLINE Q_DECL_COLD_FUNCTION inline bool refuseElementPast(JsonTextValue& element,
                                                                  qsizetype most) {
    return element.refuse(json_errors::moreThan(most));
}

// An element that was not taken: refused in its list's words, or left.
Q_NEVER_INLINE Q_DECL_COLD_FUNCTION inline bool refuseElement(JsonTextValue& element,
                                                              qsizetype index) {
    if (std::optional<JsonError> why = element.takeRefusal())
        return element.refuse(json_errors::inElement(index, *why));
    if (!element.isOtherKind())
        return false;
    return element.kind() && element.refuse(json_errors::elementNotObject(index));
}

Q_NEVER_INLINE Q_DECL_COLD_FUNCTION inline bool refuseBeyondInt64(JsonTextValue& value) {
    return value.refuse(json_errors::outsideInt64());
}

Q_NEVER_INLINE Q_DECL_COLD_FUNCTION inline bool refuseLongerText(JsonTextValue& value,
                                                                 QString& text, qsizetype longest) {
    text.clear();
    return value.refuse(json_errors::longerThan(longest));
}

// The elements of a list of records, each refused as the QJsonObject reading names it: an
// element that is no object, the first element that fails, an element past most.
template <typename Record>
bool readList(JsonTextValue& value, QList<Record>& into, qsizetype most) {
    QList<Record> list;
    const bool read = value.readElements([&](JsonTextValue& element) {
        const qsizetype index = list.size();
        if (index == most)
            return refuseElementPast(element, most);
        Record record;
        if (!readFromText(element, record))
            return refuseElement(element, index);
        list.append(std::move(record));
        return true;
    });
    into = std::move(list);
    return read;
}

// The value of a field that is present and not null, of the kind it reads; refused with the
// detail that follows the field's name.
template <typename Value>
bool readPresentValue(JsonTextValue& value, Value& into, qsizetype longest) {
    if constexpr (std::is_same_v<Value, qint64>) {
        switch (value.readInteger(into)) {
        case JsonTextValue::Number::taken:
            return true;
        case JsonTextValue::Number::beyondInt64:
            return refuseBeyondInt64(value);
        case JsonTextValue::Number::left:
            break;
        }
        return false;
    } else if constexpr (std::is_same_v<Value, QString>) {
        if (!value.readText(into))
            return false;
        return into.size() <= longest || refuseLongerText(value, into, longest);
    } else if constexpr (ordered_json::isOptional<Value>) {
        typename Value::value_type inner{};
        if (!readPresentValue(value, inner, longest))
            return false;
        into = std::move(inner);
        return true;
    } else if constexpr (ordered_json::isList<Value>) {
        return readList(value, into, longest);
    } else {
        // Into a fresh record: a key given again replaces the whole record.
        Value record;
        if (!readFromText(value, record)) {
            if (std::optional<JsonError> why = value.takeRefusal()) {
                why->message.prepend(QStringLiteral(": "));
                return value.refuse(std::move(*why));
            }
            return false;
        }
        into = std::move(record);
        return true;
    }
}

template <typename Value>
constexpr QJsonValue::Type kindOfField() {
    if constexpr (ordered_json::isOptional<Value>)
        return kindOf<typename Value::value_type>();
    else
        return kindOf<Value>();
}

// A value that is not of the field's kind: null where the field takes it as missing, else
// refused under the field's name; left when the kind cannot be told (a broken literal).
template <typename Record, typename Field>
Q_NEVER_INLINE bool readOtherKind(JsonTextValue& value, Record& record, const Field& field) {
    if (value.isNull())
        return readAbsent(record, field) || value.refuse(json_errors::isNull());
    constexpr QJsonValue::Type expected = kindOfField<typename Field::ValueType>();
    const std::optional<QJsonValue::Type> kind = value.kind();
    if (!kind || *kind == expected || *kind == QJsonValue::Null)
        return false;
    return value.refuse(json_errors::mustBe(expected));
}

template <typename Record, typename Field>
bool readPresent(JsonTextValue& value, Record& record, const Field& field) {
    if constexpr (Field::converted) {
        QJsonValue scalar;
        if (!value.readScalar(scalar))
            return false;
        auto converted = Field::JsonConverter::fromJson(scalar);
        if (!converted)
            return value.refuse(json_errors::detail(converted.error()));
        field.of(record) = std::move(converted).value();
        return true;
    } else {
        // A field that may be missing is often null; any other is read as its kind, as it
        // mostly is, and a value of another kind is still unread.
        if constexpr (ordered_json::isOptional<typename Field::ValueType>) {
            if (value.isNull())
                return readAbsent(record, field);
        }
        return readPresentValue(value, field.of(record), field.longest()) ||
               (value.isOtherKind() && readOtherKind(value, record, field));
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

// The refusals of a record's fields by field index; a record mostly has none, and then this
// costs no allocation.
using FieldRefusals = std::vector<std::pair<std::size_t, JsonError>>;

Q_NEVER_INLINE Q_DECL_COLD_FUNCTION inline void forgetRefusal(FieldRefusals& refused,
                                                              std::size_t index) {
    std::erase_if(refused, [index](const auto& entry) { return entry.first == index; });
}

// A field that was not taken: its refusal kept for the end of the record, or the text left.
Q_NEVER_INLINE Q_DECL_COLD_FUNCTION inline bool
keepRefusal(JsonTextValue& value, FieldRefusals& refused, std::size_t index) {
    std::optional<JsonError> why = value.takeRefusal();
    if (!why)
        return false;
    refused.emplace_back(index, std::move(*why));
    return true;
}

// What ends the read of a record once all its members are read: in field order, the first
// field refused, under the field's name as the QJsonObject reading words it, or the first
// required key missing.
template <typename Record>
Q_NEVER_INLINE std::optional<JsonError>
firstFailure(Record& record, const std::array<bool, fieldCount<Record>>& seen,
             const FieldRefusals& refused) {
    std::optional<JsonError> first;
    std::size_t at = 0;
    const auto refusalAt = [&refused](std::size_t index) -> const JsonError* {
        for (const auto& [field, why] : refused) {
            if (field == index)
                return &why;
        }
        return nullptr;
    };
    const auto check = [&](const auto& field) {
        if (const JsonError* why = refused.empty() ? nullptr : refusalAt(at))
            first = json_errors::inField(Record::recordName, field.name, *why);
        else if (!seen[at] && !readAbsent(record, field))
            first = json_errors::inField(Record::recordName, field.name, json_errors::isMissing());
        ++at;
        return first.has_value();
    };
    std::apply([&](const auto&... field) { (check(field) || ...); }, Record::fields);
    return first;
}

// Member by member in text order; a refused field does not end the read at once, since the
// key may come again (the last one counts, as in Qt's parser) and the QJsonObject reading
// names the first failure in field order.
template <typename Record>
bool readFromText(JsonTextValue& object, Record& record) {
    std::array<bool, fieldCount<Record>> seen{};
    FieldRefusals refused;
    std::size_t expected = 0;
    const bool read = object.readMembers([&](std::string_view key, JsonTextValue& value) {
        const std::size_t index = fieldIndex<Record>(key, expected);
        if (index == seen.size())
            return value.skip();
        const bool again = seen[index];
        seen[index] = true;
        expected = index + 1;
        const bool taken = visitField<Record>(
            index, [&](const auto& field) { return readPresent(value, record, field); });
        // A key given again replaces the value and the refusal of the one before.
        if (again && !refused.empty())
            forgetRefusal(refused, index);
        return taken || keepRefusal(value, refused, index);
    });
    if (!read)
        return false;
    // Mostly every field was read or may be missing; only a failure needs its words.
    std::size_t at = 0;
    bool complete = refused.empty();
    std::apply(
        [&](const auto&... field) {
            ((complete = complete && (seen[at] || readAbsent(record, field)), ++at), ...);
        },
        Record::fields);
    if (complete)
        return true;
    std::optional<JsonError> failure = firstFailure(record, seen, refused);
    return !failure || object.refuse(std::move(*failure));
}

// A whole JSON text read straight into Value, a record or a list of records (of at most
// most): none when the text is left to the QJsonObject reading (see JsonTextValue), which then
// decides it; else the value, or the failure as that reading names it.
template <typename Value>
std::optional<JsonResult<Value>>
readJsonText(const QByteArray& text, qsizetype most = std::numeric_limits<qsizetype>::max()) {
    Value value;
    JsonError why;
    const JsonTextValue::Reading reading = JsonTextValue::readDocument(
        text,
        [&](JsonTextValue& root) {
            const std::optional<QJsonValue::Type> kind = root.kind();
            if (!kind)
                return false;
            if constexpr (ordered_json::isList<Value>) {
                if (*kind != QJsonValue::Array)
                    return root.refuse(json_errors::expected(QJsonValue::Array));
                if (readList(root, value, most))
                    return true;
                if (std::optional<JsonError> refusal = root.takeRefusal())
                    root.refuse(json_errors::ofTopList(std::move(*refusal)));
                return false;
            } else {
                if (*kind != QJsonValue::Object)
                    return root.refuse(json_errors::expected(QJsonValue::Object));
                return readFromText(root, value);
            }
        },
        why);
    switch (reading) {
    case JsonTextValue::Reading::taken:
        return JsonResult<Value>(std::move(value));
    case JsonTextValue::Reading::refused:
        return JsonResult<Value>(std::move(why));
    case JsonTextValue::Reading::left:
        break;
    }
    return std::nullopt;
}

} // namespace field_list
