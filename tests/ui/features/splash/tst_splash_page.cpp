/*
 * Drives the start-up decision of the app against a fake back-end and a local database, checking
 * which page a stored login leads to and which requests go out on the way. A test first scripts
 * answers and stores a user where it needs them, then builds an AppScope and an AppRouter and
 * either starts the router or creates the splash page itself with short or long timers. Results
 * are read from the router's path, the cubits' states, the database record and the back-end's
 * request log. Scripting and storing come before the start because the decision reads both.
 */
#include "backend_test_case.h"
#include "core/app/app_scope.h"
#include "core/data/local/authenticated_user_isar.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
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

class TestSplashPage : public BackendTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstRunGoesToLoginWithoutRequests();
    void storedLoginOpensFrame_data();
    void storedLoginOpensFrame();
    void listsLoadOneAfterAnother();
    void incompleteStoredLoginIsDeleted();
    void reconnectionMessageLeadsToLogin();
    void goToLoginWhileTheDecisionWaits();

private:
    void setUp() override;
    void storeUser(const AuthenticatedUser& user);
    QStringList requestLines() const;
    template <typename Holder>
    void recordWhenLoaded(Holder* holder, QList<QStringList>& seen);

    // Both pointers are null until setUp() fills them, and they don't own their targets; the
    // helpers dereference them without a check.
    FakeBackend* m_backend = nullptr;
    LocalDatabase* m_database = nullptr;
};

void TestSplashPage::initTestCase() {
    AppThemes::apply(*qApp);
}

void TestSplashPage::setUp() {
    m_backend = &backend();
    m_database = &world().database();
}

// Goes through the same encrypted-record conversion the database expects, using the database's own
// data protection. QVERIFY returns from this function on failure, so record.value is dereferenced
// only after ok() held.
void TestSplashPage::storeUser(const AuthenticatedUser& user) {
    const auto record = AuthenticatedUserIsar::fromEntity(user, m_database->dataProtection());
    QVERIFY(record.ok());
    QVERIFY(m_database->replaceAuthenticatedUser(*record.value).ok());
}

// One "METHOD path" entry per request, in the order the back-end logged them. The path can carry a
// query, which is why some callers cut the line at '?' before comparing.
QStringList TestSplashPage::requestLines() const {
    QStringList lines;
    for (const FakeRequest& request : m_backend->requests())
        lines << QString::fromLatin1(request.method) + ' ' + request.path;
    return lines;
}

// What had reached the back-end each time the holder finished a load.
template <typename Holder>
void TestSplashPage::recordWhenLoaded(Holder* holder, QList<QStringList>& seen) {
    // The flag must outlive this call and be writable from a const lambda, so it is shared rather
    // than a captured local. Each call makes its own flag, which keeps the holders apart.
    auto wasLoading = std::make_shared<bool>(false);
    // The list is captured by reference, so the caller has to keep it alive while the holder can
    // still emit.
    connect(holder, &CubitBase::stateChanged, this, [this, holder, wasLoading, &seen] {
        // Only the step from loading to not loading counts: isLoading going false, true, true,
        // false appends a single snapshot.
        if (*wasLoading && !holder->state().isLoading)
            seen.append(requestLines());
        *wasLoading = holder->state().isLoading;
    });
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
    // 0: the back-end's own answer to GET /Ovens.
    QTest::addColumn<int>("ovensStatus");
    // Here and below, the expected requests are a prefix of the log, not the whole of it.
    QTest::newRow("single store") << QStringList{"recipe.screen.lockToggle"} << 1
                                  << QStringList{"GET /Ovens"} << "/oven/home" << 0;
    // GET /Ovens is left out of the list because the test checks the last request separately, and
    // another request may sit between the stores and the ovens.
    QTest::newRow("full scope, in order")
        << QStringList{"dashboard.screen.lockToggle", "regions.screen.lockToggle",
                       "retailChains.screen.lockToggle"}
        << 1 << QStringList{"GET /Region", "GET /RetailChain", "GET /Stores"} << "/oven/home" << 0;
    // The ovens are still requested and the request succeeds, but the user belongs to store 99, so
    // the settings page is expected instead of home.
    QTest::newRow("store without oven")
        << QStringList{} << 99 << QStringList{"GET /Ovens"} << "/oven/system_settings" << 0;
    QTest::newRow("ovens answer 500")
        << QStringList{} << 1 << QStringList{"GET /Ovens"} << "/oven/system_settings" << 500;
}

void TestSplashPage::storedLoginOpensFrame() {
    QFETCH(QStringList, permissions);
    QFETCH(int, storeId);
    QFETCH(QStringList, expectedRequests);
    QFETCH(QString, expectedPath);
    QFETCH(int, ovensStatus);
    if (ovensStatus != 0)
        m_backend->script("GET", "/Ovens",
                          FakeResponse::json(ovensStatus, QJsonObject{{"message", "broken"}}));
    storeUser({.username = "store",
               .token = "stored-token",
               .permissions = permissions,
               .storeId = storeId,
               .retailChainId = 1,
               .regionId = 1});
    AppScope scope;
    AppRouter router(scope);
    // The decision's requests; the frame's own loads come after them.
    QStringList lines;
    // The snapshot is taken at the moment an oven page becomes current, and both expected paths
    // match the prefix. Connecting before start() ensures that moment isn't missed.
    connect(&router, &AppRouter::pageBecameCurrent, this, [this, &lines](const QString& path) {
        if (path.startsWith("/oven"))
            lines = requestLines();
    });
    router.start();
    QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), expectedPath, 5000);
    // The stored token has to be enough; no request may go to a login path.
    QVERIFY(!lines.join(' ').contains("login"));
    // The lists come in order, each after the previous one; the ovens always come last.
    QCOMPARE(lines.mid(0, expectedRequests.size()), expectedRequests);
    // The query is cut off first, so "GET /Ovens?a=1" would count as "GET /Ovens". last() needs a
    // non-empty list, which the previous comparison ensures since each row expects at least one
    // request.
    QCOMPARE(lines.last().section('?', 0, 0), QString("GET /Ovens"));
    QCOMPARE(scope.authCubit()->state().user->token, QString("stored-token"));
    // The row with store 99 matches neither branch, so for it the path and the requests are the
    // whole check.
    if (ovensStatus != 0)
        QVERIFY(scope.ovenCubit()->state().ovens.isEmpty());
    else if (storeId == 1) {
        const OvenCubitState& ovens = scope.ovenCubit()->state();
        QVERIFY(!ovens.ovens.isEmpty());
        for (const Oven& oven : ovens.ovens)
            QCOMPARE(oven.storeId, std::optional<qint64>(1));
        // Comparing neighbours is enough to prove the order; names that differ only in case may
        // stand either way round.
        for (qsizetype i = 1; i < ovens.ovens.size(); ++i)
            QVERIFY(ovens.ovens[i - 1].name.compare(ovens.ovens[i].name, Qt::CaseInsensitive) <= 0);
        QCOMPARE(ovens.selectedOven, ovens.ovens.first());
    }
}

void TestSplashPage::listsLoadOneAfterAnother() {
    // Every answer comes late: a request sent before the previous answer would be seen.
    for (const auto& [path, collection] :
         QList<QPair<QString, QString>>{{"/Region", "Region"},
                                        {"/RetailChain", "RetailChain"},
                                        {"/Stores", "Stores"},
                                        {"/Ovens", "Ovens"}}) {
        m_backend->script(
            "GET", path, FakeResponse::json(200, m_backend->collection(collection)).withDelay(250));
    }
    storeUser({.username = "store",
               .token = "t",
               .permissions = {"dashboard.screen.lockToggle", "regions.screen.lockToggle",
                               "retailChains.screen.lockToggle"},
               .storeId = 1,
               .retailChainId = 1,
               .regionId = 1});
    AppScope scope;
    AppRouter router(scope);
    QList<QStringList> seen;
    // The recorders are attached before start() so that the first change to loading is seen;
    // without it the flag stays false and the finish isn't recorded.
    recordWhenLoaded(scope.regionsCubit(), seen);
    recordWhenLoaded(scope.retailChainCubit(), seen);
    recordWhenLoaded(scope.storeCubit(), seen);
    recordWhenLoaded(scope.ovenCubit(), seen);
    router.start();
    QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QString("/oven/home"), 5000);
    // Each load finished before the next one was asked for; the stores come with the
    // transfer dashboard.
    const QStringList order{"GET /Region", "GET /RetailChain", "GET /Stores", "GET /Events/export",
                            "GET /Ovens"};
    // Entries are request counts at the end of each load. The third is 4, not 3, because the
    // dashboard's export request has also gone out by the time the stores arrive, so seen[2] must
    // equal the first four entries of order.
    const QList<qsizetype> requestsAtEachAnswer{1, 2, 4, 5};
    // A holder that loaded twice would add a snapshot and fail here, before the loop indexes
    // requestsAtEachAnswer.
    QCOMPARE(seen.size(), requestsAtEachAnswer.size());
    for (qsizetype step = 0; step < seen.size(); ++step) {
        QStringList requested;
        for (const QString& line : seen[step])
            requested.append(line.section('?', 0, 0));
        QCOMPARE(requested, order.mid(0, requestsAtEachAnswer[step]));
    }
}

void TestSplashPage::incompleteStoredLoginIsDeleted() {
    // There is a token and a retail chain but no store. The region is missing too, yet the last
    // test shows a login without a region getting as far as the ovens request.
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
    // With the decision a day away, only the reconnection timer can fire during the test, so the
    // message and the button are exercised on their own.
    auto* splash = new SplashPage(scope, router, {.decision = 24h, .reconnection = 10ms});
    splash->resize(1280, 800);
    QVERIFY(screenshot::save(splash, "splash_initializing"));
    auto* button = splash->findChild<QPushButton*>("goToLoginButton");
    QVERIFY(button);
    // Checked before the wait below, so that the wait proves a change rather than a state that was
    // there from the beginning.
    QVERIFY(!splash->showsReconnection());
    QTRY_VERIFY(splash->showsReconnection());
    QCOMPARE(splash->findChild<QLabel*>("splashMessage")->text(),
             QString("There seems to be an issue while reconnecting. Try to login again."));
    // isHidden() reads the button's own flag, so the result doesn't depend on the page being on
    // screen, as isVisible() would.
    QVERIFY(!button->isHidden());
    QVERIFY(screenshot::save(splash, "splash_reconnection"));
    button->click();
    QTRY_COMPARE(router.currentPath(), QString("/login"));
    QVERIFY(!m_database->firstAuthenticatedUser().value.has_value());
    // The page was created without a parent, so the test deletes it, while the scope and router it
    // was given still exist.
    delete splash;
}

void TestSplashPage::goToLoginWhileTheDecisionWaits() {
    // The ovens answer long after the press.
    m_backend->script("GET", "/Ovens",
                      FakeResponse::json(200, m_backend->collection("Ovens")).withDelay(2500));
    storeUser({.username = "store",
               .token = "t",
               .permissions = {"recipe.screen.lockToggle"},
               .storeId = 1,
               .retailChainId = 1});
    AppScope scope;
    AppRouter router(scope);
    QStringList shown;
    connect(&router, &AppRouter::pageBecameCurrent, this,
            [&shown](const QString& path) { shown << path; });
    // The decision starts almost at once and then hangs on the delayed ovens, which leaves time
    // for the reconnection message to appear.
    auto* splash = new SplashPage(scope, router, {.decision = 1ms, .reconnection = 10ms});
    splash->resize(1280, 800);
    splash->show();
    QTRY_COMPARE(m_backend->requestsTo("GET", "/Ovens").size(), 1);
    QTRY_VERIFY(splash->showsReconnection());
    // Confirms the answer is still outstanding; otherwise the press would not interrupt anything.
    QVERIFY(scope.ovenCubit()->state().isLoading);
    auto* button = splash->findChild<QPushButton*>("goToLoginButton");
    button->click();
    // The second press must not navigate again, which the exact comparison of the shown pages
    // checks further down.
    button->click();
    QTRY_COMPARE(router.currentPath(), QString("/login"));
    QVERIFY(!scope.authCubit()->state().user);
    QVERIFY(!m_database->firstAuthenticatedUser().value.has_value());

    // The decision that waited for the ovens stops once they arrive.
    QTRY_VERIFY_WITH_TIMEOUT(!scope.ovenCubit()->state().isLoading, 10000);
    // Lets work queued by the arriving ovens run, so a late move to another page would show up in
    // the checks below.
    QCoreApplication::processEvents();
    // The full history is compared, since the current path alone would hide a second "/login" or
    // an oven page shown in between.
    QCOMPARE(shown, QStringList{"/login"});
    QCOMPARE(router.currentPath(), QString("/login"));
    delete splash;
}

// The generated main() creates the application object that initTestCase() reaches through qApp.
// The moc file is included because a Q_OBJECT class is defined in this source file rather than in
// a header.
QTEST_MAIN(TestSplashPage)
#include "tst_splash_page.moc"
