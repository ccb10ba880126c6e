/*
 * Translates between protobuf wire bytes and the values the hub works with. The decoders share
 * readFields, which walks the buffer and hands each field to a lambda that picks out the numbers
 * and wire types it wants; malformed input gives nullopt or false. The encoders write fields
 * straight into a WireWriter.
 */
#include "hub_messages.h"

#include "wire_reader.h"
#include "wire_writer.h"

namespace hub_messages {
namespace {
// Calls onField for every field; false on malformed input. Fields of other tags are skipped.
template <typename OnField>
bool readFields(const QByteArray& bytes, OnField onField) {
    WireReader reader(bytes);
    while (const auto field = reader.next())
        onField(*field);
    // next() also ends the loop on malformed bytes, after onField has seen the fields before them,
    // so callers must discard what they gathered when this is false.
    return !reader.failed();
}

bool isString(const WireReader::Field& field, quint32 number) {
    return field.number == number && field.wireType == WireReader::lengthDelimited;
}

bool isInt32(const WireReader::Field& field, quint32 number) {
    return field.number == number && field.wireType == WireReader::varint;
}
} // namespace

std::optional<ConnectOvenData> decodeConnectOvenData(const QByteArray& bytes) {
    ConnectOvenData message;
    const bool ok = readFields(bytes, [&message](const WireReader::Field& field) {
        // A repeated field overwrites the earlier value; an absent one keeps its default.
        if (isString(field, 1))
            message.url = QString::fromUtf8(field.bytes);
        else if (isInt32(field, 2))
            message.connectionId = qint32(field.value);
    });
    return ok ? std::optional(message) : std::nullopt;
}

bool isDisconnectOvenData(const QByteArray& bytes) {
    return readFields(bytes, [](const WireReader::Field&) {});
}

std::optional<QString> decodeOvenInputData(const QByteArray& bytes) {
    QString data;
    const bool ok = readFields(bytes, [&data](const WireReader::Field& field) {
        if (isString(field, 2))
            data = QString::fromUtf8(field.bytes);
    });
    return ok ? std::optional(data) : std::nullopt;
}

// Proto3 leaves fields at their default value out.
QByteArray encodeConnectOvenOutputData(const QString& status, qint32 connectionId) {
    WireWriter writer;
    if (!status.isEmpty())
        writer.writeString(1, status);
    // An empty status with id 7 gives field 2 alone.
    if (connectionId != 0)
        writer.writeInt32(2, connectionId);
    return writer.bytes();
}

QByteArray encodeDisconnectOvenOutputData() {
    return {};
}

QByteArray encodeOvenOutputData(qint32 status) {
    WireWriter writer;
    if (status != 0)
        writer.writeInt32(1, status);
    return writer.bytes();
}
} // namespace hub_messages
