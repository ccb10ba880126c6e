/*
 * Holds records in a backlog until the first listener subscribes, then passes each new one on as a
 * signal.
 */
#include "core/features/oven_communication/native/native_signal_stream_base.h"

void NativeSignalStreamBase::addRecord(const QVariant& record) {
    if (!m_hasListener) {
        m_backlog.append(record);
        return;
    }
    emit recordAdded(record);
}

QMetaObject::Connection
NativeSignalStreamBase::listen(QObject* receiver, std::function<void(const QVariant&)> listener) {
    // Connected before the backlog is emitted, or those records would reach nobody.
    const auto connection = connect(this, &NativeSignalStreamBase::recordAdded, receiver,
                                    std::move(listener), Qt::QueuedConnection);
    if (!m_hasListener) {
        // Stays set when that listener goes away, so later records are not held again.
        m_hasListener = true;
        // Queued, so the backlog reaches the first listener ahead of anything added later.
        for (const QVariant& record : std::exchange(m_backlog, {}))
            emit recordAdded(record);
    }
    return connection;
}
