#include "core/features/oven_communication/native/native_receive_port.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {
// The only lock of the bridge: the library posts from threads of its own.
struct PortTable {
    QMutex mutex;
    QHash<qint64, NativeReceivePort*> ports;
    qint64 lastPort = 0;
};

// Never destroyed: the library may post until the very end of the process.
PortTable& portTable() {
    static auto* table = new PortTable;
    return *table;
}

bool isWellFormed(const uint8_t* data, intptr_t length) {
    return length >= 0 && (data != nullptr || length == 0);
}

QByteArray copyItem(const uint8_t* data, intptr_t length) {
    return data ? QByteArray(reinterpret_cast<const char*>(data), qsizetype(length)) : QByteArray();
}
} // namespace

NativeReceivePort::NativeReceivePort(Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler)) {
    auto& table = portTable();
    QMutexLocker locker(&table.mutex);
    m_nativePort = ++table.lastPort;
    table.ports.insert(m_nativePort, this);
}

NativeReceivePort::~NativeReceivePort() {
    auto& table = portTable();
    QMutexLocker locker(&table.mutex);
    table.ports.remove(m_nativePort);
}

bool NativeReceivePort::post(qint64 nativePort, const KmvNativeMessage* message) {
    if (!message || !isWellFormed(message->bytes, message->byteCount) ||
        !isWellFormed(message->attachment, message->attachmentLength))
        return false;
    auto& table = portTable();
    QMutexLocker locker(&table.mutex);
    NativeReceivePort* port = table.ports.value(nativePort);
    if (!port)
        return false;
    // Queued events of one port are handled in the order posted; a destroyed port drops them.
    return QMetaObject::invokeMethod(
        port,
        [port, signalId = message->signalId, bytes = copyItem(message->bytes, message->byteCount),
         attachment = copyItem(message->attachment, message->attachmentLength)] {
            port->m_handler(signalId, bytes, attachment);
        },
        Qt::QueuedConnection);
}

uint8_t kmvPostNativeMessage(int64_t port, const KmvNativeMessage* message) {
    return NativeReceivePort::post(port, message) ? 1 : 0;
}
