/*
 * Drives the admin stores page through a UI driver against a fake backend and checks its
 * statistics table, its CSV export, and how it handles a refused delete and a failed statistics
 * load. A test first shapes the backend's data or scripts a failing response, then logs in and
 * opens the page, and compares the widgets with the store cubit's state, the written file or the
 * recorded requests. The export tests also replace the file dialog with a scripted one, whose
 * answer has to be queued before the export button is pressed. They need the page in editing mode,
 * because the button is disabled until then, and they clear the service registry as their last
 * step.
 */
#include "tst_admin_stores.h"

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

void TestAdminStores::storesTableShowsTheStatistics() {
    // Schwabing without a statistics row.
    QJsonArray rows = backend().collection("EventsExport");
    // The row has to go before the page is opened, because the statistics are read while it loads.
    // The store itself stays in the backend, so the table still has three rows.
    rows.removeLast();
    backend().setCollection("EventsExport", rows);
    QVERIFY(driver().logIn("admin"));
    AdminPage* page = driver().openLoaded("stores");
    QVERIFY(page);
    QCOMPARE(page->header()->titleLabel()->text(), QString("Stores"));
    QAbstractItemModel* model = page->table()->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 9);
    const auto row = [model](int index) {
        QStringList cells;
        // The first three columns are left out. With nine columns the loop yields six cells,
        // columns 3 to 8, so the second entry of an expected list is column 4, whose colour is
        // checked further down.
        for (int column = 3; column < model->columnCount(); ++column)
            cells << model->index(index, column).data().toString();
        return cells;
    };
    // Hamburg: two ovens' rows summed, the later success after the error.
    QCOMPARE(row(0), (QStringList{"2", "OK", "1", "9", "2024/03/15\n08:05", "2024/03/10\n16:20"}));
    // This store has an error but no success, so the status is Error and the missing success time
    // reads N/A while the error time is still shown.
    QCOMPARE(row(1), (QStringList{"1", "Error", "0", "1", "N/A", "2024/03/12\n11:00"}));
    // Without a statistics row the counts fall back to 0 and the status and both times to N/A; the
    // store is not dropped from the table.
    QCOMPARE(row(2), (QStringList{"0", "N/A", "0", "0", "N/A", "N/A"}));
    QCOMPARE(model->index(0, 4).data(Qt::ForegroundRole).value<QColor>(),
             ThemeGetter::appColors(page).successColor);
    QCOMPARE(model->index(1, 4).data(Qt::ForegroundRole).value<QColor>(),
             ThemeGetter::colorScheme(page).error);
    // Editing has not been toggled in this test, so export is still locked.
    QVERIFY(!page->exportButton()->isEnabled());
    QVERIFY(driver().picture("admin_stores_locked"));

    // The address can be viewed while the page is still locked.
    driver().tapRow(page, 2, 1);
    QWidget* address = driver().awaitDialog("ViewAddressDialog");
    QVERIFY(address);
    QCOMPARE(qobject_cast<TitledDialog*>(address)->windowTitle(), QString("Address"));
    qobject_cast<QDialog*>(address)->reject();
}

// Logs in, opens the stores page and toggles editing, which enables the export button. QVERIFY
// returns without a value and so does not fit a function returning a pointer; a failed step gives
// null instead, and callers must check it before using the page.
AdminPage* TestAdminStores::openStoresToExport() {
    if (!driver().logIn("admin"))
        return nullptr;
    AdminPage* page = driver().openLoaded("stores");
    if (page)
        driver().scope().dashboardCubit()->toggleEditing();
    return page;
}

// Runs three exports on one page: a cancelled dialog, a path that can be written and a path whose
// folder does not exist.
void TestAdminStores::storesExportWritesTheRowsWhereTheUserChose() {
    const std::shared_ptr<ScriptedFileDialogService> dialogs = ScriptedFileDialogService::install();
    QTemporaryDir folder;
    AdminPage* page = openStoresToExport();
    QVERIFY(page);
    QVERIFY(page->exportButton()->isEnabled());

    // An empty answer plays the user cancelling the file dialog. The dialog is still asked once,
    // but no result may be reported.
    dialogs->answerNext(std::nullopt);
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QTRY_COMPARE(dialogs->asked().size(), 1);
    const FileDialogService::Request& asked = dialogs->asked().first().request;
    QCOMPARE(dialogs->asked().first().kind, ScriptedFileDialogService::Kind::Save);
    QCOMPARE(asked.title, QString("Save file"));
    QCOMPARE(asked.extensions, QStringList{"csv"});
    QCOMPARE(asked.proposedName, QString("zelmora-stores-export.csv"));
    // Pending events are handled first, so that a result dialog already on its way would be
    // visible to the check below.
    QCoreApplication::processEvents();
    QVERIFY(!driver().shownDialog("DownloadCheckDialog"));

    // The chosen name has no extension. The export adds it, which is why the file is looked for as
    // report.csv and the message names that path too.
    dialogs->answerNext(folder.filePath("report"));
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QWidget* result = driver().awaitDialog("DownloadCheckDialog");
    QVERIFY(result);
    QFile written(folder.filePath("report.csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    const StoreCubitState& stores = driver().scope().storeCubit()->state();
    // The expected bytes are built from the cubit's current state, so this proves that the rows
    // reach the disk unchanged; it does not pin down the CSV layout itself.
    QCOMPARE(bytes, DashboardCsv::build(stores.dashboardExports, stores.stores));
    // The line breaks stand between lines, with none after the last. The header, two rows for
    // Hamburg's two ovens and one row for each of the other two stores make five lines, hence four
    // breaks.
    QCOMPARE(bytes.count("\r\n"), 4);
    QCOMPARE(result->findChild<DialogContent*>()->variant(), DialogContent::Variant::success);
    QCOMPARE(qobject_cast<ContentDialog*>(result)->titleLabel()->text(), QString("Save File"));
    QCOMPARE(result->findChild<DialogContent*>()->textLabel()->text(),
             "File saved successfully  " + folder.filePath("report.csv"));
    QVERIFY(driver().picture("admin_stores_export_saved", result->window()));
    // Closed before the next export, because that one reports through a dialog of the same name.
    qobject_cast<QDialog*>(result)->reject();

    // The folder "missing" is never created, so the file cannot be opened for writing and the
    // error variant has to appear.
    dialogs->answerNext(folder.filePath("missing/report.csv"));
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QVERIFY((result = driver().awaitDialog("DownloadCheckDialog")));
    QCOMPARE(result->findChild<DialogContent*>()->variant(), DialogContent::Variant::error);
    QVERIFY(driver().picture("admin_stores_export_failed", result->window()));
    qobject_cast<QDialog*>(result)->reject();
    ServiceRegistry::instance().clear();
}

// The chosen path is the user's file system's: its controls and direction overrides are not
// shown in the save messages.
void TestAdminStores::storesExportShowsThePathWithoutItsControls_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown"); // how the message starts, after the folder
    // The escape and bell characters each become one U+FFFD, while the printable "[2J" after the
    // escape stays. The hex escapes in the literal end where they should because "[" and "." are
    // not hex digits.
    QTest::newRow("saved, an escape code and a bell in the name")
        << "report\x1b[2J\x07.csv"
        << QString::fromUtf8("File saved successfully  %1/report\uFFFD[2J\uFFFD.csv");
    // The folder does not exist, so this row takes the failure path and shows that the error
    // message replaces the override character as well.
    QTest::newRow("not saved, a direction override in the folder")
        << QString::fromUtf8("missing\u202Evsc/report.csv")
        << QString::fromUtf8("Error: Failed to save file %1/missing\uFFFDvsc/report.csv\n");
}

void TestAdminStores::storesExportShowsThePathWithoutItsControls() {
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    const std::shared_ptr<ScriptedFileDialogService> dialogs = ScriptedFileDialogService::install();
    QTemporaryDir folder;
    AdminPage* page = openStoresToExport();
    QVERIFY(page);

    dialogs->answerNext(folder.filePath(chosen));
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QWidget* result = driver().awaitDialog("DownloadCheckDialog");
    QVERIFY(result);
    const QString text = result->findChild<DialogContent*>()->textLabel()->text();
    // Only the start is compared, with %1 filled by the temporary folder. The failure message goes
    // on after its line break with a reason that the data row does not fix.
    QVERIFY2(text.startsWith(shown.arg(folder.path())), qPrintable(text));
    // The picture is named after the part of the row's tag before the comma, with spaces turned
    // into underscores: "not saved, a direction override in the folder" gives
    // admin_stores_export_path_not_saved.
    QVERIFY(screenshot::save(
        result, "admin_stores_export_path_" +
                    QString(QTest::currentDataTag()).section(',', 0, 0).replace(' ', '_')));
    qobject_cast<QDialog*>(result)->reject();
    ServiceRegistry::instance().clear();
}

void TestAdminStores::storesExportWritesTheRowsOfTheListedStores_data() {
    QTest::addColumn<int>("regionId");
    QTest::addColumn<int>("retailChainId");
    QTest::addColumn<QString>("store");
    // One id per exported row, not per store: a store with two ovens appears twice, and a store
    // without ovens still gets one row.
    QTest::addColumn<QStringList>("storeIds");
    QTest::newRow("North, FreshMart: two ovens")
        << 1 << 1 << "FreshMart Hamburg Centre" << QStringList{"1", "1"};
    QTest::newRow("South, FreshMart") << 2 << 1 << "FreshMart Munich Station" << QStringList{"2"};
    QTest::newRow("South, BakeHouse: a store without ovens")
        << 2 << 2 << "BakeHouse Schwabing" << QStringList{"3"};
}

void TestAdminStores::storesExportWritesTheRowsOfTheListedStores() {
    QFETCH(int, regionId);
    QFETCH(int, retailChainId);
    QFETCH(QString, store);
    QFETCH(QStringList, storeIds);
    const std::shared_ptr<ScriptedFileDialogService> dialogs = ScriptedFileDialogService::install();
    QTemporaryDir folder;
    // The region and chain picked during log-in narrow the page to a single store, and the export
    // must follow the same selection.
    QVERIFY(driver().logInThroughTheSteps(regionId, retailChainId));
    AdminPage* page = driver().openLoaded("stores");
    QVERIFY(page);
    QCOMPARE(page->table()->model()->rowCount(), 1);
    QCOMPARE(page->table()->model()->index(0, 2).data().toString(), store);
    driver().scope().dashboardCubit()->toggleEditing();
    if (retailChainId == 2)
        QVERIFY(driver().picture("admin_stores_scoped_without_ovens"));

    dialogs->answerNext(folder.filePath("report.csv"));
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QWidget* result = driver().awaitDialog("DownloadCheckDialog");
    QVERIFY(result);
    qobject_cast<QDialog*>(result)->reject();
    QFile written(folder.filePath("report.csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    QStringList exported;
    // Skips the header and takes the fifth field, the store id. For the Hamburg store this
    // collects "1" and "1". A line with too few fields would add an empty string, so a blank line
    // at the end would also fail the comparison.
    for (const QByteArray& line : lines.mid(1))
        exported << QString::fromUtf8(line.split(';').value(4));
    QCOMPARE(exported, storeIds);
    ServiceRegistry::instance().clear();
}

// The two rows differ in when the statistics request fails: on the first load, with nothing to
// export, or on the reload after a change, when older rows are still held and must not be exported
// as if they were current.
void TestAdminStores::storesExportRefusedAfterAFailedStatisticsReload_data() {
    QTest::addColumn<bool>("afterAChange");
    QTest::newRow("the page's load: no rows yet") << false;
    QTest::newRow("a store added: the earlier rows") << true;
}

// The page shows the failure; the export says it too and writes nothing, until a reload has
// brought the statistics again.
void TestAdminStores::storesExportRefusedAfterAFailedStatisticsReload() {
    QFETCH(bool, afterAChange);
    const std::shared_ptr<ScriptedFileDialogService> dialogs = ScriptedFileDialogService::install();
    QTemporaryDir folder;
    QVERIFY(driver().logIn("admin"));
    const FakeResponse unavailable = FakeResponse::json(503, QJsonObject{});
    // Scripted before the page opens, so that its very first statistics load fails.
    if (!afterAChange)
        backend().script("GET", "/Events/export", unavailable);
    AdminPage* page = driver().openLoaded("stores");
    QVERIFY(page);
    QVERIFY(driver().unlock(page));
    if (afterAChange) {
        // Scripted only after the page has loaded, so the first statistics arrive and the reload
        // caused by adding the store is the one that fails.
        backend().script("GET", "/Events/export", unavailable);
        QVERIFY(driver().addNamed(page, "Kiel Harbour"));
    }
    QTRY_VERIFY(page->failureLabel()->isVisible());
    // Taken as a copy, so the text shown on the page can be compared with the one in the export
    // dialog.
    const std::optional<QString> failure =
        driver().scope().storeCubit()->state().statisticsErrorMessage;
    QVERIFY(failure);

    // An answer is queued although no question is expected. If the export did ask, a file would
    // appear at this path and the checks below would catch it.
    dialogs->answerNext(folder.filePath("report.csv"));
    QTRY_VERIFY(page->exportButton()->isEnabled());
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QWidget* result = driver().awaitDialog("DownloadCheckDialog");
    QVERIFY(result);
    QCOMPARE(result->findChild<DialogContent*>()->variant(), DialogContent::Variant::error);
    QCOMPARE(result->findChild<DialogContent*>()->textLabel()->text(),
             "Error: Failed to save file\n" + *failure);
    // The refusal comes before the file dialog, so the queued answer is still unused at this
    // point.
    QVERIFY(dialogs->asked().isEmpty());
    QVERIFY(!QFile::exists(folder.filePath("report.csv")));
    QVERIFY(driver().picture("admin_stores_export_refused", result->window()));
    qobject_cast<QDialog*>(result)->reject();

    // With the scripted failure gone, opening the page again loads the statistics successfully and
    // lifts the refusal.
    backend().clearScripts();
    page = driver().openLoaded("stores");
    QVERIFY(page);
    // No new answer is queued here: this export uses the one left over from the refused attempt,
    // which is why report.csv is the file expected below.
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QVERIFY((result = driver().awaitDialog("DownloadCheckDialog")));
    QCOMPARE(result->findChild<DialogContent*>()->variant(), DialogContent::Variant::success);
    QVERIFY(QFile::exists(folder.filePath("report.csv")));
    qobject_cast<QDialog*>(result)->reject();
    ServiceRegistry::instance().clear();
}

// Checks two separate things on one page: the store the user is logged on to cannot be deleted,
// and a failed statistics reload does not make adding a store look failed.
void TestAdminStores::storesDeleteGuardAndStatisticsFailureApart() {
    QVERIFY(driver().logIn("store"));
    // A store manager with the stores page unlocked by hand: the guard is the page's.
    AdminPage* page = driver().openLoaded("stores");
    QVERIFY(page);
    driver().scope().dashboardCubit()->toggleEditing();
    QCOMPARE(page->table()->model()->rowCount(), 3);
    driver().tapRow(page, 0);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    QWidget* refusal = driver().awaitDialog("MessageContentDialog");
    QVERIFY(refusal);
    QVERIFY(refusal->findChild<DialogContent*>()->textLabel()->text().contains(
        "You cannot delete the store that you are logged on."));
    qobject_cast<QDialog*>(refusal)->reject();
    // The refusal happens in the client, before a delete request is sent.
    QVERIFY(backend().requestsTo("DELETE", "/Stores/1").isEmpty());

    // Only the statistics request is made to fail; the request that creates the store still
    // succeeds, so the list grows from three to four.
    backend().script("GET", "/Events/export", FakeResponse::json(503, QJsonObject{}));
    QWidget* dialog = driver().pressAdd(page);
    QVERIFY(dialog);
    auto* form = dialog->findChild<AddressForm*>();
    driver().type(form->input(0), "Kiel Harbour");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QTRY_COMPARE(driver().scope().storeCubit()->state().stores.size(), 4);
    // The store stands; the dialog does not come back; the reload's failure shows apart.
    QTRY_VERIFY(page->failureLabel()->isVisible());
    QVERIFY(page->failureLabel()->text().contains("503"));
    // Gives a form dialog that was about to reopen the chance to show before its absence is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(!driver().shownDialog("RecordFormDialog"));
    const QJsonObject sent =
        QJsonDocument::fromJson(backend().requestsTo("POST", "/Stores").first().body).object();
    // A new store is sent with id 0. The typed name went into the address form's first input, and
    // storeName carries "-" rather than that name.
    QCOMPARE(sent.value("id").toInteger(), 0);
    QCOMPARE(sent.value("storeName").toString(), QString("-"));
    QVERIFY(driver().picture("admin_stores_statistics_failed"));
}
