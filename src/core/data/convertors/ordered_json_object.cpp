#include "core/data/convertors/ordered_json_object.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

void appendText(QByteArray& out, const QCborValue& value);

void appendString(QByteArray& out, const QString& text) {
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (byte < 0x20) {
                out.append("\\u00");
                out.append(hex[byte >> 4]);
                out.append(hex[byte & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

// Written by hand: going through QJsonDocument per value made large bodies several times
// slower than serialising them whole.
void appendScalar(QByteArray& out, const QCborValue& value) {
    switch (value.type()) {
    case QCborValue::Integer:
        out.append(QByteArray::number(value.toInteger()));
        break;
    case QCborValue::Double: {
        const double number = value.toDouble();
        if (qIsFinite(number))
            out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
        else
            out.append("null");
        break;
    }
    case QCborValue::True:
        out.append("true");
        break;
    case QCborValue::False:
        out.append("false");
        break;
    case QCborValue::String:
        appendString(out, value.toString());
        break;
    default:
        out.append("null");
    }
}

void appendMap(QByteArray& out, const QCborMap& map) {
    out.append('{');
    bool first = true;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!first)
            out.append(',');
        first = false;
        appendString(out, it.key().toString());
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
    appendMap(out, m_fields);
    return out;
}
