#pragma once

#include "core/features/oven_communication/native/native_hub_abi.h"

#include <QByteArray>
#include <QObject>

#include <functional>

// A port on which the native library posts messages into the thread that owns the port.
// The library knows the port only by its number; kmvPostNativeMessage finds the port by it.
class NativeReceivePort : public QObject {
public:
    using Handler =
        std::function<void(qint64 signalId, const QByteArray& bytes, const QByteArray& attachment)>;

    explicit NativeReceivePort(Handler handler, QObject* parent = nullptr);
    ~NativeReceivePort() override;

    qint64 nativePort() const { return m_nativePort; }

    // Thread-safe: copies the message and queues it to the port's thread; false when there is
    // no such port or the message is malformed.
    static bool post(qint64 nativePort, const KmvNativeMessage* message);

private:
    Handler m_handler;
    qint64 m_nativePort;
};

extern "C" uint8_t kmvPostNativeMessage(int64_t port, const KmvNativeMessage* message);
