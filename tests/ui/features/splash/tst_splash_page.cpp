#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/data/local/authenticated_user_isar.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/features/splash/view/splash_page.h"
#include "ui/shared/styles/app_themes.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

class TestSplashPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstRunGoesToLoginWithoutRequests();
    void storedLoginOpensFrame_data();
    void storedLoginOpensFrame();
    void incompleteStoredLoginIsDeleted();
    void reconnectionMessageLeadsToLogin();

private:
    void storeUser(const AuthenticatedUser& user);
    QStringList requestLines() const;

    std::unique_ptr<BackendFixture> m_world;
    FakeBackend* m_backend = nullptr;
    LocalDatabase* m_database = nullptr;
};

void TestSplashPage::initTestCase() {
    AppThemes::apply(*qApp);
}

void TestSplashPage::init() {
    m_world = std::make_unique<BackendFixture>();
    QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
    m_backend = &m_world->backend();
    m_database = &m_world->database();
}

void TestSplashPage::cleanup() {
    m_world.reset();
}

void TestSplashPage::storeUser(const AuthenticatedUser& user) {
    const auto record = AuthenticatedUserIsar::fromEntity(user, m_database->dataProtection());
    QVERIFY(record.ok());
    QVERIFY(m_database->replaceAuthenticatedUser(*record.value).ok());
}

QStringList TestSplashPage::requestLines() const {
    QStringList lines;
    for (const FakeRequest& request : m_backend->requests())
        lines << QString::fromLatin1(request.method) + ' ' + request.path;
    return lines;
}

void TestSplashPage::firstRunGoesToLoginWithoutRequests() {
    AppScope scope;
    AppRouter router(scope);
    router.start();
    QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QString("/login"), 5000);
    QVERIFY(m_backend->requests().isEmpty());
}

void TestSplashPage::storedLoginOpensFrame_data() {
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<int>("storeId");
    QTest::addColumn<QStringList>("expectedRequests");
    QTest::addColumn<QString>("expectedPath");
    QTest::newRow("single store") << QStringList{"recipe.screen.lockToggle"} << 1
                                  << QStringList{"GET /Ovens"} << "/oven/home";
    QTest::newRow("full scope, in order")
        << QStringList{"dashboard.screen.lockToggle", "regions.screen.lockToggle",
                       "retailChains.screen.lockToggle"}
        << 1 << QStringList{"GET /Region", "GET /RetailChain", "GET /Stores"} << "/oven/home";
    QTest::newRow("store without oven")
        << QStringList{} << 99 << QStringList{"GET /Ovens"} << "/oven/system_settings";
}

void TestSplashPage::storedLoginOpensFrame() {
    QFETCH(QStringList, permissions);
    QFETCH(int, storeId);
    QFETCH(QStringList, expectedRequests);
    QFETCH(QString, expectedPath);
    storeUser({.username = "store",
               .token = "stored-token",
               .permissions = permissions,
               .storeId = storeId,
               .retailChainId = 1,
               .regionId = 1});
    AppScope scope;
    AppRouter router(scope);
    router.start();
    QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), expectedPath, 5000);
    const QStringList lines = requestLines();
    QVERIFY(!lines.join(' ').contains("login"));
    // The lists come in order, each after the previous one; the ovens always come last.
    QCOMPARE(lines.mid(0, expectedRequests.size()), expectedRequests);
    QCOMPARE(lines.last().section('?', 0, 0), QString("GET /Ovens"));
    QCOMPARE(scope.authCubit()->state().user->token, QString("stored-token"));
    if (storeId == 1) {
        const OvenCubitState& ovens = scope.ovenCubit()->state();
        QVERIFY(!ovens.ovens.isEmpty());
        for (const Oven& oven : ovens.ovens)
            QCOMPARE(oven.storeId, std::optional<qint64>(1));
        for (qsizetype i = 1; i < ovens.ovens.size(); ++i)
            QVERIFY(ovens.ovens[i - 1].name.compare(ovens.ovens[i].name, Qt::CaseInsensitive) <= 0);
        QCOMPARE(ovens.selectedOven, ovens.ovens.first());
    }
}

void TestSplashPage::incompleteStoredLoginIsDeleted() {
    storeUser({.username = "store", .token = "t", .retailChainId = 1});
    AppScope scope;
    AppRouter router(scope);
    router.start();
    QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QString("/login"), 5000);
    QVERIFY(!m_database->firstAuthenticatedUser().value.has_value());
    QVERIFY(m_backend->requests().isEmpty());
}

void TestSplashPage::reconnectionMessageLeadsToLogin() {
    storeUser({.username = "store", .token = "t", .storeId = 1, .retailChainId = 1});
    AppScope scope;
    AppRouter router(scope);
    auto* splash = new SplashPage(scope, router, {.decision = 24h, .reconnection = 10ms});
    splash->resize(1280, 800);
    QVERIFY(screenshot::save(splash, "splash_initializing"));
    auto* button = splash->findChild<QPushButton*>("goToLoginButton");
    QVERIFY(button);
    QVERIFY(!splash->showsReconnection());
    QTRY_VERIFY(splash->showsReconnection());
    QCOMPARE(splash->findChild<QLabel*>("splashMessage")->text(),
             QString("There seems to be an issue while reconnecting. Try to login again."));
    QVERIFY(!button->isHidden());
    QVERIFY(screenshot::save(splash, "splash_reconnection"));
    button->click();
    QTRY_COMPARE(router.currentPath(), QString("/login"));
    QVERIFY(!m_database->firstAuthenticatedUser().value.has_value());
    delete splash;
}

QTEST_MAIN(TestSplashPage)
#include "tst_splash_page.moc"
