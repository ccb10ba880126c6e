/*
 * Carries the host's messages to the oven connection and its answers back. An incoming message is
 * copied, decoded by its signal id and queued as a closure on the connection's thread; one that
 * cannot be read, has an unknown id or finds no connection is logged and dropped. Results and log
 * lines leave through the stored post function, so that function and the port must be set before
 * start() for its messages to arrive.
 */
#include "hub_runtime.h"

#include "hub_messages.h"
#include "oven_connection.h"

#include "native_signal_id.h"

#include <QAbstractEventDispatcher>
#include <QMutexLocker>
#include <QThread>

#include <cstdlib>
#include <utility>

namespace {
// Null only for an empty buffer.
QByteArray adopt(uint8_t* buffer, intptr_t length) {
    QByteArray copy;
    if (buffer && length > 0)
        copy = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(length));
    // free() accepts null, so an absent buffer needs no check.
    std::free(buffer);
    return copy;
}
} // namespace

HubRuntime& HubRuntime::instance() {
    // Never destroyed: the host may call the library until the very end of the process.
    static auto* runtime = new HubRuntime;
    return *runtime;
}

void HubRuntime::storePostFunction(KmvNativePostFunction postFunction) {
    m_postFunction = postFunction;
}

void HubRuntime::preparePort(intptr_t port) {
    m_port = port;
}

void HubRuntime::start() {
    QMutexLocker locker(&m_mutex);
    if (m_connection)
        return;
    // The connection takes the thread of this call as its own; without an event loop there, queued
    // requests would never run.
    if (!QAbstractEventDispatcher::instance()) {
        log(QStringLiteral("hub: the logic needs a thread that runs an event loop"));
        return;
    }
    m_connection = new OvenConnection(
        [this](qint64 signalId, const QByteArray& bytes, const QByteArray& attachment) {
            post(signalId, bytes, attachment);
        });
}

// After the stop nothing more is posted: the connection goes with its socket and timers.
void HubRuntime::stop() {
    QMutexLocker locker(&m_mutex);
    // Cleared under the lock, so a request arriving from now on finds no connection and is
    // dropped, and a second stop returns early.
    OvenConnection* const connection = std::exchange(m_connection, nullptr);
    // Released before waiting on the connection's thread, which may itself be waiting for it
    // to queue a request.
    locker.unlock();
    if (!connection)
        return;
    // A blocking queued call to the current thread would deadlock, so there the connection is
    // deleted directly.
    if (connection->thread() == QThread::currentThread())
        delete connection;
    else
        QMetaObject::invokeMethod(
            connection, [connection] { delete connection; }, Qt::BlockingQueuedConnection);
}

void HubRuntime::receive(intptr_t signalId, uint8_t* bytes, intptr_t byteCount, uint8_t* attachment,
                         intptr_t attachmentLength) {
    const QByteArray message = adopt(bytes, byteCount);
    // Copied only to be freed: no request uses an attachment.
    adopt(attachment, attachmentLength);
    dispatch(qint64(signalId), message);
}

void HubRuntime::dispatch(qint64 signalId, const QByteArray& bytes) {
    switch (signalId) {
    case native_signal_id::connectOvenData:
        if (const auto request = hub_messages::decodeConnectOvenData(bytes)) {
            queue([request = *request](OvenConnection& connection) {
                connection.connectTo(request.url, request.connectionId);
            });
            return;
        }
        break;
    case native_signal_id::disconnectOvenData:
        if (hub_messages::isDisconnectOvenData(bytes)) {
            queue([](OvenConnection& connection) { connection.disconnectFromOven(); });
            return;
        }
        break;
    case native_signal_id::ovenInputData:
        if (const auto text = hub_messages::decodeOvenInputData(bytes)) {
            queue([text = *text](OvenConnection& connection) { connection.sendText(text); });
            return;
        }
        break;
    default:
        log(QStringLiteral("hub: dropped a message with the unknown signal id %1").arg(signalId));
        return;
    }
    log(QStringLiteral("hub: dropped an unreadable message with the signal id %1").arg(signalId));
}

void HubRuntime::queue(std::function<void(OvenConnection&)> request) {
    QMutexLocker locker(&m_mutex);
    if (!m_connection) {
        log(QStringLiteral("hub: the logic is not started; a message was dropped"));
        return;
    }
    // Queued with the lock still held, so stop() cannot delete the connection between the check
    // and this call. If it is deleted before the event runs, Qt discards the event.
    QMetaObject::invokeMethod(
        m_connection,
        [connection = m_connection, request = std::move(request)] { request(*connection); },
        Qt::QueuedConnection);
}

void HubRuntime::post(qint64 signalId, const QByteArray& bytes,
                      const QByteArray& attachment) const {
    // Read once, so the function checked is the one called even if the host stores another
    // meanwhile.
    const KmvNativePostFunction postFunction = m_postFunction;
    if (!postFunction)
        return;
    // The message borrows the memory of both arrays, so its pointers are good only during the
    // call.
    const KmvNativeMessage message{
        signalId,
        reinterpret_cast<const uint8_t*>(bytes.constData()),
        intptr_t(bytes.size()),
        reinterpret_cast<const uint8_t*>(attachment.constData()),
        intptr_t(attachment.size()),
    };
    postFunction(m_port, &message);
}

void HubRuntime::log(const QString& line) const {
    post(native_signal_id::logLine, {}, line.toUtf8());
}
