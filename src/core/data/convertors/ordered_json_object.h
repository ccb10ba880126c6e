#pragma once

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <tuple>
#include <type_traits>

class OrderedJsonObject;

namespace ordered_json {
template <typename T>
constexpr bool isOptional = false;
template <typename T>
constexpr bool isOptional<std::optional<T>> = true;
template <typename T>
constexpr bool isList = false;
template <typename T>
constexpr bool isList<QList<T>> = true;
} // namespace ordered_json

template <typename T>
concept JsonWritableRecord = requires(const T& record) {
    { record.toJson() } -> std::same_as<OrderedJsonObject>;
};

// A JSON object that keeps its keys in the order they were written, which QJsonObject
// (sorted by key) cannot; the records' writers build one so that their JSON text lists
// the fields in field order. Nested records and lists of records keep their order too.
class OrderedJsonObject {
public:
    // Every field of the record's field list, in list order (see record_field.h).
    template <typename Record>
    static OrderedJsonObject fromFields(const Record& record) {
        OrderedJsonObject json;
        std::apply([&](const auto&... field) { (json.insertField(record, field), ...); },
                   Record::fields);
        return json;
    }

    OrderedJsonObject& insert(const QString& key, const QJsonValue& value);
    OrderedJsonObject& insert(const QString& key, const OrderedJsonObject& object);

    template <JsonWritableRecord Record>
    OrderedJsonObject& insert(const QString& key, const Record& record) {
        return insert(key, record.toJson());
    }

    // None is written as null.
    template <typename T>
    OrderedJsonObject& insert(const QString& key, const std::optional<T>& value) {
        m_fields.insert(key, toCbor(value));
        return *this;
    }

    template <typename T>
    OrderedJsonObject& insert(const QString& key, const QList<T>& list) {
        m_fields.insert(key, toCbor(list));
        return *this;
    }

    void remove(const QString& key);
    bool contains(const QString& key) const;
    QStringList keys() const;

    // The same content as a QJsonObject; Qt sorts its keys, so the order is lost there.
    QJsonObject toJsonObject() const;
    // Compact JSON text with every object's keys in written order.
    QByteArray toJsonText() const;

private:
    // Integers, texts and flags become CBOR values directly: the round trip through
    // QJsonValue costs more than the rest of writing a large body.
    template <typename T>
    static QCborValue toCbor(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, QString>)
            return QCborValue(value);
        else if constexpr (std::is_integral_v<T>)
            return QCborValue(static_cast<qint64>(value));
        else if constexpr (std::is_same_v<T, OrderedJsonObject>)
            return value.m_fields;
        else if constexpr (JsonWritableRecord<T>)
            return value.toJson().m_fields;
        else if constexpr (ordered_json::isOptional<T>)
            return value ? toCbor(*value) : QCborValue(nullptr);
        else if constexpr (ordered_json::isList<T>) {
            QCborArray array;
            for (const auto& element : value)
                array.append(toCbor(element));
            return array;
        } else
            return QCborValue::fromJsonValue(QJsonValue(value));
    }

    template <typename Record, typename Field>
    void insertField(const Record& record, const Field& field) {
        const auto& value = field.of(record);
        if constexpr (Field::converted)
            m_fields.insert(QLatin1StringView(field.name),
                            toCbor(Field::JsonConverter::toJson(value)));
        else
            m_fields.insert(QLatin1StringView(field.name), toCbor(value));
    }

    QCborMap m_fields;
};
