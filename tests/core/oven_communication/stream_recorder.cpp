/*
 * Subscribes one lambda to each of the three answer streams, and they append to one list, so lines
 * keep the order of arrival across the kinds. The answer itself is the message field of the
 * record; connection answers are also kept whole for checks on single fields.
 */
#include "stream_recorder.h"

namespace oc = oven_communication;

StreamRecorder::StreamRecorder() {
    nativeSignalStream<oc::ConnectOvenOutputData>().subscribe(
        this, [this](const NativeSignal<oc::ConnectOvenOutputData>& record) {
            connects.append(record.message);
            lines.append(QStringLiteral("connect status=\"%1\" id=%2")
                             .arg(QString::fromStdString(record.message.status()))
                             .arg(record.message.connectionid()));
        });
    nativeSignalStream<oc::DisconnectOvenOutputData>().subscribe(
        this, [this](const NativeSignal<oc::DisconnectOvenOutputData>&) {
            lines.append(QStringLiteral("disconnect"));
        });
    nativeSignalStream<oc::OvenOutputData>().subscribe(
        this, [this](const NativeSignal<oc::OvenOutputData>& record) {
            lines.append(QStringLiteral("output status=%1").arg(record.message.status()));
        });
}
