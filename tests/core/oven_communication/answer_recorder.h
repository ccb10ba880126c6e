#pragma once

#include "core/features/oven_communication/native/oven_bridge.h"

#include <QList>
#include <QObject>
#include <QStringList>

// Listens to the answers of one bridge and writes down what arrives, in order.
class AnswerRecorder : public QObject {
public:
    explicit AnswerRecorder(OvenBridge& bridge);

    // One line per answer: connect status="…" id=N, disconnect, output status=N.
    QStringList lines;
    QList<oven_communication::ConnectOvenOutputData> connects;
};
