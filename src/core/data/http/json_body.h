#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

// A request body: finished JSON text sent unchanged, or a JSON value the client encodes.
class JsonBody {
public:
    JsonBody() = default;
    JsonBody(const QJsonObject& object);
    JsonBody(const QJsonArray& array);
    JsonBody(const QJsonValue& value);

    static JsonBody fromText(QByteArray jsonText);

    const QByteArray& bytes() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.isEmpty(); }

private:
    QByteArray m_bytes;
};
