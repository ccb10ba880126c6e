#pragma once

#include "core/data/convertors/ordered_json_object.h"

#include <QByteArray>
#include <QCborValue>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>

#include <tuple>
#include <type_traits>

// Compact JSON text: written by hand, since going through QJsonDocument per value made large
// bodies several times slower than serialising them whole. A record is written straight from
// its field list, without building its object first, and reads the same as the text of its
// toJson().
namespace json_text {

void appendString(QByteArray& out, const QString& text);
// The key of a member and its colon, after a comma when another member came before it. Keys
// are plain identifiers: nothing in them needs escaping.
void appendKey(QByteArray& out, const char* name, bool afterAnother);
void appendInteger(QByteArray& out, qint64 number);
// Maps keep their order; a value that JSON cannot hold (an infinite number, undefined) is null.
void appendCbor(QByteArray& out, const QCborValue& value);

template <typename T>
concept FieldListed = requires {
    T::fields;
};

template <typename Record>
void appendRecord(QByteArray& out, const Record& record);

// The same choices, in the same order, as OrderedJsonObject makes for a field's value.
template <typename T>
void appendValue(QByteArray& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.append(value ? "true" : "false");
    } else if constexpr (std::is_integral_v<T>) {
        appendInteger(out, static_cast<qint64>(value));
    } else if constexpr (std::is_same_v<T, QString>) {
        appendString(out, value);
    } else if constexpr (std::is_same_v<T, OrderedJsonObject>) {
        out.append(value.toJsonText());
    } else if constexpr (FieldListed<T>) {
        appendRecord(out, value);
    } else if constexpr (JsonWritableRecord<T>) {
        out.append(value.toJson().toJsonText());
    } else if constexpr (ordered_json::isOptional<T>) {
        if (value)
            appendValue(out, *value);
        else
            out.append("null");
    } else if constexpr (ordered_json::isList<T>) {
        out.append('[');
        for (qsizetype index = 0; index < value.size(); ++index) {
            if (index > 0)
                out.append(',');
            appendValue(out, value.at(index));
        }
        out.append(']');
    } else {
        appendCbor(out, QCborValue::fromJsonValue(QJsonValue(value)));
    }
}

template <typename Record, typename Field>
void appendField(QByteArray& out, const Record& record, const Field& field, bool& first) {
    appendKey(out, field.name, !first);
    first = false;
    if constexpr (Field::converted)
        appendValue(out, Field::JsonConverter::toJson(field.of(record)));
    else
        appendValue(out, field.of(record));
}

template <typename Record>
void appendRecord(QByteArray& out, const Record& record) {
    out.append('{');
    bool first = true;
    std::apply([&](const auto&... field) { (appendField(out, record, field, first), ...); },
               Record::fields);
    out.append('}');
}

} // namespace json_text
