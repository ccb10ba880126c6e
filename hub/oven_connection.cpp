#include "oven_connection.h"

#include "hub_messages.h"
#include "json_whole_number.h"
#include "oven_protocol.h"

#include "native_signal_id.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>
#include <QWebSocket>

#include <optional>

namespace {
using namespace std::chrono_literals;

constexpr auto defaultConnectTimeout = 10s;
constexpr auto defaultAnswerTimeout = 30s;
constexpr auto disconnectTimeout = 2s;
// The oven link's code for an answer that never came.
constexpr qint32 timeoutStatus = 22;
// An oven's frames are a few bytes of JSON; anything longer is not an oven talking.
constexpr quint64 maxOvenFrameSize = quint64(64) * 1024;
// The numbers of timed-out texts kept, so that their late answers are known as such; an oven
// that answers one of the older ones late is taken for one that lost count.
constexpr qsizetype rememberedTimeouts = 64;

// Tests and trials point the hub at a simulated oven instead of the address it is given.
QString targetFor(const QString& url) {
    const QString override = qEnvironmentVariable("KMV_HUB_OVEN_URL");
    return override.isEmpty() ? url : override;
}

// Tests shorten the waits with KMV_HUB_CONNECT_TIMEOUT_MS and KMV_HUB_ANSWER_TIMEOUT_MS.
std::chrono::milliseconds timeoutFrom(const char* variable, std::chrono::milliseconds fallback) {
    bool valid = false;
    const int milliseconds = qEnvironmentVariableIntValue(variable, &valid);
    return valid && milliseconds > 0 ? std::chrono::milliseconds(milliseconds) : fallback;
}

bool isOvenAddress(const QUrl& url) {
    return url.isValid() &&
           (url.scheme() == QLatin1String("ws") || url.scheme() == QLatin1String("wss")) &&
           !url.host().isEmpty();
}

void initTimer(QTimer& timer, std::chrono::milliseconds interval) {
    timer.setSingleShot(true);
    timer.setInterval(interval);
}
} // namespace

OvenConnection::OvenConnection(Poster post, QObject* parent)
    : QObject(parent)
    , m_post(std::move(post))
    , m_connectTimer(this)
    , m_answerTimer(this)
    , m_disconnectTimer(this) {
    initTimer(m_connectTimer, defaultConnectTimeout);
    initTimer(m_answerTimer, defaultAnswerTimeout);
    initTimer(m_disconnectTimer, disconnectTimeout);
    connect(&m_connectTimer, &QTimer::timeout, this,
            [this] { failConnection(QStringLiteral("Connection Timeout")); });
    connect(&m_answerTimer, &QTimer::timeout, this, &OvenConnection::onAnswerTimeout);
    connect(&m_disconnectTimer, &QTimer::timeout, this, &OvenConnection::finishDisconnect);
}

void OvenConnection::connectTo(const QString& url, qint32 connectionId) {
    abandonConnection();
    m_connectionId = connectionId;
    m_requestedUrl = url;
    m_target = targetFor(url);
    m_connectTimer.setInterval(timeoutFrom("KMV_HUB_CONNECT_TIMEOUT_MS", defaultConnectTimeout));
    m_answerTimer.setInterval(timeoutFrom("KMV_HUB_ANSWER_TIMEOUT_MS", defaultAnswerTimeout));
    const QUrl target(m_target);
    if (!isOvenAddress(target)) {
        postConnectResult(QStringLiteral("The oven address \"%1\" is not valid").arg(m_target));
        return;
    }
    log(QStringLiteral("hub: connecting to %1").arg(m_target));
    openSocket(target);
}

void OvenConnection::sendText(const QString& text) {
    if (m_phase != Phase::Connected) {
        log(QStringLiteral("hub: no oven connected; a text was not sent"));
        postOvenStatus(timeoutStatus);
        return;
    }
    const qint64 sequence = ++m_lastSequence;
    sendFrame({{QStringLiteral("type"), QStringLiteral("data")},
               {QLatin1String(oven_protocol::sequenceKey), sequence},
               {QStringLiteral("data"), text}});
    m_unanswered.append(sequence);
    m_answerTimer.start();
}

void OvenConnection::disconnectFromOven() {
    switch (m_phase) {
    case Phase::Idle:
        postDisconnected();
        return;
    case Phase::Connecting:
        postConnectResult(QStringLiteral("The connection was cancelled"));
        closeSocket();
        postDisconnected();
        return;
    case Phase::Connected:
        // Answers still due belong to the transfer that is ending.
        m_unanswered.clear();
        m_answerTimer.stop();
        sendFrame({{QStringLiteral("type"), QStringLiteral("disconnect")}});
        m_phase = Phase::Disconnecting;
        m_disconnectTimer.start();
        m_pendingDisconnectReplies = 1;
        return;
    case Phase::Disconnecting:
        ++m_pendingDisconnectReplies;
        return;
    }
}

// A new connect replaces whatever was there; each request still gets its answer.
void OvenConnection::abandonConnection() {
    if (m_phase == Phase::Connecting)
        postConnectResult(QStringLiteral("A newer connection request replaced this one"));
    if (m_phase == Phase::Disconnecting) {
        finishDisconnect();
        return;
    }
    closeSocket();
}

void OvenConnection::openSocket(const QUrl& target) {
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket->setMaxAllowedIncomingFrameSize(maxOvenFrameSize);
    m_socket->setMaxAllowedIncomingMessageSize(maxOvenFrameSize);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &OvenConnection::onFrame);
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &OvenConnection::onSocketError);
    connect(m_socket, &QWebSocket::disconnected, this, &OvenConnection::onSocketClosed);
    m_phase = Phase::Connecting;
    m_connectTimer.start();
    // The address the application asked for travels along, also when the hub goes elsewhere.
    QNetworkRequest request(target);
    request.setRawHeader(oven_protocol::requestedAddressHeader, m_requestedUrl.toUtf8());
    m_socket->open(request);
}

void OvenConnection::closeSocket() {
    m_connectTimer.stop();
    m_answerTimer.stop();
    m_disconnectTimer.stop();
    m_unanswered.clear();
    m_timedOut.clear();
    m_lastSequence = 0;
    m_phase = Phase::Idle;
    if (!m_socket)
        return;
    disconnect(m_socket, nullptr, this, nullptr);
    // A close frame needs an open connection; anything earlier is cut off.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->close();
    else
        m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
}

void OvenConnection::onFrame(const QString& frame) {
    const QJsonDocument document = QJsonDocument::fromJson(frame.toUtf8());
    if (!document.isObject()) {
        log(QStringLiteral("hub: ignored an unreadable frame from the oven"));
        return;
    }
    const QString type = document.object().value(QStringLiteral("type")).toString();
    if (type == QLatin1String("status"))
        onStatus(document.object());
    else if (type == QLatin1String("disconnected") && m_phase == Phase::Disconnecting)
        finishDisconnect();
}

void OvenConnection::onStatus(const QJsonObject& frame) {
    if (m_phase == Phase::Connecting)
        onReady(frame);
    else if (m_phase == Phase::Connected)
        onAnswer(frame);
    // Late answers after a disconnect request belong to nobody.
}

void OvenConnection::onReady(const QJsonObject& frame) {
    const QJsonValue status = frame.value(QStringLiteral("status"));
    const std::optional<qint32> code = hub_json::wholeNumber<qint32>(status);
    if (!status.isUndefined() && code != 0) {
        failConnection(
            QStringLiteral("The oven at %1 is not ready (status %2)")
                .arg(m_target, code ? QString::number(*code) : QStringLiteral("unreadable")));
        return;
    }
    m_connectTimer.stop();
    m_phase = Phase::Connected;
    log(QStringLiteral("hub: connected"));
    postConnectResult(QString());
}

void OvenConnection::onAnswer(const QJsonObject& frame) {
    const std::optional<qint32> status =
        hub_json::wholeNumber<qint32>(frame.value(QStringLiteral("status")));
    if (!status) {
        // The answer timer turns the missing answer into the timeout status.
        log(QStringLiteral("hub: ignored an oven answer without a whole-number status"));
        return;
    }
    const std::optional<qint64> sequence =
        hub_json::wholeNumber<qint64>(frame.value(QLatin1String(oven_protocol::sequenceKey)));
    if (sequence && m_timedOut.removeOne(*sequence)) {
        // The text already had its time-out status; this answer comes too late to count.
        log(QStringLiteral("hub: ignored a late answer to text %1").arg(*sequence));
        return;
    }
    const qsizetype answered = sequence ? m_unanswered.indexOf(*sequence) : -1;
    if (answered < 0) {
        // Counting such an answer would take it for the answer to a text still on its way.
        failConnection(
            QStringLiteral("The oven at %1 sent an answer to no text it was sent").arg(m_target));
        return;
    }
    m_unanswered.removeAt(answered);
    if (m_unanswered.isEmpty())
        m_answerTimer.stop();
    else
        m_answerTimer.start();
    postOvenStatus(*status);
}

void OvenConnection::onSocketError() {
    if (m_phase == Phase::Connecting)
        failConnection(connectFailure());
    else
        log(QStringLiteral("hub: connection error: %1").arg(m_socket->errorString()));
}

void OvenConnection::onSocketClosed() {
    switch (m_phase) {
    case Phase::Connecting:
        failConnection(connectFailure());
        return;
    case Phase::Connected:
        failConnection(closedFailure());
        return;
    case Phase::Disconnecting:
        finishDisconnect();
        return;
    case Phase::Idle:
        return;
    }
}

void OvenConnection::onAnswerTimeout() {
    log(QStringLiteral("hub: the oven did not answer within %1 ms")
            .arg(m_answerTimer.intervalAsDuration().count()));
    const qsizetype unanswered = m_unanswered.size();
    m_timedOut.append(m_unanswered);
    m_unanswered.clear();
    if (m_timedOut.size() > rememberedTimeouts)
        m_timedOut.remove(0, m_timedOut.size() - rememberedTimeouts);
    postTimeouts(unanswered);
}

// The socket may report the end of the connection before the error that caused it.
QString OvenConnection::connectFailure() const {
    if (m_socket->error() == QAbstractSocket::UnknownSocketError)
        return closedFailure();
    return QStringLiteral("Could not connect to the oven at %1: %2")
        .arg(m_target, m_socket->errorString());
}

// Only the oven ends the connection, unless it broke the protocol (a frame too large, say)
// and the socket ended it.
QString OvenConnection::closedFailure() const {
    switch (m_socket->closeCode()) {
    case QWebSocketProtocol::CloseCodeProtocolError:
    case QWebSocketProtocol::CloseCodeDatatypeNotSupported:
    case QWebSocketProtocol::CloseCodeWrongDatatype:
    case QWebSocketProtocol::CloseCodeTooMuchData:
        return QStringLiteral("The oven at %1 broke the protocol, so the connection was ended")
            .arg(m_target);
    default:
        return QStringLiteral("The oven at %1 closed the connection").arg(m_target);
    }
}

// The texts still due get their answers too, after the reason.
void OvenConnection::failConnection(const QString& reason) {
    log(QStringLiteral("hub: %1").arg(reason));
    const qsizetype unanswered = m_unanswered.size();
    closeSocket();
    postConnectResult(reason);
    postTimeouts(unanswered);
}

void OvenConnection::finishDisconnect() {
    closeSocket();
    log(QStringLiteral("hub: disconnected"));
    for (; m_pendingDisconnectReplies > 0; --m_pendingDisconnectReplies)
        postDisconnected();
}

void OvenConnection::sendFrame(const QJsonObject& frame) {
    m_socket->sendTextMessage(
        QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void OvenConnection::postConnectResult(const QString& status) {
    m_post(native_signal_id::connectOvenOutputData,
           hub_messages::encodeConnectOvenOutputData(status, m_connectionId), {});
}

void OvenConnection::postOvenStatus(qint32 status) {
    m_post(native_signal_id::ovenOutputData, hub_messages::encodeOvenOutputData(status), {});
}

void OvenConnection::postTimeouts(qsizetype count) {
    for (qsizetype i = 0; i < count; ++i)
        postOvenStatus(timeoutStatus);
}

void OvenConnection::postDisconnected() {
    m_post(native_signal_id::disconnectOvenOutputData,
           hub_messages::encodeDisconnectOvenOutputData(), {});
}

void OvenConnection::log(const QString& line) {
    m_post(native_signal_id::logLine, {}, line.toUtf8());
}
