#include "app_walk.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/authentication_flows.h"
#include "core/shared/service_registry.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/app/kmv_application.h"
#include "ui/app/view/app.h"
#include "ui/features/oven/view/widgets/app_navigation_drawer.h"
#include "ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"

#include <QTest>
#include <QToolButton>

#include <memory>

// The road a store manager walks every day, through the real start-up against the fake
// back-end: log in through every scope step, look at the manual, log out, come back.
class TestDailyWalk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fullScopeUserWalksInAndOut();
    void storedLoginComesBackWithoutLoggingIn();

private:
    std::unique_ptr<AppWalk> m_walk;
};

void TestDailyWalk::init() {
    m_walk = std::make_unique<AppWalk>();
}

void TestDailyWalk::cleanup() {
    m_walk.reset();
}

void TestDailyWalk::fullScopeUserWalksInAndOut() {
    App* root = m_walk->start();
    QVERIFY(root);
    QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/login"), 5000);
    QVERIFY(m_walk->backend().requests().isEmpty());

    AppWalk::logIn(root, "admin");
    AppWalk::chooseFirstAndGoOn(root, "selectRegionForm");
    AppWalk::chooseFirstAndGoOn(root, "selectChainForm");
    AppWalk::chooseFirstAndGoOn(root, "selectStoreForm");
    QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/oven/home"), 5000);
    const QStringList lines = m_walk->requestLines();
    QCOMPARE(lines.filter("POST /Users/adminlogin").size(), 2);
    QVERIFY(lines.contains("GET /Ovens"));

    // Inside the frame: the drawer, the current page and the manual of that page.
    auto* drawer = root->findChild<AppNavigationDrawer*>();
    QVERIFY(drawer && drawer->isVisible());
    QTRY_COMPARE(root->scope().appCubit()->state().currentRoute, QString("home"));
    QVERIFY(screenshot::save(root, "walk_frame_home"));
    root->findChild<QToolButton*>("manualButton")->click();
    PreviewPdfDialog* manual = nullptr;
    QTRY_VERIFY((manual = root->findChild<PreviewPdfDialog*>()) && manual->isVisible());
    QCOMPARE(manual->searchText(), QString("Page 1"));
    QVERIFY(screenshot::save(manual, "walk_manual_home"));
    manual->closeButton()->click();
    QTRY_VERIFY(!root->findChild<PreviewPdfDialog*>());

    AuthenticationFlows::buildHandleLogout(
        root->scope(), [root] { root->router().replaceAll(QStringLiteral("/login")); })();
    QTRY_COMPARE(root->router().currentPath(), QString("/login"));
    QVERIFY(!root->scope().authCubit()->state().user);
    const auto stored = ServiceRegistry::instance().get<LocalDatabase>();
    QVERIFY(!stored->firstAuthenticatedUser().value.has_value());
}

void TestDailyWalk::storedLoginComesBackWithoutLoggingIn() {
    App* root = m_walk->start();
    QVERIFY(root);
    AppWalk::logIn(root, "store");
    QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/oven/home"), 5000);

    // Closing and starting again: the stored login opens the frame without a login call.
    m_walk->stop();
    m_walk->backend().clearRequests();
    root = m_walk->start();
    QVERIFY(root);
    QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/oven/home"), 5000);
    QVERIFY(!m_walk->requestLines().join(' ').contains("login"));
    QCOMPARE(m_walk->requestLines().value(0), QString("GET /Ovens"));
}

int main(int argc, char** argv) {
    KmvApplication application(argc, argv);
    TestDailyWalk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_daily_walk.moc"
