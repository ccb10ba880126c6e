/*
 * Runs a local WebSocket server that plays the oven's side of the protocol from scripted settings
 * and records what it receives. Each accepted socket is greeted, then its frames go through
 * onFrame, which hands texts to onText and acknowledges disconnect requests itself. Texts are
 * numbered per connection, while the recorded lists and the settings are shared by all
 * connections. Everything runs on Qt signals and timers, so an event loop must be running.
 */
#include "oven_simulator.h"

#include "oven_protocol.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>

OvenSimulator::OvenSimulator(QObject* parent)
    : QObject(parent)
    , m_server(QStringLiteral("KMV oven simulator"), QWebSocketServer::NonSecureMode)
    , m_answerFunction([](int, const QString&) { return Answer{}; }) {
    connect(&m_server, &QWebSocketServer::newConnection, this, &OvenSimulator::acceptConnections);
    // The flag is read at each handshake, so changing it affects later connections and leaves open
    // ones alone.
    connect(&m_server, &QWebSocketServer::originAuthenticationRequired, this,
            [this](QWebSocketCorsAuthenticator* authenticator) {
                authenticator->setAllowed(!m_refusing);
            });
}

// The server's sockets outlive the members declared after it; a connection still open must
// not report its end to the simulator being taken apart.
OvenSimulator::~OvenSimulator() {
    for (QWebSocket* client : m_textCounts.keys())
        client->disconnect(this);
}

bool OvenSimulator::listen(quint16 port) {
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    // Reads the port back from the server, because a request for port 0 leaves the choice to the
    // system.
    m_port = m_server.serverPort();
    return true;
}

void OvenSimulator::close() {
    m_server.close();
    // keys() returns a copy, so the disconnected handler can remove entries from the hash while
    // this loop runs.
    for (QWebSocket* client : m_textCounts.keys())
        client->abort();
}

QUrl OvenSimulator::url() const {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_port));
}

void OvenSimulator::setAnswerFunction(AnswerFunction answerFunction) {
    m_answerFunction = std::move(answerFunction);
}

void OvenSimulator::setStatuses(const QList<int>& statuses) {
    // value() yields 0 past the end of the list: with {0, 5}, text 1 gets 5 and text 2 gets 0.
    setAnswerFunction([statuses](int textIndex, const QString&) {
        return Answer{.status = statuses.value(textIndex)};
    });
}

void OvenSimulator::acceptConnections() {
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QWebSocket* client = m_server.nextPendingConnection()) {
        // Ownership moves from the server to the simulator.
        client->setParent(this);
        m_textCounts.insert(client, 0);
        connect(client, &QWebSocket::textMessageReceived, this,
                [this, client](const QString& frame) { onFrame(client, frame); });
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            m_textCounts.remove(client);
            // Deletion is deferred because the socket is still emitting its own signal here.
            client->deleteLater();
        });
        const QString address =
            QString::fromUtf8(client->request().rawHeader(oven_protocol::requestedAddressHeader));
        m_requestedAddresses.append(address);
        m_events.append(QStringLiteral("connect ") + address);
        emit connectionOpened(address);
        // Skips the unasked statuses too, but texts on this connection are still answered.
        if (m_silentOnConnect)
            continue;
        if (m_readyFrame.isEmpty())
            answer(client, {{QStringLiteral("type"), QStringLiteral("status")}});
        else
            client->sendTextMessage(m_readyFrame);
        if (m_strays == StrayStatuses::Unasked)
            startUnaskedStatuses(client);
    }
}

void OvenSimulator::onFrame(QWebSocket* client, const QString& frame) {
    // Malformed JSON becomes an empty object, whose empty type matches no branch, so the frame is
    // ignored.
    const QJsonObject object = QJsonDocument::fromJson(frame.toUtf8()).object();
    const QString type = object.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("data")) {
        onText(client, object);
    } else if (type == QLatin1String("disconnect")) {
        ++m_disconnectRequests;
        m_events.append(QStringLiteral("disconnect"));
        emit disconnectRequested();
        answer(client, {{QStringLiteral("type"), QStringLiteral("disconnected")}});
    }
}

void OvenSimulator::onText(QWebSocket* client, const QJsonObject& frame) {
    const QString text = frame.value(QStringLiteral("data")).toString();
    // The index is the count before this text, so each connection starts at 0.
    const int index = m_textCounts[client]++;
    m_receivedTexts.append(text);
    m_events.append(QStringLiteral("text ") + text);
    emit textReceived(index, text);
    // With a limit of 2, the text with index 1 closes the connection; it has already been recorded
    // and signalled.
    if (m_closeAfterTexts && index + 1 >= *m_closeAfterTexts) {
        client->close();
        return;
    }
    const Answer scripted = m_answerFunction(index, text);
    if (scripted.silent)
        return;
    if (!scripted.frame.isEmpty()) {
        client->sendTextMessage(scripted.frame);
        return;
    }
    QJsonObject status{{QStringLiteral("type"), QStringLiteral("status")},
                       {QStringLiteral("status"), scripted.status}};
    // Undefined, whether scripted or from a text without a number, leaves the key out of the
    // status.
    const QJsonValue sequence =
        scripted.sequence.value_or(frame.value(QLatin1String(oven_protocol::sequenceKey)));
    if (!sequence.isUndefined())
        status.insert(QLatin1String(oven_protocol::sequenceKey), sequence);
    answer(client, status, scripted.delay);
    if (m_strays != StrayStatuses::AfterEachAnswer)
        return;
    // Only the status is replaced: an answer of 5 numbered 3 is followed by two 0s also numbered
    // 3.
    status.insert(QStringLiteral("status"), 0);
    answer(client, status, scripted.delay);
    answer(client, status, scripted.delay);
}

// The timer goes with the connection.
void OvenSimulator::startUnaskedStatuses(QWebSocket* client) {
    auto* timer = new QTimer(client);
    connect(timer, &QTimer::timeout, client, [this, client] {
        answer(client,
               {{QStringLiteral("type"), QStringLiteral("status")}, {QStringLiteral("status"), 0}});
    });
    timer->start(strayInterval);
}

void OvenSimulator::answer(QWebSocket* client, const QJsonObject& frame,
                           std::chrono::milliseconds extra) {
    const QString text = QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
    // The delays add up: 50 ms for all answers plus 30 ms for this one gives 80 ms. The socket is
    // the timer's context, so a pending answer is dropped if the socket is deleted first.
    const auto delay = m_answerDelay + extra;
    if (delay.count() == 0) {
        client->sendTextMessage(text);
        return;
    }
    // Timers of equal delay fire in the order started, so answers keep their order.
    QTimer::singleShot(delay, client, [client, text] { client->sendTextMessage(text); });
}
