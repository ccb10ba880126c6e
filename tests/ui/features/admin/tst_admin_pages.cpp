/*
 * Drives the administration pages as a user would, with mouse clicks and typed keys in a real
 * window, against a back-end that runs inside the test. Each test logs in, opens a frame on one
 * page, waits for its list to load, acts, and then checks three places: the widgets, the state
 * held by the cubits, and the requests the back-end recorded. The back-end, scope, router and
 * frame are built anew around each test, because the later ones hold on to the earlier ones. Most
 * results arrive through the event loop, so checks after an action poll for the outcome, while
 * form validation answers at once and is compared directly. Scripted responses stand in for
 * refusals and server failures and have to be set before the request they are meant for.
 */
#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/dashboard/cubit/dashboard_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/features/store/utils/dashboard_csv.h"
#include "core/features/system_settings/cubit/system_settings_cubit.h"
#include "core/features/users/cubit/user_cubit.h"
#include "core/foundation/service_registry.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "scripted_file_dialog_service.h"
#include "ui/app/app_router.h"
#include "ui/app/language_switch.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/oven/view/widgets/app_navigation_drawer.h"
#include "ui/features/oven/view/widgets/oven_drawer_button.h"
#include "ui/features/system_settings/view/add_oven_form.h"
#include "ui/features/users/view/edit_user_form.h"
#include "ui/shared/admin/address_form.h"
#include "ui/shared/admin/admin_page.h"
#include "ui/shared/admin/admin_table.h"
#include "ui/shared/admin/admin_table_model.h"
#include "ui/shared/admin/message_content_dialog.h"
#include "ui/shared/admin/record_choice.h"
#include "ui/shared/admin/view_address_dialog.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/confirm_delete_dialog.h"
#include "ui/shared/dialogs/content_dialog.h"
#include "ui/shared/dialogs/dialog_content.h"
#include "ui/shared/dialogs/moment_picker_dialog.h"
#include "ui/shared/dialogs/sign_confirm_delete_dialog.h"
#include "ui/shared/dialogs/titled_dialog.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/dropdown_input.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"
#include "ui/shared/widgets/molecules/form_control.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/text_input.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <QCalendarWidget>
#include <QCoro/QCoroTask>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <memory>

namespace {

// Several widgets can carry the same object name while one dialog closes and the next opens, so
// only a visible one counts. Returns null when none is shown, which lets callers poll it inside
// QTRY_VERIFY. The pointer stays owned by the window and is good only until that dialog is
// deleted.
QWidget* openDialog(QWidget* window, const QString& objectName) {
    for (QWidget* widget : window->findChildren<QWidget*>(objectName)) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Selecting the old text first makes the typed keys replace it instead of adding to it. Real key
// events are sent so that the input reacts as it does to a user's editing, which a plain setText
// would not fully reproduce. An empty text sends no keys and so leaves the old content in place.
void type(TextInput* input, const QString& text) {
    input->lineEdit()->selectAll();
    QTest::keyClicks(input->lineEdit(), text);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and also around each row of
// a data-driven one, so no logged-in user, unlocked page or recorded request carries over from one
// to the next.
class TestAdminPages : public QObject {
    Q_OBJECT
private slots:
    // The theme belongs to the application object, so applying it once before the first test is
    // enough for all the windows built later.
    void initTestCase() { AppThemes::apply(*qApp); }
    void init();
    void cleanup();

    void drawerReachesEveryAdministrationPage();
    void regionsListLockAndView();
    void lockWithoutPermissionDoesNothing();
    void addRefusedReopensWithTheEnteredValuesThenSucceeds();
    void administratorOfTheLoginStepsAddsARegionAndAChain();
    // Qt Test pairs the two by name: the slot ending in _data fills the table, and the slot
    // without the ending then runs once per row. Renaming one without the other breaks the
    // pairing.
    void editSelectsTheStoredRecord_data();
    void editSelectsTheStoredRecord();
    void deleteGuardAndSignedConfirmation();
    void retailChainsPageFollowsThePattern();
    void storesTableShowsTheStatistics();
    void storesExportWritesTheRowsWhereTheUserChose();
    void storesExportWritesTheRowsOfTheListedStores_data();
    void storesExportWritesTheRowsOfTheListedStores();
    void storesDeleteGuardAndStatisticsFailureApart();
    void usersOwnRowAndLastRowProtections();
    void userFormChecksAndRefusalKeepTheEnteredAccount();
    void userEditAsksForThePasswordAgain();
    void ovensOfTheOwnStoreBehindTheLock();
    void ovenAddSendsANewOvenInstalledNow();
    void ovenEditSendsTheChosenMomentAndItsId();
    void ovenDeleteAndItsFailureShown();
    void ovensOnANarrowWindowWithoutThePermission();

private:
    // The helpers use QVERIFY, which on failure returns from the helper alone. The calling test
    // goes on with its next line, so a first failure here can be followed by others that merely
    // result from it.
    void logIn(const QString& name);
    void logInThroughTheSteps(int regionId, int retailChainId);
    void addNamed(AdminPage* page, const QString& name);
    OvenPage* openFrame(const QString& child, QSize size = QSize(1280, 800));
    template <typename Page>
    AdminPage* adminPage();
    void waitForContent(AdminPage* page);
    // Column 2 is the default because column 1 holds View Address on the pages with addresses, and
    // a tap there opens a dialog instead of choosing the row.
    void tapRow(AdminPage* page, int row, int column = 2);
    void picture(const QString& name, QWidget* widget = nullptr);

    // Declared in order of dependence: the language switch and the router take references into the
    // scope, and the frame takes both scope and router. Implicit destruction runs from the bottom
    // up, the same order cleanup() spells out.
    std::unique_ptr<BackendFixture> m_world;
    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<LanguageSwitch> m_languageSwitch;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<OvenPage> m_frame;
};

// The default locale is fixed before the scope exists, since the tests compare English texts
// literally and must not depend on the machine's language.
void TestAdminPages::init() {
    QLocale::setDefault(QLocale(QLocale::English));
    m_world = std::make_unique<BackendFixture>();
    // If the fixture reports a problem, init() returns here and Qt Test skips the test function.
    // The remaining members are then still null, which cleanup() copes with because resetting an
    // empty unique_ptr does nothing.
    QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
    m_scope = std::make_unique<AppScope>();
    m_languageSwitch = std::make_unique<LanguageSwitch>(*m_scope->appCubit());
    m_router = std::make_unique<AppRouter>(*m_scope);
}

// Takes things down in the reverse order of init(), with the frame first because its widgets refer
// to the scope and the router. The back-end goes last, so the cubits never outlive what they talk
// to. This also runs after a failed test.
void TestAdminPages::cleanup() {
    m_frame.reset();
    m_router.reset();
    m_languageSwitch.reset();
    m_scope.reset();
    m_world.reset();
}

// Works for the accounts whose password equals their name. waitFor spins the event loop until the
// login coroutine has finished, so the user is in the auth state when this returns.
void TestAdminPages::logIn(const QString& name) {
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->login(name, name)));
}

// As the login's region and retail-chain steps narrow the admin's token.
void TestAdminPages::logInThroughTheSteps(int regionId, int retailChainId) {
    // The order follows the login dialogue: first the plain login, then the region with no chain
    // yet, and finally the region together with the chain. Each step is waited for before the next
    // starts.
    logIn("admin");
    AuthCubit* auth = m_scope->authCubit();
    QVERIFY(QCoro::waitFor(auth->loginAdmin("admin", "admin", regionId, std::nullopt)).ok());
    QVERIFY(QCoro::waitFor(auth->loginAdmin("admin", "admin", regionId, retailChainId)).ok());
}

// The Add button's dialog, saved with a name alone.
void TestAdminPages::addNamed(AdminPage* page, const QString& name) {
    // The page must already be unlocked and loaded, otherwise the Add button is disabled and the
    // click has no effect.
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    auto* form = dialog->findChild<AddressForm*>();
    type(form->input(0), name);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // Waiting for the dialog to go ensures that a later openDialog() cannot pick up this one.
    QTRY_VERIFY(!openDialog(m_frame.get(), "RecordFormDialog"));
}

// Replaces the current frame, so AdminPage pointers from an earlier call dangle afterwards and
// have to be fetched again. The cubits live in the scope and survive the change, which means a
// page that was unlocked before is still unlocked in the new frame. Returns null when the window
// does not get exposed in time; callers check that with QVERIFY.
OvenPage* TestAdminPages::openFrame(const QString& child, QSize size) {
    m_frame = std::make_unique<OvenPage>(*m_scope, *m_router);
    m_frame->pushChild(child);
    m_frame->resize(size);
    m_frame->show();
    return QTest::qWaitForWindowExposed(m_frame.get()) ? m_frame.get() : nullptr;
}

// Finds the first AdminPage below the frame, or null when there is no frame or no such page. The
// result belongs to the current frame.
template <typename Page>
AdminPage* TestAdminPages::adminPage() {
    return m_frame ? m_frame->findChild<AdminPage*>() : nullptr;
}

// Requests are answered through the event loop, so the list is not there when openFrame() returns.
// Rows and buttons should be examined only after this wait.
void TestAdminPages::waitForContent(AdminPage* page) {
    QVERIFY(page);
    QTRY_VERIFY(!page->isLoadingShown());
}

// Sends a real click to the middle of the cell. An item view receives its mouse events on the
// viewport, and visualRect() gives viewport coordinates, so the two fit together; the cell must
// lie in the visible part. Tapping toggles: a second tap on the chosen row clears the choice.
void TestAdminPages::tapRow(AdminPage* page, int row, int column) {
    AdminTable* table = page->table();
    const QRect cell = table->view()->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, cell.center());
}

void TestAdminPages::picture(const QString& name, QWidget* widget) {
    // After the frame's fade-in.
    QTest::qWait(350);
    // Without a widget the whole frame is taken. For a dialog the callers pass its window, as it
    // is a window of its own and would not be part of the frame's picture.
    QVERIFY(screenshot::save(widget ? widget : m_frame.get(), name));
}

void TestAdminPages::drawerReachesEveryAdministrationPage() {
    logIn("admin");
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    // Only the first entry names std::pair; the list's element type is deduced from it and the
    // other braces convert to the same type.
    for (const auto& [route, name] : {std::pair{"regions", "RegionsRoute"},
                                      {"retail_chains", "RetailChainRoute"},
                                      {"stores", "DashboardRoute"},
                                      {"users", "UsersRoute"},
                                      {"system_settings", "SystemSettingsRoute"}}) {
        OvenDrawerButton* entry = nullptr;
        for (OvenDrawerButton* button : frame->drawer()->buttons()) {
            if (button->route() == route)
                entry = button;
        }
        // The route serves as the failure message, so a missing drawer entry is named in the log
        // instead of just a null pointer.
        QVERIFY2(entry, route);
        QTest::mouseClick(entry, Qt::LeftButton);
        QTRY_COMPARE(frame->currentChild(), QString(route));
        // The lookup by object name shows that the route built the page meant for it, where a
        // search by type alone would accept whichever AdminPage is there.
        QTRY_VERIFY(frame->findChild<AdminPage*>(name));
        // No request may outlive the test's back-end.
        waitForContent(frame->findChild<AdminPage*>(name));
    }
}

// Walks one page through its locked and unlocked states: loading, choosing and clearing a row,
// viewing an address, then unlocking.
void TestAdminPages::regionsListLockAndView() {
    logIn("admin");
    QVERIFY(openFrame("regions"));
    AdminPage* page = adminPage<void>();
    QVERIFY(page);
    // Checked before anything waits for the list; after waitForContent() the loading state would
    // be gone.
    QVERIFY(page->isLoadingShown());
    picture("admin_regions_loading");
    waitForContent(page);
    QCOMPARE(page->header()->titleLabel()->text(), QString("Regions"));
    QCOMPARE(page->listTitleLabel()->text(), QString("Regions List"));
    QCOMPARE(page->table()->model()->rowCount(), 2);
    QCOMPARE(page->table()->model()->index(0, 2).data().toString(), QString("North"));
    QCOMPARE(page->table()->model()->index(1, 1).data().toString(), QString("View Address"));

    // Locked: only selection and View Address work.
    tapRow(page, 0);
    QVERIFY(!page->editButton()->isEnabled());
    QVERIFY(!page->deleteButton()->isEnabled());
    QVERIFY(!page->addButton()->isEnabled());
    // The chosen row is recognised by its background: the model returns a valid BackgroundRole for
    // it and an invalid variant for the others.
    QVERIFY(page->table()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    // The same row once more, which takes the choice off again.
    tapRow(page, 0);
    QVERIFY(!page->table()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());

    // Row 1, column 1 is the View Address cell of the second region, which works although the page
    // is locked.
    tapRow(page, 1, 1);
    QWidget* address = nullptr;
    QTRY_VERIFY((address = openDialog(m_frame.get(), "ViewAddressDialog")));
    QCOMPARE(address->findChild<QLabel*>("addressLines")->text(),
             QString("Country: Germany, City: Munich\nAddress: Marienplatz 1\nZip Code: 80331"));
    picture("admin_regions_view_address", address->window());
    qobject_cast<QDialog*>(address)->reject();

    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    QTRY_VERIFY(m_scope->regionsCubit()->state().isEditingEnabled);
    QVERIFY(page->addButton()->isEnabled());
    // One tap is enough to enable Edit here. Had the earlier tap on View Address chosen row 1,
    // this one would have cleared it, so the two buttons also show that viewing an address leaves
    // the choice alone.
    tapRow(page, 1);
    QVERIFY(page->editButton()->isEnabled());
    QVERIFY(page->deleteButton()->isEnabled());
    picture("admin_regions_unlocked");
}

// The counterpart to the unlocking in regionsListLockAndView(), with an account that may not edit
// the regions.
void TestAdminPages::lockWithoutPermissionDoesNothing() {
    logIn("store");
    QVERIFY(openFrame("regions"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    // There is no event to wait for when nothing should happen. Running the pending events gives a
    // wrong change the chance to show up before its absence is checked.
    QCoreApplication::processEvents();
    QVERIFY(!m_scope->regionsCubit()->state().isEditingEnabled);
    QVERIFY(!page->addButton()->isEnabled());
}

// Covers the three outcomes of a save in one run: stopped by the form's own check, refused by the
// back-end, and accepted. The dialog is closed and opened anew after a refusal, so form pointers
// have to be fetched again at that point.
void TestAdminPages::addRefusedReopensWithTheEnteredValuesThenSucceeds() {
    logIn("admin");
    QVERIFY(openFrame("regions"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    // Unlocks through the cubit, as the lock itself is not under test here.
    m_scope->regionsCubit()->toggleEditing();
    QTest::mouseClick(page->addButton(), Qt::LeftButton);

    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    // Becomes null by itself when the dialog is deleted. That makes it possible to wait for the
    // first dialog to go and not mistake it for the reopened one, which has the same object name.
    const QPointer<QWidget> closing(dialog);
    auto* form = dialog->findChild<AddressForm*>();
    QCOMPARE(qobject_cast<TitledDialog*>(dialog)->windowTitle(), QString("Add Region"));
    // Two characters fall short of the minimum of three. The form answers during the click, so the
    // error is compared without polling.
    type(form->input(0), "ab");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("Description should have at least 3 characters"));
    // "North" satisfies the form but is already the name of the first region, so only the back-end
    // can refuse it.
    type(form->input(0), "North");
    type(form->input(2), "Kiel");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);

    // The back-end refuses the taken name: the dialog comes back with what was typed.
    QWidget* reopened = nullptr;
    // Either state will do: deleted already, or hidden and waiting for deletion. Without this line
    // the next search could return the old dialog.
    QTRY_VERIFY(!closing || !closing->isVisible());
    QTRY_VERIFY((reopened = openDialog(m_frame.get(), "RecordFormDialog")));
    form = reopened->findChild<AddressForm*>();
    QCOMPARE(form->input(0)->text(), QString("North"));
    QCOMPARE(form->input(2)->text(), QString("Kiel"));
    QCOMPARE(form->errorText(),
             QString("Submitted data is invalid. Make sure the region name is unique."));
    picture("admin_regions_add_refused", reopened->window());
    // The End key drops a possible selection and puts the cursor last, so the typed text is
    // appended: "North" becomes "North West". type() would have replaced the name.
    QTest::keyClick(form->input(0)->lineEdit(), Qt::Key_End);
    QTest::keyClicks(form->input(0)->lineEdit(), " West");
    // Editing alone removes the old error, before another save is tried.
    QCOMPARE(form->errorText(), std::nullopt);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);

    QTRY_COMPARE(m_scope->regionsCubit()->state().regions.size(), 3);
    QCOMPARE(m_scope->regionsCubit()->state().regions.last().name, QString("North West"));
    // One request for the refused save and one for the accepted one. The attempt with "ab" never
    // left the form.
    QCOMPARE(m_world->backend().requestsTo("POST", "/Region").size(), 2);
    QTRY_VERIFY(!openDialog(m_frame.get(), "RecordFormDialog"));
    QCOMPARE(page->table()->model()->rowCount(), 3);
}

void TestAdminPages::administratorOfTheLoginStepsAddsARegionAndAChain() {
    // Region 1 and chain 1 narrow the session, which must not keep this administrator from adding
    // records beside them.
    logInThroughTheSteps(1, 1);
    QVERIFY(openFrame("regions"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    QCOMPARE(page->table()->model()->rowCount(), 2);
    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    QTRY_VERIFY(page->addButton()->isEnabled());
    addNamed(page, "East");
    // Two regions were listed before, so the new one makes three.
    QTRY_COMPARE(page->table()->model()->rowCount(), 3);
    QCOMPARE(m_world->backend().requestsTo("POST", "/Region").size(), 1);
    QCOMPARE(m_scope->regionsCubit()->state().errorMessage, std::nullopt);

    QVERIFY(openFrame("retail_chains"));
    page = adminPage<void>();
    waitForContent(page);
    // With the narrowed login a single chain is listed, whereas the plain administrator in
    // retailChainsPageFollowsThePattern() also finds a chain at row 1.
    QCOMPARE(page->table()->model()->rowCount(), 1);
    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    QTRY_VERIFY(page->addButton()->isEnabled());
    addNamed(page, "Crumbs");
    QTRY_COMPARE(page->table()->model()->rowCount(), 2);
    QCOMPARE(m_scope->retailChainCubit()->state().errorMessage, std::nullopt);
    QCOMPARE(page->table()->model()->index(1, 2).data().toString(), QString("Crumbs"));

    // Both are the back-end's: listed again when the pages load anew.
    QVERIFY(openFrame("regions"));
    page = adminPage<void>();
    waitForContent(page);
    QCOMPARE(page->table()->model()->index(2, 2).data().toString(), QString("East"));
    QVERIFY(openFrame("retail_chains"));
    page = adminPage<void>();
    waitForContent(page);
    // Row 1 is the place after the one chain listed before. A new frame makes the page load again,
    // so the entry comes from the back-end's answer and not from what the old page still held.
    QCOMPARE(page->table()->model()->index(1, 2).data().toString(), QString("Crumbs"));
}

// Each row describes the second record that its page lists, because the test taps row 1. The
// values have to be streamed in the order in which the columns are added.
void TestAdminPages::editSelectsTheStoredRecord_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("renamed");
    QTest::newRow("regions") << "regions"
                             << "/Region"
                             << "South"
                             << "Marienplatz 1"
                             << "South-East";
    QTest::newRow("retail chains") << "retail_chains"
                                   << "/RetailChain"
                                   << "BakeHouse"
                                   << "Brienner Straße 20"
                                   << "BakeHouse South";
    QTest::newRow("stores") << "stores"
                            << "/Stores"
                            << "FreshMart Munich Station"
                            << "Bayerstraße 10"
                            << "FreshMart Munich East";
}

// After a save the page holds the record as stored: a second Edit shows the new values, and
// Delete asks for the new name.
void TestAdminPages::editSelectsTheStoredRecord() {
    QFETCH(QString, route);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, renamed);
    logIn("admin");
    QVERIFY(openFrame(route));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    QTRY_VERIFY(page->addButton()->isEnabled());
    // The choice is made after unlocking, and it has to survive the save and the reload that
    // follow.
    tapRow(page, 1);
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    auto* form = dialog->findChild<AddressForm*>();
    QCOMPARE(form->input(0)->text(), name);
    // The address is compared before and after the renaming, to show that changing the name leaves
    // the other fields as they were.
    QCOMPARE(form->input(4)->text(), address);
    if (route == "regions")
        picture("admin_regions_edit", dialog->window());
    type(form->input(0), renamed);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // The table changes only once the update has been answered, hence the polling. The request
    // count below can then be compared directly.
    QTRY_COMPARE(page->table()->model()->index(1, 2).data().toString(), renamed);
    QCOMPARE(m_world->backend().requestsTo("PUT", path).size(), 1);
    QTRY_VERIFY(!openDialog(m_frame.get(), "RecordFormDialog"));
    QVERIFY(page->editButton()->isEnabled());
    // The row is still marked after the reload, so Edit and Delete below act on the same record
    // without another tap.
    QVERIFY(page->table()->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
    if (route == "regions")
        picture("admin_regions_edited");

    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    form = dialog->findChild<AddressForm*>();
    // If the page had kept its copy from before the save, the old name would appear here.
    QCOMPARE(form->input(0)->text(), renamed);
    QCOMPARE(form->input(4)->text(), address);
    qobject_cast<QDialog*>(dialog)->reject();
    QTRY_VERIFY(!openDialog(m_frame.get(), "RecordFormDialog"));
    // Still one: closing the dialog by reject() sends nothing.
    QCOMPARE(m_world->backend().requestsTo("PUT", path).size(), 1);

    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    SignConfirmDeleteDialog* confirm = nullptr;
    QTRY_VERIFY((confirm = m_frame->findChild<SignConfirmDeleteDialog*>()));
    // The old name no longer unlocks the deletion, only the name as now stored does.
    QTest::keyClicks(confirm->nameInput()->lineEdit(), name);
    QVERIFY(!confirm->deleteButton()->isEnabled());
    type(confirm->nameInput(), renamed);
    QVERIFY(confirm->deleteButton()->isEnabled());
    // Leaves the record in place; the test is about the name asked for and not about the deletion.
    confirm->reject();
}

// Two ways a deletion can go: refused outright for the region the session belongs to, and allowed
// for another region once its name has been typed.
void TestAdminPages::deleteGuardAndSignedConfirmation() {
    logIn("admin");
    // The region the session is scoped to is the remembered choice of the login.
    QVERIFY(m_world->database().putAppData(AppDataIsar{.selectedRegionId = 1}).ok());
    QVERIFY(openFrame("regions"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    m_scope->regionsCubit()->toggleEditing();

    tapRow(page, 0);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    QWidget* refusal = nullptr;
    QTRY_VERIFY((refusal = openDialog(m_frame.get(), "MessageContentDialog")));
    QVERIFY(refusal->findChild<QLabel*>()->parentWidget());
    picture("admin_regions_delete_refused", refusal->window());
    qobject_cast<QDialog*>(refusal)->reject();
    // The refusal happens in the page, so no request may have reached the back-end.
    QCOMPARE(m_world->backend().requestsTo("DELETE", "/Region/1").size(), 0);

    // The second tap clears the refused region, and the next one then chooses region 2 from a
    // clean start.
    tapRow(page, 0);
    tapRow(page, 1);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    SignConfirmDeleteDialog* confirm = nullptr;
    // Found by type, as this dialog is a class of its own and not the RecordFormDialog used for
    // the forms.
    QTRY_VERIFY((confirm = m_frame->findChild<SignConfirmDeleteDialog*>()));
    QVERIFY(!confirm->deleteButton()->isEnabled());
    QTest::keyClicks(confirm->nameInput()->lineEdit(), "South");
    QVERIFY(confirm->deleteButton()->isEnabled());
    QTest::mouseClick(confirm->deleteButton(), Qt::LeftButton);
    QTRY_COMPARE(m_world->backend().requestsTo("DELETE", "/Region/2").size(), 1);
    QTRY_COMPARE(m_scope->regionsCubit()->state().regions.size(), 1);
    // The chosen record is gone with the deletion, so Delete has nothing left to act on.
    QVERIFY(!page->deleteButton()->isEnabled());
}

void TestAdminPages::retailChainsPageFollowsThePattern() {
    logIn("admin");
    QVERIFY(openFrame("retail_chains"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    QCOMPARE(page->header()->titleLabel()->text(), QString("Retail Chains"));
    QCOMPARE(page->listTitleLabel()->text(), QString("Retail Chains List"));
    QCOMPARE(page->table()->model()->index(1, 2).data().toString(), QString("BakeHouse"));
    m_scope->retailChainCubit()->toggleEditing();
    picture("admin_retail_chains");
}

// Checks the figures per store, including a store for which the back-end sends no statistics, and
// that the table can be read and addresses opened while the page is locked.
void TestAdminPages::storesTableShowsTheStatistics() {
    // Schwabing without a statistics row.
    QJsonArray rows = m_world->backend().collection("EventsExport");
    // Changed before the login and the page's first request, since the page would otherwise have
    // loaded the full collection.
    rows.removeLast();
    m_world->backend().setCollection("EventsExport", rows);
    logIn("admin");
    QVERIFY(openFrame("stores"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    QCOMPARE(page->header()->titleLabel()->text(), QString("Stores"));
    QAbstractItemModel* model = page->table()->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 9);
    // Collects the statistics cells only, from column 3 to the last. With nine columns these are 3
    // to 8, so each list below has six entries.
    const auto row = [model](int index) {
        QStringList cells;
        for (int column = 3; column < model->columnCount(); ++column)
            cells << model->index(index, column).data().toString();
        return cells;
    };
    // Hamburg: two ovens' rows summed, the later success after the error.
    QCOMPARE(row(0), (QStringList{"2", "OK", "1", "9", "2024/03/15\n08:05", "2024/03/10\n16:20"}));
    QCOMPARE(row(1), (QStringList{"1", "Error", "0", "1", "N/A", "2024/03/12\n11:00"}));
    // A store without a statistics row still gets a line, with zeros for the counts and N/A for
    // the state and both moments.
    QCOMPARE(row(2), (QStringList{"0", "N/A", "0", "0", "N/A", "N/A"}));
    // The state is also told by its colour, success for the first store and error for the second,
    // taken from the theme so that a changed palette does not break the test.
    QCOMPARE(model->index(0, 4).data(Qt::ForegroundRole).value<QColor>(),
             ThemeGetter::appColors(page).successColor);
    QCOMPARE(model->index(1, 4).data(Qt::ForegroundRole).value<QColor>(),
             ThemeGetter::colorScheme(page).error);
    QVERIFY(!page->exportButton()->isEnabled());
    picture("admin_stores_locked");

    tapRow(page, 2, 1);
    QWidget* address = nullptr;
    QTRY_VERIFY((address = openDialog(m_frame.get(), "ViewAddressDialog")));
    QCOMPARE(qobject_cast<TitledDialog*>(address)->windowTitle(), QString("Address"));
    qobject_cast<QDialog*>(address)->reject();
}

// Three exports in a row: cancelled, written, and failed. The scripted service answers in place of
// the native file dialog, which a test could not operate, and each answer must be queued before
// the click that asks for it.
void TestAdminPages::storesExportWritesTheRowsWhereTheUserChose() {
    const std::shared_ptr<ScriptedFileDialogService> dialogs = ScriptedFileDialogService::install();
    QTemporaryDir folder;
    logIn("admin");
    QVERIFY(openFrame("stores"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    m_scope->dashboardCubit()->toggleEditing();
    QVERIFY(page->exportButton()->isEnabled());

    // No path stands for a user who cancels the dialog.
    dialogs->answerNext(std::nullopt);
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QTRY_COMPARE(dialogs->asked().size(), 1);
    const FileDialogService::Request& asked = dialogs->asked().first().request;
    QCOMPARE(dialogs->asked().first().kind, ScriptedFileDialogService::Kind::Save);
    QCOMPARE(asked.title, QString("Save file"));
    QCOMPARE(asked.extensions, QStringList{"csv"});
    QCOMPARE(asked.proposedName, QString("zelmora-stores-export.csv"));
    // Lets a wrongly opened result dialog appear before its absence is checked. A cancelled export
    // ends without a message.
    QCoreApplication::processEvents();
    QVERIFY(!openDialog(m_frame.get(), "DownloadCheckDialog"));

    // The path has no extension on purpose: the file is expected as report.csv.
    dialogs->answerNext(folder.filePath("report"));
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QWidget* result = nullptr;
    QTRY_VERIFY((result = openDialog(m_frame.get(), "DownloadCheckDialog")));
    QFile written(folder.filePath("report.csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The expected bytes are built from the same state the page shows, so this compares what
    // reached the disk with the CSV builder's output, not the builder itself.
    const StoreCubitState& stores = m_scope->storeCubit()->state();
    QCOMPARE(bytes, DashboardCsv::build(stores.dashboardExports, stores.stores));
    // Four line breaks separate five lines, with none after the last: the header and four rows,
    // two for the first store and one for each of the other two.
    QCOMPARE(bytes.count("\r\n"), 4);
    QCOMPARE(result->findChild<DialogContent*>()->variant(), DialogContent::Variant::success);
    QCOMPARE(qobject_cast<ContentDialog*>(result)->titleLabel()->text(), QString("Save File"));
    QCOMPARE(result->findChild<DialogContent*>()->textLabel()->text(),
             "File saved successfully  " + folder.filePath("report.csv"));
    picture("admin_stores_export_saved", result->window());
    qobject_cast<QDialog*>(result)->reject();

    // The folder "missing" does not exist, so the file cannot be created and the result dialog has
    // to report an error.
    dialogs->answerNext(folder.filePath("missing/report.csv"));
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QTRY_VERIFY((result = openDialog(m_frame.get(), "DownloadCheckDialog")));
    QCOMPARE(result->findChild<DialogContent*>()->variant(), DialogContent::Variant::error);
    picture("admin_stores_export_failed", result->window());
    qobject_cast<QDialog*>(result)->reject();
    // The registry is shared by the whole process and is not part of what cleanup() resets, so the
    // scripted dialogs are taken out here.
    ServiceRegistry::instance().clear();
}

// The expected list has one store id per exported row, not per store. The first case therefore
// repeats "1" for a store with two ovens.
void TestAdminPages::storesExportWritesTheRowsOfTheListedStores_data() {
    QTest::addColumn<int>("regionId");
    QTest::addColumn<int>("retailChainId");
    QTest::addColumn<QString>("store");
    QTest::addColumn<QStringList>("storeIds");
    QTest::newRow("North, FreshMart: two ovens")
        << 1 << 1 << "FreshMart Hamburg Centre" << QStringList{"1", "1"};
    QTest::newRow("South, FreshMart") << 2 << 1 << "FreshMart Munich Station" << QStringList{"2"};
    QTest::newRow("South, BakeHouse: a store without ovens")
        << 2 << 2 << "BakeHouse Schwabing" << QStringList{"3"};
}

// The file holds the statistics of the stores the page lists, not those of other regions
// and chains that the back-end sends along.
void TestAdminPages::storesExportWritesTheRowsOfTheListedStores() {
    QFETCH(int, regionId);
    QFETCH(int, retailChainId);
    QFETCH(QString, store);
    QFETCH(QStringList, storeIds);
    const std::shared_ptr<ScriptedFileDialogService> dialogs = ScriptedFileDialogService::install();
    QTemporaryDir folder;
    logInThroughTheSteps(regionId, retailChainId);
    QVERIFY(openFrame("stores"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    // Region and chain together leave exactly one store in the list, which makes foreign rows in
    // the file easy to tell.
    QCOMPARE(page->table()->model()->rowCount(), 1);
    QCOMPARE(page->table()->model()->index(0, 2).data().toString(), store);
    m_scope->dashboardCubit()->toggleEditing();
    if (retailChainId == 2)
        picture("admin_stores_scoped_without_ovens");

    dialogs->answerNext(folder.filePath("report.csv"));
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QWidget* result = nullptr;
    QTRY_VERIFY((result = openDialog(m_frame.get(), "DownloadCheckDialog")));
    qobject_cast<QDialog*>(result)->reject();
    // Read only after the result dialog has appeared, because by then the export is finished.
    QFile written(folder.filePath("report.csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves a carriage return at the end of the lines before the last,
    // which does not touch the fifth field read below. That field is the store id, and mid(1)
    // skips the header. value() yields an empty text for a missing field, so a blank line at the
    // end would add an entry and fail the comparison.
    const QList<QByteArray> lines = written.readAll().split('\n');
    QStringList exported;
    for (const QByteArray& line : lines.mid(1))
        exported << QString::fromUtf8(line.split(';').value(4));
    QCOMPARE(exported, storeIds);
    ServiceRegistry::instance().clear();
}

// Two separate rules: the own store cannot be deleted, and a save that worked is not reported as
// failed just because the statistics could not be reloaded afterwards.
void TestAdminPages::storesDeleteGuardAndStatisticsFailureApart() {
    logIn("store");
    // A store manager with the stores page unlocked by hand: the guard is the page's.
    QVERIFY(openFrame("stores"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    m_scope->dashboardCubit()->toggleEditing();
    QCOMPARE(page->table()->model()->rowCount(), 3);
    // Row 0 is store 1, the one this account belongs to.
    tapRow(page, 0);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    QWidget* refusal = nullptr;
    QTRY_VERIFY((refusal = openDialog(m_frame.get(), "MessageContentDialog")));
    QVERIFY(refusal->findChild<DialogContent*>()->textLabel()->text().contains(
        "You cannot delete the store that you are logged on."));
    qobject_cast<QDialog*>(refusal)->reject();
    QVERIFY(m_world->backend().requestsTo("DELETE", "/Stores/1").isEmpty());

    // Scripted after the first load, so only the reload that follows the save fails. Creating the
    // store is a different request and still succeeds.
    m_world->backend().script("GET", "/Events/export", FakeResponse::json(503, QJsonObject{}));
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    auto* form = dialog->findChild<AddressForm*>();
    type(form->input(0), "Kiel Harbour");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // Three stores were listed, and the new one makes four although the statistics are failing.
    QTRY_COMPARE(m_scope->storeCubit()->state().stores.size(), 4);
    // The store stands; the dialog does not come back; the reload's failure shows apart.
    QTRY_VERIFY(page->failureLabel()->isVisible());
    QVERIFY(page->failureLabel()->text().contains("503"));
    // A reopened form would mean that the failure was taken for a refused save, so it gets the
    // chance to appear before the check.
    QCoreApplication::processEvents();
    QVERIFY(!openDialog(m_frame.get(), "RecordFormDialog"));
    const QJsonObject sent =
        QJsonDocument::fromJson(m_world->backend().requestsTo("POST", "/Stores").first().body)
            .object();
    // A record that is not stored yet goes out with id 0. The other adding tests expect the same
    // for users and ovens.
    QCOMPARE(sent.value("id").toInteger(), 0);
    QCOMPARE(sent.value("storeName").toString(), QString("-"));
    picture("admin_stores_statistics_failed");
}

namespace {
// Looks for the entry by its value, since the position of a role or store in the list says nothing
// about its id. Setting the index alone is not a user's choice, so activated is emitted by hand to
// make the form react. If the value is missing, the test is marked as failed and the last entry
// stays current.
void choose(DropdownInput* dropdown, int value) {
    for (int index = 0; index < dropdown->count(); ++index) {
        dropdown->setCurrentIndex(index);
        if (dropdown->selectedValue() == value) {
            emit dropdown->activated(index);
            return;
        }
    }
    QFAIL("no such entry");
}
} // namespace

// Protects against locking everybody out: the own account cannot be deleted and keeps its role,
// and the last listed account stays whoever it belongs to.
void TestAdminPages::usersOwnRowAndLastRowProtections() {
    logIn("admin");
    QVERIFY(openFrame("users"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    QCOMPARE(page->header()->titleLabel()->text(), QString("Users"));
    QAbstractItemModel* model = page->table()->model();
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(0, 1).data().toString(), QString("admin"));
    QCOMPARE(model->index(0, 2).data().toString(), QString("Administrator"));
    QCOMPARE(model->index(0, 3).data().toString(), QString("-"));
    QCOMPARE(model->index(2, 3).data().toString(), QString("Schwabing"));
    QCOMPARE(m_scope->userCubit()->state().roles.size(), 5);
    // Fetched with the logged-in user's token.
    QCOMPARE(m_world->backend().requestsTo("GET", "/Users").last().header("Authorization"),
             m_scope->authCubit()->state().user->token.toUtf8());
    m_scope->userCubit()->toggleEditing();
    // Row 0 is the administrator who is logged in, so Edit is offered and Delete is not.
    tapRow(page, 0);
    QVERIFY(page->editButton()->isEnabled());
    QVERIFY(!page->deleteButton()->isEnabled());
    picture("admin_users");

    tapRow(page, 1);
    QVERIFY(page->deleteButton()->isEnabled());
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    ConfirmDeleteDialog* confirm = nullptr;
    // Users are deleted after a plain confirmation; there is no name to type as there is for
    // regions, chains and stores.
    QTRY_VERIFY((confirm = m_frame->findChild<ConfirmDeleteDialog*>()));
    QTest::mouseClick(confirm->deleteButton(), Qt::LeftButton);
    QTRY_COMPARE(m_scope->userCubit()->state().users.size(), 3);
    QCOMPARE(m_world->backend().requestsTo("DELETE", "/Users/2").size(), 1);

    // The own row: editable, its role read-only.
    tapRow(page, 0);
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    auto* form = dialog->findChild<EditUserForm*>();
    // For the own account the form offers a fixed text in place of the role choice, so
    // roleChoice() is null here.
    QVERIFY(form->ownRole());
    QVERIFY(!form->roleChoice());
    QCOMPARE(form->ownRole()->text(), QString("Administrator"));
    qobject_cast<QDialog*>(dialog)->reject();

    // The last listed account stays, also when it is somebody else's.
    const QJsonArray one{QJsonObject{{"id", 3}, {"userName", "marta.baker"}, {"userRoleId", 4}}};
    // The one user sent is not the logged-in account, which rules out the own-row protection as
    // the reason for the disabled Delete button below.
    m_world->backend().script("GET", "/Users", FakeResponse::json(200, one));
    // The new frame loads the scripted list. The page needs no second unlocking because the
    // editing state is kept in the cubit.
    QVERIFY(openFrame("users"));
    page = adminPage<void>();
    waitForContent(page);
    QCOMPARE(page->table()->model()->rowCount(), 1);
    tapRow(page, 0);
    QVERIFY(page->editButton()->isEnabled());
    QVERIFY(!page->deleteButton()->isEnabled());
}

// Goes through the form's checks in the order they are reported, one at a time: name, password,
// role, store. Each step mends one field and saves again to reach the next message, so reordering
// the checks breaks the sequence.
void TestAdminPages::userFormChecksAndRefusalKeepTheEnteredAccount() {
    logIn("admin");
    // The stores are fetched beforehand, since the form's store choice needs them for the entry
    // picked below.
    QCoro::waitFor(m_scope->storeCubit()->getStores());
    QVERIFY(openFrame("users"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    m_scope->userCubit()->toggleEditing();
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    const QPointer<QWidget> closing(dialog);
    auto* form = dialog->findChild<EditUserForm*>();
    // A new account shows the store choice before any role is chosen.
    QVERIFY(form->storeControl()->isVisible());
    // Three characters, one short of the minimum of four.
    type(form->userNameInput(), "ann");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("Username should have at least 4 characters"));
    type(form->userNameInput(), "marta.baker");
    // Five characters, one short of the minimum of six; the next entry has exactly six and passes.
    type(form->passwordInput(), "12345");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("Password should have at least 6 characters"));
    type(form->passwordInput(), "123456");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("User should be assigned to a role"));
    // Role 4 is tied to a store, so the next save asks for one.
    choose(form->roleChoice(), 4);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("User should be assigned to a store"));
    choose(form->storeChoice(), 3);
    picture("admin_users_add", dialog->window());
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);

    // The name is taken: back with the name and the password as typed.
    QWidget* reopened = nullptr;
    QTRY_VERIFY(!closing || !closing->isVisible());
    QTRY_VERIFY((reopened = openDialog(m_frame.get(), "RecordFormDialog")));
    form = reopened->findChild<EditUserForm*>();
    QCOMPARE(form->userNameInput()->text(), QString("marta.baker"));
    QCOMPARE(form->passwordInput()->text(), QString("123456"));
    QCOMPARE(form->errorText(),
             QString("Submitted data is invalid. Make sure the username is unique."));
    picture("admin_users_add_refused", reopened->window());
    type(form->userNameInput(), "marta.new");
    // Role 2 works without a store and hides that choice. The request then carries storeId 0,
    // although store 3 had been chosen before the refusal.
    choose(form->roleChoice(), 2);
    QVERIFY(!form->storeControl()->isVisible());
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // Four accounts were there at the start; the refused attempt added none.
    QTRY_COMPARE(m_scope->userCubit()->state().users.size(), 5);
    const QJsonObject sent =
        QJsonDocument::fromJson(m_world->backend().requestsTo("POST", "/Users").last().body)
            .object();
    QCOMPARE(sent.value("id").toInteger(), 0);
    QCOMPARE(sent.value("storeId").toInteger(), 0);
    QCOMPARE(sent.value("confirmPassword").toString(), QString("123456"));
}

// The stored password is not shown in the form, so an unchanged save is stopped until one has been
// typed.
void TestAdminPages::userEditAsksForThePasswordAgain() {
    logIn("admin");
    QCoro::waitFor(m_scope->storeCubit()->getStores());
    QVERIFY(openFrame("users"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    m_scope->userCubit()->toggleEditing();
    tapRow(page, 2);
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    auto* form = dialog->findChild<EditUserForm*>();
    QCOMPARE(form->userNameInput()->text(), QString("marta.baker"));
    // Name, role and store are filled in from the record, and only the password field starts
    // empty.
    QCOMPARE(form->passwordInput()->text(), QString());
    QCOMPARE(form->roleChoice()->selectedValue(), std::optional<qint64>(4));
    QCOMPARE(form->storeChoice()->selectedValue(), std::optional<qint64>(3));
    picture("admin_users_edit", dialog->window());
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("Password should have at least 6 characters"));
    type(form->passwordInput(), "secret9");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QTRY_COMPARE(m_world->backend().requestsTo("PUT", "/Users").size(), 1);
}

namespace {
// Returns the JSON body of the newest matching request. last() needs a non-empty list, so callers
// first wait until the request count has the expected value.
QJsonObject lastBody(FakeBackend& backend, const QByteArray& method, const QString& path) {
    return QJsonDocument::fromJson(backend.requestsTo(method, path).last().body).object();
}

// Passes a null dialog on as null, and also returns null for a dialog that holds a different form.
AddOvenForm* ovenForm(QWidget* dialog) {
    return dialog ? dialog->findChild<AddOvenForm*>() : nullptr;
}
} // namespace

// Checks what the list shows, what the lock allows with and without a chosen row, and what remains
// possible when the store has no ovens.
void TestAdminPages::ovensOfTheOwnStoreBehindTheLock() {
    logIn("store");
    QVERIFY(openFrame("system_settings"));
    AdminPage* page = adminPage<void>();
    QVERIFY(page->isLoadingShown());
    waitForContent(page);
    QCOMPARE(page->header()->titleLabel()->text(), QString("System Settings"));
    QCOMPARE(page->listTitleLabel()->text(), QString("Oven List"));
    // Store 1's ovens in the holder's order; store 2's oven is not listed.
    QAbstractItemModel* model = page->table()->model();
    QCOMPARE(model->rowCount(), 2);
    // The oven with id 2 comes first. The expected moment is formatted from the timestamp,
    // 2024-02-01 08:00 in UTC, in the local zone of the machine, so the comparison holds in other
    // time zones as well.
    const QStringList first{
        "2",
        "192.168.10.22",
        "KMV-2301-0002",
        "Bakery corner",
        QDateTime::fromMSecsSinceEpoch(1706774400000).toString("yyyy-MM-dd HH:mm"),
        "Hamburg Centre"};
    for (int column = 0; column < first.size(); ++column)
        QCOMPARE(model->index(0, column).data().toString(), first.at(column));
    // simplified() turns line breaks and repeated spaces into single spaces, so the test does not
    // depend on where the header text wraps.
    QCOMPARE(model->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString().simplified(),
             QString("Installation Date and Time"));
    // The View button belongs to the narrow layout, which
    // ovensOnANarrowWindowWithoutThePermission() covers.
    QVERIFY(page->viewButton()->isHidden());

    tapRow(page, 0);
    QVERIFY(!page->editButton()->isEnabled());
    QVERIFY(!page->deleteButton()->isEnabled());
    QVERIFY(!page->addButton()->isEnabled());
    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    QTRY_VERIFY(m_scope->systemSettingsCubit()->state().isEditingEnabled);
    // The row was chosen while the page was still locked, and unlocking enables its buttons
    // without another tap.
    QVERIFY(page->editButton()->isEnabled());
    QVERIFY(page->deleteButton()->isEnabled());
    QVERIFY(page->addButton()->isEnabled());
    picture("admin_ovens");
    // With the choice taken off, Edit and Delete go back to disabled. Add needs no row and stays
    // available.
    tapRow(page, 0);
    QVERIFY(!page->editButton()->isEnabled());
    QVERIFY(!page->deleteButton()->isEnabled());
    QVERIFY(page->addButton()->isEnabled());

    // An empty store: the hint, and only Add once unlocked.
    m_world->backend().script("GET", "/Ovens", FakeResponse::json(200, QJsonArray{}));
    QVERIFY(openFrame("system_settings"));
    page = adminPage<void>();
    waitForContent(page);
    QCOMPARE(page->table()->model()->rowCount(), 0);
    // Add is enabled without touching the lock, since the cubit still holds the unlocked state
    // from the first frame.
    QVERIFY(page->addButton()->isEnabled());
    QVERIFY(!page->editButton()->isEnabled());
    picture("admin_ovens_empty");
}

// A new oven is sent with the present time, whatever moment the form shows. To prove that, the
// test sets a moment years back and checks that the request does not contain it.
void TestAdminPages::ovenAddSendsANewOvenInstalledNow() {
    logIn("store");
    QCoro::waitFor(m_scope->storeCubit()->getStores());
    QVERIFY(openFrame("system_settings"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    m_scope->systemSettingsCubit()->toggleEditing();
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    const QPointer<QWidget> closing(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Add Oven"));
    AddOvenForm* form = ovenForm(dialog);
    type(form->nameInput(), "Pastry");
    // The trailing space is what breaks the pattern. The same address without it is accepted,
    // including the leading zero in the third part.
    type(form->ipInput(), "192.168.010.30 ");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("IPv4 needs to match xxx.xxx.xxx.xxx pattern"));
    type(form->ipInput(), "192.168.010.30");
    type(form->serialInput(), "KMV-9");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("Oven should be assigned to a store"));
    // The moment shown is not what a new oven gets.
    QTest::mouseClick(form->dateBox(), Qt::LeftButton);
    QWidget* picker = nullptr;
    QTRY_VERIFY((picker = openDialog(m_frame.get(), "MomentPickerDialog")));
    auto* calendar = picker->findChild<QCalendarWidget*>();
    // The earliest day the picker allows is about five years back, far enough from today to be
    // told apart from the present time without doubt.
    calendar->setSelectedDate(calendar->minimumDate());
    QTest::mouseClick(qobject_cast<MomentPickerDialog*>(picker)->okButton(), Qt::LeftButton);
    // The condition asks for more than four years, which leaves room for the exact limit and for
    // leap days.
    QTRY_VERIFY(form->chosenMoment().date() < QDate::currentDate().addYears(-4));
    choose(form->storeChoice(), 2);
    picture("admin_ovens_add", dialog->window());

    // Refused: back with what was typed and the holder's error.
    m_world->backend().script("POST", "/Ovens/settings",
                              FakeResponse::json(400, QJsonObject{{"message", "Serial taken"}}));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QWidget* reopened = nullptr;
    QTRY_VERIFY(!closing || !closing->isVisible());
    QTRY_VERIFY((reopened = openDialog(m_frame.get(), "RecordFormDialog")));
    form = ovenForm(reopened);
    QCOMPARE(form->nameInput()->text(), QString("Pastry"));
    QCOMPARE(form->serialInput()->text(), QString("KMV-9"));
    // Checked before the comparison, as two empty optionals would be equal and hide a missing
    // error.
    QVERIFY(m_scope->ovenCubit()->state().errorMessage);
    QCOMPARE(form->errorText(), m_scope->ovenCubit()->state().errorMessage);
    QCOMPARE(reopened->windowTitle(), QString("Add Oven"));
    picture("admin_ovens_add_refused", reopened->window());
    // Without this the scripted refusal would still be in place, and the next save has to reach
    // the ordinary handling.
    m_world->backend().clearScripts();

    // One second of slack, so that a timestamp rounded down to the full second still passes.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // Counts the refused request as well, so the second one is the save that succeeded.
    QTRY_COMPARE(m_world->backend().requestsTo("POST", "/Ovens/settings").size(), 2);
    const QJsonObject sent = lastBody(m_world->backend(), "POST", "/Ovens/settings");
    QCOMPARE(sent.value("id").toInteger(), 0);
    QCOMPARE(sent.value("ip").toString(), QString("192.168.010.30"));
    QCOMPARE(sent.value("storeId").toInteger(), 2);
    QVERIFY(sent.value("installationDate").toInteger() >= before.toMSecsSinceEpoch());
    // Saved for another store: not this store's table.
    QTRY_COMPARE(m_scope->ovenCubit()->state().ovens.size(), 3);
    // The cubit holds three ovens now, but the page lists those of its own store, and the new one
    // was assigned to store 2.
    QCOMPARE(page->table()->model()->rowCount(), 2);
}

// The counterpart to adding: here the moment chosen in the form is the one that is sent, together
// with the id of the existing oven.
void TestAdminPages::ovenEditSendsTheChosenMomentAndItsId() {
    logIn("store");
    QVERIFY(openFrame("system_settings"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    m_scope->systemSettingsCubit()->toggleEditing();
    tapRow(page, 1);
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    QCOMPARE(dialog->windowTitle(), QString("Edit Oven"));
    AddOvenForm* form = ovenForm(dialog);
    QCOMPARE(form->nameInput()->text(), QString("Front counter"));
    // This is 2024-01-01 08:00 in UTC. The boxes show it in local time, so the expected texts are
    // derived from the same value.
    const QDateTime installed = QDateTime::fromMSecsSinceEpoch(1704096000000);
    QCOMPARE(form->dateBox()->text(), installed.toString("yyyy-MM-dd"));
    QCOMPARE(form->timeBox()->text(), installed.toString("HH:mm"));
    picture("admin_ovens_edit", dialog->window());

    // The date picker offers five years back and one ahead of the shown day.
    QTest::mouseClick(form->dateBox(), Qt::LeftButton);
    QWidget* picker = nullptr;
    QTRY_VERIFY((picker = openDialog(m_frame.get(), "MomentPickerDialog")));
    auto* calendar = picker->findChild<QCalendarWidget*>();
    QCOMPARE(calendar->selectedDate(), installed.date());
    // Five times 365 days make 1825, so leap days are not counted and the limit is not exactly the
    // same calendar day five years earlier.
    QCOMPARE(calendar->minimumDate(), installed.date().addDays(-1825));
    QCOMPARE(calendar->maximumDate(), installed.date().addDays(365));
    picture("admin_ovens_date_picker", picker->window());
    calendar->setSelectedDate(QDate(2024, 3, 5));
    QTest::mouseClick(qobject_cast<MomentPickerDialog*>(picker)->okButton(), Qt::LeftButton);
    QTRY_COMPARE(form->dateBox()->text(), QString("2024-03-05"));
    // A cancelled time keeps the moment.
    QTest::mouseClick(form->timeBox(), Qt::LeftButton);
    QTRY_VERIFY((picker = openDialog(m_frame.get(), "MomentPickerDialog")));
    QTest::mouseClick(qobject_cast<MomentPickerDialog*>(picker)->cancelButton(), Qt::LeftButton);
    // The cancelled picker has to be gone before the time box is clicked again, otherwise
    // openDialog() could return the old one.
    QTRY_VERIFY(!openDialog(m_frame.get(), "MomentPickerDialog"));
    QTest::mouseClick(form->timeBox(), Qt::LeftButton);
    QTRY_VERIFY((picker = openDialog(m_frame.get(), "MomentPickerDialog")));
    // Only the time is set here; the day picked before has to stay.
    picker->findChild<QTimeEdit*>()->setTime(QTime(6, 45));
    QTest::mouseClick(qobject_cast<MomentPickerDialog*>(picker)->okButton(), Qt::LeftButton);
    QTRY_COMPARE(form->timeBox()->text(), QString("06:45"));

    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QTRY_COMPARE(m_world->backend().requestsTo("PUT", "/Ovens/settings").size(), 1);
    const QJsonObject sent = lastBody(m_world->backend(), "PUT", "/Ovens/settings");
    QCOMPARE(sent.value("id").toInteger(), 1);
    // Both changes have to arrive as one moment, 2024-03-05 06:45 in local time, which shows that
    // setting the time did not undo the date.
    QCOMPARE(sent.value("installationDate").toInteger(),
             QDateTime(QDate(2024, 3, 5), QTime(6, 45)).toMSecsSinceEpoch());
    QTRY_VERIFY(!openDialog(m_frame.get(), "RecordFormDialog"));
    // Once the list has reloaded, the edited oven is still the chosen one.
    QTRY_VERIFY(page->editButton()->isEnabled());
}

// A failed deletion leaves the list as it is and shows the error on the page, and the next
// successful one removes that message.
void TestAdminPages::ovenDeleteAndItsFailureShown() {
    logIn("store");
    QVERIFY(openFrame("system_settings"));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    m_scope->systemSettingsCubit()->toggleEditing();
    // Scripted for oven 2 alone, the one listed at row 0.
    m_world->backend().script("DELETE", "/Ovens/2",
                              FakeResponse::json(500, QJsonObject{{"message", "Oven is busy"}}));
    tapRow(page, 0);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    ConfirmDeleteDialog* confirm = nullptr;
    QTRY_VERIFY((confirm = m_frame->findChild<ConfirmDeleteDialog*>()));
    QTest::mouseClick(confirm->deleteButton(), Qt::LeftButton);
    QTRY_VERIFY(m_scope->ovenCubit()->state().errorMessage);
    // The label is compared with the cubit's message. Dereferencing it is allowed because the line
    // before has waited for it to be set.
    QTRY_COMPARE(page->failureLabel()->text(), *m_scope->ovenCubit()->state().errorMessage);
    QVERIFY(page->failureLabel()->isVisible());
    QCOMPARE(page->table()->model()->rowCount(), 2);
    picture("admin_ovens_delete_failed");

    m_world->backend().clearScripts();
    // Row 1 is oven 1, as both ovens are still listed after the failure.
    tapRow(page, 1);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    QTRY_VERIFY((confirm = m_frame->findChild<ConfirmDeleteDialog*>()));
    QTest::mouseClick(confirm->deleteButton(), Qt::LeftButton);
    QTRY_COMPARE(page->table()->model()->rowCount(), 1);
    QCOMPARE(m_world->backend().requestsTo("DELETE", "/Ovens/1").size(), 1);
    QVERIFY(page->failureLabel()->isHidden());
    // The last oven can go too.
    tapRow(page, 0);
    // Ovens have no protection for the last row, unlike the accounts on the users page.
    QVERIFY(page->deleteButton()->isEnabled());
}

// Covers the phone-like layout for somebody who may look but not edit: the View button replaces
// editing, and the form opens read-only.
void TestAdminPages::ovensOnANarrowWindowWithoutThePermission() {
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->login("jonas.tech", "jonas123")));
    QCoro::waitFor(m_scope->storeCubit()->getStores());
    // A store member without the lock permission.
    AuthenticatedUser user = *m_scope->authCubit()->state().user;
    // The permissions are emptied in a copy of the logged-in user and saved back before the frame
    // opens, so the page is built for a user without them.
    user.permissions = {};
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->updateUser(user)).ok());
    QVERIFY(openFrame("system_settings", QSize(400, 800)));
    AdminPage* page = adminPage<void>();
    waitForContent(page);
    QVERIFY(page->header()->subtitleLabel()->isHidden());
    QCOMPARE(page->table()->model()->rowCount(), 1);
    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!m_scope->systemSettingsCubit()->state().isEditingEnabled);
    // On the narrow window the View button is shown even while locked, but it needs a chosen row
    // before it can be used.
    QVERIFY(page->viewButton()->isVisible());
    QVERIFY(!page->viewButton()->isEnabled());
    // Column 0 is the leftmost, so its centre is the one most likely to lie inside the narrow
    // viewport, where the click has to land.
    tapRow(page, 0, 0);
    QVERIFY(page->viewButton()->isEnabled());
    QVERIFY(!page->editButton()->isEnabled());
    picture("admin_ovens_mobile");

    QTest::mouseClick(page->viewButton(), Qt::LeftButton);
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = openDialog(m_frame.get(), "RecordFormDialog")));
    AddOvenForm* form = ovenForm(dialog);
    // The read-only form has no save button and no store choice; both accessors return null, and
    // the store is shown as a line of text.
    QVERIFY(!form->saveButton());
    QVERIFY(!form->storeChoice());
    QVERIFY(!form->nameInput()->isEnabled());
    QVERIFY(!form->dateBox()->isEnabled());
    QCOMPARE(form->nameInput()->text(), QString("Snack bar"));
    QCOMPARE(form->storeLine()->text(), QString("FreshMart Munich Station"));
    picture("admin_ovens_view", dialog->window());
    // Edge to edge on a phone, and the form scrolls once the window is too low for it.
    QCOMPARE(dialog->width(), m_frame->width());
    // Width and left edge are compared with the frame's geometry, since the dialog is a window of
    // its own with its own position.
    QCOMPARE(dialog->geometry().x(), m_frame->geometry().x());
    auto* titled = qobject_cast<TitledDialog*>(dialog);
    QVERIFY(titled && titled->bodyScroll());
    // A maximum of 0 means there is nothing to scroll, so the form fits completely at a height of
    // 800.
    QCOMPARE(titled->bodyScroll()->verticalScrollBar()->maximum(), 0);
    // The dialog stays open while the frame shrinks, so it has to follow the new height of 360 and
    // make its body scroll.
    m_frame->resize(400, 360);
    QTRY_VERIFY(dialog->height() <= 360);
    QTRY_VERIFY(titled->bodyScroll()->verticalScrollBar()->maximum() > 0);
    picture("admin_ovens_view_low_window", dialog->window());
    const QPointer<QWidget> closing(dialog);
    qobject_cast<QDialog*>(dialog)->reject();
    // Waits until the dialog has been deleted and not just hidden, so nothing of it is left when
    // cleanup() takes the frame down.
    QTRY_VERIFY(closing.isNull());
}

// Creates the application object with the GUI parts the widgets need, then runs the private slots
// as tests. The moc output is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestAdminPages)
#include "tst_admin_pages.moc"
