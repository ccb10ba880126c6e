/*
 * Runs the user options page against a fake backend and a local database, covering the scope
 * lines, the contents of each layout, the language choice and the log-out. A test logs in first,
 * prepares lists and stored choices where it needs them, and only then opens the page, because the
 * page looks its scope up once. The log-out test reaches the page through the router, since it
 * checks which routes are left; the others open it alone through openPage. Scope, router and page
 * are built on each other in that order and taken down in reverse.
 */
#include "backend_test_case.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/data/local/authenticated_user_isar.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/login_choices.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/l10n/app_localizations.h"
#include "damaged_database.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/user_options/view/user_options_page.h"
#include "ui/features/user_options/view/user_options_view.h"
#include "ui/features/user_options/view/widgets/languages_dropdown.h"
#include "ui/features/user_options/view/widgets/user_details.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/navigation_button.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"
#include "ui/shared/widgets/molecules/layout_switcher.h"
#include "ui/shared/widgets/molecules/page_header.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QSize desktopSize(1280, 800);
const QSize mobileSize(400, 800);

// Turns the 0 that means none in the data rows into an empty optional, while 2 stays 2. Negative
// ids count as none too.
std::optional<qint64> idOrNone(int id) {
    return id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

void switchLanguage(const QString& code) {
    QLocale::setDefault(QLocale(code));
    QEvent change(QEvent::LanguageChange);
    for (QWidget* widget : QApplication::allWidgets())
        QCoreApplication::sendEvent(widget, &change);
}

} // namespace

class TestUserOptionsPage : public BackendTestCase {
    Q_OBJECT
private slots:
    void initTestCase() { AppThemes::apply(*qApp); }
    void scopeLines_data();
    void scopeLines();
    void mobileCarriesTheChoicesDesktopDoesNot();
    void languageDropdownSwitchesTheInterface();
    void logOutLeavesOnlyTheLogin_data();
    void logOutLeavesOnlyTheLogin();
    void pictures_data();
    void pictures();

private:
    void setUp() override;
    void tearDown() override;
    void logIn(const AuthenticatedUser& user);
    void loadOrganisation();
    UserOptionsPage* openPage(QSize size);

    // Declared in order of dependence: the router is built from the scope, the page from both.
    // Destruction runs the other way.
    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<UserOptionsPage> m_page;
};

void TestUserOptionsPage::setUp() {
    QLocale::setDefault(QLocale(QLocale::English));
    // The record the splash page leaves from the first start on.
    QVERIFY(world().database().putAppData(AppDataIsar{}).ok());
    m_scope = std::make_unique<AppScope>();
    m_router = std::make_unique<AppRouter>(*m_scope);
}

// The page goes first because it was built on the other two. The log-out test never fills m_page,
// and resetting an empty pointer does nothing.
void TestUserOptionsPage::tearDown() {
    m_page.reset();
    m_router.reset();
    m_scope.reset();
    QLocale::setDefault(QLocale(QLocale::English));
}

// A full login restored from the database, then narrowed to the user given.
void TestUserOptionsPage::logIn(const AuthenticatedUser& user) {
    LocalDatabase& database = world().database();
    // Missing ids become 1 only in this copy. For a user with store 2 and no chain the database
    // gets store 2 and chain 1, and updateUser below then hands over the user without a chain.
    AuthenticatedUser stored = user;
    stored.storeId = stored.storeId.value_or(1);
    stored.retailChainId = stored.retailChainId.value_or(1);
    const auto record = AuthenticatedUserIsar::fromEntity(stored, database.dataProtection());
    QVERIFY(record.ok());
    QVERIFY(database.replaceAuthenticatedUser(*record.value).ok());
    // Restores the login from the record just written, so the write has to come first. waitFor
    // runs the event loop until the coroutine ends.
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->initializeAuth()));
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->updateUser(user)).ok());
}

// Requests the lists that hold the names for the scope lines. Each call is waited for, so none is
// still running when a page is opened afterwards.
void TestUserOptionsPage::loadOrganisation() {
    QCoro::waitFor(m_scope->regionsCubit()->getAll());
    QCoro::waitFor(m_scope->retailChainCubit()->getAll());
    QCoro::waitFor(m_scope->storeCubit()->getStores());
    QVERIFY(!m_scope->storeCubit()->state().stores.isEmpty());
}

// Returns a borrowed pointer, or null if the window is not exposed in time. The new page is built
// before the assignment destroys the previous one, so a pointer from an earlier call must not be
// used afterwards.
UserOptionsPage* TestUserOptionsPage::openPage(QSize size) {
    m_page = std::make_unique<UserOptionsPage>(*m_scope, *m_router);
    m_page->setAttribute(Qt::WA_StyledBackground);
    m_page->resize(size);
    m_page->show();
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        return nullptr;
    return m_page.get();
}

void TestUserOptionsPage::scopeLines_data() {
    QTest::addColumn<QList<int>>("userIds"); // region, retail chain, store; 0: none
    QTest::addColumn<QList<int>>("storedChoices");
    QTest::addColumn<QString>("storeName");
    QTest::addColumn<QStringList>("lines");
    // The stored choices all differ from the user's ids, which shows that the user's win: 1, 2, 3
    // gives North, BakeHouse and Schwabing, not the names for 2, 1, 1.
    QTest::newRow("the user's own ids")
        << QList<int>{1, 2, 3} << QList<int>{2, 1, 1} << QString()
        << QStringList{"Region: North", "Retail Chain: BakeHouse", "Store: BakeHouse Schwabing"};
    // Region and chain are 0 and fall back to the stored 2 and 1. The store is the user's own 2,
    // although 3 is stored.
    QTest::newRow("region and chain from the stored choices")
        << QList<int>{0, 0, 2} << QList<int>{2, 1, 3} << QString()
        << QStringList{"Region: South", "Retail Chain: FreshMart",
                       "Store: FreshMart Munich Station"};
    // Region 7 and store 99 match nothing and the chain is 0 on both sides, so no line is left.
    // The stored store 1 does not stand in for the unmatched 99.
    QTest::newRow("ids that match nothing")
        << QList<int>{0, 0, 99} << QList<int>{7, 0, 1} << QString() << QStringList{};
    // Store 2 is found and only its name is blank, so the line stays with nothing after the
    // caption.
    QTest::newRow("a store without a name keeps its line")
        << QList<int>{1, 0, 2} << QList<int>{0, 2, 0} << QString("")
        << QStringList{"Region: North", "Retail Chain: BakeHouse", "Store: "};
}

void TestUserOptionsPage::scopeLines() {
    QFETCH(QList<int>, userIds);
    QFETCH(QList<int>, storedChoices);
    QFETCH(QString, storeName);
    QFETCH(QStringList, lines);
    // A null name leaves the backend's stores alone; any other replaces the name of the second
    // store. QJsonArray::at returns a copy, so the changed object has to be put back, and this
    // must happen before loadOrganisation fetches the list.
    if (!storeName.isNull()) {
        QJsonArray stores = backend().collection("Stores");
        QJsonObject second = stores.at(1).toObject();
        second.insert("name", storeName);
        stores.replace(1, second);
        backend().setCollection("Stores", stores);
    }
    // Designated initialisers follow the order of the members, so the indices run 2, 1, 0 against
    // the row's region, chain, store.
    logIn({.username = "Anna Berg",
           .token = "t",
           .storeId = idOrNone(userIds[2]),
           .retailChainId = idOrNone(userIds[1]),
           .regionId = idOrNone(userIds[0])});
    loadOrganisation();
    // Written before the page opens, so that its single lookup already finds these choices.
    LoginChoices::update([&](AppDataIsar& record) {
        record.selectedRegionId = storedChoices[0];
        record.selectedRetailChainId = storedChoices[1];
        record.selectedStoreId = storedChoices[2];
    });
    for (const QSize size : {desktopSize, mobileSize}) {
        UserOptionsPage* page = openPage(size);
        QVERIFY(page);
        UserDetails* details = page->view()->details();
        QVERIFY(details->isVisible());
        // The lookup may end after the window is shown, so the lines are compared only once it is
        // done.
        QTRY_VERIFY(details->scopeLookedUp());
        QCOMPARE(details->lines(), lines);
        QCOMPARE(page->view()->userName()->text(), QString("Anna Berg"));
    }

    // Looked up once: a later change of the lists shows only on the next opening.
    UserDetails* details = m_page->view()->details();
    m_scope->storeCubit()->clearStores();
    QCOMPARE(details->lines(), lines);
}

void TestUserOptionsPage::mobileCarriesTheChoicesDesktopDoesNot() {
    logIn({.username = "store", .token = "t", .storeId = 1, .retailChainId = 1});
    UserOptionsPage* page = openPage(desktopSize);
    QVERIFY(page);
    UserOptionsView* view = page->view();
    QVERIFY(!view->layouts()->isMobileLayout());
    QCOMPARE(view->header()->titleLabel()->text(), QString("User Settings"));
    QVERIFY(view->header()->subtitleLabel()->isHidden());
    QCOMPARE(view->desktopLogoutButton()->text(), QString("LOGOUT"));
    QVERIFY(view->desktopLogoutButton()->isVisible());
    QVERIFY(!view->deviceDropdown()->isVisible());
    QVERIFY(!view->languagesDropdown()->isVisible());
    // The log-out sits at the right under the panel.
    QVERIFY(view->desktopLogoutButton()->mapTo(view, QPoint(0, 0)).x() > view->width() / 2);

    page->resize(mobileSize);
    // The resize may take effect only with later events, so the layout is awaited before
    // visibility is checked.
    QTRY_VERIFY(view->layouts()->isMobileLayout());
    QVERIFY(view->deviceDropdown()->isVisible());
    QVERIFY(view->languagesDropdown()->isVisible());
    QVERIFY(view->deviceDropdown()->height() <= 48);
    QVERIFY(view->languagesDropdown()->height() <= 48);
    QCOMPARE(view->mobileLogoutButton()->label(), QString("LOGOUT"));
    QStringList captions;
    for (const char* name : {"appTitle", "appSettings", "deviceCaption", "languageCaption"})
        captions.append(view->findChild<QLabel*>(name)->text());
    QCOMPARE(captions, QStringList({"KMV TAVROLIN", "APP SETTINGS", "DEVICE", "LANGUAGE"}));
    // The log-out stands at the bottom.
    QVERIFY(view->mobileLogoutButton()->mapTo(view, QPoint(0, 0)).y() > view->height() - 80);
}

void TestUserOptionsPage::languageDropdownSwitchesTheInterface() {
    logIn({.username = "store", .token = "t", .storeId = 1, .retailChainId = 1});
    UserOptionsPage* page = openPage(mobileSize);
    QVERIFY(page);
    ThemedComboBox* combo = page->view()->languagesDropdown()->comboBox();
    QStringList shown;
    for (int index = 0; index < combo->count(); ++index)
        shown.append(combo->itemText(index));
    QCOMPARE(shown, QStringList({"English", "Français", "Deutsch", "Español", "Italiano",
                                 "Nederlands", "Svenska", "日本語", "Português"}));
    QCOMPARE(combo->currentText(), QString("English"));

    // Opening and clicking the popup takes the path of a user's choice, which setting the index in
    // code would not.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // The row is found by its language code, not its caption. visualRect gives viewport
    // coordinates, so the click goes to the viewport and not to the list itself.
    const QRect item = list->visualRect(list->model()->index(combo->findData("sv"), 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(m_scope->appCubit()->state().languageCode(), QString("sv"));
    switchLanguage("sv");
    QCOMPARE(combo->currentText(), QString("Svenska"));
    const auto* swedish = lookupAppLocalizations(QStringLiteral("sv"));
    QCOMPARE(page->view()->mobileLogoutButton()->label(), swedish->logout().toUpper());
    QCOMPARE(page->view()->findChild<QLabel*>("deviceCaption")->text(), swedish->device());
    QCOMPARE(page->view()->header()->titleLabel()->text(), swedish->userSettings());

    // A choice made elsewhere shows here too.
    m_scope->appCubit()->change("de");
    // This time the test sends no LanguageChange, so the box has to follow the cubit.
    QCOMPARE(combo->currentText(), QString("Deutsch"));
}

void TestUserOptionsPage::logOutLeavesOnlyTheLogin_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("removalRefused"); // by the local file, as a read-only disk does
    QTest::newRow("desktop") << desktopSize << false;
    QTest::newRow("mobile") << mobileSize << false;
    // The run is logged out, but the next start would restore the login: the user is told.
    QTest::newRow("desktop, the saved login stays") << desktopSize << true;
}

void TestUserOptionsPage::logOutLeavesOnlyTheLogin() {
    QFETCH(QSize, size);
    QFETCH(bool, removalRefused);
    logIn({.username = "store", .token = "t", .storeId = 1, .retailChainId = 1, .regionId = 1});
    // Comes after logIn, which must first write the login whose removal is then refused.
    if (removalRefused)
        QVERIFY(damaged_database::refuseRemovingLogins(world().database().filePath()));
    // The ids are all non-zero, so the zeros checked at the end show that the log-out reset them.
    // isTnCAccepted is set to show that it survives.
    LoginChoices::update([](AppDataIsar& record) {
        record.isTnCAccepted = true;
        record.selectedRegionId = 1;
        record.selectedRetailChainId = 2;
        record.selectedStoreId = 3;
    });
    // Opened as the user button does it, inside the frame over the login page.
    m_router->push("/login");
    m_router->push("/oven/home");
    auto* stack = qobject_cast<RouteStack*>(m_router->view());
    m_router->view()->resize(size);
    m_router->view()->show();
    QVERIFY(QTest::qWaitForWindowExposed(stack));
    auto* frame = qobject_cast<OvenPage*>(stack->currentPage());
    QVERIFY(frame);
    frame->goToChild("user_options");
    QCOMPARE(m_router->currentPath(), QString("/oven/user_options"));
    // The outer stack counts the frame as one entry, /oven. The user options page lives in the
    // frame's own child stack and appears only in currentPath().
    QCOMPARE(stack->paths(), QStringList({"/login", "/oven"}));
    auto* page = qobject_cast<UserOptionsPage*>(frame->childStack()->currentPage());
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(page->view()->layouts()->isMobileLayout(), size == mobileSize);
    // The buttons are of different classes, so one branch is cast to the common base to give the
    // conditional a single type.
    QAbstractButton* logout =
        page->view()->layouts()->isMobileLayout()
            ? static_cast<QAbstractButton*>(page->view()->mobileLogoutButton())
            : page->view()->desktopLogoutButton();
    QVERIFY(logout->isVisible());
    QTest::mouseClick(logout, Qt::LeftButton);

    // The log-out may end some time after the click. Arriving at the login page is the sign to
    // wait for, and the state is checked directly after it.
    QTRY_COMPARE(m_router->currentPath(), QString("/login"));
    QCOMPARE(stack->paths(), QStringList{"/login"});
    QVERIFY(!m_scope->authCubit()->state().user);
    // The record stays exactly when its removal was refused, while the session's user is gone in
    // both cases.
    QCOMPARE(world().database().firstAuthenticatedUser().value.has_value(), removalRefused);
    const QString kept = lookupAppLocalizations("en")->storedLoginKept();
    // Searches all GenericDialogs under the window for a visible one with exactly this text. The
    // English text is the right one because setUp sets that locale.
    const auto told = [stack, &kept] {
        const QList<GenericDialog*> shown = stack->window()->findChildren<GenericDialog*>();
        return std::any_of(shown.cbegin(), shown.cend(), [&kept](const GenericDialog* dialog) {
            return dialog->isVisible() && dialog->messageLabel()->text() == kept;
        });
    };
    // The message may appear after the change of page, so it is waited for; its absence is checked
    // just once.
    if (removalRefused)
        QTRY_VERIFY(told());
    else
        QVERIFY(!told());
    const std::optional<AppDataIsar> choices = LoginChoices::stored();
    QVERIFY(choices);
    QCOMPARE(choices->selectedRegionId, 0);
    QCOMPARE(choices->selectedRetailChainId, 0);
    QCOMPARE(choices->selectedStoreId, 0);
    QVERIFY(choices->isTnCAccepted);
}

void TestUserOptionsPage::pictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    QTest::newRow("desktop") << desktopSize << "user_options_desktop";
    QTest::newRow("mobile") << mobileSize << "user_options_mobile";
}

void TestUserOptionsPage::pictures() {
    QFETCH(QSize, size);
    QFETCH(QString, name);
    logIn({.username = "Anna Berg", .token = "t", .storeId = 2, .retailChainId = 1, .regionId = 1});
    loadOrganisation();
    // Asks for the ovens of store 2, the same store as in the login above.
    QVERIFY(QCoro::waitFor(m_scope->ovenCubit()->getOvens(2)));
    UserOptionsPage* page = openPage(size);
    QVERIFY(page);
    QTRY_VERIFY(page->view()->details()->scopeLookedUp());
    // Settles pending layout requests at once, so the picture is not taken with widgets still in
    // old places.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(screenshot::save(page, name));
}

// Supplies a main that creates the QApplication, so qApp exists when initTestCase applies the
// themes.
QTEST_MAIN(TestUserOptionsPage)
#include "tst_user_options_page.moc"
