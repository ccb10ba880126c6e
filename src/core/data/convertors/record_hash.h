#pragma once

#include <QHashFunctions>
#include <QList>

#include <cstddef>
#include <optional>
#include <tuple>

// Hash codes of records, agreeing with their value equality: absent optionals, optionals
// holding a value and lists (order-sensitive) all contribute, nested records by their qHash.
namespace record_hash {

inline size_t combine(size_t seed, size_t hash) {
    return seed ^ (hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

template <typename T>
size_t hashValue(const T& value);
template <typename T>
size_t hashValue(const std::optional<T>& value);
template <typename T>
size_t hashValue(const QList<T>& list);

template <typename T>
size_t hashValue(const T& value) {
    return qHash(value, 0);
}

template <typename T>
size_t hashValue(const std::optional<T>& value) {
    return value ? combine(1, hashValue(*value)) : 0;
}

template <typename T>
size_t hashValue(const QList<T>& list) {
    auto hash = static_cast<size_t>(list.size());
    for (const T& element : list)
        hash = combine(hash, hashValue(element));
    return hash;
}

} // namespace record_hash

// Over every field of the record's field list (see record_field.h), in list order.
template <typename Record>
size_t hashRecord(const Record& record, size_t seed) {
    std::apply(
        [&](const auto&... field) {
            ((seed = record_hash::combine(seed, record_hash::hashValue(field.of(record)))), ...);
        },
        Record::fields);
    return seed;
}
