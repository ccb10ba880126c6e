/*
 * Drives the administration pages the way a user would and checks the result in three places: the
 * widgets, the cubits' state and the requests that the fake back-end recorded. A test logs in
 * first, then opens a page by its route and works on it through the driver. Editing, adding and
 * deleting also need the page unlocked, either by its lock or directly through the cubit. Pages,
 * dialogs and replies arrive through the event loop, so results are awaited with the QTRY macros
 * or the driver's await helpers before plain comparisons read them. Table-driven tests take their
 * rows from the matching _data function.
 */
#include "tst_admin_organisation_units.h"

#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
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
#include "text_fit.h"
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
#include "ui/shared/widgets/atoms/dropdown_input.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"
#include "ui/shared/widgets/molecules/form_control.h"
#include "ui/shared/widgets/molecules/language_menu_button.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QCalendarWidget>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

// Starts at the home frame and navigates only by clicking drawer entries, so a page counts as
// reachable only if its button, its route and the page's object name all agree.
void TestAdminOrganisationUnits::drawerReachesEveryAdministrationPage() {
    QVERIFY(driver().logIn("admin"));
    OvenPage* frame = driver().openFrame("home");
    QVERIFY(frame);
    for (const auto& [route, name] : {std::pair{"regions", "RegionsRoute"},
                                      {"retail_chains", "RetailChainRoute"},
                                      {"stores", "DashboardRoute"},
                                      {"users", "UsersRoute"},
                                      {"system_settings", "SystemSettingsRoute"}}) {
        // Reset for every route, so a missing entry fails the check below instead of reusing the
        // button found for the previous route.
        OvenDrawerButton* entry = nullptr;
        for (OvenDrawerButton* button : frame->drawer()->buttons()) {
            if (button->route() == route)
                entry = button;
        }
        // The route doubles as the failure message, which tells which of the five entries was
        // missing.
        QVERIFY2(entry, route);
        QTest::mouseClick(entry, Qt::LeftButton);
        // The frame's current route and the page widget are awaited separately: the first shows
        // that navigation happened, the second that the page was built.
        QTRY_COMPARE(frame->currentChild(), QString(route));
        QTRY_VERIFY(frame->findChild<AdminPage*>(name));
        // No request may outlive the test's back-end.
        QVERIFY(driver().waitForContent(frame->findChild<AdminPage*>(name)));
    }
}

// Each table's titles at the widest desktop, however long a language's words: a title of a
// column of fixed width takes the room it needs from the columns that share the rest.
void TestAdminOrganisationUnits::everyColumnTitleIsWholeInEveryLanguage() {
    QVERIFY(driver().logIn("admin"));
    // Faults are gathered over all pages and languages and checked once at the end, so a single
    // run reports every cut title and not just the first.
    QStringList cut;
    for (const QString route : {"regions", "retail_chains", "stores", "users", "system_settings"}) {
        AdminPage* page = driver().openLoaded(route);
        QVERIFY2(page, qPrintable(route));
        // The languages come from the menu itself, so one added there is measured here without a
        // change to this test.
        for (const auto& [code, name] : LanguageMenuButton::languages()) {
            driver().scope().appCubit()->change(code);
            // The new texts must be laid out before they are measured, or the widths would still
            // be those of the previous language.
            settleLayouts();
            for (const QString& text : cutTexts(page->table()))
                cut.append(route + ' ' + code + ": " + text);
        }
        // The loop leaves the last language selected; going back to English gives the next route
        // the same starting point as the first.
        driver().scope().appCubit()->change("en");
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

// Qt Test calls this before the test of the same name and runs that test once per row, here once
// for each window size.
void TestAdminOrganisationUnits::narrowWindowsShowEveryColumn_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest desktop") << QSize(800, 600);
    QTest::newRow("phone") << QSize(400, 800);
}

// Where the fixed columns alone are wider than the table, the others keep their titles'
// width and the table scrolls sideways: no column is left without width. A page first shown
// at the size lays out its empty text over the whole table.
void TestAdminOrganisationUnits::narrowWindowsShowEveryColumn() {
    QFETCH(QSize, size);
    QVERIFY(driver().logIn("admin"));
    QStringList faults;
    for (const QString route : {"regions", "retail_chains", "stores", "users", "system_settings"}) {
        // The size is passed while opening, so the page is laid out at that width from the start
        // and not shrunk to it afterwards.
        AdminPage* page = driver().openLoaded(route, size);
        QVERIFY2(page, qPrintable(route));
        for (const QString code : {"en", "de", "sv"}) {
            driver().scope().appCubit()->change(code);
            settleLayouts();
            const QHeaderView* header = page->table()->view()->horizontalHeader();
            for (int section = 0; section < header->count(); ++section) {
                // A hidden section also reports a size of 0, so hidden columns are excluded before
                // a zero width counts as a fault.
                if (!header->isSectionHidden(section) && header->sectionSize(section) == 0)
                    faults.append(route + ' ' + code + ": column \"" +
                                  header->model()->headerData(section, Qt::Horizontal).toString() +
                                  "\" has no width");
            }
            for (const QString& text : cutTexts(page->table()))
                faults.append(route + ' ' + code + ": " + text);
        }
        // Restores English before the next page is opened, since the inner loop ends on Swedish.
        driver().scope().appCubit()->change("en");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Walks the regions page through its states in order: loading, loaded but locked, then unlocked.
// The steps build on each other, since the selection left by one tap decides what the next tap on
// that row does.
void TestAdminOrganisationUnits::regionsListLockAndView() {
    QVERIFY(driver().logIn("admin"));
    // Opened with openFrame and not openLoaded, because the loading state checked below would be
    // over once the content had arrived.
    QVERIFY(driver().openFrame("regions"));
    AdminPage* page = driver().page();
    QVERIFY(page);
    QVERIFY(page->isLoadingShown());
    QVERIFY(driver().picture("admin_regions_loading"));
    QVERIFY(driver().waitForContent(page));
    QCOMPARE(page->header()->titleLabel()->text(), QString("Regions"));
    QCOMPARE(page->listTitleLabel()->text(), QString("Regions List"));
    QCOMPARE(page->table()->model()->rowCount(), 2);
    QCOMPARE(page->table()->model()->index(0, 2).data().toString(), QString("North"));
    // Column 1 holds the View Address action and column 2 the region's name; later taps and
    // lookups in this file rely on these positions.
    QCOMPARE(page->table()->model()->index(1, 1).data().toString(), QString("View Address"));

    // Locked: only selection and View Address work.
    driver().tapRow(page, 0);
    // A row is selected at this point, so the disabled buttons are due to the lock and not to a
    // missing selection.
    QVERIFY(!page->editButton()->isEnabled());
    QVERIFY(!page->deleteButton()->isEnabled());
    QVERIFY(!page->addButton()->isEnabled());
    // Selection is read from the model: a selected row supplies a background colour, an unselected
    // one supplies an invalid value.
    QVERIFY(page->table()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    // Tapping the selected row again clears its selection, so taps toggle.
    driver().tapRow(page, 0);
    QVERIFY(!page->table()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());

    // The third argument is the column, so this tap lands on View Address in the second row and
    // must work while the page is still locked.
    driver().tapRow(page, 1, 1);
    QWidget* address = driver().awaitDialog("ViewAddressDialog");
    QVERIFY(address);
    QCOMPARE(address->findChild<QLabel*>("addressLines")->text(),
             QString("Country: Germany, City: Munich\nAddress: Marienplatz 1\nZip Code: 80331"));
    QVERIFY(driver().picture("admin_regions_view_address", address->window()));
    // The dialog is dismissed before the test goes back to clicking on the page.
    qobject_cast<QDialog*>(address)->reject();

    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    QTRY_VERIFY(driver().scope().regionsCubit()->state().isEditingEnabled);
    // Adding needs only the unlocked page, while editing and deleting are checked after a row has
    // been selected as well.
    QVERIFY(page->addButton()->isEnabled());
    // This tap must select the row, which holds only if the View Address tap left it unselected;
    // otherwise the toggle would clear it and the two checks below would fail.
    driver().tapRow(page, 1);
    QVERIFY(page->editButton()->isEnabled());
    QVERIFY(page->deleteButton()->isEnabled());
    QVERIFY(driver().picture("admin_regions_unlocked"));
}

// Logs in as the store user, for whom the lock can be clicked but must change neither the cubit's
// state nor the add button.
void TestAdminOrganisationUnits::lockWithoutPermissionDoesNothing() {
    QVERIFY(driver().logIn("store"));
    AdminPage* page = driver().openLoaded("regions");
    QVERIFY(page);
    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    // Nothing is expected to happen, so there is no condition to wait for; pending events are run
    // once to let an unwanted change show itself.
    QCoreApplication::processEvents();
    QVERIFY(!driver().scope().regionsCubit()->state().isEditingEnabled);
    QVERIFY(!page->addButton()->isEnabled());
}

// Takes one dialog through three attempts: a name the form itself rejects, a name the back-end
// refuses, and a corrected name that is stored.
void TestAdminOrganisationUnits::addRefusedReopensWithTheEnteredValuesThenSucceeds() {
    QVERIFY(driver().logIn("admin"));
    AdminPage* page = driver().openLoaded("regions");
    QVERIFY(page);
    // Unlocks through the cubit, as the lock button has its own test.
    driver().scope().regionsCubit()->toggleEditing();
    QWidget* dialog = driver().pressAdd(page);
    QVERIFY(dialog);
    // The dialog may be deleted as it closes. A QPointer turns null then, so the wait further down
    // can test it without touching a dead object.
    const QPointer<QWidget> closing(dialog);
    auto* form = dialog->findChild<AddressForm*>();
    QCOMPARE(qobject_cast<TitledDialog*>(dialog)->windowTitle(), QString("Add Region"));
    // Two characters are one short of the minimum, so the form shows its own error and sends
    // nothing; the request count at the end confirms this.
    driver().type(form->input(0), "ab");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("Description should have at least 3 characters"));
    // The first region in the list already has this name. Typing through the driver replaces the
    // field's content, so "ab" does not remain in front of it.
    driver().type(form->input(0), "North");
    driver().type(form->input(2), "Kiel");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);

    // The back-end refuses the taken name: the dialog comes back with what was typed.
    QWidget* reopened = nullptr;
    // The first dialog must be gone before the next lookup, which searches by the same name and
    // could otherwise return the old one.
    QTRY_VERIFY(!closing || !closing->isVisible());
    QVERIFY((reopened = driver().awaitDialog("RecordFormDialog")));
    // The reopened dialog has a form of its own, so the earlier pointer must be replaced before it
    // is used again.
    form = reopened->findChild<AddressForm*>();
    QCOMPARE(form->input(0)->text(), QString("North"));
    QCOMPARE(form->input(2)->text(), QString("Kiel"));
    QCOMPARE(form->errorText(),
             QString("Submitted data is invalid. Make sure the region name is unique."));
    QVERIFY(driver().picture("admin_regions_add_refused", reopened->window()));
    // The End key puts the cursor behind the kept text, so the typed keys extend "North" to "North
    // West" and show that the restored value can be edited.
    QTest::keyClick(form->input(0)->lineEdit(), Qt::Key_End);
    QTest::keyClicks(form->input(0)->lineEdit(), " West");
    // Changing the text is enough to clear the back-end's message, before anything is submitted
    // again.
    QCOMPARE(form->errorText(), std::nullopt);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);

    // Two regions were loaded and only the accepted one is added, which gives three; the new one
    // is expected at the end of the list.
    QTRY_COMPARE(driver().scope().regionsCubit()->state().regions.size(), 3);
    QCOMPARE(driver().scope().regionsCubit()->state().regions.last().name, QString("North West"));
    // One request was refused and one accepted. A third would mean that the too short name had
    // been sent.
    QCOMPARE(backend().requestsTo("POST", "/Region").size(), 2);
    QVERIFY(driver().awaitNoDialog("RecordFormDialog"));
    QCOMPARE(page->table()->model()->rowCount(), 3);
}

// Covers an administrator who signs in through the login steps instead of the direct login used by
// the other tests, and checks that this session may add records too.
void TestAdminOrganisationUnits::administratorOfTheLoginStepsAddsARegionAndAChain() {
    QVERIFY(driver().logInThroughTheSteps(1, 1));
    AdminPage* page = driver().openLoaded("regions");
    QVERIFY(page);
    QCOMPARE(page->table()->model()->rowCount(), 2);
    QVERIFY(driver().unlock(page));
    QVERIFY(driver().addNamed(page, "East"));
    QTRY_COMPARE(page->table()->model()->rowCount(), 3);
    QCOMPARE(backend().requestsTo("POST", "/Region").size(), 1);
    // The row count alone could hide a failure reported alongside it, so the absence of an error
    // is checked separately.
    QCOMPARE(driver().scope().regionsCubit()->state().errorMessage, std::nullopt);

    page = driver().openLoaded("retail_chains");
    QVERIFY(page);
    // One chain is listed for this session, so the added one lands in row 1, counted from zero.
    QCOMPARE(page->table()->model()->rowCount(), 1);
    QVERIFY(driver().unlock(page));
    QVERIFY(driver().addNamed(page, "Crumbs"));
    QTRY_COMPARE(page->table()->model()->rowCount(), 2);
    QCOMPARE(driver().scope().retailChainCubit()->state().errorMessage, std::nullopt);
    QCOMPARE(page->table()->model()->index(1, 2).data().toString(), QString("Crumbs"));

    // Both are the back-end's: listed again when the pages load anew.
    page = driver().openLoaded("regions");
    // Opening the page anew replaces the pointer held so far; "East" is the third region and
    // therefore in row 2.
    QVERIFY(page);
    QCOMPARE(page->table()->model()->index(2, 2).data().toString(), QString("East"));
    page = driver().openLoaded("retail_chains");
    QVERIFY(page);
    QCOMPARE(page->table()->model()->index(1, 2).data().toString(), QString("Crumbs"));
}

namespace {

// The fields of an edit dialog that the edit test reads: the name, another field that the
// edit leaves, and the password that a user's edit asks for again.
struct EditFields {
    // The widgets belong to the dialog they were read from, so these pointers must not be used
    // once it has closed.
    TextInput* name = nullptr;
    // A copy of the text taken when the dialog is read; it does not follow later changes in the
    // form.
    QString other;
    // Null for forms without a password, which the edit test uses to decide whether one has to be
    // typed.
    TextInput* password = nullptr;
    QPushButton* save = nullptr;
};

// Recognises the dialog by the type of form inside it and maps that form to the common fields, so
// one test body serves all pages. A dialog with none of these forms gives null pointers, which the
// caller checks through the name.
EditFields editFields(const QWidget* dialog) {
    if (auto* form = dialog->findChild<AddressForm*>())
        return {form->input(0), form->input(4)->text(), nullptr, form->saveButton()};
    if (auto* form = dialog->findChild<EditUserForm*>()) {
        // The role is compared as text: a selected id of 2 becomes "2", and no selection becomes
        // an empty string.
        const std::optional<qint64> role = form->roleChoice()->selectedValue();
        return {form->userNameInput(), role ? QString::number(*role) : QString(),
                form->passwordInput(), form->saveButton()};
    }
    if (auto* form = dialog->findChild<AddOvenForm*>())
        return {form->nameInput(), form->ipInput()->text(), nullptr, form->saveButton()};
    return {};
}

} // namespace

// Each row describes the second record of its table, because the test always taps row 1. The name
// and the other value must match what the fake back-end holds for that record.
void TestAdminOrganisationUnits::editSelectsTheStoredRecord_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("path");
    // The name's position differs between tables: column 1 for users, 3 for ovens and 2 for the
    // rest.
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other"); // the address, the role's id or the oven's address
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<bool>("signedDelete"); // the delete asks for the name to be typed
    QTest::newRow("regions") << "admin"
                             << "regions"
                             << "/Region" << 2 << "South"
                             << "Marienplatz 1"
                             << "South-East" << true;
    QTest::newRow("retail chains") << "admin"
                                   << "retail_chains"
                                   << "/RetailChain" << 2 << "BakeHouse"
                                   << "Brienner Straße 20"
                                   << "BakeHouse South" << true;
    QTest::newRow("stores") << "admin"
                            << "stores"
                            << "/Stores" << 2 << "FreshMart Munich Station"
                            << "Bayerstraße 10"
                            << "FreshMart Munich East" << true;
    QTest::newRow("users") << "admin"
                           << "users"
                           << "/Users" << 1 << "store"
                           << "2"
                           << "store.south" << false;
    // The only row that logs in as the store user; its edit goes to the oven settings path.
    QTest::newRow("ovens") << "store"
                           << "system_settings"
                           << "/Ovens/settings" << 3 << "Front counter"
                           << "192.168.10.21"
                           << "Front counter East" << false;
}

// Edits a record, opens it again to see what was kept, and finally checks which delete
// confirmation appears. Neither the second edit nor the delete is carried out.
void TestAdminOrganisationUnits::editSelectsTheStoredRecord() {
    QFETCH(QString, login);
    QFETCH(QString, route);
    QFETCH(QString, path);
    QFETCH(int, nameColumn);
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(QString, renamed);
    QFETCH(bool, signedDelete);
    QVERIFY(driver().logIn(login));
    AdminPage* page = driver().openLoaded(route);
    QVERIFY(page);
    QVERIFY(driver().unlock(page));
    // Takes the second row, so a form that was wrongly filled from the first record would show the
    // wrong name.
    driver().tapRow(page, 1);
    QWidget* dialog = driver().pressEdit(page);
    QVERIFY(dialog);
    EditFields fields = editFields(dialog);
    // Stops here if the dialog held no known form, before the null pointers are used.
    QVERIFY(fields.name);
    QCOMPARE(fields.name->text(), name);
    QCOMPARE(fields.other, other);
    if (route == "regions")
        QVERIFY(driver().picture("admin_regions_edit", dialog->window()));
    driver().type(fields.name, renamed);
    if (fields.password)
        driver().type(fields.password, "secret9");
    QTest::mouseClick(fields.save, Qt::LeftButton);
    QAbstractItemModel* model = page->table()->model();
    // The table must show the new name in the same row, so saving may not reorder or drop the
    // record.
    QTRY_COMPARE(model->index(1, nameColumn).data().toString(), renamed);
    QCOMPARE(backend().requestsTo("PUT", path).size(), 1);
    QVERIFY(driver().awaitNoDialog("RecordFormDialog"));
    // The selection has to survive the save: the edit button stays enabled and the row keeps its
    // background, which lets the next edit start without another tap.
    QVERIFY(page->editButton()->isEnabled());
    QVERIFY(model->index(1, 0).data(Qt::BackgroundRole).isValid());
    if (route == "regions")
        QVERIFY(driver().picture("admin_regions_edited"));

    QVERIFY((dialog = driver().pressEdit(page)));
    // Read again because the earlier pointers belong to the dialog that has closed.
    fields = editFields(dialog);
    QCOMPARE(fields.name->text(), renamed);
    QCOMPARE(fields.other, other);
    // A reopened user form must not bring back the password typed for the previous save.
    if (fields.password)
        QCOMPARE(fields.password->text(), QString());
    qobject_cast<QDialog*>(dialog)->reject();
    QVERIFY(driver().awaitNoDialog("RecordFormDialog"));
    // Still one request: cancelling the second dialog sends nothing.
    QCOMPARE(backend().requestsTo("PUT", path).size(), 1);

    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    // Users and ovens get the plain confirmation, which is only dismissed; the remaining checks
    // concern the dialog that asks for the name.
    if (!signedDelete) {
        auto* confirm = driver().awaitChild<ConfirmDeleteDialog>();
        QVERIFY(confirm);
        confirm->reject();
        return;
    }
    auto* confirm = driver().awaitChild<SignConfirmDeleteDialog>();
    QVERIFY(confirm);
    // The old name must no longer unlock the delete. For regions, "South" is refused after the
    // rename and "South-East" is accepted.
    QTest::keyClicks(confirm->nameInput()->lineEdit(), name);
    QVERIFY(!confirm->deleteButton()->isEnabled());
    driver().type(confirm->nameInput(), renamed);
    QVERIFY(confirm->deleteButton()->isEnabled());
    confirm->reject();
}

// Covers both outcomes of pressing delete: a refusal for the region in use, and a deletion that is
// confirmed by typing the name.
void TestAdminOrganisationUnits::deleteGuardAndSignedConfirmation() {
    QVERIFY(driver().logIn("admin"));
    // The region the session is scoped to is the remembered choice of the login.
    QVERIFY(world().database().putAppData(AppDataIsar{.selectedRegionId = 1}).ok());
    AdminPage* page = driver().openLoaded("regions");
    QVERIFY(page);
    driver().scope().regionsCubit()->toggleEditing();

    // Row 0 is the region with id 1, the one remembered above, so a message appears in place of a
    // confirmation.
    driver().tapRow(page, 0);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    QWidget* refusal = driver().awaitDialog("MessageContentDialog");
    QVERIFY(refusal);
    QVERIFY(refusal->findChild<QLabel*>()->parentWidget());
    QVERIFY(driver().picture("admin_regions_delete_refused", refusal->window()));
    qobject_cast<QDialog*>(refusal)->reject();
    // The refusal happens on the client: no delete request for that region reached the back-end.
    QCOMPARE(backend().requestsTo("DELETE", "/Region/1").size(), 0);

    // Tapping row 0 a second time undoes its selection before row 1 is chosen.
    driver().tapRow(page, 0);
    driver().tapRow(page, 1);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    auto* confirm = driver().awaitChild<SignConfirmDeleteDialog>();
    QVERIFY(confirm);
    // The button starts disabled and becomes enabled only after the region's exact name, "South",
    // has been typed.
    QVERIFY(!confirm->deleteButton()->isEnabled());
    QTest::keyClicks(confirm->nameInput()->lineEdit(), "South");
    QVERIFY(confirm->deleteButton()->isEnabled());
    QTest::mouseClick(confirm->deleteButton(), Qt::LeftButton);
    // The request is awaited first and the shorter list second, since the state follows the
    // back-end's reply.
    QTRY_COMPARE(backend().requestsTo("DELETE", "/Region/2").size(), 1);
    QTRY_COMPARE(driver().scope().regionsCubit()->state().regions.size(), 1);
    // The page is still unlocked, so the disabled button shows that the selection went away with
    // the deleted row.
    QVERIFY(!page->deleteButton()->isEnabled());
}

// A short check of what is particular to this page, its titles and its name column; locking and
// row selection are exercised in detail on the regions page.
void TestAdminOrganisationUnits::retailChainsPageFollowsThePattern() {
    QVERIFY(driver().logIn("admin"));
    AdminPage* page = driver().openLoaded("retail_chains");
    QVERIFY(page);
    QCOMPARE(page->header()->titleLabel()->text(), QString("Retail Chains"));
    QCOMPARE(page->listTitleLabel()->text(), QString("Retail Chains List"));
    QCOMPARE(page->table()->model()->index(1, 2).data().toString(), QString("BakeHouse"));
    // Unlocked just before the picture, so the screenshot shows the page in its editable state.
    driver().scope().retailChainCubit()->toggleEditing();
    QVERIFY(driver().picture("admin_retail_chains"));
}
