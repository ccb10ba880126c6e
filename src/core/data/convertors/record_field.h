#pragma once

#include <type_traits>

// One entry of a record's ordered field list: the JSON key and the member it names. A record
// lists its fields once, in field order, as `static constexpr auto fields = std::tuple{...}`
// of field("id", &Role::id) and the like, and that list writes its JSON, its text form and
// its hash.
//
// Converter, when set, writes the JSON value instead of the plain writer (a class with a static
// toJson, such as a date converter); a secret field shows in the text form only as set or not.
template <typename Record, typename Value, typename Converter = void, bool Secret = false>
struct RecordField {
    using JsonConverter = Converter;
    static constexpr bool secret = Secret;
    static constexpr bool converted = !std::is_void_v<Converter>;

    const char* name;
    Value Record::*member;

    const Value& of(const Record& record) const { return record.*member; }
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
