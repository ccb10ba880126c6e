#pragma once

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>

class OrderedJsonObject;

template <typename T>
concept JsonWritableRecord = requires(const T& record) {
    { record.toJson() } -> std::same_as<OrderedJsonObject>;
};

// A JSON object that keeps its keys in the order they were written, which QJsonObject
// (sorted by key) cannot; the records' writers build one so that their JSON text lists
// the fields in field order. Nested records and lists of records keep their order too.
class OrderedJsonObject {
public:
    OrderedJsonObject& insert(const QString& key, const QJsonValue& value);
    OrderedJsonObject& insert(const QString& key, const OrderedJsonObject& object);

    template <JsonWritableRecord Record>
    OrderedJsonObject& insert(const QString& key, const Record& record) {
        return insert(key, record.toJson());
    }

    // None is written as null.
    template <typename T>
    OrderedJsonObject& insert(const QString& key, const std::optional<T>& value) {
        if (!value)
            return insert(key, QJsonValue(QJsonValue::Null));
        return insert(key, *value);
    }

    template <typename T>
    OrderedJsonObject& insert(const QString& key, const QList<T>& list) {
        QCborArray array;
        for (const T& element : list)
            array.append(toCbor(element));
        m_fields.insert(key, array);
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
    static QCborValue toCbor(const QJsonValue& value) { return QCborValue::fromJsonValue(value); }
    template <JsonWritableRecord Record>
    static QCborValue toCbor(const Record& record) {
        return record.toJson().m_fields;
    }

    QCborMap m_fields;
};
