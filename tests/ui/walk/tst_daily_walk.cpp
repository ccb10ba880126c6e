#include "asset_copy.h"
#include "bootstrap.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/authentication_flows.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/shared/service_registry.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "test_environment.h"
#include "ui/app/app_router.h"
#include "ui/app/kmv_application.h"
#include "ui/app/view/app.h"
#include "ui/features/login/view/forms/select_form.h"
#include "ui/features/oven/view/widgets/app_navigation_drawer.h"
#include "ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"
#include "ui/shared/widgets/atoms/dropdown_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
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
    App* start();
    void logIn(App* root, const QString& name);
    void chooseFirstAndGoOn(App* root, const char* formName);
    QStringList requestLines() const;

    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<AssetCopy> m_assets;
    std::unique_ptr<Bootstrap> m_bootstrap;
    QByteArray m_bundle;
};

void TestDailyWalk::init() {
    ServiceRegistry::instance().clear();
    m_environment = std::make_unique<TestEnvironment>();
    m_backend = std::make_unique<FakeBackend>();
    QVERIFY(m_backend->loadDemoSeed());
    QVERIFY(m_backend->listen());
    m_assets = std::make_unique<AssetCopy>();
    QVERIFY(m_assets->setApiBase(m_backend->baseUrl()));
    m_bundle = qgetenv("KMV_ASSETS_DIR");
    qputenv("KMV_ASSETS_DIR", m_assets->path().toUtf8());
}

void TestDailyWalk::cleanup() {
    m_bootstrap.reset();
    QCoro::waitFor(finalizeNativeHub());
    ServiceRegistry::instance().clear();
    qputenv("KMV_ASSETS_DIR", m_bundle);
    m_assets.reset();
    m_backend.reset();
    m_environment.reset();
}

App* TestDailyWalk::start() {
    m_bootstrap = std::make_unique<Bootstrap>(*static_cast<KmvApplication*>(qApp));
    const auto failure = QCoro::waitFor(m_bootstrap->run());
    if (failure)
        qWarning() << "Start-up failed:" << failure->step << failure->error;
    return failure ? nullptr : m_bootstrap->root();
}

void TestDailyWalk::logIn(App* root, const QString& name) {
    QWidget* form = nullptr;
    QTRY_VERIFY((form = root->findChild<QWidget*>("loginForm")) && form->isVisible());
    QTest::keyClicks(form->findChild<QWidget*>("usernameInput")->findChild<QLineEdit*>(), name);
    QTest::keyClicks(form->findChild<QWidget*>("passwordInput")->findChild<QLineEdit*>(), name);
    form->findChild<QCheckBox*>("termsCheckBox")->click();
    auto* login = form->findChild<QPushButton*>("loginButton");
    QVERIFY(login->isEnabled());
    login->click();
}

void TestDailyWalk::chooseFirstAndGoOn(App* root, const char* formName) {
    SelectForm* form = nullptr;
    QTRY_VERIFY((form = root->findChild<SelectForm*>(formName)) &&
                form->variant() == SelectForm::Variant::List);
    auto* dropdown = form->findChild<DropdownInput*>("selectDropdown");
    QVERIFY(dropdown->count() > 0);
    dropdown->setCurrentIndex(0);
    emit dropdown->activated(0);
    auto* next = form->findChild<QPushButton*>("nextButton");
    QTRY_VERIFY(next->isEnabled());
    next->click();
}

QStringList TestDailyWalk::requestLines() const {
    QStringList lines;
    for (const FakeRequest& request : m_backend->requests())
        lines << QString::fromLatin1(request.method) + ' ' + request.path;
    return lines;
}

void TestDailyWalk::fullScopeUserWalksInAndOut() {
    App* root = start();
    QVERIFY(root);
    QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/login"), 5000);
    QVERIFY(m_backend->requests().isEmpty());

    logIn(root, "admin");
    chooseFirstAndGoOn(root, "selectRegionForm");
    chooseFirstAndGoOn(root, "selectChainForm");
    chooseFirstAndGoOn(root, "selectStoreForm");
    QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/oven/home"), 5000);
    const QStringList lines = requestLines();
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
    App* root = start();
    QVERIFY(root);
    logIn(root, "store");
    QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/oven/home"), 5000);

    // Closing and starting again: the stored login opens the frame without a login call.
    m_bootstrap.reset();
    QCoro::waitFor(finalizeNativeHub());
    ServiceRegistry::instance().clear();
    m_backend->clearRequests();
    root = start();
    QVERIFY(root);
    QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/oven/home"), 5000);
    QVERIFY(!requestLines().join(' ').contains("login"));
    QCOMPARE(requestLines().value(0), QString("GET /Ovens"));
}

int main(int argc, char** argv) {
    KmvApplication application(argc, argv);
    TestDailyWalk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_daily_walk.moc"
