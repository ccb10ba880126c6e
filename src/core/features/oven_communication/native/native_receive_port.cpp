/*
 * Moves each message of the native library from the thread that posts it to the thread of a
 * receive port. A locked table, filled by the constructor and cleared by the destructor, maps port
 * numbers to ports; post() decodes a message, looks its port up and queues a call to receive().
 * From there log lines and dropped messages go to the log, while answers wait in m_held until the
 * hand-over that the first attached bridge has queued, and later ones go straight to the bridges.
 */
#include "core/features/oven_communication/native/native_receive_port.h"

#include "core/features/oven_communication/native/oven_bridge.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace oc = oven_communication;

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

// A null pointer passes only with length 0, so an absent attachment is accepted; a negative length
// fails whatever the pointer is.
bool isWellFormed(const uint8_t* data, intptr_t length) {
    return length >= 0 && (data != nullptr || length == 0);
}

template <typename... Functions>
struct Overloaded : Functions... {
    using Functions::operator()...;
};
// clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... Functions>
Overloaded(Functions...) -> Overloaded<Functions...>;

void emitAnswer(OvenBridge& bridge, const NativeMessage& answer) {
    std::visit(
        Overloaded{
            [&bridge](const oc::ConnectOvenOutputData& message) {
                emit bridge.connectOvenOutputData(message);
            },
            [&bridge](const oc::OvenOutputData& message) { emit bridge.ovenOutputData(message); },
            [&bridge](const oc::DisconnectOvenOutputData& message) {
                emit bridge.disconnectOvenOutputData(message);
            },
            [](const auto&) {},
        },
        answer);
}
} // namespace

NativeReceivePort::NativeReceivePort(QObject* parent)
    : QObject(parent) {
    auto& table = portTable();
    QMutexLocker locker(&table.mutex);
    // Numbers count up from 1 and are not reused, so a post to a destroyed port finds nothing even
    // when newer ports exist.
    m_nativePort = ++table.lastPort;
    table.ports.insert(m_nativePort, this);
}

NativeReceivePort::~NativeReceivePort() {
    auto& table = portTable();
    QMutexLocker locker(&table.mutex);
    table.ports.remove(m_nativePort);
}

void NativeReceivePort::attach(OvenBridge* bridge) {
    const bool first = m_bridges.isEmpty() && !m_handedOver;
    m_bridges.append(bridge);
    // Queued, so that the bridge's owner has connected to its signals by then.
    if (first)
        QMetaObject::invokeMethod(this, &NativeReceivePort::handOverHeld, Qt::QueuedConnection);
}

bool NativeReceivePort::post(qint64 nativePort, const KmvNativeMessage* message) {
    if (!message || !isWellFormed(message->bytes, message->byteCount) ||
        !isWellFormed(message->attachment, message->attachmentLength))
        return false;
    // Decoded before the lock is taken, so that a long message does not hold up other posting
    // threads or a port being created or destroyed.
    NativeMessage decoded = decodeNativeMessage(*message);
    auto& table = portTable();
    // Held until the call is queued: the destructor needs the same lock, so the port cannot go
    // away between the lookup and invokeMethod.
    QMutexLocker locker(&table.mutex);
    NativeReceivePort* port = table.ports.value(nativePort);
    if (!port)
        return false;
    // Queued events of one port are handled in the order posted; a destroyed port drops them.
    return QMetaObject::invokeMethod(
        port, [port, decoded = std::move(decoded)] { port->receive(decoded); },
        Qt::QueuedConnection);
}

void NativeReceivePort::receive(const NativeMessage& message) {
    if (const auto* line = std::get_if<NativeLogLine>(&message))
        qDebug().noquote() << line->text;
    else if (const auto* dropped = std::get_if<NativeDroppedMessage>(&message))
        qWarning().noquote() << dropped->reason;
    else if (!m_handedOver)
        hold(message);
    else
        handOver(message);
}

void NativeReceivePort::hold(const NativeMessage& answer) {
    // With 1000 answers held, the next one is dropped: the oldest are kept, in their order.
    if (m_held.size() >= maxHeldAnswers) {
        qWarning().noquote() << QStringLiteral("Dropped an answer of the oven library: %1 answers "
                                               "already wait for the first bridge")
                                    .arg(m_held.size());
        return;
    }
    m_held.append(answer);
}

void NativeReceivePort::handOverHeld() {
    m_handedOver = true;
    // Emptying m_held first lets the loop run over a list of its own, which no listener can
    // change.
    for (const NativeMessage& answer : std::exchange(m_held, {}))
        handOver(answer);
}

void NativeReceivePort::handOver(const NativeMessage& answer) {
    m_bridges.removeAll(nullptr);
    // A bridge's listener may destroy a bridge or attach one meanwhile.
    const QList<QPointer<OvenBridge>> bridges = m_bridges;
    for (const QPointer<OvenBridge>& bridge : bridges) {
        // Checked again for each bridge, as a listener called earlier in this loop may have
        // destroyed it; one attached during the loop is not in the copy and misses this answer.
        if (bridge)
            emitAnswer(*bridge, answer);
    }
}

uint8_t kmvPostNativeMessage(int64_t port, const KmvNativeMessage* message) {
    return NativeReceivePort::post(port, message) ? 1 : 0;
}
