/*
 * Builds and tears down the surroundings of one test in the process-wide ServiceRegistry. The
 * constructor registers the application configuration, seeds and starts the fake back-end, points
 * the API base at it and opens the database; the first step that fails leaves its reason in
 * m_problem and ends the set-up. Callers check problem() first, since the database pointer is
 * still null after a failure. As both ends clear the shared registry, two fixtures must not
 * overlap.
 */
#include "backend_fixture.h"

#include "core/configs/config_production.h"
#include "core/configs/environment_config.h"
#include "core/data/local/local_database.h"
#include "core/foundation/data_protection/aes_gcm_data_protection.h"
#include "core/foundation/service_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

#include <algorithm>

BackendFixture::BackendFixture()
    : m_backend(std::make_unique<FakeBackend>()) {
    auto& registry = ServiceRegistry::instance();
    registry.clear();
    registry.registerSingleton<AppConfig>(std::make_shared<ConfigProduction>());
    if (!m_backend->loadDemoSeed(&m_problem))
        return;
    if (!m_backend->listen()) {
        m_problem = QStringLiteral("The fake back-end does not listen");
        return;
    }
    // Comes after listen(), because the address holds the port the back-end listens on.
    useApiBase(m_backend->baseUrl());
    auto opened = LocalDatabase::open(m_environment.home() + QStringLiteral("/Documents"),
                                      std::make_shared<AesGcmDataProtection>(tokenKeyFile()));
    if (!opened.ok()) {
        m_problem = opened.error;
        return;
    }
    m_database = *opened.value;
    registry.registerSingleton<LocalDatabase>(m_database);
}

BackendFixture::~BackendFixture() {
    ServiceRegistry::instance().clear();
}

bool BackendFixture::storeLogin(const QString& token) {
    const AuthenticatedUser user{.username = QStringLiteral("store"), .token = token};
    // Uses the database's own data protection, built on tokenKeyFile(), so the record is made with
    // the key the database was opened with.
    const auto record = AuthenticatedUserIsar::fromEntity(user, m_database->dataProtection());
    return record.ok() && m_database->replaceAuthenticatedUser(*record.value).ok();
}

void BackendFixture::pointAtClosedPort() {
    QTcpServer server;
    // Port 0 lets the system pick a free port; closing the server then leaves that number with no
    // listener.
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    useApiBase(QStringLiteral("http://127.0.0.1:%1/api").arg(port));
}

QList<qint64> BackendFixture::postedEventTypes() const {
    QList<qint64> types;
    // A body without a numeric eventType counts as 0 instead of being left out.
    for (const FakeRequest& post : m_backend->requestsTo("POST", "/Events"))
        types.append(QJsonDocument::fromJson(post.body).object().value("eventType").toInteger());
    std::sort(types.begin(), types.end());
    return types;
}

void BackendFixture::useApiBase(const QString& base) {
    const auto config = EnvironmentConfig::parse(("API_BASE=" + base).toUtf8(), "test");
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(*config.value));
}
