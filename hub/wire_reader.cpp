/*
 * Decodes a Protocol Buffers message front to back. Each next() reads a tag, then readPayload()
 * stores a varint's value or a length-delimited field's bytes and steps over fixed-width payloads.
 * All share m_position, and the first malformed field sets m_failed, after which next() returns
 * nothing more.
 */
#include "wire_reader.h"

std::optional<WireReader::Field> WireReader::next() {
    if (m_failed || m_position >= m_data.size())
        return std::nullopt;
    const auto key = readVarint();
    // The low three bits are the wire type, the rest the field number: key 0x12 is field 2, wire
    // type 2. Number 0 and numbers above 0x1fffffff are malformed.
    if (!key || (*key >> 3) == 0 || (*key >> 3) > 0x1fffffff)
        return fail();
    Field field;
    field.number = quint32(*key >> 3);
    field.wireType = int(*key & 7);
    if (!readPayload(field))
        return fail();
    return field;
}

std::optional<quint64> WireReader::readVarint() {
    quint64 value = 0;
    // Reads ten bytes at most, low groups first: 0xAC 0x02 gives 0x2C + (2 << 7) = 300. Input that
    // ends in mid-number gives nullopt.
    for (int shift = 0; shift < 64 && m_position < m_data.size(); shift += 7) {
        const auto byte = quint8(m_data.at(m_position++));
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

bool WireReader::readPayload(Field& field) {
    const auto skip = [this](quint64 count) {
        // Checked as unsigned before the cast, so a huge length cannot turn negative and move
        // m_position backwards.
        if (count > quint64(m_data.size() - m_position))
            return false;
        m_position += qsizetype(count);
        return true;
    };
    switch (field.wireType) {
    case varint: {
        const auto value = readVarint();
        field.value = value.value_or(0);
        return value.has_value();
    }
    case fixed64:
        return skip(8);
    case fixed32:
        return skip(4);
    case lengthDelimited: {
        const auto length = readVarint();
        const qsizetype start = m_position;
        if (!length || !skip(*length))
            return false;
        field.bytes = m_data.sliced(start, qsizetype(*length));
        return true;
    }
    default: // groups are not part of these messages
        return false;
    }
}

std::nullopt_t WireReader::fail() {
    m_failed = true;
    return std::nullopt;
}
