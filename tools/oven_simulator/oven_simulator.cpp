#include "oven_simulator.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>

OvenSimulator::OvenSimulator(QObject* parent)
    : QObject(parent)
    , m_server(QStringLiteral("KMV oven simulator"), QWebSocketServer::NonSecureMode)
    , m_statusFunction([](int, const QString&) { return 0; }) {
    connect(&m_server, &QWebSocketServer::newConnection, this, &OvenSimulator::acceptConnections);
    connect(&m_server, &QWebSocketServer::originAuthenticationRequired, this,
            [this](QWebSocketCorsAuthenticator* authenticator) {
                authenticator->setAllowed(!m_refusing);
            });
}

bool OvenSimulator::listen(quint16 port) {
    return m_server.listen(QHostAddress::LocalHost, port);
}

QUrl OvenSimulator::url() const {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port()));
}

void OvenSimulator::setStatusFunction(StatusFunction statusFunction) {
    m_statusFunction = std::move(statusFunction);
}

void OvenSimulator::setStatuses(const QList<int>& statuses) {
    setStatusFunction(
        [statuses](int textIndex, const QString&) { return statuses.value(textIndex); });
}

void OvenSimulator::acceptConnections() {
    while (QWebSocket* client = m_server.nextPendingConnection()) {
        client->setParent(this);
        m_textCounts.insert(client, 0);
        connect(client, &QWebSocket::textMessageReceived, this,
                [this, client](const QString& frame) { onFrame(client, frame); });
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            m_textCounts.remove(client);
            client->deleteLater();
        });
        answer(client, {{QStringLiteral("type"), QStringLiteral("status")}});
    }
}

void OvenSimulator::onFrame(QWebSocket* client, const QString& frame) {
    const QJsonObject object = QJsonDocument::fromJson(frame.toUtf8()).object();
    const QString type = object.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("data")) {
        const QString text = object.value(QStringLiteral("data")).toString();
        m_receivedTexts.append(text);
        const int status = m_statusFunction(m_textCounts[client]++, text);
        answer(client, {{QStringLiteral("type"), QStringLiteral("status")},
                        {QStringLiteral("status"), status}});
    } else if (type == QLatin1String("disconnect")) {
        ++m_disconnectRequests;
        answer(client, {{QStringLiteral("type"), QStringLiteral("disconnected")}});
    }
}

void OvenSimulator::answer(QWebSocket* client, const QJsonObject& frame) {
    const QString text = QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
    // Timers of equal delay fire in the order started, so answers keep their order.
    QTimer::singleShot(m_answerDelay, client, [client, text] { client->sendTextMessage(text); });
}
