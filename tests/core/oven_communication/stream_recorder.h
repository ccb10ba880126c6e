#pragma once

#include "core/features/oven_communication/native/native_bridge.h"

#include <QList>
#include <QObject>
#include <QStringList>

// Listens to the three process-wide answer streams and writes down what arrives, in order.
class StreamRecorder : public QObject {
public:
    StreamRecorder();

    // One line per record: connect status="…" id=N, disconnect, output status=N.
    QStringList lines;
    QList<oven_communication::ConnectOvenOutputData> connects;
};
