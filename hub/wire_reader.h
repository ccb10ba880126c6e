#pragma once

#include <QByteArray>

#include <optional>

// Reads the Protocol Buffers wire encoding one field at a time; enough for messages of scalars.
class WireReader {
public:
    enum WireType { varint = 0, fixed64 = 1, lengthDelimited = 2, fixed32 = 5 };

    struct Field {
        quint32 number = 0;
        int wireType = varint;
        quint64 value = 0; // varint fields
        QByteArray bytes;  // length-delimited fields
    };

    explicit WireReader(QByteArray data)
        : m_data(std::move(data)) {}

    // The next field, or nullopt at the end; failed() tells a clean end from malformed input.
    std::optional<Field> next();
    bool failed() const { return m_failed; }

private:
    std::optional<quint64> readVarint();
    bool readPayload(Field& field);
    std::nullopt_t fail();

    QByteArray m_data;
    qsizetype m_position = 0;
    bool m_failed = false;
};
