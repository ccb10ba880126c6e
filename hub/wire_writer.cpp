/*
 * Appends each field to m_bytes as a tag, number << 3 | wire type, and then its payload, with the
 * wire types taken from WireReader.
 */
#include "wire_writer.h"

#include "wire_reader.h"

void WireWriter::writeString(quint32 number, const QString& text) {
    // The length prefix counts UTF-8 bytes, not QString's UTF-16 units, so the conversion comes
    // first.
    const QByteArray utf8 = text.toUtf8();
    writeVarint(quint64(number) << 3 | WireReader::lengthDelimited);
    writeVarint(quint64(utf8.size()));
    m_bytes.append(utf8);
}

void WireWriter::writeInt32(quint32 number, qint32 value) {
    writeVarint(quint64(number) << 3 | WireReader::varint);
    // Negative int32 values are sign-extended to ten bytes, as the standard encoders do.
    writeVarint(quint64(qint64(value)));
}

void WireWriter::writeVarint(quint64 value) {
    // The body runs at least once, so 0 still writes one byte; 300 becomes 0xAC 0x02.
    do {
        const auto low = quint8(value & 0x7f);
        value >>= 7;
        m_bytes.append(char(value ? low | 0x80 : low));
    } while (value);
}
