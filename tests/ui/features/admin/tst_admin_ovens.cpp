/*
 * Plays a store user at the oven administration page by clicking and typing, and checks three
 * things against each other: what the page and its dialogs show, what the cubits hold and which
 * requests reach the fake backend. A test logs in, opens the page and waits for its list; Edit and
 * Delete then need both a chosen row and an unlocked page. Saves and dialogs finish
 * asynchronously, so results are awaited before they are read. Requests add up within a test, so a
 * refused save still counts in later totals, and scripted refusals are cleared before a save or
 * delete that is to succeed.
 */
#include "tst_admin_ovens.h"

#include "core/app/app_scope.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/dashboard/cubit/dashboard_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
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
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/dialogs/moment_picker_dialog.h"
#include "ui/shared/dialogs/sign_confirm_delete_dialog.h"
#include "ui/shared/dialogs/titled_dialog.h"
#include "ui/shared/widgets/atoms/dropdown_input.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"
#include "ui/shared/widgets/molecules/form_control.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QCalendarWidget>
#include <QCoro/QCoroTask>
#include <QFile>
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

namespace {
// Reads the newest matching request, since a refused attempt may come before it. last() must not
// be called on an empty list, so callers first wait for the expected number of requests.
QJsonObject lastBody(FakeBackend& backend, const QByteArray& method, const QString& path) {
    return QJsonDocument::fromJson(backend.requestsTo(method, path).last().body).object();
}

// Passes a null dialog on as a null form, and also gives null when the dialog holds no such form.
// The form lives inside the dialog, so look it up again whenever the dialog has been replaced.
AddOvenForm* ovenForm(QWidget* dialog) {
    return dialog ? dialog->findChild<AddOvenForm*>() : nullptr;
}
} // namespace

// Separates the two conditions behind the buttons: a row is chosen while locked, then the page is
// unlocked, then the row is let go. Edit and Delete need both conditions, Add only the lock
// opened.
void TestAdminOvens::ovensOfTheOwnStoreBehindTheLock() {
    QVERIFY(driver().logIn("store"));
    QVERIFY(driver().openFrame("system_settings"));
    AdminPage* page = driver().page();
    // Has to be checked before the wait below, because the loading state is gone once the content
    // is there.
    QVERIFY(page->isLoadingShown());
    QVERIFY(driver().waitForContent(page));
    QCOMPARE(page->header()->titleLabel()->text(), QString("System Settings"));
    QCOMPARE(page->listTitleLabel()->text(), QString("Oven List"));
    // Store 1's ovens in the holder's order; store 2's oven is not listed.
    QAbstractItemModel* model = page->table()->model();
    QCOMPARE(model->rowCount(), 2);
    // One value per column, left to right. The installation moment is 2024-02-01 08:00 UTC,
    // formatted here in local time like the table's, so the expected text holds in whatever time
    // zone the test runs.
    const QStringList first{
        "2",
        "192.168.10.22",
        "KMV-2301-0002",
        "Bakery corner",
        QDateTime::fromMSecsSinceEpoch(1706774400000).toString("yyyy-MM-dd HH:mm"),
        "Hamburg Centre"};
    for (int column = 0; column < first.size(); ++column)
        QCOMPARE(model->index(0, column).data().toString(), first.at(column));
    // simplified() turns line breaks and runs of spaces into single spaces, so a title broken over
    // several lines still compares equal.
    QCOMPARE(model->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString().simplified(),
             QString("Installation Date and Time"));
    // At this width there is no View button; the narrow window test below covers the layout that
    // has one.
    QVERIFY(page->viewButton()->isHidden());

    // Choosing a row while the page is locked enables nothing yet, but the choice is kept: after
    // the unlock Edit and Delete are on without another tap.
    driver().tapRow(page, 0);
    QVERIFY(!page->editButton()->isEnabled());
    QVERIFY(!page->deleteButton()->isEnabled());
    QVERIFY(!page->addButton()->isEnabled());
    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    QTRY_VERIFY(driver().scope().systemSettingsCubit()->state().isEditingEnabled);
    QVERIFY(page->editButton()->isEnabled());
    QVERIFY(page->deleteButton()->isEnabled());
    QVERIFY(page->addButton()->isEnabled());
    QVERIFY(driver().picture("admin_ovens"));
    // A second tap on the chosen row clears the choice, so Edit and Delete go off again while Add,
    // which needs no row, stays on.
    driver().tapRow(page, 0);
    QVERIFY(!page->editButton()->isEnabled());
    QVERIFY(!page->deleteButton()->isEnabled());
    QVERIFY(page->addButton()->isEnabled());

    // An empty store: the hint, and only Add once unlocked.
    backend().script("GET", "/Ovens", FakeResponse::json(200, QJsonArray{}));
    // The lock is not clicked again: the editing flag is held by the cubit, not by the page, so
    // Add is enabled on the reopened page as well.
    page = driver().openLoaded("system_settings");
    QVERIFY(page);
    QCOMPARE(page->table()->model()->rowCount(), 0);
    QVERIFY(page->addButton()->isEnabled());
    QVERIFY(!page->editButton()->isEnabled());
    QVERIFY(driver().picture("admin_ovens_empty"));
}

// Takes one form through two saves stopped by its own checks, one refused by the backend and one
// accepted. Only the last two send a request, which is why two POSTs are expected at the end.
void TestAdminOvens::ovenAddSendsANewOvenInstalledNow() {
    QVERIFY(driver().logIn("store"));
    // The store user gets no store list with the login. Without this call the Store field would
    // have no store 2 to choose further down.
    QCoro::waitFor(driver().scope().storeCubit()->getStores());
    AdminPage* page = driver().openLoaded("system_settings");
    QVERIFY(page);
    driver().scope().systemSettingsCubit()->toggleEditing();
    QWidget* dialog = driver().pressAdd(page);
    QVERIFY(dialog);
    // The refused save closes this dialog and may delete it, so it is watched through a QPointer;
    // a raw pointer could be left dangling.
    const QPointer<QWidget> closing(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Add Oven"));
    AddOvenForm* form = ovenForm(dialog);
    driver().type(form->nameInput(), "Pastry");
    // The trailing space alone makes the address fail: the same text without it passes below,
    // leading zero included. The missing store is not reported yet, as the address error comes
    // first.
    driver().type(form->ipInput(), "192.168.010.30 ");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("IPv4 needs to match xxx.xxx.xxx.xxx pattern"));
    driver().type(form->ipInput(), "192.168.010.30");
    driver().type(form->serialInput(), "KMV-9");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("Oven should be assigned to a store"));
    // The moment shown is not what a new oven gets.
    QTest::mouseClick(form->dateBox(), Qt::LeftButton);
    QWidget* picker = driver().awaitDialog("MomentPickerDialog");
    QVERIFY(picker);
    auto* calendar = picker->findChild<QCalendarWidget*>();
    // The range starts 1825 days before the day shown, while four years are at most 1461 days. The
    // earliest date is therefore well before the four-year mark and cannot be mistaken for the
    // current time.
    calendar->setSelectedDate(calendar->minimumDate());
    QTest::mouseClick(qobject_cast<MomentPickerDialog*>(picker)->okButton(), Qt::LeftButton);
    QTRY_VERIFY(form->chosenMoment().date() < QDate::currentDate().addYears(-4));
    QVERIFY(driver().choose(form->storeChoice(), 2));
    QVERIFY(driver().picture("admin_ovens_add", dialog->window()));

    // Refused: back with what was typed and the holder's error.
    backend().script("POST", "/Ovens/settings",
                     FakeResponse::json(400, QJsonObject{{"message", "Serial taken"}}));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QWidget* reopened = nullptr;
    // The old dialog must be gone first, or the search for a RecordFormDialog could find it again
    // instead of the reopened one.
    QTRY_VERIFY(!closing || !closing->isVisible());
    QVERIFY((reopened = driver().awaitDialog("RecordFormDialog")));
    // The reopened dialog has a form of its own, so the old pointer must not be used from here on.
    form = ovenForm(reopened);
    QCOMPARE(form->nameInput()->text(), QString("Pastry"));
    QCOMPARE(form->serialInput()->text(), QString("KMV-9"));
    // Makes sure there is an error at all; otherwise two empty values would compare equal in the
    // next check.
    QVERIFY(driver().scope().ovenCubit()->state().errorMessage);
    QCOMPARE(form->errorText(), driver().scope().ovenCubit()->state().errorMessage);
    QCOMPARE(reopened->windowTitle(), QString("Add Oven"));
    QVERIFY(driver().picture("admin_ovens_add_refused", reopened->window()));
    // With the scripted 400 removed, the same entries can be saved from the reopened form.
    backend().clearScripts();

    // Lower bound for the date sent. The date picked above lies years back, so a value from this
    // second onwards shows that the time of saving was sent in its place.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // The first of the two is the refused attempt, so lastBody() below reads the accepted one.
    QTRY_COMPARE(backend().requestsTo("POST", "/Ovens/settings").size(), 2);
    const QJsonObject sent = lastBody(backend(), "POST", "/Ovens/settings");
    // An id of 0 goes with a POST for a new oven; the edit test below expects the real id in a
    // PUT.
    QCOMPARE(sent.value("id").toInteger(), 0);
    QCOMPARE(sent.value("ip").toString(), QString("192.168.010.30"));
    QCOMPARE(sent.value("storeId").toInteger(), 2);
    QVERIFY(sent.value("installationDate").toInteger() >= before.toMSecsSinceEpoch());
    // Saved for another store: neither this store's table nor a target of its transfers.
    QTRY_VERIFY(!driver().scope().ovenCubit()->state().isLoading);
    QCOMPARE(driver().scope().ovenCubit()->state().ovens.size(), 2);
    QCOMPARE(page->table()->model()->rowCount(), 2);
}

// Changes date and time in two separate rounds of the picker and expects a single moment in the
// request. Each round must keep the part it does not change.
void TestAdminOvens::ovenEditSendsTheChosenMomentAndItsId() {
    QVERIFY(driver().logIn("store"));
    AdminPage* page = driver().openLoaded("system_settings");
    QVERIFY(page);
    driver().scope().systemSettingsCubit()->toggleEditing();
    // Row and id differ here: the table lists oven 2 first, so row 1 is the oven with id 1, as the
    // request confirms at the end.
    driver().tapRow(page, 1);
    QWidget* dialog = driver().pressEdit(page);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Edit Oven"));
    AddOvenForm* form = ovenForm(dialog);
    QCOMPARE(form->nameInput()->text(), QString("Front counter"));
    // This is 2024-01-01 08:00 UTC, taken in local time just as the two boxes show it.
    const QDateTime installed = QDateTime::fromMSecsSinceEpoch(1704096000000);
    QCOMPARE(form->dateBox()->text(), installed.toString("yyyy-MM-dd"));
    QCOMPARE(form->timeBox()->text(), installed.toString("HH:mm"));
    QVERIFY(driver().picture("admin_ovens_edit", dialog->window()));

    // The date picker offers five years back and one ahead of the shown day.
    QTest::mouseClick(form->dateBox(), Qt::LeftButton);
    QWidget* picker = driver().awaitDialog("MomentPickerDialog");
    QVERIFY(picker);
    auto* calendar = picker->findChild<QCalendarWidget*>();
    // The range hangs on the oven's own date, not on today. For an installation day of 2024-01-01
    // it runs from 2019-01-02 to 2024-12-31, since both 2020 and 2024 are leap years.
    QCOMPARE(calendar->selectedDate(), installed.date());
    QCOMPARE(calendar->minimumDate(), installed.date().addDays(-1825));
    QCOMPARE(calendar->maximumDate(), installed.date().addDays(365));
    QVERIFY(driver().picture("admin_ovens_date_picker", picker->window()));
    // Has to lie inside the range checked above, or the calendar could not take it as its selected
    // date.
    calendar->setSelectedDate(QDate(2024, 3, 5));
    QTest::mouseClick(qobject_cast<MomentPickerDialog*>(picker)->okButton(), Qt::LeftButton);
    QTRY_COMPARE(form->dateBox()->text(), QString("2024-03-05"));
    // A cancelled time keeps the moment.
    QTest::mouseClick(form->timeBox(), Qt::LeftButton);
    QVERIFY((picker = driver().awaitDialog("MomentPickerDialog")));
    QTest::mouseClick(qobject_cast<MomentPickerDialog*>(picker)->cancelButton(), Qt::LeftButton);
    // Wait until the cancelled picker has gone, so that the next awaitDialog() finds the new one
    // and not the one being closed.
    QVERIFY(driver().awaitNoDialog("MomentPickerDialog"));
    QTest::mouseClick(form->timeBox(), Qt::LeftButton);
    QVERIFY((picker = driver().awaitDialog("MomentPickerDialog")));
    picker->findChild<QTimeEdit*>()->setTime(QTime(6, 45));
    QTest::mouseClick(qobject_cast<MomentPickerDialog*>(picker)->okButton(), Qt::LeftButton);
    QTRY_COMPARE(form->timeBox()->text(), QString("06:45"));

    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QTRY_COMPARE(backend().requestsTo("PUT", "/Ovens/settings").size(), 1);
    const QJsonObject sent = lastBody(backend(), "PUT", "/Ovens/settings");
    QCOMPARE(sent.value("id").toInteger(), 1);
    // The date from the first picker and the time from the last one, joined as local time and sent
    // as milliseconds since the epoch. The cancelled round in between leaves no trace.
    QCOMPARE(sent.value("installationDate").toInteger(),
             QDateTime(QDate(2024, 3, 5), QTime(6, 45)).toMSecsSinceEpoch());
    QVERIFY(driver().awaitNoDialog("RecordFormDialog"));
    // Once the list has reloaded, the edited oven is still the chosen one.
    QTRY_VERIFY(page->editButton()->isEnabled());
}

void TestAdminOvens::ovenFormShowsTheOvensStore_data() {
    QTest::addColumn<bool>("storesLoaded");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("shown");
    // The store user is given no store list; the oven carries its store's short name.
    QTest::newRow("edit, no store list") << false << true << "Hamburg Centre";
    QTest::newRow("view, no store list") << false << false << "Hamburg Centre";
    // With the list loaded, the field shows the listed store's longer name instead of the short
    // one the oven carries.
    QTest::newRow("edit, the stores listed") << true << true << "FreshMart Hamburg Centre";
    // Has the same values as the first row; the test recognises this case by its tag, so the text
    // must match the comparison there.
    QTest::newRow("edit refused, shown again") << false << true << "Hamburg Centre";
}

// The Store field shows the oven's store, and a save keeps it.
void TestAdminOvens::ovenFormShowsTheOvensStore() {
    QFETCH(bool, storesLoaded);
    QFETCH(bool, editable);
    QFETCH(QString, shown);
    QVERIFY(driver().logIn("store"));
    if (storesLoaded)
        QCoro::waitFor(driver().scope().storeCubit()->getStores());
    // The read-only form is reached through the View button, which the page offers in a narrow
    // window; editing uses the wide layout.
    const QSize window = editable ? QSize(1280, 800) : QSize(400, 800);
    AdminPage* page = driver().openLoaded("system_settings", window);
    QVERIFY(page);
    driver().tapRow(page, 1, editable ? 2 : 0);
    QWidget* dialog = nullptr;
    if (editable) {
        QVERIFY(driver().unlock(page));
        QVERIFY((dialog = driver().pressEdit(page)));
    } else {
        QTest::mouseClick(page->viewButton(), Qt::LeftButton);
        QVERIFY((dialog = driver().awaitDialog("RecordFormDialog")));
    }
    // A refused save replaces dialog and form, so the pointer is a guarded one and is assigned
    // again below.
    QPointer<AddOvenForm> form = ovenForm(dialog);
    QVERIFY(form);
    if (!editable) {
        // The read-only form shows the store as a plain line and has no store choice, so this case
        // ends here without a save.
        QCOMPARE(form->storeLine()->text(), shown);
        QVERIFY(driver().picture("admin_ovens_view_own_store", dialog->window()));
        qobject_cast<QDialog*>(dialog)->reject();
        return;
    }
    const bool refused = QTest::currentDataTag() == QByteArray("edit refused, shown again");
    if (refused) {
        backend().script("PUT", "/Ovens/settings",
                         FakeResponse::json(400, QJsonObject{{"message", "Serial taken"}}));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        const OvenCubitState& ovens = driver().scope().ovenCubit()->state();
        // The message alone is not enough: the cubit must also have finished loading before the
        // form is looked for again.
        QTRY_VERIFY(ovens.errorMessage && !ovens.isLoading);
        // Dialog and form are looked up anew on every try. The first form carries no error text,
        // so it is passed over while it closes, and the loop ends at the reopened one.
        QTRY_VERIFY((dialog = driver().shownDialog("RecordFormDialog")) &&
                    (form = ovenForm(dialog)) && form->errorText());
        QCOMPARE(form->errorText(), ovens.errorMessage);
        backend().clearScripts();
    }
    QCOMPARE(form->storeChoice()->currentText(), shown);
    // The text differs between the cases but the value does not: even without a store list the
    // field must hold store id 1, or the save below would lose the oven's store.
    QCOMPARE(form->storeChoice()->selectedValue(), std::optional<qint64>(1));
    QVERIFY(driver().picture(storesLoaded ? "admin_ovens_edit_listed_store"
                                          : "admin_ovens_edit_own_store",
                             dialog->window()));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // A refused run has sent one PUT before this one, hence two.
    QTRY_COMPARE(backend().requestsTo("PUT", "/Ovens/settings").size(), refused ? 2 : 1);
    QCOMPARE(lastBody(backend(), "PUT", "/Ovens/settings").value("storeId").toInteger(), 1);
    QVERIFY(driver().awaitNoDialog("RecordFormDialog"));
}

// The question comes up only when both things are true: the settings were edited and the saved
// oven is not the current one. In the rows that do not ask, the discard value has no effect.
void TestAdminOvens::savingAnotherOvenAsksAboutSettingsNotUploaded_data() {
    QTest::addColumn<int>("row"); // 0: Bakery corner, the current oven; 1: Front counter
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("discard");
    QTest::addColumn<bool>("asks");
    QTest::newRow("another oven, the edits kept") << 1 << true << false << true;
    QTest::newRow("another oven, the edits discarded") << 1 << true << true << true;
    QTest::newRow("another oven, no edits") << 1 << false << true << false;
    QTest::newRow("the current oven, the edits stay") << 0 << true << true << false;
}

// A saved edit makes the oven current and its settings replace those loaded: edits of them
// not uploaded are asked about first; keeping them keeps the current oven and brings the form
// back as entered, with nothing saved.
void TestAdminOvens::savingAnotherOvenAsksAboutSettingsNotUploaded() {
    QFETCH(int, row);
    QFETCH(bool, edited);
    QFETCH(bool, discard);
    QFETCH(bool, asks);
    // Ids, not rows: row 0 is oven 2 and row 1 is oven 1.
    constexpr qint64 bakeryCorner = 2;
    constexpr qint64 frontCounter = 1;
    QVERIFY(driver().logIn("store"));
    OvenPage* frame = driver().openFrame("oven_settings");
    QVERIFY(frame);
    QCoro::waitFor(driver().scope().ovenCubit()->getOvens(1));
    const OvenSettingsCubit& settings = *driver().scope().ovenSettingsCubit();
    // The settings must have arrived before they are edited, since there is nothing to change
    // until then and a load still running could replace the edit.
    QTRY_VERIFY(settings.state().ovenSettings && !settings.state().isLoading);
    QCOMPARE(settings.state().oven->id, std::optional(bakeryCorner));
    // Brightness 2 differs from the 1 expected of Front counter's settings, so the value at the
    // end tells whether the edit was kept or replaced.
    if (edited)
        driver().scope().ovenSettingsCubit()->updateLcdBrightness(2);
    // Moves on from the settings page that is already open, so the edit is still pending when the
    // oven is saved.
    frame->goToChild("system_settings");
    AdminPage* page = nullptr;
    QTRY_VERIFY((page = driver().page()));
    QVERIFY(driver().waitForContent(page));
    QVERIFY(driver().unlock(page));
    driver().tapRow(page, row);
    QWidget* dialog = driver().pressEdit(page);
    QVERIFY(dialog);
    QPointer<AddOvenForm> form = ovenForm(dialog);
    driver().type(form->nameInput(), "Counter two");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);

    if (asks) {
        auto* question = driver().awaitChild<GenericDialog>();
        QVERIFY(question && QTest::qWaitForWindowExposed(question));
        QCOMPARE(question->titleLabel()->text(), QString("Discard changes?"));
        QCOMPARE(question->messageLabel()->text(),
                 QString("Your changes to the oven settings are not uploaded yet. Choosing "
                         "another oven discards them."));
        // The question has to come before the request: once the PUT was out, keeping the edits
        // could no longer stop the save.
        QVERIFY(backend().requestsTo("PUT", "/Ovens/settings").isEmpty());
        if (!discard)
            QVERIFY(driver().picture("admin_ovens_save_settings_question", question));
        QTest::mouseClick(discard ? question->confirmButton() : question->dismissButton(),
                          Qt::LeftButton);
    }
    // The form returns with the typed name but, unlike after a refused save, without an error.
    // Closing it must then leave no request sent, Bakery corner still current and the edited
    // brightness still 2.
    if (asks && !discard) {
        QVERIFY((dialog = driver().awaitDialog("RecordFormDialog")));
        QVERIFY((form = ovenForm(dialog)));
        QCOMPARE(form->nameInput()->text(), QString("Counter two"));
        QVERIFY(!form->errorText());
        QCOMPARE(form->storeChoice()->currentText(), QString("Hamburg Centre"));
        qobject_cast<QDialog*>(dialog)->reject();
        QVERIFY(driver().awaitNoDialog("RecordFormDialog"));
        QVERIFY(backend().requestsTo("PUT", "/Ovens/settings").isEmpty());
        QCOMPARE(driver().scope().ovenCubit()->state().selectedOven->id,
                 std::optional(bakeryCorner));
        QCOMPARE(settings.state().ovenSettings->lcdBrightness, 2);
        return;
    }
    QTRY_COMPARE(backend().requestsTo("PUT", "/Ovens/settings").size(), 1);
    QVERIFY(driver().awaitNoDialog("RecordFormDialog"));
    // Reached by the three cases that save. Row 0 keeps oven 2 current and its brightness at 2;
    // row 1 makes oven 1 current, with brightness 1 whether or not there were edits to discard.
    const qint64 saved = row == 0 ? bakeryCorner : frontCounter;
    QTRY_COMPARE(driver().scope().ovenCubit()->state().selectedOven->id, std::optional(saved));
    // Choosing another oven loads its settings, so they are compared only after that load has
    // ended.
    QTRY_VERIFY(!settings.state().isLoading && settings.state().oven);
    QCOMPARE(settings.state().oven->id, std::optional(saved));
    // The edits stay only with the oven they belong to.
    QCOMPARE(settings.state().ovenSettings->lcdBrightness, edited && row == 0 ? 2 : 1);
}

// Lets the deletion of oven 2 fail, then deletes oven 1. The failure must leave both rows and show
// its message on the page; the later success must take the message away.
void TestAdminOvens::ovenDeleteAndItsFailureShown() {
    QVERIFY(driver().logIn("store"));
    AdminPage* page = driver().openLoaded("system_settings");
    QVERIFY(page);
    driver().scope().systemSettingsCubit()->toggleEditing();
    // Row 0 is oven 2, so only its path is scripted to fail.
    backend().script("DELETE", "/Ovens/2",
                     FakeResponse::json(500, QJsonObject{{"message", "Oven is busy"}}));
    driver().tapRow(page, 0);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    auto* confirm = driver().awaitChild<ConfirmDeleteDialog>();
    QVERIFY(confirm);
    QTest::mouseClick(confirm->deleteButton(), Qt::LeftButton);
    // The message is dereferenced in the next line, so it has to be set by then.
    QTRY_VERIFY(driver().scope().ovenCubit()->state().errorMessage);
    QTRY_COMPARE(page->failureLabel()->text(), *driver().scope().ovenCubit()->state().errorMessage);
    QVERIFY(page->failureLabel()->isVisible());
    QCOMPARE(page->table()->model()->rowCount(), 2);
    QVERIFY(driver().picture("admin_ovens_delete_failed"));

    // Back to the backend's normal answers; row 1 below is oven 1, which the path of the counted
    // request confirms.
    backend().clearScripts();
    driver().tapRow(page, 1);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    QVERIFY((confirm = driver().awaitChild<ConfirmDeleteDialog>()));
    QTest::mouseClick(confirm->deleteButton(), Qt::LeftButton);
    QTRY_COMPARE(page->table()->model()->rowCount(), 1);
    QCOMPARE(backend().requestsTo("DELETE", "/Ovens/1").size(), 1);
    QVERIFY(page->failureLabel()->isHidden());
    // The last oven can go too.
    driver().tapRow(page, 0);
    QVERIFY(page->deleteButton()->isEnabled());
}

// Shows that viewing needs neither the permission nor the unlock, only a chosen row, and then
// checks how the read-only form fits a small window.
void TestAdminOvens::ovensOnANarrowWindowWithoutThePermission() {
    QVERIFY(QCoro::waitFor(driver().scope().authCubit()->login("jonas.tech", "jonas123")));
    // Loaded so that the read-only form can show the store's full listed name further down.
    QCoro::waitFor(driver().scope().storeCubit()->getStores());
    // A store member without the lock permission.
    AuthenticatedUser user = *driver().scope().authCubit()->state().user;
    // Changes a copy of the signed-in user, which has no effect until updateUser() hands it back.
    // That happens before the page opens, so the page starts without the permission.
    user.permissions = {};
    QVERIFY(QCoro::waitFor(driver().scope().authCubit()->updateUser(user)).ok());
    AdminPage* page = driver().openLoaded("system_settings", QSize(400, 800));
    QVERIFY(page);
    QVERIFY(page->header()->subtitleLabel()->isHidden());
    QCOMPARE(page->table()->model()->rowCount(), 1);
    QTest::mouseClick(page->header()->lock(), Qt::LeftButton);
    // Nothing is expected to change, so there is no state to wait for; pending events are run once
    // so that an unwanted unlock would show.
    QCoreApplication::processEvents();
    QVERIFY(!driver().scope().systemSettingsCubit()->state().isEditingEnabled);
    QVERIFY(page->viewButton()->isVisible());
    QVERIFY(!page->viewButton()->isEnabled());
    driver().tapRow(page, 0, 0);
    QVERIFY(page->viewButton()->isEnabled());
    QVERIFY(!page->editButton()->isEnabled());
    QVERIFY(driver().picture("admin_ovens_mobile"));

    QTest::mouseClick(page->viewButton(), Qt::LeftButton);
    QWidget* dialog = driver().awaitDialog("RecordFormDialog");
    QVERIFY(dialog);
    AddOvenForm* form = ovenForm(dialog);
    // In a read-only form the save button and the store choice are null, not merely disabled, so
    // code using them has to check first.
    QVERIFY(!form->saveButton());
    QVERIFY(!form->storeChoice());
    QVERIFY(!form->nameInput()->isEnabled());
    QVERIFY(!form->dateBox()->isEnabled());
    QCOMPARE(form->nameInput()->text(), QString("Snack bar"));
    QCOMPARE(form->storeLine()->text(), QString("FreshMart Munich Station"));
    QVERIFY(driver().picture("admin_ovens_view", dialog->window()));
    // Edge to edge on a phone, and the form scrolls once the window is too low for it.
    QCOMPARE(dialog->width(), driver().frame()->width());
    QCOMPARE(dialog->geometry().x(), driver().frame()->geometry().x());
    auto* titled = qobject_cast<TitledDialog*>(dialog);
    QVERIFY(titled && titled->bodyScroll());
    // The starting point for the resize: at full height the whole form fits and there is nothing
    // to scroll, so a range above 0 afterwards comes from the lower window.
    QCOMPARE(titled->bodyScroll()->verticalScrollBar()->maximum(), 0);
    driver().frame()->resize(400, 360);
    // The dialog must first shrink to the window's 360 pixels; only then does its content overflow
    // and the scroll bar get a range.
    QTRY_VERIFY(dialog->height() <= 360);
    QTRY_VERIFY(titled->bodyScroll()->verticalScrollBar()->maximum() > 0);
    QVERIFY(driver().picture("admin_ovens_view_low_window", dialog->window()));
    // Tells a deleted dialog from one that is only hidden: the guarded pointer turns null once the
    // object is destroyed, which closing has to bring about.
    const QPointer<QWidget> closing(dialog);
    qobject_cast<QDialog*>(dialog)->reject();
    QTRY_VERIFY(closing.isNull());
}
