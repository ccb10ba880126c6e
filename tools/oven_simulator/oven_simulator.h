#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QWebSocketServer>

#include <chrono>
#include <functional>
#include <optional>

class QWebSocket;

// A simulated oven on 127.0.0.1 that answers the stand-in library's frames (the protocol is
// described in hub/oven_protocol.h): an empty status when a connection opens, a numeric status
// for every text, carrying the text's number, a reply to every disconnect. Answers, refusals,
// delays, silence, stray statuses and a closing oven are scriptable; what arrived is recorded
// in order.
class OvenSimulator : public QObject {
    Q_OBJECT
public:
    // How the oven answers one text.
    struct Answer {
        int status = 0;                    // 0 accepted, else the oven's error code
        std::chrono::milliseconds delay{}; // on top of the answer delay of every frame
        bool silent = false;               // no answer at all
        QString frame;                     // when set, sent as it is in place of the answer
        // When set, carried as the answer's number in place of the text's own; Undefined
        // leaves the number out.
        std::optional<QJsonValue> sequence;
    };
    // Statuses the oven sends besides its answers.
    enum class StrayStatuses {
        None,
        AfterEachAnswer, // two more "accepted" answers to the same text after each answer
        Unasked,         // "accepted" without a number, every strayInterval while connected
    };
    static constexpr std::chrono::milliseconds strayInterval{20};
    // The answer to the text with the given index within its connection.
    using AnswerFunction = std::function<Answer(int textIndex, const QString& text)>;

    explicit OvenSimulator(QObject* parent = nullptr);
    ~OvenSimulator() override;

    // Port 0 picks a free port; port() then tells which.
    bool listen(quint16 port = 0);
    // Stops listening and drops every connection; the url then leads to nobody.
    void close();
    quint16 port() const { return m_port; }
    QUrl url() const;

    void setAnswerFunction(AnswerFunction answerFunction);
    // One status per text index; texts past the end are accepted with 0.
    void setStatuses(const QList<int>& statuses);
    // Refused connections fail in the WebSocket handshake.
    void setRefusing(bool refusing) { m_refusing = refusing; }
    // An oven that accepts connections but never says it is ready.
    void setSilentOnConnect(bool silent) { m_silentOnConnect = silent; }
    // Sent as it is in place of the ready frame; empty: the ready frame.
    void setReadyFrame(const QString& frame) { m_readyFrame = frame; }
    // The oven closes a connection when its textCount-th text arrives, without answering it.
    void setCloseAfterTexts(std::optional<int> textCount) { m_closeAfterTexts = textCount; }
    // Every frame the oven sends waits this long.
    void setAnswerDelay(std::chrono::milliseconds delay) { m_answerDelay = delay; }
    void setStrayStatuses(StrayStatuses strays) { m_strays = strays; }

    QStringList receivedTexts() const { return m_receivedTexts; }
    // The address each connection was asked for by the application, in order.
    QStringList requestedAddresses() const { return m_requestedAddresses; }
    // What arrived, in order: "connect <address>", "text <text>", "disconnect".
    QStringList events() const { return m_events; }
    int disconnectRequests() const { return m_disconnectRequests; }

signals:
    void connectionOpened(const QString& requestedAddress);
    void textReceived(int textIndex, const QString& text);
    void disconnectRequested();

private:
    void acceptConnections();
    void onFrame(QWebSocket* client, const QString& frame);
    void onText(QWebSocket* client, const QJsonObject& frame);
    void startUnaskedStatuses(QWebSocket* client);
    void answer(QWebSocket* client, const QJsonObject& frame, std::chrono::milliseconds extra = {});

    QWebSocketServer m_server;
    quint16 m_port = 0;
    AnswerFunction m_answerFunction;
    bool m_refusing = false;
    bool m_silentOnConnect = false;
    QString m_readyFrame;
    std::optional<int> m_closeAfterTexts;
    std::chrono::milliseconds m_answerDelay{0};
    StrayStatuses m_strays = StrayStatuses::None;
    QHash<QWebSocket*, int> m_textCounts;
    QStringList m_receivedTexts;
    QStringList m_requestedAddresses;
    QStringList m_events;
    int m_disconnectRequests = 0;
};
