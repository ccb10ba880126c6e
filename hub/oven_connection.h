#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QWebSocket;

// The hub's link to one oven, living on the thread that started the hub. Every request of the
// application gets exactly one answer: a connect its ConnectOvenOutputData, a text its
// OvenOutputData, a disconnect its DisconnectOvenOutputData. A connection that fails after it
// was made (the oven hangs up, or answers a text it was not sent) also gets a second
// ConnectOvenOutputData that says why, ahead of the time-out answers to the texts still due.
// The protocol is described in oven_protocol.h.
class OvenConnection : public QObject {
public:
    // Posts one message to the application: signal id, message bytes, attachment.
    using Poster = std::function<void(qint64, const QByteArray&, const QByteArray&)>;

    explicit OvenConnection(Poster post, QObject* parent = nullptr);

    void connectTo(const QString& url, qint32 connectionId);
    void sendText(const QString& text);
    void disconnectFromOven();

private:
    enum class Phase { Idle, Connecting, Connected, Disconnecting };

    void abandonConnection();
    void openSocket(const QUrl& target);
    void closeSocket();
    void onFrame(const QString& frame);
    void onStatus(const QJsonObject& frame);
    void onReady(const QJsonObject& frame);
    void onAnswer(const QJsonObject& frame);
    void onSocketError();
    void onSocketClosed();
    void onAnswerTimeout();
    QString connectFailure() const;
    QString closedFailure() const;
    void failConnection(const QString& reason);
    void finishDisconnect();
    void sendFrame(const QJsonObject& frame);
    void postConnectResult(const QString& status);
    void postOvenStatus(qint32 status);
    void postTimeouts(qsizetype count);
    void postDisconnected();
    void log(const QString& line);

    Poster m_post;
    QWebSocket* m_socket = nullptr;
    Phase m_phase = Phase::Idle;
    QString m_requestedUrl;
    QString m_target;
    qint32 m_connectionId = 0;
    qint64 m_lastSequence = 0;
    // The numbers of the texts that wait for the oven's answer, oldest first.
    QList<qint64> m_unanswered;
    // The numbers of the latest texts that timed out, oldest first, whose answers may come late.
    QList<qint64> m_timedOut;
    int m_pendingDisconnectReplies = 0;
    QTimer m_connectTimer;
    QTimer m_answerTimer;
    QTimer m_disconnectTimer;
};
