/*
 * Connects one lambda to each of the bridge's three answer signals, and they all append to the
 * same list, so the list keeps the order of arrival across the three kinds. Connection answers are
 * also kept whole, so a test can check a status or an id without parsing a line.
 */
#include "answer_recorder.h"

namespace oc = oven_communication;

AnswerRecorder::AnswerRecorder(OvenBridge& bridge) {
    connect(&bridge, &OvenBridge::connectOvenOutputData, this,
            [this](const oc::ConnectOvenOutputData& answer) {
                connects.append(answer);
                lines.append(QStringLiteral("connect status=\"%1\" id=%2")
                                 .arg(QString::fromStdString(answer.status()))
                                 .arg(answer.connectionid()));
            });
    connect(&bridge, &OvenBridge::disconnectOvenOutputData, this,
            [this] { lines.append(QStringLiteral("disconnect")); });
    connect(&bridge, &OvenBridge::ovenOutputData, this, [this](const oc::OvenOutputData& answer) {
        lines.append(QStringLiteral("output status=%1").arg(answer.status()));
    });
}
