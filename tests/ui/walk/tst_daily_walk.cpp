#include "app_walk.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/foundation/service_registry.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/app/kmv_application.h"
#include "ui/app/view/app.h"
#include "ui/features/home/view/home_page.h"
#include "ui/features/oven/view/widgets/app_navigation_drawer.h"
#include "ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"
#include "ui/features/user_options/view/user_options_page.h"
#include "ui/features/user_options/view/user_options_view.h"
#include "ui/features/user_options/view/widgets/user_details.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/widgets/atoms/image_button.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

// The road a store manager walks every day, through the real start-up against the fake
// back-end: log in through every scope step, look at the manual, go on from the home page,
// log out from the user options, come back.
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
    auto* home = root->findChild<HomePage*>();
    QVERIFY(home && home->isVisible());
    // Once the page has faded in, as the user sees it.
    QTRY_VERIFY(!home->graphicsEffect());
    QVERIFY(screenshot::save(root, "walk_frame_home"));
    root->findChild<QToolButton*>("manualButton")->click();
    PreviewPdfDialog* manual = nullptr;
    QTRY_VERIFY((manual = root->findChild<PreviewPdfDialog*>()) && manual->isVisible());
    QCOMPARE(manual->searchText(), QString("Page 1"));
    QVERIFY(screenshot::save(manual, "walk_manual_home"));
    manual->closeButton()->click();
    QTRY_VERIFY(!root->findChild<PreviewPdfDialog*>());

    // The home page leads on; the user button opens the user options, whose log-out ends
    // the walk with the login page alone in the stack.
    QTest::mouseClick(home->findChild<ImageButton*>("homeTile_menu_transfer"), Qt::LeftButton);
    QTRY_COMPARE(root->router().currentPath(), QString("/oven/menu_transfer"));
    root->findChild<QToolButton*>("userButton")->click();
    QTRY_COMPARE(root->router().currentPath(), QString("/oven/user_options"));
    UserOptionsPage* options = nullptr;
    QTRY_VERIFY((options = root->findChild<UserOptionsPage*>()) && options->isVisible());
    QTRY_VERIFY(options->view()->details()->scopeLookedUp());
    QVERIFY(!options->view()->details()->lines().isEmpty());
    QTRY_VERIFY(!options->graphicsEffect());
    QVERIFY(screenshot::save(root, "walk_user_options"));
    QTest::mouseClick(options->view()->desktopLogoutButton(), Qt::LeftButton);
    QTRY_COMPARE(root->router().currentPath(), QString("/login"));
    QCOMPARE(qobject_cast<RouteStack*>(root->router().view())->paths(), QStringList{"/login"});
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
