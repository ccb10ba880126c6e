#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QWebSocketServer>

#include <chrono>
#include <functional>

class QWebSocket;

// A simulated oven on 127.0.0.1 that answers the stand-in library's frames (the protocol is
// described in hub/oven_connection.h): an empty status when a connection opens, a numeric status
// for every text, a reply to every disconnect. Answers, refusals and delays are scriptable.
class OvenSimulator : public QObject {
public:
    // The status for the text with the given index within its connection.
    using StatusFunction = std::function<int(int textIndex, const QString& text)>;

    explicit OvenSimulator(QObject* parent = nullptr);

    // Port 0 picks a free port; port() then tells which.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    QUrl url() const;

    void setStatusFunction(StatusFunction statusFunction);
    // One status per text index; texts past the end are accepted with 0.
    void setStatuses(const QList<int>& statuses);
    // Refused connections fail in the WebSocket handshake.
    void setRefusing(bool refusing) { m_refusing = refusing; }
    void setAnswerDelay(std::chrono::milliseconds delay) { m_answerDelay = delay; }

    QStringList receivedTexts() const { return m_receivedTexts; }
    int disconnectRequests() const { return m_disconnectRequests; }

private:
    void acceptConnections();
    void onFrame(QWebSocket* client, const QString& frame);
    void answer(QWebSocket* client, const QJsonObject& frame);

    QWebSocketServer m_server;
    StatusFunction m_statusFunction;
    bool m_refusing = false;
    std::chrono::milliseconds m_answerDelay{0};
    QHash<QWebSocket*, int> m_textCounts;
    QStringList m_receivedTexts;
    int m_disconnectRequests = 0;
};
