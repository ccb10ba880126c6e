#pragma once

#include "core/features/oven_communication/native/native_signal.h"
#include "core/features/oven_communication/native/native_signal_stream_base.h"

// The broadcast stream of one kind of message received from the native library.
template <typename Message>
class NativeSignalStream : public NativeSignalStreamBase {
public:
    using Record = NativeSignal<Message>;
    using NativeSignalStreamBase::NativeSignalStreamBase;

    void add(Message message) { addRecord(QVariant::fromValue(Record{std::move(message)})); }

    // Calls callable(const Record&) for every record until receiver is destroyed.
    template <typename Callable>
    QMetaObject::Connection subscribe(QObject* receiver, Callable callable) {
        return listen(receiver, [callable = std::move(callable)](const QVariant& record) {
            callable(record.value<Record>());
        });
    }
};
