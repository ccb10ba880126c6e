/*
 * Takes the login from the typed form through the region, retail-chain and store steps to the oven
 * frame, against a fake back-end and a local database. A fresh BackendFixture is made for each
 * test run; a LoginWorld then holds the scope, the router and the page stack, and the helpers
 * type, choose and click as a user would. Results are read from the widgets, from the requests the
 * back-end recorded and from the database. Users, collections and scripted responses have to be
 * set before the requests that depend on them. Answers come through the event loop, so tests wait
 * with the QTRY macros before they read state.
 */
#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/authentication_flows.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/l10n/app_localizations.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/app/language_switch.h"
#include "ui/features/login/view/forms/login_form.h"
#include "ui/features/login/view/forms/select_form.h"
#include "ui/features/login/view/login_page.h"
#include "ui/features/login/view/login_view.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/dropdown_input.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/image_button.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/molecules/language_menu_button.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <QVariantAnimation>

#include <memory>
#include <tuple>

// Lets a FakeResponse be a test data column and be read back with QFETCH, as the statistics rows
// need. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FakeResponse)

namespace {
// The tests expect the desktop layout at a width of 1280 and the mobile layout at 400.
const QSize desktopSize(1280, 800);
const QSize smallDesktopSize(800, 600);
const QSize mobileSize(400, 800);

// A region, retail chain, store and oven whose ids do not fit in 32 bits.
constexpr qint64 farRegionId = 3000000000;
// Like farRegionId, these lie above 2147483647, the largest signed 32-bit value. Cut to 32 bits,
// 3000000001 would turn into -1294967295, and the lookups and comparisons by id would fail.
constexpr qint64 farRetailChainId = 3000000001;
constexpr qint64 farStoreId = 3000000002;
constexpr qint64 farOvenId = 3000000003;

// Gives one line per request, such as GET /Ovens, in the order in which the back-end lists them.
// The query is kept apart in rawQuery and does not appear here.
QStringList requestLines(const FakeBackend& backend) {
    QStringList lines;
    for (const FakeRequest& request : backend.requests())
        lines << QString::fromLatin1(request.method) + ' ' + request.path;
    return lines;
}

// The requests authorised by this token: a late request of an earlier test, which may reach
// a back-end on the same port, carries another.
QStringList requestLinesWith(const FakeBackend& backend, const QString& token) {
    QStringList lines;
    for (const FakeRequest& request : backend.requests()) {
        // The header has to equal the bare token, with no scheme word in front of it.
        if (request.header("Authorization") == token.toUtf8())
            lines << QString::fromLatin1(request.method) + ' ' + request.path;
    }
    return lines;
}

// The application's world for one test: the holders, the router and its page stack as the
// window, with the login page pushed as the application does after the splash page.
struct LoginWorld {
    // Members are built in this order and destroyed in reverse. languageSwitch and router are
    // built from the scope, and stack is taken from the router, so the scope has to stay first and
    // the router before the stack.
    AppScope scope;
    LanguageSwitch languageSwitch{*scope.appCubit()};
    AppRouter router{scope};
    RouteStack* stack = qobject_cast<RouteStack*>(router.view());
    // Set once in the constructor and not updated later. After a test deletes the page or replaces
    // the stack, the current page has to be read from the stack instead.
    LoginPage* page = nullptr;
    // What had reached the back-end when the navigation frame opened; the frame's own
    // loads come after it.
    QStringList requestsBeforeFrame;

    // The handler keeps this and a reference to the back-end, so the world must stay at its
    // address and the back-end must outlive it. It is connected before the first push so that no
    // page change is missed.
    explicit LoginWorld(const FakeBackend& backend, QSize size = desktopSize) {
        QObject::connect(
            &router, &AppRouter::pageBecameCurrent, &router, [this, &backend](const QString& path) {
                // Only the first path under /oven, such as /oven/home, takes the snapshot. Once it
                // holds lines, later page changes inside the frame leave it alone.
                if (path.startsWith(QLatin1String("/oven")) && requestsBeforeFrame.isEmpty())
                    requestsBeforeFrame = requestLines(backend);
            });
        router.push(QStringLiteral("/login"));
        // Read straight after the push, so the push has to make the login page current before it
        // returns.
        page = qobject_cast<LoginPage*>(stack->currentPage());
        // Resized before it is shown, so the first visible layout already has the size the test
        // asked for.
        stack->resize(size);
        router.view()->show();
    }
    LoginView* view() const { return page->view(); }
    // Null while a step other than the login form is shown, so callers make sure of step 0 first.
    LoginForm* form() const { return qobject_cast<LoginForm*>(view()->currentStepWidget()); }
    // Looks the step up on each call and gives null on the login form. Tests therefore wait for
    // the step number before they use the result.
    SelectForm* selectForm() const {
        return qobject_cast<SelectForm*>(view()->currentStepWidget());
    }
};

// The object name belongs to the TextInput around the line edit, not to the line edit itself. The
// name has to exist in the form, because the result of the search is used at once.
QLineEdit* field(const QWidget* form, const char* name) {
    return form->findChild<TextInput*>(name)->lineEdit();
}

QPushButton* button(const QWidget* form, const char* name) {
    return form->findChild<QPushButton*>(name);
}

// The keys are added to what the fields already hold, so callers start from empty fields. The
// terms are set rather than toggled, which gives the wanted state even if remembered terms have
// ticked the box already.
void type(LoginForm* form, const QString& username, const QString& password, bool terms) {
    QTest::keyClicks(field(form, "usernameInput"), username);
    QTest::keyClicks(field(form, "passwordInput"), password);
    form->findChild<QCheckBox*>("termsCheckBox")->setChecked(terms);
}

// Picks the entry with this id in the step's drop-down, as a user would.
void choose(SelectForm* form, qint64 id) {
    auto* dropdown = form->findChild<DropdownInput*>("selectDropdown");
    const int index = dropdown->findData(id);
    // Ends only this helper; the calling test goes on, already marked as failed. An index of -1
    // means that the list has no such id, for example because it has not loaded yet.
    QVERIFY2(index >= 0, "no such entry");
    dropdown->setCurrentIndex(index);
    // Emitted by hand, because a Qt combo box sends activated only for a choice made by the user
    // and not for setCurrentIndex.
    emit dropdown->activated(index);
}

// The pictures fade in once shown; a picture is taken after that.
void settle(QWidget* window) {
    for (ImageButton* picture : window->findChildren<ImageButton*>()) {
        auto* fade = picture->findChild<QVariantAnimation*>();
        // Waits while running the event loop, so answers of the back-end may be handled in the
        // meantime.
        QTRY_VERIFY(fade->state() == QAbstractAnimation::Stopped);
    }
    // Delivers the pending layout requests of all widgets now; otherwise the picture could show
    // the geometry from before the last change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Because settle() runs the event loop, this is not suited to catching a passing state.
// loadingAndEmptyLists() saves its loading picture directly for that reason.
void picture(QWidget* window, const QString& name) {
    settle(window);
    QVERIFY(screenshot::save(window, name));
}

// As the user does it: the entry of that language in the page's language menu.
void chooseLanguage(const LoginView* view, const QString& code) {
    auto* button = view->findChild<LanguageMenuButton*>("languageButton");
    // Checked here because the loop below uses the pointer at once.
    QVERIFY(button);
    for (QAction* action : button->languageMenu()->actions()) {
        // Each action carries its language code as data. Triggering the action has the effect of a
        // click without opening the menu, and the return keeps a successful search away from the
        // failure at the end.
        if (action->data() == code) {
            action->trigger();
            return;
        }
    }
    QFAIL("no such language");
}

// Keeps the order of the drop-down, so a comparison with a list checks the order of the entries as
// well as their names.
QStringList entryNames(const SelectForm* form) {
    const auto* dropdown = form->findChild<DropdownInput*>("selectDropdown");
    QStringList names;
    for (int index = 0; index < dropdown->count(); ++index)
        names << dropdown->itemText(index);
    return names;
}

// Works on its own copy of the record, so the caller's object stays as it was. A key that exists
// is overwritten and a new one is added: id 1 with the fields id 9 and name apple oven gives id 9
// and that name, with the rest unchanged.
QJsonObject withFields(QJsonObject record, const QJsonObject& fields) {
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// The array read here is a local copy, so the whole collection has to be written back for the new
// record to count.
void append(FakeBackend& backend, const QString& collection, const QJsonObject& record) {
    QJsonArray records = backend.collection(collection);
    records.append(record);
    backend.setCollection(collection, records);
}

// Builds one connected chain: the retail chain lists the region, the store names both of them, and
// the oven names the store. Choosing Far North therefore leads to Polar Foods, its one store and
// Polar oven. Call it before the login, because the steps load their lists from these collections.
void seedFarScope(FakeBackend& backend) {
    append(backend, "Region", {{"id", farRegionId}, {"name", "Far North"}});
    append(backend, "RetailChain",
           {{"id", farRetailChainId},
            {"name", "Polar Foods"},
            {"regionIds", QJsonArray{farRegionId}}});
    append(backend, "Stores",
           {{"id", farStoreId},
            {"name", "Polar Foods Tromsø"},
            {"regionId", farRegionId},
            {"retailChainId", farRetailChainId}});
    // Starts from the first oven already in the collection, so there has to be one, and replaces
    // only its id, name and store.
    append(backend, "Ovens",
           withFields(backend.collection("Ovens").at(0).toObject(),
                      {{"id", farOvenId}, {"name", "Polar oven"}, {"storeId", farStoreId}}));
}
} // namespace

// Covers the whole login, with one fixture per test run. The private slots are the tests that Qt
// Test finds by itself, and a slot ending in _data supplies the rows for its namesake. The private
// helpers below them are plain methods, so a failed check inside one returns only from the helper.
class TestLoginPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each test function and again before each data row, with cleanup() after it, so
    // rows do not share users, scripts or stored choices.
    void init();
    void cleanup();

    void loginButtonFollowsTheRule_data();
    void loginButtonFollowsTheRule();
    void errorCodesShowTheirTexts_data();
    void errorCodesShowTheirTexts();
    void errorClearsWhenAFieldChanges();
    void termsAreRememberedForANewPage();
    void focusTabAndEnter();
    void unopenableLinkIsLogged();
    void singleStoreLoginOpensTheFrame();
    void singleStoreLoginAllowsNoSecondPress();
    void loginLandsOnItsStep_data();
    void loginLandsOnItsStep();
    void nextFollowsTheReLogin_data();
    void nextFollowsTheReLogin();
    void fullScopeLoginWalksThroughTheSteps_data();
    void fullScopeLoginWalksThroughTheSteps();
    void storeStepListsTheStoresWhileTheStatisticsFail_data();
    void storeStepListsTheStoresWhileTheStatisticsFail();
    void backFromRetailChainStepOffersOnlyLogout();
    void backFromStoreStepWithoutChainPermissionLogsOut();
    void logOutAfterFullLoginLeavesOnlyTheLogin();
    void loadingAndEmptyLists();
    void languageChangeRelabelsThePage();
    void layoutSwitchKeepsTheStep();
    void mobilePictures();
    void pageGoneBeforeTheAnswerStopsQuietly();

private:
    void addUser(const QString& name, const QString& permissions, const QJsonObject& fields = {});
    void loginThroughAllSteps(LoginWorld& world, qint64 regionId, qint64 retailChainId,
                              qint64 storeId, const QString& pictures = "login_desktop");
    void logIn(LoginWorld& world, const QString& username, const QString& password);
    AppDataIsar appData() const;

    // Owns the back-end and the database. The two pointers below only borrow from it and are valid
    // from init() until cleanup().
    std::unique_ptr<BackendFixture> m_world;
    FakeBackend* m_backend = nullptr;
    LocalDatabase* m_database = nullptr;
};

// Runs once for the whole class; the theme belongs to the application object and not to the
// fixture that changes with each test.
void TestLoginPage::initTestCase() {
    AppThemes::apply(*qApp);
}

void TestLoginPage::init() {
    m_world = std::make_unique<BackendFixture>();
    // A failure here makes Qt Test skip the test function, so no test runs with the pointers below
    // unset.
    QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
    m_backend = &m_world->backend();
    m_database = &m_world->database();
    // Start-up leaves one application-data record.
    QVERIFY(m_database->putAppData(AppDataIsar{}).ok());
}

void TestLoginPage::cleanup() {
    // The default locale belongs to the whole process, and choosing a language in a test changes
    // it. Without this line the next test would start in the language chosen last, where the
    // English texts it expects do not appear.
    QLocale::setDefault(QLocale(QLocale::English));
    // The test's LoginWorld is a local variable and is already gone here, so nothing of it still
    // uses the back-end or the database.
    m_world.reset();
}

// A user like the demo store user (store 1, retail chain 1), with fields replaced.
void TestLoginPage::addUser(const QString& name, const QString& permissions,
                            const QJsonObject& fields) {
    // Three layers are merged, the later one winning: the demo store user, then the name and
    // permissions, then the given fields. A null storeId in fields thus replaces store 1. The
    // password equals the name, which is why callers log in with the same word twice. The id is
    // fixed at 3, so a second call in one test would give two users the same id.
    QJsonArray users = m_backend->collection("Users");
    users.append(withFields(
        withFields(
            users.at(1).toObject(),
            {{"id", 3}, {"userName", name}, {"password", name}, {"permissions", permissions}}),
        fields));
    m_backend->setCollection("Users", users);
}

// Reads the database and not the state held in memory, so it shows what would survive a restart.
// Without a record it gives default values, which a caller cannot tell from a stored default
// record.
AppDataIsar TestLoginPage::appData() const {
    return m_database->firstAppData().value.value_or(AppDataIsar{});
}

// Returns right after the click, with the answer still to come, so callers wait for the step or
// path they expect. It needs the login form as the current step, and at least 3 characters in each
// field, since a disabled button ignores the click.
void TestLoginPage::logIn(LoginWorld& world, const QString& username, const QString& password) {
    type(world.form(), username, password, true);
    button(world.form(), "loginButton")->click();
}

// Walks the admin user through the region, retail-chain and store steps until the oven frame
// opens, taking a picture of each step before it is left. The three ids have to belong together,
// because each list depends on the choice before it. A failed check returns only from here, so
// callers ask currentTestFailed() before going on.
void TestLoginPage::loginThroughAllSteps(LoginWorld& world, qint64 regionId, qint64 retailChainId,
                                         qint64 storeId, const QString& pictures) {
    logIn(world, "admin", "admin");
    QTRY_COMPARE(world.view()->currentStep(), 1);
    // The step opens before its list has arrived, so the step number alone is not enough: an entry
    // can be chosen only once the List variant is shown.
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    choose(world.selectForm(), regionId);
    picture(world.stack, pictures + "_step1_regions");
    button(world.selectForm(), "nextButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), 2);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    choose(world.selectForm(), retailChainId);
    picture(world.stack, pictures + "_step2_retail_chains");
    button(world.selectForm(), "nextButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), 3);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    choose(world.selectForm(), storeId);
    picture(world.stack, pictures + "_step3_stores");
    button(world.selectForm(), "nextButton")->click();
    QTRY_COMPARE(world.router.currentPath(), QString("/oven/home"));
}

void TestLoginPage::loginButtonFollowsTheRule_data() {
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("terms");
    QTest::addColumn<bool>("enabled");
    // Each of the first two rows breaks one length limit and keeps the other, so a disabled button
    // points to one cause.
    QTest::newRow("user name of 2") << "ab"
                                    << "abc" << true << false;
    QTest::newRow("password of 2") << "abc"
                                   << "ab" << true << false;
    QTest::newRow("3 and 3 with terms") << "abc"
                                        << "abc" << true << true;
    QTest::newRow("terms off") << "abc"
                               << "abc" << false << false;
    QTest::newRow("blanks count") << "   "
                                  << "   " << true << true;
}

void TestLoginPage::loginButtonFollowsTheRule() {
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(bool, terms);
    QFETCH(bool, enabled);
    LoginWorld world(*m_backend);
    QPushButton* login = button(world.form(), "loginButton");
    // Shows that the button starts disabled, so an enabled button after typing is the result of
    // the input.
    QVERIFY(!login->isEnabled());
    type(world.form(), username, password, terms);
    QCOMPARE(login->isEnabled(), enabled);
    if (QTest::currentDataTag() == QByteArray("3 and 3 with terms"))
        picture(world.stack, "login_desktop_step0");
}

void TestLoginPage::errorCodesShowTheirTexts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("invalid") << "INVALIDCREDENTIALS"
                             << "Username or password is incorrect";
    QTest::newRow("timeout") << "TIMEOUT"
                             << "User was locked for 5 minutes. Try logging in later.";
    QTest::newRow("user is null") << "USER_IS_NULL"
                                  << "The received user is null.";
    // This spelling and the one without underscores lead to the same text as INVALIDCREDENTIALS.
    QTest::newRow("no data found") << "NO_DATA_FOUND"
                                   << "Username or password is incorrect";
    QTest::newRow("nodatafound") << "NODATAFOUND"
                                 << "Username or password is incorrect";
    // Stands for texts that are not codes; they reach the label unchanged.
    QTest::newRow("other text") << "The server is tired"
                                << "The server is tired";
}

void TestLoginPage::errorCodesShowTheirTexts() {
    QFETCH(QString, code);
    QFETCH(QString, shown);
    // Replaces the answer to a login that would succeed, so the error shown comes from the code of
    // this row.
    m_backend->script("POST", "/Users/login",
                      FakeResponse::json(401, QJsonObject{{"message", code}}));
    LoginWorld world(*m_backend);
    auto* error = world.form()->findChild<LineClampLabel*>("loginError");
    QVERIFY(error->isHidden());
    logIn(world, "store", "store");
    QTRY_VERIFY(!error->isHidden());
    QCOMPARE(error->text(), shown);
    // A refused login stays on the form and leaves no user behind, whatever the code says.
    QCOMPARE(world.view()->currentStep(), 0);
    QVERIFY(!world.scope.authCubit()->state().user);
    if (QTest::currentDataTag() == QByteArray("timeout"))
        picture(world.stack, "login_desktop_step0_error");
}

void TestLoginPage::errorClearsWhenAFieldChanges() {
    LoginWorld world(*m_backend);
    auto* error = world.form()->findChild<LineClampLabel*>("loginError");
    type(world.form(), "store", "wrong", true);
    // The second round clicks again with storex and wrong. That pair is refused as well, so the
    // error returns and the password field can be tried on its own.
    for (const char* changed : {"usernameInput", "passwordInput"}) {
        button(world.form(), "loginButton")->click();
        QTRY_VERIFY(!error->isHidden());
        QCOMPARE(error->text(), QString("Username or password is incorrect"));
        QTest::keyClicks(field(world.form(), changed), "x");
        QVERIFY(error->isHidden());
    }
}

void TestLoginPage::termsAreRememberedForANewPage() {
    {
        LoginWorld world(*m_backend);
        auto* terms = world.form()->findChild<QCheckBox*>("termsCheckBox");
        QVERIFY(!terms->isChecked());
        // A real click, as by the user, and the database is read right after it: the choice is
        // stored at once and not only when logging in.
        terms->click();
        QVERIFY(appData().isTnCAccepted);
    }
    // The first world was destroyed at the end of the block, so this tick has to come from the
    // database.
    LoginWorld again(*m_backend);
    QVERIFY(again.form()->findChild<QCheckBox*>("termsCheckBox")->isChecked());
    QVERIFY(again.form()->termsAccepted());
    again.form()->findChild<QCheckBox*>("termsCheckBox")->click();
    QVERIFY(!appData().isTnCAccepted);
}

void TestLoginPage::focusTabAndEnter() {
    LoginWorld world(*m_backend);
    // Without an active window focusWidget() would stay null and the wait for the user name field
    // would run out.
    QApplication::setActiveWindow(world.stack);
    QVERIFY(QTest::qWaitForWindowActive(world.stack));
    QLineEdit* username = field(world.form(), "usernameInput");
    QLineEdit* password = field(world.form(), "passwordInput");
    QTRY_COMPARE(QApplication::focusWidget(), username);
    QTest::keyClicks(username, "store");
    QTest::keyClick(username, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), password);
    QTest::keyClicks(password, "store");

    // Without the terms the button is disabled, and Enter does nothing.
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(m_backend->requestsTo("POST", "/Users/login").isEmpty());
    // Ticked from code, so the keyboard focus stays in the password field for the next Enter.
    world.form()->findChild<QCheckBox*>("termsCheckBox")->setChecked(true);
    QTest::keyClick(password, Qt::Key_Return);
    QTRY_COMPARE(world.router.currentPath(), QString("/oven/home"));
    QCOMPARE(m_backend->requestsTo("POST", "/Users/login").size(), 1);
}

void TestLoginPage::unopenableLinkIsLogged() {
    LoginWorld world(*m_backend);
    const QString address = "https://support.kmv-ovens.example.com/tavrolin/access-request";
    // Announced before the click that causes it. If the warning did not come, Qt Test would fail
    // the test, so this is a check and not only a filter.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Could not launch " + address));
    button(world.form(), "clickHereButton")->click();
    QCOMPARE(world.view()->currentStep(), 0);
    QVERIFY(world.form()->findChild<LineClampLabel*>("loginError")->isHidden());
}

void TestLoginPage::singleStoreLoginOpensTheFrame() {
    QJsonArray ovens = m_backend->collection("Ovens");
    // Added last but expected first, which shows that the ovens are sorted without regard to case:
    // by character code the small a (97) would come after B (66) and F (70).
    ovens.append(withFields(ovens.at(0).toObject(), {{"id", 9}, {"name", "apple oven"}}));
    m_backend->setCollection("Ovens", ovens);
    LoginWorld world(*m_backend);
    type(world.form(), "store", "store", true);
    // Taken after typing, which also ticks the terms, so the comparison further down covers the
    // login alone: a single-store login stores no region, chain or store choice.
    const AppDataIsar before = appData();
    button(world.form(), "loginButton")->click();
    QTRY_COMPARE(world.router.currentPath(), QString("/oven/home"));
    // The frame lies on top of the login page, which itself never left step 0.
    QCOMPARE(world.view()->currentStep(), 0);

    const QStringList lines = world.requestsBeforeFrame;
    // Keeps only what follows the login request. With the login at index 2, mid(3) starts at the
    // next line, and nothing but the load of the ovens may stand there before the frame opens.
    QCOMPARE(lines.mid(lines.indexOf("POST /Users/login") + 1), QStringList{"GET /Ovens"});
    QStringList names;
    for (const Oven& oven : world.scope.ovenCubit()->state().ovens)
        names << oven.name;
    QCOMPARE(names, QStringList({"apple oven", "Bakery corner", "Front counter"}));
    // The first oven of the sorted list is the selected one, not the first one the back-end sent.
    QCOMPARE(world.scope.ovenCubit()->state().selectedOven->name, QString("apple oven"));
    QCOMPARE(appData(), before);
    // Nothing typed stays in the login page below the frame.
    QCOMPARE(world.stack->paths(), QStringList({"/login", "/oven"}));
    QVERIFY(!world.view()->remembersCredentials());
    QVERIFY(world.form());
    QCOMPARE(field(world.form(), "passwordInput")->text(), QString());
    QCOMPARE(field(world.form(), "usernameInput")->text(), QString());
}

void TestLoginPage::singleStoreLoginAllowsNoSecondPress() {
    // The ovens answer late, so the handler is still running once the login has answered.
    m_backend->script("GET", "/Ovens",
                      FakeResponse::json(200, m_backend->collection("Ovens")).withDelay(400));
    LoginWorld world(*m_backend);
    LoginForm* form = world.form();
    QPushButton* login = button(form, "loginButton");
    type(form, "store", "store", true);
    login->click();
    // Checked without waiting, because the button has to be disabled within the click itself;
    // otherwise a fast second click could start another login.
    QVERIFY(!login->isEnabled());
    // Once this request has arrived, the login is answered but the ovens are not: the script holds
    // them back for 400 milliseconds. The checks below have to run within that gap.
    QTRY_COMPARE(m_backend->requestsTo("GET", "/Ovens").size(), 1);
    QVERIFY(world.scope.authCubit()->state().user);
    QVERIFY(!world.scope.authCubit()->state().isLoading);

    QVERIFY(login->isVisible());
    QVERIFY(!login->isEnabled());
    // The login cubit is no longer loading here, so the button stays disabled only because the
    // form still counts as submitting.
    QVERIFY(form->isSubmitting());
    // Tries both ways to submit, the mouse and Enter, while the first attempt is still running.
    login->click();
    QTest::keyClick(field(form, "passwordInput"), Qt::Key_Return);
    QTRY_COMPARE(world.router.currentPath(), QString("/oven/home"));
    QCOMPARE(m_backend->requestsTo("POST", "/Users/login").size(), 1);
    QCOMPARE(m_backend->requestsTo("GET", "/Ovens").size(), 1);
    QCOMPARE(world.stack->paths(), QStringList({"/login", "/oven"}));
    // The flag has to fall again at the end, or the form would stay blocked when the user comes
    // back to it.
    QVERIFY(!form->isSubmitting());
}

void TestLoginPage::loginLandsOnItsStep_data() {
    QTest::addColumn<QString>("permissions");
    QTest::addColumn<QJsonObject>("fields");
    QTest::addColumn<int>("step");             // 0 with the frame
    QTest::addColumn<QString>("path");         // what the window shows then
    QTest::addColumn<QString>("firstRequest"); // the load that follows the login
    QTest::addColumn<bool>("listShown");       // else the step offers only to log out
    // QJsonValue::Null replaces the demo user's value, while a key left out would keep store 1 or
    // retail chain 1.
    const QJsonObject storeAndChain{{"storeId", 1}, {"retailChainId", 1}};
    const QJsonObject withoutChain{{"storeId", 1}, {"retailChainId", QJsonValue::Null}};
    const QJsonObject withoutStore{{"storeId", QJsonValue::Null}, {"retailChainId", 1}};
    const QString regions = "regions.screen.lockToggle";
    const QString chains = "retailChains.screen.lockToggle";
    const QString stores = "dashboard.screen.lockToggle";
    const QString recipes = "recipe.screen.lockToggle";
    // The rows expect the first match in this order: the region lock gives step 1; the chain lock
    // or a missing retail chain gives step 2; the store lock or a missing store gives step 3;
    // otherwise the frame opens. A user with the store lock and no retail chain therefore lands on
    // step 2 and not 3.
    QTest::newRow("region lock") << regions << storeAndChain << 1 << "/login"
                                 << "GET /Region" << true;
    QTest::newRow("every lock, the region first")
        << stores + ' ' + chains + ' ' + regions << withoutStore << 1 << "/login"
        << "GET /Region" << true;
    QTest::newRow("retail chain lock") << chains << storeAndChain << 2 << "/login"
                                       << "GET /RetailChain" << true;
    QTest::newRow("retail chain and store locks")
        << stores + ' ' + chains << storeAndChain << 2 << "/login"
        << "GET /RetailChain" << true;
    // Sent here by the missing retail chain and not by a lock, so the user may not choose one and
    // the step shows no list.
    QTest::newRow("no retail chain") << recipes << withoutChain << 2 << "/login"
                                     << "GET /RetailChain" << false;
    QTest::newRow("store lock without retail chain") << stores << withoutChain << 2 << "/login"
                                                     << "GET /RetailChain" << false;
    QTest::newRow("store lock") << stores << storeAndChain << 3 << "/login"
                                << "GET /Stores" << true;
    QTest::newRow("no store") << recipes << withoutStore << 3 << "/login"
                              << "GET /Stores" << false;
    // listShown has no effect in this row, since step 0 has no SelectForm to look at.
    QTest::newRow("single store") << recipes << storeAndChain << 0 << "/oven/home"
                                  << "GET /Ovens" << false;
}

void TestLoginPage::loginLandsOnItsStep() {
    QFETCH(QString, permissions);
    QFETCH(QJsonObject, fields);
    QFETCH(int, step);
    QFETCH(QString, path);
    QFETCH(QString, firstRequest);
    QFETCH(bool, listShown);
    addUser("chef", permissions, fields);
    LoginWorld world(*m_backend);
    logIn(world, "chef", "chef");
    // The two waits complement each other. For rows that stay on /login the path is right from the
    // start and the step wait does the work; for the single store step 0 is right from the start
    // and the path wait does it.
    QTRY_COMPARE(world.router.currentPath(), path);
    QTRY_COMPARE(world.view()->currentStep(), step);
    // The user is read only after the waits, since there is none before the login has been
    // answered.
    const QString token = world.scope.authCubit()->state().user->token;
    QTRY_VERIFY(requestLinesWith(*m_backend, token).contains(firstRequest));
    // The login request went out before this token existed, so the first line with it is the first
    // load after the login. The wait above makes sure that the list is not empty.
    QCOMPARE(requestLinesWith(*m_backend, token).constFirst(), firstRequest);
    QVERIFY(m_backend->requestsTo("POST", "/Users/adminlogin").isEmpty());
    // Every load the login started has finished; none is left for the next test.
    QTRY_VERIFY(!world.scope.regionsCubit()->state().isLoading &&
                !world.scope.retailChainCubit()->state().isLoading &&
                !world.scope.storeCubit()->state().isLoading &&
                !world.scope.ovenCubit()->state().isLoading);
    // On step 0 selectForm() gives null, so the variant is compared only on the other steps.
    if (step != 0)
        QCOMPARE(world.selectForm()->variant(),
                 listShown ? SelectForm::Variant::List : SelectForm::Variant::NoPermission);
}

void TestLoginPage::nextFollowsTheReLogin_data() {
    QTest::addColumn<int>("fromStep");
    QTest::addColumn<qint64>("chosenId");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("toStep");
    QTest::addColumn<QStringList>("listed"); // on the step shown then
    // Far North comes last because seedFarScope() appends it; the lists are expected in the order
    // of the back-end.
    const QStringList allRegions{"North", "South", "Far North"};
    const QStringList southChains{"FreshMart", "BakeHouse"};
    QTest::newRow("region") << 1 << qint64(2) << false << 2 << southChains;
    // A refused row ends on the step it started from, with that step's own list.
    QTest::newRow("region refused") << 1 << qint64(2) << true << 1 << allRegions;
    // Only Polar Foods names this region, so a shortened id would lead to a different list.
    QTest::newRow("region id beyond 32 bits")
        << 1 << farRegionId << false << 2 << QStringList{"Polar Foods"};
    QTest::newRow("retail chain") << 2 << qint64(2) << false << 3
                                  << QStringList{"BakeHouse Schwabing"};
    QTest::newRow("retail chain refused") << 2 << qint64(2) << true << 2 << southChains;
}

// Next on the region and retail-chain steps logs in again for the chosen scope; a refusal
// keeps the step as it was and shows nothing.
void TestLoginPage::nextFollowsTheReLogin() {
    QFETCH(int, fromStep);
    QFETCH(qint64, chosenId);
    QFETCH(bool, refused);
    QFETCH(int, toStep);
    QFETCH(QStringList, listed);
    // Runs for each row, which is why Far North is among the regions expected even where South is
    // chosen.
    seedFarScope(*m_backend);
    LoginWorld world(*m_backend);
    logIn(world, "admin", "admin");
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    // Getting to step 2 already costs one re-login, for region 2, and that one has to succeed.
    if (fromStep == 2) {
        choose(world.selectForm(), 2);
        button(world.selectForm(), "nextButton")->click();
        QTRY_COMPARE(world.view()->currentStep(), 2);
        QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    }
    // Scripted only now, so that the refusal meets the re-login under test and not the one that
    // led to step 2.
    if (refused)
        m_backend->script("POST", "/Users/adminlogin",
                          FakeResponse::json(401, QJsonObject{{"message", "UNAUTHORIZED"}}));
    const std::optional<AuthenticatedUser> userBefore = world.scope.authCubit()->state().user;
    const AppDataIsar choicesBefore = appData();
    // Counted instead of assumed: it is 0 when starting from step 1 and 1 when starting from step
    // 2.
    const qsizetype reLogins = m_backend->requestsTo("POST", "/Users/adminlogin").size();
    QWidget* stepBefore = world.view()->currentStepWidget();
    choose(world.selectForm(), chosenId);
    button(world.selectForm(), "nextButton")->click();

    QTRY_COMPARE(m_backend->requestsTo("POST", "/Users/adminlogin").size(), reLogins + 1);
    const QUrlQuery query(
        QString::fromLatin1(m_backend->requestsTo("POST", "/Users/adminlogin").last().rawQuery));
    // The key depends on the step: the region step sends regionId, the next one retailChainId. For
    // the far region the value has to read 3000000000 in full.
    QCOMPARE(query.queryItemValue(fromStep == 1 ? "regionId" : "retailChainId"),
             QString::number(chosenId));
    // The request having arrived does not mean that its answer was handled. In the refused rows
    // the step number is right all along, so this wait is what keeps the checks below from running
    // too early.
    QTRY_VERIFY(!world.scope.authCubit()->state().isLoading);
    QTRY_COMPARE(world.view()->currentStep(), toStep);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    QCOMPARE(entryNames(world.selectForm()), listed);
    const AppDataIsar choices = appData();
    if (refused) {
        // The same widget and not a new one of the same kind, so the user's choice in it is still
        // there, as the next line checks.
        QCOMPARE(world.view()->currentStepWidget(), stepBefore);
        QCOMPARE(world.selectForm()->chosenId(), std::optional(chosenId));
        QCOMPARE(world.scope.authCubit()->state().user, userBefore);
        // The refusal leaves no message in the state either, so there is nothing for a later step
        // to show.
        QCOMPARE(world.scope.authCubit()->state().errorMessage, std::nullopt);
        QCOMPARE(choices, choicesBefore);
        return;
    }
    const char* scopeKey = fromStep == 1 ? "regionId" : "retailChainId";
    QCOMPARE(fromStep == 1 ? choices.selectedRegionId : choices.selectedRetailChainId, chosenId);
    // The login now holds the token of the session narrowed to the chosen scope.
    const QJsonObject session = m_backend->collection("Sessions").last().toObject();
    // The newest session is the last one. toInteger() reads the full 64 bits, which the far region
    // needs.
    QCOMPARE(session.value(scopeKey).toInteger(), chosenId);
    // Later requests are authorised by this token, so keeping the one from the first login would
    // leave them with the wider scope.
    QCOMPARE(world.scope.authCubit()->state().user->token, session.value("token").toString());
    if (chosenId == farRegionId)
        picture(world.stack, "login_desktop_step2_far_region");
}

void TestLoginPage::fullScopeLoginWalksThroughTheSteps_data() {
    QTest::addColumn<qint64>("regionId");
    QTest::addColumn<qint64>("retailChainId");
    QTest::addColumn<qint64>("storeId");
    QTest::addColumn<QString>("oven");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("pictures");
    QTest::newRow("demo ids") << qint64(2) << qint64(1) << qint64(2) << "Snack bar" << desktopSize
                              << "login_desktop";
    // Three rows share the same ids and differ in window size. Each has its own picture prefix, so
    // the rows do not overwrite each other's files.
    for (const auto& [tag, size, pictures] :
         {std::tuple{"ids beyond 32 bits", desktopSize, "login_desktop_far"},
          std::tuple{"ids beyond 32 bits, 800 by 600", smallDesktopSize,
                     "login_desktop_800x600_far"},
          std::tuple{"ids beyond 32 bits, mobile", mobileSize, "login_mobile_far"}})
        QTest::newRow(tag) << farRegionId << farRetailChainId << farStoreId << "Polar oven" << size
                           << QString(pictures);
}

void TestLoginPage::fullScopeLoginWalksThroughTheSteps() {
    QFETCH(qint64, regionId);
    QFETCH(qint64, retailChainId);
    QFETCH(qint64, storeId);
    QFETCH(QString, oven);
    QFETCH(QSize, size);
    QFETCH(QString, pictures);
    seedFarScope(*m_backend);
    LoginWorld world(*m_backend, size);
    // The terms, the choices and the pictures are handled inside the helper; what follows only
    // reads the traces it left.
    loginThroughAllSteps(world, regionId, retailChainId, storeId, pictures);
    // A failed wait in the helper ends only the helper. Going on would read a selected oven and a
    // user that may not exist.
    if (QTest::currentTestFailed())
        return;
    QList<QUrlQuery> queries;
    for (const FakeRequest& request : m_backend->requestsTo("POST", "/Users/adminlogin"))
        queries << QUrlQuery(QString::fromLatin1(request.rawQuery));
    // One re-login after the region and one after the retail chain; choosing the store sends none.
    QCOMPARE(queries.size(), 2);
    QCOMPARE(queries[0].queryItemValue("regionId"), QString::number(regionId));
    // The first re-login knows only the region, while the second has to repeat it beside the
    // chain. Together they show that the scope is narrowed step by step.
    QVERIFY(!queries[0].hasQueryItem("retailChainId"));
    QCOMPARE(queries[1].queryItemValue("regionId"), QString::number(regionId));
    QCOMPARE(queries[1].queryItemValue("retailChainId"), QString::number(retailChainId));
    // The ovens come after the store was written into the login.
    QCOMPARE(world.requestsBeforeFrame.last(), QString("GET /Ovens"));
    QCOMPARE(world.scope.ovenCubit()->state().selectedOven->name, oven);

    const AppDataIsar stored = appData();
    QCOMPARE(stored.selectedRegionId, regionId);
    QCOMPARE(stored.selectedRetailChainId, retailChainId);
    QCOMPARE(stored.selectedStoreId, storeId);
    // The database is checked apart from the state in memory, since the store has to be written to
    // both. The stored record becomes comparable only through toEntity() with the database's own
    // data protection.
    const auto user = m_database->firstAuthenticatedUser().value;
    QVERIFY(user);
    QCOMPARE(user->toEntity(m_database->dataProtection()).storeId, std::optional(storeId));
    QCOMPARE(world.scope.authCubit()->state().user->storeId, std::optional(storeId));
    QCOMPARE(world.scope.authCubit()->state().user->retailChainId, std::optional(retailChainId));
    QVERIFY(!world.view()->remembersCredentials());
}

void TestLoginPage::storeStepListsTheStoresWhileTheStatisticsFail_data() {
    QTest::addColumn<FakeResponse>("statistics");
    // The two rows fail at different points: the first request is refused with 503, while the
    // second succeeds with 200 but carries a date that cannot be read.
    QTest::newRow("no answer") << FakeResponse::json(503, QJsonObject{});
    QTest::newRow("a row that does not read")
        << FakeResponse::json(200, QJsonArray{QJsonObject{{"lastErrorTransferDate", "yesterday"}}});
}

// The store step needs the stores alone: the statistics that load with them may fail.
void TestLoginPage::storeStepListsTheStoresWhileTheStatisticsFail() {
    QFETCH(FakeResponse, statistics);
    // Set before the login, because the statistics are requested during the walk through the
    // steps.
    m_backend->script("GET", "/Events/export", statistics);
    LoginWorld world(*m_backend);
    // The same ids as in the demo row of the full walk, so the failing statistics are the only
    // difference.
    loginThroughAllSteps(world, 2, 1, 2);
    if (QTest::currentTestFailed())
        return;
    // The store is there although the statistics have an error: the two results are kept apart,
    // and a single shared error would block the step.
    QCOMPARE(world.scope.storeCubit()->state().stores.size(), 1);
    QVERIFY(world.scope.storeCubit()->state().statisticsErrorMessage);
}

void TestLoginPage::backFromRetailChainStepOffersOnlyLogout() {
    LoginWorld world(*m_backend);
    logIn(world, "admin", "admin");
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    choose(world.selectForm(), 1);
    button(world.selectForm(), "nextButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), 2);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    button(world.selectForm(), "backButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), 1);
    // Region was a list a moment ago. Going back has logged the user out, and without a user the
    // step has no permission to show the list again.
    QCOMPARE(world.selectForm()->variant(), SelectForm::Variant::NoPermission);
    QVERIFY(!world.scope.authCubit()->state().user);
    // Nobody is logged in: the typed password is not kept for a re-login.
    QVERIFY(!world.view()->remembersCredentials());
    QCOMPARE(world.selectForm()->findChild<QLabel*>("notAssignedText")->text(),
             QString("This user is not assigned to any region or doesn't have permission to "
                     "edit regions. Please contact a retail admin for this operation"));
    QPushButton* logout = button(world.selectForm(), "logoutButton");
    QVERIFY(logout->isVisible());
    QCOMPARE(logout->text(), QString("Logout"));
    picture(world.stack, "login_desktop_regions_no_permission");

    // A fresh login page in place of the whole stack: the old one does not live on below.
    QPointer<LoginPage> old = world.page;
    logout->click();
    QTRY_COMPARE(world.stack->paths(), QStringList({"/login"}));
    auto* fresh = qobject_cast<LoginPage*>(world.stack->currentPage());
    // Either the old page is already gone and old is null, or it still waits for deletion; in both
    // cases the current page has to be a different one.
    QVERIFY(fresh && fresh != old);
    QCOMPARE(fresh->view()->currentStep(), 0);
    // Waited for, because the old page may be deleted only in a later turn of the event loop. The
    // QPointer turns null when that happens.
    QTRY_VERIFY(!old);
}

void TestLoginPage::backFromStoreStepWithoutChainPermissionLogsOut() {
    // Without further fields the user keeps store 1 and retail chain 1, so the store lock alone
    // leads straight to step 3.
    addUser("manager", "dashboard.screen.lockToggle");
    LoginWorld world(*m_backend);
    logIn(world, "manager", "manager");
    QTRY_COMPARE(world.view()->currentStep(), 3);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    button(world.selectForm(), "backButton")->click();
    // This user may not choose a retail chain, so there is no step 2 to go back to, and Back ends
    // at the login form.
    QTRY_COMPARE(world.view()->currentStep(), 0);
    QTRY_VERIFY(!world.scope.authCubit()->state().user);
    // The stored user has to go as well as the one in memory.
    QVERIFY(!m_database->firstAuthenticatedUser().value);
    QCOMPARE(field(world.form(), "usernameInput")->text(), QString());
    QCOMPARE(field(world.form(), "passwordInput")->text(), QString());
    QVERIFY(!world.view()->remembersCredentials());
}

void TestLoginPage::logOutAfterFullLoginLeavesOnlyTheLogin() {
    LoginWorld world(*m_backend);
    loginThroughAllSteps(world, 1, 1, 1);
    if (QTest::currentTestFailed())
        return;
    // Confirms the starting point, so the same check after the logout shows that the terms
    // survived it.
    QVERIFY(appData().isTnCAccepted);
    // Runs the event loop until the logout has finished. The stack is replaced only afterwards, so
    // the new login page is built from the cleared data.
    QCoro::waitFor(AuthenticationFlows::logOut(world.scope));
    world.router.replaceAll("/login");
    QTRY_COMPARE(world.stack->paths(), QStringList({"/login"}));
    QVERIFY(!m_database->firstAuthenticatedUser().value);
    QVERIFY(!world.scope.authCubit()->state().user);
    const AppDataIsar stored = appData();
    // 0 stands for no choice; the walk before had stored 1 in each of the three.
    QCOMPARE(stored.selectedRegionId, qint64(0));
    QCOMPARE(stored.selectedRetailChainId, qint64(0));
    QCOMPARE(stored.selectedStoreId, qint64(0));
    QVERIFY(stored.isTnCAccepted);
    // Read from the stack, because world.page still points to the page that was replaced.
    auto* page = qobject_cast<LoginPage*>(world.stack->currentPage());
    QVERIFY(page);
    QCOMPARE(page->view()->currentStep(), 0);
    auto* form = qobject_cast<LoginForm*>(page->view()->currentStepWidget());
    QVERIFY(form->termsAccepted());
}

void TestLoginPage::loadingAndEmptyLists() {
    m_backend->setCollection("Region", QJsonArray());
    LoginWorld world(*m_backend);
    // Stays empty if step 1 is never announced, and then the comparison further down fails.
    std::optional<SelectForm::Variant> firstShown;
    // The list load is not awaited: the step opens while it still runs.
    connect(world.view(), &LoginView::stepChanged, this, [&](int step) {
        // Other steps are ignored; on step 0, where this test ends, selectForm() gives null.
        if (step != 1)
            return;
        firstShown = world.selectForm()->variant();
        QCOMPARE(world.selectForm()->findChild<QLabel*>("loadingText")->text(),
                 QString("Loading regions"));
        // No waiting here: the answer would arrive meanwhile.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Saved directly and not through picture(), whose waiting would let the list arrive and
        // replace the loading text.
        QVERIFY(screenshot::save(world.stack, "login_desktop_regions_loading"));
    });
    // The fades have to end before the login starts, since the handler above cannot wait for them.
    settle(world.stack);
    logIn(world, "admin", "admin");
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QVERIFY(firstShown == SelectForm::Variant::Loading);
    // The loading state has to give way to the empty one once the answer with no regions is in.
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::Empty);
    SelectForm* form = world.selectForm();
    QCOMPARE(form->findChild<QLabel*>("emptyText")->text(), QString("No regions available"));
    QPushButton* create = button(form, "createButton");
    // The route table hands the administration's creation dialogs to the login.
    QVERIFY(create->isVisible());

    int created = 0;
    // The counter replaces the handler for regions only, so the click can be counted without
    // opening a dialog.
    world.view()->setCreateHandlers({.region = [&created] { ++created; }});
    QVERIFY(create->isVisible());
    QCOMPARE(create->text(), QString("Create Region"));
    picture(world.stack, "login_desktop_regions_empty");
    create->click();
    QCOMPARE(created, 1);
    world.stack->resize(mobileSize);
    QTRY_VERIFY(world.view()->isMobileLayout());
    // A handler is still set, so the button is hidden because of the layout alone.
    QVERIFY(!create->isVisible());

    // Back on the empty list logs out and starts again.
    button(form, "emptyBackButton")->click();
    // With no region to choose there is nothing to go back to but a new login, so the user is
    // dropped too.
    QTRY_COMPARE(world.view()->currentStep(), 0);
    QVERIFY(!world.scope.authCubit()->state().user);
}

void TestLoginPage::languageChangeRelabelsThePage() {
    LoginWorld world(*m_backend);
    QLabel* title = world.form()->findChild<QLabel*>("loginTitle");
    QVERIFY(title->isVisible());
    QCOMPARE(title->text(), QString("Log in"));
    QCOMPARE(button(world.form(), "loginButton")->text(), QString("Log in"));
    chooseLanguage(world.view(), "fr");
    // The label was found before the switch, so its text has to change in place; a rebuilt page
    // would leave this pointer behind.
    QTRY_COMPARE(title->text(), QString("Se connecter"));
    QCOMPARE(button(world.form(), "loginButton")->text(), QString("Se connecter"));
    QCOMPARE(world.view()->findChild<QToolButton*>("languageButton")->text(), QString("FR"));
    // The default locale of the process follows the choice, so code that formats with QLocale()
    // uses French as well. cleanup() sets it back.
    QCOMPARE(QLocale().language(), QLocale::French);

    // A step opened later starts in the chosen language.
    logIn(world, "admin", "admin");
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    const AppLocalizations* french = lookupAppLocalizations("fr");
    QLabel* stepTitle = world.selectForm()->findChild<QLabel*>("selectTitle");
    QVERIFY(stepTitle->isVisible());
    // Compared with the French table and not with a fixed text, because the point is which
    // language is used and not the wording.
    QCOMPARE(stepTitle->text(), french->selectRegion());
    chooseLanguage(world.view(), "de");
    QTRY_COMPARE(stepTitle->text(), lookupAppLocalizations("de")->selectRegion());
}

void TestLoginPage::layoutSwitchKeepsTheStep() {
    LoginWorld world(*m_backend);
    QVERIFY(!world.view()->isMobileLayout());
    LoginForm* form = world.form();
    type(form, "store", "secret", true);
    world.stack->resize(mobileSize);
    QTRY_VERIFY(world.view()->isMobileLayout());
    // The same form has to move into the other layout. Building a new one would lose the typed
    // text that the next lines look for.
    QCOMPARE(world.form(), form);
    QVERIFY(form->isVisible());
    QCOMPARE(field(form, "usernameInput")->text(), QString("store"));
    QCOMPARE(field(form, "passwordInput")->text(), QString("secret"));
    // The limit follows the layout: 200 in the mobile one, and 400 again after the way back.
    QCOMPARE(form->findChild<LineClampLabel*>("requestAccountText")->maximumWidth(), 200);
    world.stack->resize(desktopSize);
    QTRY_VERIFY(!world.view()->isMobileLayout());
    QVERIFY(form->isVisible());
    QCOMPARE(form->findChild<LineClampLabel*>("requestAccountText")->maximumWidth(), 400);
}

void TestLoginPage::mobilePictures() {
    LoginWorld world(*m_backend, mobileSize);
    QTRY_VERIFY(world.view()->isMobileLayout());
    // Typed and clicked separately instead of through logIn(), because the picture of the filled
    // form has to be taken in between.
    type(world.form(), "admin", "admin", true);
    picture(world.stack, "login_mobile_step0");
    button(world.form(), "loginButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    choose(world.selectForm(), 1);
    picture(world.stack, "login_mobile_step1_regions");
    const QFrame* panel = nullptr;
    // There can be several frames of this name, hidden ones among them, so only a visible one is
    // measured.
    for (const QFrame* frame : world.view()->findChildren<QFrame*>("loginPanel"))
        if (frame->isVisible())
            panel = frame;
    // Without a visible panel the pointer would still be null and the size could not be read.
    QVERIFY(panel);
    // As large as its limits allow in a window of 400 by 800.
    QCOMPARE(panel->size(), QSize(340, 420));
}

void TestLoginPage::pageGoneBeforeTheAnswerStopsQuietly() {
    LoginWorld world(*m_backend);
    logIn(world, "store", "store");
    // The page goes while its request is still open, as when a window is closed early. world.page
    // dangles from here on, so only the scope, the stack and the back-end are read below.
    delete world.page;
    // The login itself completes; the page that started it is gone and navigates nowhere.
    QTRY_VERIFY(world.scope.authCubit()->state().user.has_value());
    QTRY_VERIFY(!world.scope.authCubit()->state().isLoading);
    // One more turn of the event loop gives a wrongly surviving handler the chance to run before
    // its traces are looked for.
    QTest::qWait(0);
    QVERIFY(!world.stack->paths().contains("/oven"));
    // Loading the ovens belongs to the page's part of the login, so it must not start once the
    // page is gone.
    QVERIFY(m_backend->requestsTo("GET", "/Ovens").isEmpty());
}

// Creates the QApplication and runs the private slots. The moc output is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestLoginPage)
#include "tst_login_page.moc"
