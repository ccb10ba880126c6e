/*
 * Connects Qt's HTTP server to the handler it is given. A request below the base path is turned
 * into a FakeRequest, and the handler's FakeResponse goes back as bytes on the same socket. Other
 * requests fall through to missingHandler(), which sends a 404 without asking the handler.
 */
#include "fake_http_server.h"

#include <QHttpServerRequest>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {
const QString basePath = QStringLiteral("/api");

QByteArray methodName(QHttpServerRequest::Method method) {
    const QMetaEnum methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
    // The enum key "Get" becomes "GET", the spelling that routes and scripts are compared with.
    return QByteArray(methods.valueToKey(static_cast<int>(method))).toUpper();
}

FakeRequest fakeRequestOf(const QHttpServerRequest& request) {
    const QString path = request.url().path();
    FakeRequest fake;
    fake.method = methodName(request.method());
    // Relies on isBelowBasePath() having passed: "/api/Ovens/3" leaves "/Ovens/3", and "/api"
    // alone leaves an empty path.
    fake.path = path.mid(basePath.size());
    fake.rawQuery = request.url().query(QUrl::FullyEncoded).toUtf8();
    fake.headers = request.headers();
    fake.body = request.body();
    return fake;
}

bool isBelowBasePath(const QHttpServerRequest& request) {
    const QString path = request.url().path();
    // The added slash keeps out paths such as "/apix".
    return path == basePath || path.startsWith(basePath + QLatin1Char('/'));
}
} // namespace

FakeHttpServer::FakeHttpServer(Handler handler, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_handler(std::move(handler)) {}

bool FakeHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (!isBelowBasePath(request))
        return false;
    answer(socket, m_handler(fakeRequestOf(request)));
    return true;
}

void FakeHttpServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    answer(socket, FakeResponse::json(
                       404, QJsonObject{{QStringLiteral("message"), QStringLiteral("NOTFOUND")}}));
}

void FakeHttpServer::answer(QTcpSocket* socket, const FakeResponse& response) {
    QPointer<QTcpSocket> target(socket);
    // The bytes are fixed now but written from the event loop, even with a delay of 0. The client
    // may be gone by then; the QPointer is null once the socket is deleted.
    QTimer::singleShot(response.delayMs, this, [target, bytes = response.serialize()] {
        if (target)
            target->write(bytes);
    });
}
