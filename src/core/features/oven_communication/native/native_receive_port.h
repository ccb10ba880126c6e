#pragma once

#include "core/features/oven_communication/native/native_hub_abi.h"
#include "core/features/oven_communication/native/native_message.h"

#include <QList>
#include <QObject>
#include <QPointer>

class OvenBridge;

// A port on which the native library posts messages into the thread that owns the port. The
// library knows the port only by its number; kmvPostNativeMessage finds the port by it, decodes
// the message on the library's thread and queues it to the port. There the port logs the log
// lines and the dropped messages and hands each answer to the signals of its bridges.
class NativeReceivePort : public QObject {
public:
    // Answers held for the first bridge at most; the library may post before any bridge exists.
    static constexpr qsizetype maxHeldAnswers = 1000;

    explicit NativeReceivePort(QObject* parent = nullptr);
    ~NativeReceivePort() override;

    qint64 nativePort() const { return m_nativePort; }

    // The bridge hears every answer that arrives from now on, until it is destroyed. The first
    // bridge also hears, in a later turn of the event loop, the answers that came before it.
    void attach(OvenBridge* bridge);

    // Thread-safe: decodes the message and queues it to the port's thread; false when there is
    // no such port or the message is malformed.
    static bool post(qint64 nativePort, const KmvNativeMessage* message);

private:
    void receive(const NativeMessage& message);
    void hold(const NativeMessage& answer);
    void handOverHeld();
    void handOver(const NativeMessage& answer);

    qint64 m_nativePort;
    QList<QPointer<OvenBridge>> m_bridges;
    QList<NativeMessage> m_held;
    // Until the held answers have reached the first bridge, later ones join them.
    bool m_handedOver = false;
};

extern "C" uint8_t kmvPostNativeMessage(int64_t port, const KmvNativeMessage* message);
