/*
 * Each send first passes through take, which either refuses the message with an error text or
 * records it, and then, if an answer is scripted, queues a lambda that emits the matching signal.
 * The queued lambdas and the tests share the same answer methods, which emit at once.
 */
#include "fake_oven_bridge.h"

#include <QMetaObject>

namespace oc = oven_communication;

std::optional<QString> FakeOvenBridge::send(const oc::ConnectOvenData& message) {
    const QString url = QString::fromStdString(message.url());
    const int connectionId = message.connectionid();
    if (auto refused = take(QStringLiteral("connect"),
                            QStringLiteral("connect %1 id=%2").arg(url).arg(connectionId)))
        return refused;
    // Text indexes start again with each accepted connect, so a second connection gets the first
    // entry of textStatuses again; a refused connect leaves the count alone.
    m_textsSent = 0;
    if (connectStatus)
        later([this, status = *connectStatus, connectionId] {
            answerConnection(status, connectionId);
        });
    return std::nullopt;
}

std::optional<QString> FakeOvenBridge::send(const oc::DisconnectOvenData&) {
    if (auto refused = take(QStringLiteral("disconnect"), QStringLiteral("disconnect")))
        return refused;
    if (answersDisconnection)
        later([this] { answerDisconnection(); });
    return std::nullopt;
}

std::optional<QString> FakeOvenBridge::send(const oc::OvenInputData& message) {
    if (auto refused = take(QStringLiteral("text"),
                            QStringLiteral("text ") + QString::fromStdString(message.data())))
        return refused;
    const int index = m_textsSent++;
    // The status is looked up now and copied into the lambda, so a change to textStatuses before
    // the answer goes out does not affect it.
    if (textStatuses)
        later([this, status = textStatuses->value(index)] { answerText(status); });
    return std::nullopt;
}

void FakeOvenBridge::answerConnection(const QString& status, int connectionId) {
    oc::ConnectOvenOutputData answer;
    answer.set_status(status.toStdString());
    answer.set_connectionid(connectionId);
    emit connectOvenOutputData(answer);
}

void FakeOvenBridge::answerText(int status) {
    oc::OvenOutputData answer;
    answer.set_status(status);
    emit ovenOutputData(answer);
}

void FakeOvenBridge::answerDisconnection() {
    emit disconnectOvenOutputData(oc::DisconnectOvenOutputData());
}

std::optional<QString> FakeOvenBridge::take(const QString& kind, const QString& line) {
    // A refused message is not written to sent. The default empty refusedKind equals none of the
    // three kinds, so nothing is refused.
    if (kind == refusedKind)
        return QStringLiteral("The fake library refuses %1 messages").arg(kind);
    sent.append(line);
    return std::nullopt;
}

template <typename Answer>
void FakeOvenBridge::later(Answer answer) {
    // Queued, so the answer comes after send has returned; with this as context, Qt drops it if
    // the fake is destroyed first.
    QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}
