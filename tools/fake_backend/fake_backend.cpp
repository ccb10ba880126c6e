#include "fake_backend.h"

#include "fake_http_server.h"
#include "resource_routes.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Gives keys such as "GET /Ovens/3". The query is not part of the path, so one script answers the
// request whatever its parameters are.
QString scriptKey(const QByteArray& method, const QString& path) {
    return QString::fromLatin1(method) + QLatin1Char(' ') + path;
}

// Returns false in every case, so that a caller can report and leave in one statement. Without an
// errorMessage the text is dropped.
bool fail(QString* errorMessage, const QString& text) {
    if (errorMessage)
        *errorMessage = text;
    return false;
}
} // namespace

FakeBackend::FakeBackend(QObject* parent)
    : QObject(parent)
    , m_server(std::make_unique<FakeHttpServer>(
          [this](const FakeRequest& request) { return handle(request); })) {
    // Must stay in the body: addRoute() needs m_router, which is declared after m_server and so is
    // constructed after it.
    addResourceRoutes(*this);
}

// Defined here because the unique_ptr can delete FakeHttpServer only where that type is complete.
FakeBackend::~FakeBackend() = default;

bool FakeBackend::listen(quint16 port) {
    m_port = m_server->listen(QHostAddress::LocalHost, port);
    // Port 0 stands for failure, and then m_port is 0 as well.
    return m_port != 0;
}

quint16 FakeBackend::port() const {
    return m_port;
}

QString FakeBackend::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/api").arg(m_port);
}

bool FakeBackend::loadSeed(const QByteArray& json, QString* errorMessage) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject())
        return fail(
            errorMessage,
            QStringLiteral("The seed is not a JSON object: %1").arg(parseError.errorString()));
    const QJsonObject seed = document.object();
    // All entries are checked before the first one is stored, so a bad seed leaves the collections
    // unchanged. The notes under "//" must be a list too, as they are skipped only in the second
    // loop.
    for (auto it = seed.begin(); it != seed.end(); ++it) {
        if (!it.value().isArray())
            return fail(errorMessage,
                        QStringLiteral("The seed entry %1 is not a list").arg(it.key()));
    }
    for (auto it = seed.begin(); it != seed.end(); ++it) {
        if (it.key() != QLatin1String("//"))
            m_collections.insert(it.key(), it.value().toArray());
    }
    return true;
}

bool FakeBackend::loadDemoSeed(QString* errorMessage) {
    QFile file(demoSeedPath());
    if (!file.open(QIODevice::ReadOnly))
        return fail(errorMessage, QStringLiteral("The demo seed is not built in"));
    return loadSeed(file.readAll(), errorMessage);
}

QJsonArray FakeBackend::collection(const QString& resource) const {
    // An unknown resource reads as an empty list.
    return m_collections.value(resource);
}

void FakeBackend::setCollection(const QString& resource, QJsonArray items) {
    m_collections.insert(resource, std::move(items));
}

void FakeBackend::addRoute(QByteArray method, const QString& pattern, FakeRouter::Handler handler) {
    m_router.add(std::move(method), pattern, std::move(handler));
}

void FakeBackend::script(QByteArray method, const QString& path, FakeResponse answer) {
    m_scripts.insert(scriptKey(method, path), std::move(answer));
}

void FakeBackend::clearScripts() {
    m_scripts.clear();
}

QList<FakeRequest> FakeBackend::requestsTo(const QByteArray& method, const QString& path) const {
    QList<FakeRequest> matching;
    for (const FakeRequest& request : m_requests) {
        if (request.method == method && request.path == path)
            matching.append(request);
    }
    return matching;
}

FakeResponse FakeBackend::handle(const FakeRequest& request) {
    // Recording comes first, so scripted and unanswered requests show up in requestsTo() too. The
    // recorded copy has no pathParams, since the router fills them in on its own copy.
    m_requests.append(request);
    const auto scripted = m_scripts.constFind(scriptKey(request.method, request.path));
    if (scripted != m_scripts.cend())
        return *scripted;
    if (std::optional<FakeResponse> routed = m_router.dispatch(request))
        return *routed;
    return FakeResponse::json(404,
                              QJsonObject{{QStringLiteral("message"), QStringLiteral("NOTFOUND")}});
}
