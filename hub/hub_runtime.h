#pragma once

#include "native_hub_abi.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>

class OvenConnection;

// The state of the stand-in library behind its five entries: the host's post function and
// port, and the oven connection. The connection lives on the thread that starts the logic,
// which runs an event loop (the host's main loop): each request is queued to it and handled
// as an event of that loop, so no library code runs inside a host's call, and a text and its
// answer cross no thread of the library's own.
class HubRuntime {
public:
    static HubRuntime& instance();

    void storePostFunction(KmvNativePostFunction postFunction);
    void preparePort(intptr_t port);
    void start();
    void stop();
    // Takes ownership of both buffers.
    void receive(intptr_t signalId, uint8_t* bytes, intptr_t byteCount, uint8_t* attachment,
                 intptr_t attachmentLength);

private:
    HubRuntime() = default;

    void dispatch(qint64 signalId, const QByteArray& bytes);
    void queue(std::function<void(OvenConnection&)> request);
    // Safe from any thread.
    void post(qint64 signalId, const QByteArray& bytes, const QByteArray& attachment) const;
    void log(const QString& line) const;

    std::atomic<KmvNativePostFunction> m_postFunction{nullptr};
    std::atomic<int64_t> m_port{0};
    // Guards the connection pointer.
    QMutex m_mutex;
    OvenConnection* m_connection = nullptr;
};
