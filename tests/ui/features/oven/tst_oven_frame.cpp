/*
 * Tests the oven frame, that is the drawer, the desktop and mobile bars and the stack of child
 * pages, against a fake back-end and a local database. init gives each test a fresh fixture,
 * scope, language switch and router; a test puts its data and login in place and then opens the
 * frame. Actions go in as clicks or as calls on the state holders, and results are read from
 * widgets, cubit states and the requests the back-end recorded. Much of the frame follows through
 * the event loop, so such results are polled.
 */
#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/data/local/authenticated_user_isar.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/l10n/app_localizations.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "text_fit.h"
#include "ui/app/app_router.h"
#include "ui/app/language_switch.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/oven/view/widgets/app_navigation_drawer.h"
#include "ui/features/oven/view/widgets/bar_text_room.h"
#include "ui/features/oven/view/widgets/build_app_bar_labels.h"
#include "ui/features/oven/view/widgets/oven_app_bar.h"
#include "ui/features/oven/view/widgets/oven_app_bar_desktop.h"
#include "ui/features/oven/view/widgets/oven_app_bar_mobile.h"
#include "ui/features/oven/view/widgets/oven_drawer_button.h"
#include "ui/features/oven/view/widgets/selection_label.h"
#include "ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/progress_indicator.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"
#include "ui/shared/widgets/molecules/language_menu_button.h"
#include "ui/shared/widgets/molecules/oven_device_dropdown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// In drawer order. The expected drawer is these five, then the entries the permissions add, then
// the bottom two.
const QStringList fixedTopRoutes{"home", "recipes", "recipe_category", "menu_transfer",
                                 "oven_settings"};
const QStringList bottomRoutes{"system_settings", "support"};

QStringList routesOf(const QList<NavigationButtonArgs>& entries) {
    QStringList routes;
    for (const NavigationButtonArgs& entry : entries)
        routes.append(entry.route);
    return routes;
}

// Gathers all selected buttons instead of stopping at the first, so a highlight left behind on
// another entry makes the comparison fail.
QStringList selectedRoutes(const AppNavigationDrawer& drawer) {
    QStringList routes;
    for (const OvenDrawerButton* button : drawer.buttons()) {
        if (button->isSelected())
            routes.append(button->route());
    }
    return routes;
}

// Gives nullptr when the login has no such entry; the click helper in navigationKeepsOneChild
// checks for that before it clicks.
OvenDrawerButton* drawerButton(const AppNavigationDrawer& drawer, const QString& route) {
    for (OvenDrawerButton* button : drawer.buttons()) {
        if (button->route() == route)
            return button;
    }
    return nullptr;
}

// Takes the whole names the labels stand for. The text drawn in nameLabel may be shorter when the
// bar is narrow.
QStringList labelTexts(const OvenAppBarDesktop& bar) {
    QStringList texts;
    for (const SelectionLabel* label : bar.selectionLabels())
        texts.append(label->text());
    return texts;
}

// The child page has faded in completely, so a picture shows it as the user sees it.
bool childShown(const OvenPage& frame) {
    // An effect still on the page means the fade is running. Without a current page there is
    // nothing to show, and the answer is false.
    const QWidget* page = frame.childStack()->currentPage();
    return page && !page->graphicsEffect();
}

// With the pointer away from the bar, so that no button shows its hover look.
bool savePicture(OvenPage& frame, const QString& name) {
    QTest::mouseMove(&frame, frame.rect().center());
    return screenshot::save(&frame, name);
}

} // namespace

class TestOvenFrame : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls initTestCase once, and init and cleanup around every test function and every
    // row of its data. A slot ending in _data fills the table for the slot of the same name
    // without that ending.
    void initTestCase();
    void init();
    void cleanup();

    void routePagesAndTitles();
    void drawerEntriesFollowPermissions_data();
    void drawerEntriesFollowPermissions();
    void drawerEntriesFollowTheLogin();
    void openedChildIsHighlightedAndReported();
    void navigationKeepsOneChild();
    void pathAlreadyStackedIsUncovered();
    void manualOpensThePageOfTheCurrentRoute_data();
    void manualOpensThePageOfTheCurrentRoute();
    void scopeLabels_data();
    void scopeLabels();
    void mobileTitles_data();
    void mobileTitles();
    void mobileButtonsAndLiveLayoutSwitch();
    void dropdownLoadsSettingsOncePerOvenChange();
    void settingsFollowTheCurrentOvenInBothLayouts_data();
    void settingsFollowTheCurrentOvenInBothLayouts();
    void dropdownWithoutOvens();
    void lateSettingsAnswerOfAnEarlierOvenIsDropped();
    void barRoomIsSharedLongestFirst_data();
    void barRoomIsSharedLongestFirst();
    void barGivesWayGracefully_data();
    void barGivesWayGracefully();
    void hostileScopeNameIsCut();
    void languageChoiceRelabels();
    void pictures_data();
    void pictures();

private:
    // The default size is a desktop window; tests of the mobile bar pass 400 by 800.
    OvenPage* openFrame(const QString& child, QSize size = QSize(1280, 800));
    void logInWith(const AuthenticatedUser& user);
    void logInDemo(const QString& name);
    void loadOrganisation();
    void loadOvensOfStore(qint64 storeId);
    std::optional<qint64> currentOvenId() const;
    std::optional<qint64> settingsOvenId() const;
    QString appCubitLanguage() const;
    int settingsRequests(qint64 ovenId) const;
    void chooseOven(const QString& name);
    void waitForReport(const QString& childPath);

    // Declared in the order of building, since members are destroyed in reverse. cleanup empties
    // them by hand as well, because one test object serves all the tests and would otherwise carry
    // them over.
    std::unique_ptr<BackendFixture> m_world;
    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<LanguageSwitch> m_languageSwitch;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<OvenPage> m_frame;
};

void TestOvenFrame::initTestCase() {
    // QTEST_MAIN has made the application by now, and its look stays for the whole run, so once is
    // enough.
    AppThemes::apply(*qApp);
}

void TestOvenFrame::init() {
    // The default locale belongs to the whole process, and a language choice changes it, as
    // languageChoiceRelabels shows. Setting it both before and after keeps one test's language out
    // of the next.
    QLocale::setDefault(QLocale(QLocale::English));
    m_world = std::make_unique<BackendFixture>();
    // A fixture with a problem ends init here. QtTest then leaves out the test function instead of
    // running it without a back-end.
    QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
    m_scope = std::make_unique<AppScope>();
    m_languageSwitch = std::make_unique<LanguageSwitch>(*m_scope->appCubit());
    m_router = std::make_unique<AppRouter>(*m_scope);
}

void TestOvenFrame::cleanup() {
    // The reverse of the order in init: the frame was made from router and scope, the router and
    // the language switch from the scope or its cubit, and the fixture was there before them all.
    m_frame.reset();
    m_router.reset();
    m_languageSwitch.reset();
    m_scope.reset();
    m_world.reset();
    QLocale::setDefault(QLocale(QLocale::English));
}

OvenPage* TestOvenFrame::openFrame(const QString& child, QSize size) {
    m_frame = std::make_unique<OvenPage>(*m_scope, *m_router);
    // The child is pushed and the size set before the window is shown, so the first layout is
    // already the one the test asks for.
    m_frame->pushChild(child);
    m_frame->resize(size);
    m_frame->show();
    // QVERIFY returns nothing and so cannot be used in a function with a result. Callers verify
    // the pointer instead.
    if (!QTest::qWaitForWindowExposed(m_frame.get()))
        return nullptr;
    return m_frame.get();
}

void TestOvenFrame::logInWith(const AuthenticatedUser& user) {
    LocalDatabase& database = m_world->database();
    // Takes the way of a returning user: the record goes into the local database and
    // initializeAuth starts from there. This lets a test choose permissions and ids freely, which
    // a demo login does not.
    const auto record = AuthenticatedUserIsar::fromEntity(user, database.dataProtection());
    QVERIFY(record.ok());
    QVERIFY(database.replaceAuthenticatedUser(*record.value).ok());
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->initializeAuth()));
}

void TestOvenFrame::logInDemo(const QString& name) {
    // The demo accounts take their own name for both arguments of login.
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->login(name, name)));
}

void TestOvenFrame::loadOrganisation() {
    // The three lists are what the bar needs to turn region, chain and store ids into names. Each
    // load is waited for, so the lists are there before a frame opened afterwards looks them up.
    QCoro::waitFor(m_scope->regionsCubit()->getAll());
    QCoro::waitFor(m_scope->retailChainCubit()->getAll());
    QCoro::waitFor(m_scope->storeCubit()->getStores());
    QVERIFY(!m_scope->storeCubit()->state().stores.isEmpty());
}

void TestOvenFrame::loadOvensOfStore(qint64 storeId) {
    // getOvens gives an optional list. This checks that a list came back, not that it has ovens in
    // it; a store without ovens passes too.
    QVERIFY(QCoro::waitFor(m_scope->ovenCubit()->getOvens(storeId)));
}

std::optional<qint64> TestOvenFrame::currentOvenId() const {
    const std::optional<Oven>& oven = m_scope->ovenCubit()->state().selectedOven;
    // The id is optional itself, so both branches have the same type, and none can also mean an
    // oven without an id.
    return oven ? oven->id : std::nullopt;
}

// None until the settings holder has an oven; polled while it has none yet.
std::optional<qint64> TestOvenFrame::settingsOvenId() const {
    const std::optional<Oven>& oven = m_scope->ovenSettingsCubit()->state().oven;
    return oven ? oven->id : std::nullopt;
}

QString TestOvenFrame::appCubitLanguage() const {
    return m_scope->appCubit()->state().languageCode();
}

int TestOvenFrame::settingsRequests(qint64 ovenId) const {
    // Counts from the start of the test, so a second load of the same oven shows as 2. The cast
    // gives QCOMPARE an int on both sides.
    return int(
        m_world->backend().requestsTo("GET", QString("/Ovens/%1/settings").arg(ovenId)).size());
}

// As the user does it: opens the list and clicks the oven's entry.
void TestOvenFrame::chooseOven(const QString& name) {
    // The dropdown belongs to the desktop bar, so this works only while the frame shows that
    // layout.
    ThemedComboBox* combo = m_frame->appBar()->desktop()->deviceDropdown()->comboBox();
    const int index = combo->findText(name);
    QVERIFY(index >= 0);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    // The list has to be on screen before its rows have a place to click. visualRect answers in
    // the coordinates of the viewport, which is why the click goes to the viewport and not to the
    // view.
    QTRY_VERIFY(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    // Waits for the popup to close, so that the next click of the test does not land in it.
    QTRY_VERIFY(!list->isVisible());
}

void TestOvenFrame::waitForReport(const QString& childPath) {
    // The report to the app cubit comes a turn of the event loop later and is polled; the frame's
    // own path must agree by then without more waiting.
    QTRY_COMPARE(m_scope->appCubit()->state().currentRoute, childPath);
    QCOMPARE(m_frame->path(), childPath);
}

void TestOvenFrame::routePagesAndTitles() {
    const QList<RouteEntry>& routes = AppRouter::childRouteEntries();
    // Page number first, so that sorting the pairs sorts by page. Routes without a page of their
    // own are left out.
    QList<std::pair<int, QString>> pages;
    for (const RouteEntry& route : routes) {
        if (route.manualPage > 0)
            pages.append({route.manualPage, route.path});
    }
    std::sort(pages.begin(), pages.end());
    QCOMPARE(pages.size(), 11);
    QStringList order;
    for (const auto& [page, path] : pages) {
        order.append(path);
        // After the append the size is the place in the list, counted from 1. The pages must
        // therefore run 1, 2, 3 up to 11 without a gap or a double: "stores" comes eighth and must
        // have page 8.
        QCOMPARE(page, int(order.size()));
        QCOMPARE(manualPageOf(routes, path), page);
    }
    QCOMPARE(order, QStringList({"home", "recipes", "recipe_category", "menu_transfer",
                                 "oven_settings", "regions", "retail_chains", "stores", "users",
                                 "system_settings", "support"}));
    // A route without its own page and an empty route both fall back to page 1.
    QCOMPARE(manualPageOf(routes, "user_options"), 1);
    QCOMPARE(manualPageOf(routes, QString()), 1);

    // The mobile bar titles the work areas alone; "user_options" and the administration
    // pages have the empty title.
    const QHash<QString, QString> titles = buildAppBarLabels(nullptr, routes);
    // Seven titles: the five fixed entries at the top of the drawer and the two at the bottom.
    QCOMPARE(titles.size(), 7);
    QCOMPARE(titles.value("home"), QString("Home"));
    QCOMPARE(titles.value("oven_settings"), QString("Oven Settings"));
    QVERIFY(!titles.contains("user_options"));
    QVERIFY(!titles.contains("users"));
}

void TestOvenFrame::drawerEntriesFollowPermissions_data() {
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<QStringList>("extraRoutes");
    // A right on the users screen other than the right to view it adds no entry.
    QTest::newRow("no view right") << QStringList{"users.screen.lockToggle"} << QStringList{};
    QTest::newRow("users only") << QStringList{"users.screen.view"} << QStringList{"users"};
    // The permissions stand in another order than the expected routes: the drawer has an order of
    // its own, with regions before stores. The right to view the dashboard is the one that brings
    // "stores".
    QTest::newRow("stores and regions")
        << QStringList{"dashboard.screen.view", "regions.screen.view"}
        << QStringList{"regions", "stores"};
    QTest::newRow("all four") << QStringList{"users.screen.view", "retailChains.screen.view",
                                             "dashboard.screen.view", "regions.screen.view"}
                              << QStringList{"regions", "retail_chains", "stores", "users"};
}

void TestOvenFrame::drawerEntriesFollowPermissions() {
    QFETCH(QStringList, permissions);
    QFETCH(QStringList, extraRoutes);
    logInWith({.username = "store",
               .token = "t",
               .permissions = permissions,
               .storeId = 1,
               .retailChainId = 1});
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    const AppNavigationDrawer& drawer = *frame->drawer();
    // The lists the drawer would build are checked first, then the buttons it really holds, so a
    // failure tells which of the two is wrong.
    QCOMPARE(routesOf(drawer.buildTopNavigationArgs()), fixedTopRoutes + extraRoutes);
    QCOMPARE(routesOf(drawer.buildBottomNavigationArgs()), bottomRoutes);
    QStringList shown;
    for (const OvenDrawerButton* button : drawer.buttons())
        shown.append(button->route());
    QCOMPARE(shown, fixedTopRoutes + extraRoutes + bottomRoutes);
    // One row is enough to check a whole entry with icon, label and route; the other rows compare
    // routes alone.
    if (extraRoutes == QStringList{"users"})
        QCOMPARE(
            drawer.buildTopNavigationArgs().last(),
            (NavigationButtonArgs{"assets/icons/navigation/icon_users.png", "Users", "users"}));
    QCOMPARE(drawer.buildBottomNavigationArgs().first().label, QString("System Settings"));
}

void TestOvenFrame::drawerEntriesFollowTheLogin() {
    logInDemo("admin");
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    // 5 fixed entries, 4 from the admin's permissions and 2 at the bottom make 11. After the
    // logout the 4 are gone and 7 are left.
    QCOMPARE(frame->drawer()->buttons().size(), 11);
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->logout()));
    QCOMPARE(routesOf(frame->drawer()->buildTopNavigationArgs()), fixedTopRoutes);
    // The entries are computed afresh when asked for, but the buttons may follow a little later,
    // hence the polling here and not above.
    QTRY_COMPARE(frame->drawer()->buttons().size(), 7);
}

void TestOvenFrame::openedChildIsHighlightedAndReported() {
    // Opened through the router by its full path, as the app does it, and not with openFrame.
    // m_frame stays null, so waitForReport cannot be used and its checks are written out.
    m_router->push("/oven/system_settings");
    auto* frame =
        qobject_cast<OvenPage*>(qobject_cast<RouteStack*>(m_router->view())->currentPage());
    QVERIFY(frame);
    // Reported only after the frame in which the child was pushed.
    QCOMPARE(m_scope->appCubit()->state().currentRoute, QString());
    // Polling runs the event loop, which lets the report go out. Before that the current route was
    // still empty.
    QTRY_COMPARE(m_scope->appCubit()->state().currentRoute, QString("system_settings"));
    QCOMPARE(frame->path(), QString("system_settings"));
    QCOMPARE(selectedRoutes(*frame->drawer()), QStringList{"system_settings"});
}

void TestOvenFrame::navigationKeepsOneChild() {
    logInDemo("admin");
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    waitForReport("home");
    // One click and all that must hold after it: the route is reported, the child stack holds this
    // page alone, and the drawer highlights its entry and no other.
    const auto step = [&](QAbstractButton* button, const QString& expected) {
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        waitForReport(expected);
        QCOMPARE(frame->childStack()->paths(), QStringList{expected});
        QCOMPARE(frame->currentChild(), expected);
        // The user options have no drawer entry.
        QCOMPARE(selectedRoutes(*frame->drawer()),
                 expected == "user_options" ? QStringList{} : QStringList{expected});
    };
    QToolButton* user = frame->appBar()->desktop()->userButton();
    QCOMPARE(user->text(), QString("admin"));
    step(drawerButton(*frame->drawer(), "recipes"), "recipes");
    step(drawerButton(*frame->drawer(), "stores"), "stores");
    // The same entry a second time must not stack a second page; the user button is clicked twice
    // below for the same reason.
    step(drawerButton(*frame->drawer(), "stores"), "stores");
    step(user, "user_options");
    step(user, "user_options");
    step(drawerButton(*frame->drawer(), "support"), "support");
    step(drawerButton(*frame->drawer(), "home"), "home");
}

void TestOvenFrame::pathAlreadyStackedIsUncovered() {
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    frame->pushChild("regions");
    frame->pushChild("users");
    QCOMPARE(frame->childStack()->paths(), QStringList({"home", "regions", "users"}));
    // "regions" is in the stack already, so the page above it is dropped and no second "regions"
    // is added.
    frame->pushChild("regions");
    QCOMPARE(frame->childStack()->paths(), QStringList({"home", "regions"}));
    // Replacing the top of home, regions with "home" would leave "home" twice. Since it is stacked
    // already, it is uncovered and stands alone.
    frame->replaceChild("home");
    QCOMPARE(frame->childStack()->paths(), QStringList({"home"}));
    // The uncovered child is reported like any other.
    waitForReport("home");
    // goToChild leaves nothing of the old stack, whatever was in it.
    frame->goToChild("support");
    QCOMPARE(frame->childStack()->paths(), QStringList({"support"}));
    waitForReport("support");
}

void TestOvenFrame::manualOpensThePageOfTheCurrentRoute_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<QString>("searchText");
    // The pages are those of routePagesAndTitles: "stores" is the eighth. "user_options" has no
    // page and gets page 1, the same as "home".
    QTest::newRow("stores") << "stores"
                            << "Page 8";
    QTest::newRow("user options") << "user_options"
                                  << "Page 1";
    QTest::newRow("home") << "home"
                          << "Page 1";
    QTest::newRow("system settings") << "system_settings"
                                     << "Page 10";
    QTest::newRow("support") << "support"
                             << "Page 11";
}

void TestOvenFrame::manualOpensThePageOfTheCurrentRoute() {
    QFETCH(QString, child);
    QFETCH(QString, searchText);
    OvenPage* frame = openFrame(child);
    QVERIFY(frame);
    // The manual button goes by the current route, so the click has to wait until the route is
    // reported.
    waitForReport(child);
    QTest::mouseClick(frame->appBar()->desktop()->manualButton(), Qt::LeftButton);
    PreviewPdfDialog* dialog = nullptr;
    // The assignment sits inside the polled expression: it is tried again until the dialog exists,
    // and the pointer then keeps the last find.
    QTRY_VERIFY((dialog = frame->findChild<PreviewPdfDialog*>()));
    QCOMPARE(dialog->searchText(), searchText);
    QVERIFY(dialog->isModal() || dialog->windowModality() != Qt::NonModal);
    dialog->reject();
    // The dialog may live on for a few turns of the event loop after it is closed, so its end is
    // polled too.
    QTRY_VERIFY(!frame->findChild<PreviewPdfDialog*>());
}

void TestOvenFrame::scopeLabels_data() {
    QTest::addColumn<bool>("withUserIds");
    QTest::addColumn<qint64>("storedStoreId");
    QTest::addColumn<bool>("listsLoaded");
    QTest::addColumn<QStringList>("labels");
    // The user's own store 1, Hamburg, wins over the stored store 2, Munich.
    QTest::newRow("user ids") << true << qint64(2) << true
                              << QStringList{"North", "FreshMart", "FreshMart Hamburg Centre"};
    QTest::newRow("stored selections")
        << false << qint64(2) << true
        << QStringList{"North", "FreshMart", "FreshMart Munich Station"};
    // No store has the id 99, so its label is left out while region and chain stay.
    QTest::newRow("stored ids unknown")
        << false << qint64(99) << true << QStringList{"North", "FreshMart"};
    QTest::newRow("lists never loaded") << true << qint64(2) << false << QStringList{};
}

void TestOvenFrame::scopeLabels() {
    QFETCH(bool, withUserIds);
    QFETCH(qint64, storedStoreId);
    QFETCH(bool, listsLoaded);
    QFETCH(QStringList, labels);
    // Written before the frame opens, because the bar looks the selection up once. Region and
    // chain are 1 in all rows; the store is what the rows vary.
    QVERIFY(m_world->database()
                .putAppData({.selectedRegionId = 1,
                             .selectedRetailChainId = 1,
                             .selectedStoreId = storedStoreId})
                .ok());
    // The first login carries ids of its own. The demo admin goes without them, so that the stored
    // selection decides.
    if (withUserIds)
        logInWith(
            {.username = "store", .token = "t", .storeId = 1, .retailChainId = 1, .regionId = 1});
    else
        logInDemo("admin");
    if (listsLoaded)
        loadOrganisation();
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    OvenAppBarDesktop& bar = *frame->appBar()->desktop();
    QTRY_VERIFY(bar.scopeLookedUp());
    QCOMPARE(labelTexts(bar), labels);
    // Looked up once: lists loaded later add nothing.
    loadOrganisation();
    // One turn of the event loop gives a late change the chance to show. It matters most for the
    // row whose lists were not loaded until now and which must stay without labels.
    QTest::qWait(0);
    QCOMPARE(labelTexts(bar), labels);
}

void TestOvenFrame::mobileTitles_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<QString>("title");
    // "home" has a title in the table of titles, but the mobile bar leaves it empty; the pages
    // without a title are empty as well.
    QTest::newRow("home") << "home"
                          << "";
    QTest::newRow("recipes") << "recipes"
                             << "Recipe Create / Edit";
    QTest::newRow("category") << "recipe_category"
                              << "Category";
    QTest::newRow("menu transfer") << "menu_transfer"
                                   << "History";
    QTest::newRow("oven settings") << "oven_settings"
                                   << "Oven Settings";
    QTest::newRow("system settings") << "system_settings"
                                     << "System Settings";
    QTest::newRow("support") << "support"
                             << "Support";
    QTest::newRow("regions") << "regions"
                             << "";
    QTest::newRow("retail chains") << "retail_chains"
                                   << "";
    QTest::newRow("stores") << "stores"
                            << "";
    QTest::newRow("users") << "users"
                           << "";
    QTest::newRow("user options") << "user_options"
                                  << "";
}

void TestOvenFrame::mobileTitles() {
    QFETCH(QString, child);
    QFETCH(QString, title);
    OvenPage* frame = openFrame(child, QSize(400, 800));
    QVERIFY(frame);
    OvenAppBarMobile& bar = *frame->appBar()->mobile();
    // A width of 400 is below the 600 at which the desktop layout starts, and the drawer goes away
    // with that layout.
    QVERIFY(frame->appBar()->showsMobile());
    QVERIFY(!frame->drawer()->isVisible());
    waitForReport(child);
    QCOMPARE(bar.title(), title);
    // The empty title alone does not tell home from an administration page, so the bar's own flag
    // is checked with it.
    QCOMPARE(bar.isHome(), child == "home");
}

void TestOvenFrame::mobileButtonsAndLiveLayoutSwitch() {
    OvenPage* frame = openFrame("recipes", QSize(400, 800));
    QVERIFY(frame);
    waitForReport("recipes");
    OvenAppBarMobile& bar = *frame->appBar()->mobile();
    QTest::mouseClick(bar.optionsButton(), Qt::LeftButton);
    waitForReport("user_options");
    QCOMPARE(frame->childStack()->paths(), QStringList{"user_options"});
    QTest::mouseClick(bar.menuButton(), Qt::LeftButton);
    // The bar changes with the click itself, before the route is reported, so these two checks
    // come without waiting.
    QVERIFY(bar.isHome());
    QCOMPARE(bar.title(), QString());
    waitForReport("home");
    QCOMPARE(frame->childStack()->paths(), QStringList{"home"});

    frame->resize(1280, 800);
    QTRY_VERIFY(!frame->appBar()->showsMobile());
    QVERIFY(frame->drawer()->isVisible());
    QVERIFY(frame->appBar()->desktop()->isVisible());
    // 800 is wide enough for the desktop bar, as barGivesWayGracefully shows with a height of 600.
    // At 500 the mobile layout returns, so the height counts too.
    frame->resize(800, 500);
    QTRY_VERIFY(frame->appBar()->showsMobile());
    QVERIFY(!frame->drawer()->isVisible());
}

void TestOvenFrame::dropdownLoadsSettingsOncePerOvenChange() {
    logInDemo("store");
    // The ovens are loaded before the frame exists, so the dropdown has to take up a current oven
    // that is already there and not wait for a change.
    loadOvensOfStore(1);
    // Sorted by name: "Bakery corner" (2) is the current oven, then "Front counter" (1).
    QCOMPARE(currentOvenId(), std::optional<qint64>(2));
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    OvenDeviceDropdown& dropdown = *frame->appBar()->desktop()->deviceDropdown();
    QCOMPARE(dropdown.shownPart(), dropdown.comboBox());
    QCOMPARE(dropdown.comboBox()->currentText(), QString("Bakery corner"));
    QCOMPARE(dropdown.comboBox()->count(), 2);
    QTRY_COMPARE(settingsOvenId(), std::optional<qint64>(2));
    // Checked after the settings have arrived, so the count is final for the first load.
    QCOMPARE(settingsRequests(2), 1);

    // Repaints and states that keep the current oven ask nothing.
    frame->repaint();
    // Loads the same list again, which gives the oven cubit a new state with the same current
    // oven. The dropdown must compare ovens and not react to the state alone.
    loadOvensOfStore(1);
    frame->resize(1200, 800);
    QTest::qWait(0);
    QCOMPARE(settingsRequests(2), 1);

    chooseOven("Front counter");
    QCOMPARE(currentOvenId(), std::optional<qint64>(1));
    QTRY_COMPARE(settingsOvenId(), std::optional<qint64>(1));
    QCOMPARE(dropdown.comboBox()->currentText(), QString("Front counter"));
    chooseOven("Bakery corner");
    QTRY_COMPARE(settingsOvenId(), std::optional<qint64>(2));
    QCOMPARE(settingsRequests(1), 1);
    // Coming back to oven 2 asks for its settings again: one request at the start and one now.
    // Oven 1 was chosen once and has one.
    QCOMPARE(settingsRequests(2), 2);
    QVERIFY(!m_scope->ovenSettingsCubit()->state().isLoading);
}

void TestOvenFrame::settingsFollowTheCurrentOvenInBothLayouts_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("otherLayoutSize");
    QTest::newRow("desktop") << QSize(1280, 800) << QSize(400, 800);
    QTest::newRow("mobile") << QSize(400, 800) << QSize(1280, 800);
}

void TestOvenFrame::settingsFollowTheCurrentOvenInBothLayouts() {
    QFETCH(QSize, size);
    QFETCH(QSize, otherLayoutSize);
    logInDemo("store");
    loadOvensOfStore(1);
    OvenPage* frame = openFrame("home", size);
    QVERIFY(frame);
    // The layout changes at a width of 600; the two sizes of each row lie on either side of it.
    QCOMPARE(frame->appBar()->showsMobile(), size.width() < 600);
    QTRY_COMPARE(settingsOvenId(), std::optional<qint64>(2));
    QCOMPARE(settingsRequests(2), 1);

    // The change is made on the cubit, since chooseOven needs the desktop dropdown and this test
    // also runs in the mobile layout.
    m_scope->ovenCubit()->updateCurrentOven(1);
    QTRY_COMPARE(settingsOvenId(), std::optional<qint64>(1));
    QCOMPARE(settingsRequests(1), 1);
    // Crossing into the other layout asks nothing again.
    frame->resize(otherLayoutSize);
    QTRY_COMPARE(frame->appBar()->showsMobile(), otherLayoutSize.width() < 600);
    // Lets work queued by the resize run before the requests are counted once more.
    QTest::qWait(0);
    QCOMPARE(settingsRequests(1), 1);
    QCOMPARE(settingsRequests(2), 1);
}

void TestOvenFrame::dropdownWithoutOvens() {
    logInDemo("store");
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    OvenDeviceDropdown& dropdown = *frame->appBar()->desktop()->deviceDropdown();
    QCOMPARE(dropdown.shownPart()->objectName(), QString("noDevicesLabel"));
    QCOMPARE(qobject_cast<QLabel*>(dropdown.shownPart())->text(), QString("No devices"));

    // Not waited for yet: a QCoro task starts running at the call and returns here at its first
    // real wait. The load is thus under way, and the progress indicator can be seen without a
    // race.
    auto load = m_scope->ovenCubit()->getOvens(99);
    QVERIFY(qobject_cast<ProgressIndicator*>(dropdown.shownPart()));
    QVERIFY(dropdown.shownPart()->isVisible());
    const std::optional<QList<Oven>> kept = QCoro::waitFor(load);
    // An answer with an empty list is a success, not a missing value, and leads back to the label
    // for no devices.
    QVERIFY(kept && kept->isEmpty());
    QCOMPARE(dropdown.shownPart()->objectName(), QString("noDevicesLabel"));
    QTest::qWait(0);
    // Without a current oven there is nothing to load settings for, so no request of the whole
    // test may end that way.
    for (const FakeRequest& request : m_world->backend().requests())
        QVERIFY2(!request.path.endsWith("/settings"), qPrintable(request.path));
}

void TestOvenFrame::lateSettingsAnswerOfAnEarlierOvenIsDropped() {
    logInDemo("store");
    loadOvensOfStore(1);
    // The first oven's answer comes while the load of the oven chosen next is still running.
    FakeBackend& backend = m_world->backend();
    // Each oven answers with its own entry, oven 2 after 300 ms and oven 1 after 900 ms. The
    // answer for 2 thus falls into the wait for 1.
    for (const QJsonValue& oven : backend.collection("Ovens")) {
        const qint64 id = oven["id"].toInteger();
        const FakeResponse answer = FakeResponse::json(200, oven).withDelay(id == 2 ? 300 : 900);
        backend.script("GET", QString("/Ovens/%1/settings").arg(id), answer);
    }
    // Keeps the oven of each state sent out. The final state alone would not show that oven 2 was
    // there for a moment before oven 1 replaced it.
    QList<std::optional<qint64>> loadedOvens;
    OvenSettingsCubit& settings = *m_scope->ovenSettingsCubit();
    connect(&settings, &CubitBase::stateChanged, this, [&] {
        loadedOvens.append(settings.state().oven ? settings.state().oven->id : std::nullopt);
    });

    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    // The request for oven 2 must be on its way before the choice changes; otherwise there would
    // be no earlier answer to drop.
    QTRY_COMPARE(settingsRequests(2), 1);
    chooseOven("Front counter");
    // The limit lies far above the 900 ms of the slower answer, so a busy machine does not fail
    // the test.
    QTRY_COMPARE_WITH_TIMEOUT(settings.state().isLoading, false, 10000);
    QCOMPARE(settingsOvenId(), std::optional<qint64>(1));
    QVERIFY2(!loadedOvens.contains(std::optional<qint64>(2)), "the late answer was applied");
}

void TestOvenFrame::barRoomIsSharedLongestFirst_data() {
    QTest::addColumn<QList<BarTextRoom>>("parts");
    QTest::addColumn<int>("budget");
    QTest::addColumn<QList<int>>("widths");
    // As the rows below use them, the numbers are the full width, the smallest width, the room
    // taken around the text, and the turn in which the part is hidden, where 0 is never.
    const BarTextRoom shortText{50, 40, 10, 2};
    const BarTextRoom longText{100, 40, 10, 1};
    const BarTextRoom dropdown{148, 80, 0, 0};
    const QList<BarTextRoom> bar{shortText, longText, dropdown};
    // The full widths 50, 100 and 148 and twice 10 around the labels make 318, which fits into
    // 400.
    QTest::newRow("room for all") << bar << 400 << QList<int>{50, 100, 148};
    // 250 less the 20 around the labels leaves 230 for 298, so 68 must go. The 148 first comes
    // down to 100, which takes 48; the last 20 are shared by the two longest, which end at 90. The
    // 50 is not touched.
    QTest::newRow("longest cut first") << bar << 20 + 50 + 90 + 90 << QList<int>{50, 90, 90};
    // Exactly the smallest widths, 160, and the 20 around the labels: nothing has to be hidden
    // yet.
    QTest::newRow("all at their minimum") << bar << 20 + 40 + 40 + 80 << QList<int>{40, 40, 80};
    // 150 is below the 180 the smallest widths need, so the label with turn 1 goes, together with
    // its 10. Of the 140 then left the short label takes its full 50 and the dropdown 90.
    QTest::newRow("hidden in hide order") << bar << 150 << QList<int>{50, 0, 90};
    // Both labels are hidden and the dropdown still keeps its 80, although the budget is 10: a
    // part that never hides may go over the budget.
    QTest::newRow("only what never hides") << bar << 10 << QList<int>{0, 0, 80};
    // 99 of 200 pixels must go from two equal parts. 101 does not halve evenly, and the first part
    // gets the pixel left over.
    QTest::newRow("odd pixel to the first cut")
        << QList<BarTextRoom>{{100, 0, 0, 0}, {100, 0, 0, 0}} << 101 << QList<int>{51, 50};
}

void TestOvenFrame::barRoomIsSharedLongestFirst() {
    QFETCH(QList<BarTextRoom>, parts);
    QFETCH(int, budget);
    QFETCH(QList<int>, widths);
    QCOMPARE(shareBarRoom(parts, budget), widths);
}

void TestOvenFrame::barGivesWayGracefully_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    // From the narrowest desktop window on; Swedish has the longest title.
    for (const char* language : {"en", "de", "sv"}) {
        // Three languages by nine widths make 27 rows, with names such as "sv 600".
        for (int width : {600, 640, 720, 800, 900, 1024, 1280, 1600, 1920})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language).arg(width)))
                << QString(language) << width;
    }
}

void TestOvenFrame::barGivesWayGracefully() {
    QFETCH(QString, language);
    QFETCH(int, width);
    QVERIFY(
        m_world->database()
            .putAppData({.selectedRegionId = 1, .selectedRetailChainId = 1, .selectedStoreId = 1})
            .ok());
    logInDemo("admin");
    loadOrganisation();
    loadOvensOfStore(1);
    // Changed before the frame is made, so the bar is built in this language and no relabelling
    // mixes into the measurements.
    m_scope->appCubit()->change(language);
    OvenPage* frame = openFrame("home", QSize(width, 600));
    QVERIFY(frame);
    QVERIFY(!frame->appBar()->showsMobile());
    OvenAppBarDesktop& bar = *frame->appBar()->desktop();
    QTRY_VERIFY(bar.scopeLookedUp());
    // The checks below read positions and widths, which count only once the layouts have come to
    // rest.
    settleLayouts();

    // Saved before the checks, so a row that fails still leaves its picture.
    QVERIFY(screenshot::save(&bar, QStringLiteral("bar_%1_%2").arg(language).arg(width)));
    const QStringList cut = cutTexts(&bar);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    // The title and the buttons with their icons keep their whole size.
    QLabel* title = bar.findChild<QLabel*>("appBarTitle");
    QCOMPARE(title->text(), lookupAppLocalizations(language)->appBarTitle());
    for (QWidget* whole :
         QList<QWidget*>{title, bar.manualButton(), bar.languageButton(), bar.userButton()}) {
        QVERIFY(whole->isVisible());
        // The size hint is the room the widget asks for; less than that would cut its text or
        // icon.
        QVERIFY2(whole->width() >= whole->sizeHint().width(), qPrintable(whole->objectName()));
    }
    // Nothing overlaps, and everything stays inside the bar.
    QList<QRect> parts;
    // Only direct children share the bar's coordinates; the geometry of deeper widgets is relative
    // to their own parents.
    for (QWidget* child : bar.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            parts.append(child->geometry());
    }
    std::sort(parts.begin(), parts.end(),
              [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    // Sorted from left to right, so comparing neighbours is enough. QRect::right() is the last
    // pixel inside: a part on 0 to 9 and one starting at 10 touch but do not overlap.
    for (qsizetype index = 1; index < parts.size(); ++index)
        QVERIFY2(parts[index - 1].right() < parts[index].left(),
                 qPrintable(QString::number(index)));
    QVERIFY(parts.last().right() < bar.width());

    // A shorter name is only cut when every longer one is; labels leave from the region on.
    const QList<SelectionLabel*> labels = bar.selectionLabels();
    QCOMPARE(labels.size(), 3);
    // The width of the whole name in the font it is drawn with, whatever is shown of it at the
    // moment.
    const auto natural = [](const SelectionLabel* label) {
        return label->nameLabel()->fontMetrics().horizontalAdvance(label->text());
    };
    // text() keeps the whole name and nameLabel() holds what is drawn; they differ as soon as the
    // name is shortened.
    const auto isCut = [](const SelectionLabel* label) {
        return label->nameLabel()->text() != label->text();
    };
    for (const SelectionLabel* a : labels) {
        for (const SelectionLabel* b : labels) {
            // For names of 100 and 80 pixels, a cut 80 beside a whole 100 fails. Hidden labels are
            // left out, since they draw no text to compare.
            if (a->isVisible() && b->isVisible() && natural(a) >= natural(b) && isCut(b))
                QVERIFY2(isCut(a), qPrintable(a->text() + " is whole, " + b->text() + " is cut"));
        }
    }
    // A visible label needs its right neighbour visible too. The region may be missing alone or
    // together with the chain, but the store may not be missing while the chain is there.
    for (qsizetype index = 1; index < labels.size(); ++index)
        QVERIFY(!labels[index - 1]->isVisible() || labels[index]->isVisible());
    // From 1600 on there is room for all three names in each of the languages, so cutting anything
    // there is too eager.
    if (width >= 1600) {
        for (const SelectionLabel* label : labels)
            QVERIFY(label->isVisible() && !isCut(label));
    }
}

void TestOvenFrame::hostileScopeNameIsCut() {
    // The collection is a copy: the changed store goes back into it with replace and the whole
    // array back to the backend, before loadOrganisation asks for it.
    QJsonArray stores = m_world->backend().collection("Stores");
    QJsonObject first = stores.at(0).toObject();
    const QString endless(1'000'000, QChar('W'));
    first.insert("name", endless);
    stores.replace(0, first);
    m_world->backend().setCollection("Stores", stores);
    QVERIFY(m_world->database()
                .putAppData({.selectedRegionId = 1,
                             .selectedRetailChainId = 1,
                             .selectedStoreId = first.value("id").toInteger()})
                .ok());
    logInDemo("admin");
    loadOrganisation();
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    OvenAppBarDesktop& bar = *frame->appBar()->desktop();
    QTRY_VERIFY(bar.scopeLookedUp());
    settleLayouts();
    // The labels run region, chain, store, so the last one carries the long name.
    const SelectionLabel* store = bar.selectionLabels().last();
    // The label keeps the whole million characters; what must be short is the drawn text, which
    // ends in an ellipsis, and the tooltip.
    QCOMPARE(store->text(), endless);
    QVERIFY(store->isVisible());
    QVERIFY(store->nameLabel()->text().endsWith(QChar(0x2026)));
    QVERIFY(store->nameLabel()->toolTip().size() < 300);
    // The long name must not push the label under the device dropdown to its right.
    QVERIFY(store->geometry().right() < bar.deviceDropdown()->geometry().left());
    const QStringList cut = cutTexts(&bar);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
}

void TestOvenFrame::languageChoiceRelabels() {
    OvenPage* frame = openFrame("recipes");
    QVERIFY(frame);
    waitForReport("recipes");
    LanguageMenuButton& language = *frame->appBar()->desktop()->languageButton();
    QCOMPARE(language.text(), QString("EN"));
    auto* deviceLabel = frame->appBar()->desktop()->findChild<QLabel*>("deviceLabel");
    QVERIFY(deviceLabel->isVisible());
    QCOMPARE(deviceLabel->text(), QString("Device Name"));
    QAction* japanese = nullptr;
    // The menu entries carry the language code as their data, so the search does not depend on the
    // names shown.
    for (QAction* action : language.languageMenu()->actions()) {
        if (action->data() == QString("ja"))
            japanese = action;
    }
    QVERIFY(japanese);
    japanese->trigger();

    // State, default locale and button text follow the trigger at once; the texts of the bar and
    // the drawer below may take a few turns of the event loop.
    QCOMPARE(appCubitLanguage(), QString("ja"));
    QCOMPARE(QLocale().language(), QLocale::Japanese);
    QCOMPARE(language.text(), QString("JA"));
    const AppLocalizations* texts = lookupAppLocalizations(QStringLiteral("ja"));
    QVERIFY(texts);
    QTRY_COMPARE(deviceLabel->text(), texts->appBarDeviceLabel());
    // The button is looked up again at each try, so the check holds even if the drawer makes new
    // buttons for the new language.
    QTRY_COMPARE(drawerButton(*frame->drawer(), "home")->label(), texts->navigationHomeLabel());
    QCOMPARE(buildAppBarLabels(frame, AppRouter::childRouteEntries()).value("recipes"),
             texts->navigationRecipeLabel());
    // The mobile bar is hidden at this width but must be relabelled as well, since a resize can
    // bring it up at any time.
    QCOMPARE(frame->appBar()->mobile()->title(), texts->navigationRecipeLabel());
    QCOMPARE(m_scope->appCubit()->state().currentRoute, QString("recipes"));
}

void TestOvenFrame::pictures_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
}

// The drawer, both bars and the home page's tiles and menu as the user sees them.
void TestOvenFrame::pictures() {
    QFETCH(QString, language);
    QVERIFY(
        m_world->database()
            .putAppData({.selectedRegionId = 1, .selectedRetailChainId = 1, .selectedStoreId = 1})
            .ok());
    logInDemo("admin");
    loadOrganisation();
    loadOvensOfStore(1);
    m_scope->appCubit()->change(language);
    // Puts the language at the end, so the two rows do not overwrite each other's pictures:
    // "frame_desktop_home_en" and "frame_desktop_home_de".
    const auto picture = [&language](const char* name) {
        return QStringLiteral("frame_%1_%2").arg(QLatin1String(name), language);
    };
    OvenPage* frame = openFrame("stores");
    QVERIFY(frame);
    waitForReport("stores");
    OvenAppBarDesktop& bar = *frame->appBar()->desktop();
    QTRY_VERIFY(bar.scopeLookedUp());
    QCOMPARE(bar.selectionLabels().size(), 3);
    // A picture taken during the fade would show a half transparent page, so each change of page
    // is followed by this wait.
    QTRY_VERIFY(childShown(*frame));
    QCOMPARE(frame->drawer()->width(), AppNavigationDrawer::collapsedWidth);
    QVERIFY(savePicture(*frame, picture("desktop_collapsed")));

    QTest::mouseClick(frame->drawer()->toggleButton(), Qt::LeftButton);
    QVERIFY(frame->drawer()->isExpanded());
    // The drawer counts as expanded from the click on, but its width takes time to grow, so the
    // width is polled before the picture.
    QTRY_COMPARE(frame->drawer()->width(), AppNavigationDrawer::expandedWidth);
    QVERIFY(drawerButton(*frame->drawer(), "stores")->isExpanded());
    QVERIFY(savePicture(*frame, picture("desktop_expanded")));
    frame->goToChild("home");
    waitForReport("home");
    QTRY_VERIFY(childShown(*frame));
    QVERIFY(savePicture(*frame, picture("desktop_home")));
    // Collapsed again and waited for, so that no width change is still running when the window is
    // made narrow.
    QTest::mouseClick(frame->drawer()->toggleButton(), Qt::LeftButton);
    QTRY_COMPARE(frame->drawer()->width(), AppNavigationDrawer::collapsedWidth);

    frame->resize(400, 800);
    QTRY_VERIFY(frame->appBar()->showsMobile());
    frame->goToChild("home");
    waitForReport("home");
    QTRY_VERIFY(childShown(*frame));
    QVERIFY(savePicture(*frame, picture("mobile_home")));
    frame->goToChild("recipes");
    waitForReport("recipes");
    QTRY_VERIFY(childShown(*frame));
    QVERIFY(savePicture(*frame, picture("mobile_recipes")));
}

// Makes the main function with its QApplication. The class with Q_OBJECT stands in this source
// file, so its moc output has to be included here, after the class.
QTEST_MAIN(TestOvenFrame)
#include "tst_oven_frame.moc"
