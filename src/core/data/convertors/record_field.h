#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/convertors/record_bounds.h"

#include <QString>

#include <limits>
#include <type_traits>

// One entry of a record's ordered field list: the JSON key and the member it names. A record
// lists its fields once, in field order, as `static constexpr auto fields = std::tuple{...}`
// of field("id", &Role::id) and the like, and that list writes its JSON, its text form and
// its hash, and reads it back (field_list_reading.h).
//
// Converter, when set, writes the JSON value instead of the plain writer and reads it back (a
// class with a static toJson and fromJson, such as a date converter); a secret field shows in
// the text form only as set or not.
//
// Reading, a key that is missing or null fails the read of an integer, a text or a list unless
// the field gives a fallback (orElse, orEmpty); an optional member reads as none, a converted
// field as its converter decides. A text longer than its bound, or a list with more entries,
// is refused while it is read: atMost names the bound, else a text takes
// record_bounds::longestText and a list has none.
struct NoFallback {};
struct EmptyListFallback {};

template <typename Record, typename Value, typename Converter = void, bool Secret = false,
          typename Fallback = NoFallback>
struct RecordField {
    using ValueType = Value;
    using JsonConverter = Converter;
    static constexpr bool secret = Secret;
    static constexpr bool converted = !std::is_void_v<Converter>;
    static constexpr bool hasFallback = !std::is_same_v<Fallback, NoFallback>;

    const char* name;
    Value Record::*member;
    Fallback fallback{};
    // 0: the bound of the field's kind.
    qsizetype most = 0;

    const Value& of(const Record& record) const { return record.*member; }
    Value& of(Record& record) const { return record.*member; }

    // What a missing or null key reads as.
    constexpr RecordField<Record, Value, Converter, Secret, qint64>
    orElse(qint64 number) const requires std::is_same_v<Value, qint64> {
        return {name, member, number, most};
    }
    // "" reads as the null text.
    constexpr RecordField<Record, Value, Converter, Secret, const char*>
    orElse(const char* text) const requires std::is_same_v<Value, QString> {
        return {name, member, text, most};
    }
    constexpr RecordField<Record, Value, Converter, Secret, EmptyListFallback>
    orEmpty() const requires ordered_json::isList<Value> {
        return {name, member, {}, most};
    }
    // The longest text, or the most entries of a list, that the field holds.
    constexpr RecordField atMost(qsizetype bound) const {
        RecordField bounded = *this;
        bounded.most = bound;
        return bounded;
    }
    constexpr qsizetype longest() const {
        if (most > 0)
            return most;
        if constexpr (ordered_json::isList<Value>)
            return std::numeric_limits<qsizetype>::max();
        else
            return record_bounds::longestText;
    }

    Value fallbackValue() const requires hasFallback {
        if constexpr (std::is_same_v<Fallback, const char*>)
            return *fallback ? QString::fromUtf8(fallback) : QString();
        else if constexpr (std::is_same_v<Fallback, EmptyListFallback>)
            return Value{};
        else
            return fallback;
    }
};

template <typename Record, typename Value>
constexpr RecordField<Record, Value> field(const char* name, Value Record::*member) {
    return {name, member};
}

template <typename Converter, typename Record, typename Value>
constexpr RecordField<Record, Value, Converter> convertedField(const char* name,
                                                               Value Record::*member) {
    return {name, member};
}

template <typename Record, typename Value>
constexpr RecordField<Record, Value, void, true> secretField(const char* name,
                                                             Value Record::*member) {
    return {name, member};
}
