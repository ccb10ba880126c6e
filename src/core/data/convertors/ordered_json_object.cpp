/*
 * Holds the members in a CBOR map, which keeps insertion order, and writes the JSON text straight
 * from that map, since a QJsonObject in between would sort the keys.
 */
#include "core/data/convertors/ordered_json_object.h"

#include "core/data/convertors/json_text_writer.h"

OrderedJsonObject& OrderedJsonObject::insert(const QString& key, const QJsonValue& value) {
    // A key already present keeps its place and takes the new value: inserting a, b, a lists a, b.
    m_fields.insert(key, QCborValue::fromJsonValue(value));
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
    json_text::appendCbor(out, m_fields);
    return out;
}
