#include "data/convertors/ordered_json_object.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

void appendText(QByteArray& out, const QCborValue& value);

// Scalars go through QJsonDocument so that escaping and number forms are Qt's own.
void appendScalar(QByteArray& out, const QCborValue& value) {
    const QByteArray wrapped =
        QJsonDocument(QJsonArray{value.toJsonValue()}).toJson(QJsonDocument::Compact);
    out.append(wrapped.mid(1, wrapped.size() - 2));
}

void appendMap(QByteArray& out, const QCborMap& map) {
    out.append('{');
    bool first = true;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!first)
            out.append(',');
        first = false;
        appendScalar(out, QCborValue(it.key().toString()));
        out.append(':');
        appendText(out, it.value());
    }
    out.append('}');
}

void appendArray(QByteArray& out, const QCborArray& array) {
    out.append('[');
    bool first = true;
    for (const QCborValue& element : array) {
        if (!first)
            out.append(',');
        first = false;
        appendText(out, element);
    }
    out.append(']');
}

void appendText(QByteArray& out, const QCborValue& value) {
    if (value.isMap())
        appendMap(out, value.toMap());
    else if (value.isArray())
        appendArray(out, value.toArray());
    else
        appendScalar(out, value);
}

} // namespace

OrderedJsonObject& OrderedJsonObject::insert(const QString& key, const QJsonValue& value) {
    m_fields.insert(key, toCbor(value));
    return *this;
}

OrderedJsonObject& OrderedJsonObject::insert(const QString& key, const OrderedJsonObject& object) {
    m_fields.insert(key, object.m_fields);
    return *this;
}

void OrderedJsonObject::remove(const QString& key) {
    m_fields.remove(key);
}

bool OrderedJsonObject::contains(const QString& key) const {
    return m_fields.contains(key);
}

QStringList OrderedJsonObject::keys() const {
    QStringList keys;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        keys.append(it.key().toString());
    return keys;
}

QJsonObject OrderedJsonObject::toJsonObject() const {
    return m_fields.toJsonObject();
}

QByteArray OrderedJsonObject::toJsonText() const {
    QByteArray out;
    appendMap(out, m_fields);
    return out;
}
