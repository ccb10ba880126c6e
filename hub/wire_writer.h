#pragma once

#include <QByteArray>
#include <QString>

// Writes the Protocol Buffers wire encoding; the caller adds fields in tag order.
class WireWriter {
public:
    void writeString(quint32 number, const QString& text);
    void writeInt32(quint32 number, qint32 value);
    QByteArray bytes() const { return m_bytes; }

private:
    void writeVarint(quint64 value);

    QByteArray m_bytes;
};
