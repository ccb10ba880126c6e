/*
 * Drives the admin's users page with simulated clicks and typing against a fake back-end, and
 * checks what the widgets show, what the cubit's state holds and which requests were sent. A test
 * logs in, opens the loaded page through the shared driver and switches the user cubit to editing
 * before it presses Add, Edit or Delete. The account form is looked up inside the dialog that the
 * driver returns, so it has to be looked up again once that dialog is replaced. Waiting assertions
 * stand where an answer of the back-end must arrive first, plain ones where the form decides by
 * itself.
 */
#include "tst_admin_users.h"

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

// The steps build on each other: four accounts, three after the deletion, then a scripted list
// with one.
void TestAdminUsers::usersOwnRowAndLastRowProtections() {
    QVERIFY(driver().logIn("admin"));
    AdminPage* page = driver().openLoaded("users");
    QVERIFY(page);
    QCOMPARE(page->header()->titleLabel()->text(), QString("Users"));
    QAbstractItemModel* model = page->table()->model();
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(0, 1).data().toString(), QString("admin"));
    QCOMPARE(model->index(0, 2).data().toString(), QString("Administrator"));
    // The administrator has nothing to name in this column and gets a dash, while row 2 shows a
    // name.
    QCOMPARE(model->index(0, 3).data().toString(), QString("-"));
    QCOMPARE(model->index(2, 3).data().toString(), QString("Schwabing"));
    QCOMPARE(driver().scope().userCubit()->state().roles.size(), 5);
    // Fetched with the logged-in user's token.
    QCOMPARE(backend().requestsTo("GET", "/Users").last().header("Authorization"),
             driver().scope().authCubit()->state().user->token.toUtf8());
    driver().scope().userCubit()->toggleEditing();
    driver().tapRow(page, 0);
    QVERIFY(page->editButton()->isEnabled());
    QVERIFY(!page->deleteButton()->isEnabled());
    QVERIFY(driver().picture("admin_users"));

    // Row 1 is neither the logged-in account nor the last one left, so only the editing lock could
    // hold back its deletion, and that is open.
    driver().tapRow(page, 1);
    QVERIFY(page->deleteButton()->isEnabled());
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    auto* confirm = driver().awaitChild<ConfirmDeleteDialog>();
    QVERIFY(confirm);
    QTest::mouseClick(confirm->deleteButton(), Qt::LeftButton);
    // The wait runs the event loop until the list has shrunk from 4 to 3. The request check after
    // it can be plain, because the request has been answered by then.
    QTRY_COMPARE(driver().scope().userCubit()->state().users.size(), 3);
    // The path carries the account's id, 2, and not its row position, 1.
    QCOMPARE(backend().requestsTo("DELETE", "/Users/2").size(), 1);

    // The own row: editable, its role read-only.
    driver().tapRow(page, 0);
    // Row 0 is still the administrator, since the deleted row stood below it.
    QWidget* dialog = driver().pressEdit(page);
    QVERIFY(dialog);
    auto* form = dialog->findChild<EditUserForm*>();
    // The form holds one of two widgets for the role: a plain text for the own account, or a
    // choice for others, as the edit test below uses it.
    QVERIFY(form->ownRole());
    QVERIFY(!form->roleChoice());
    QCOMPARE(form->ownRole()->text(), QString("Administrator"));
    qobject_cast<QDialog*>(dialog)->reject();

    // The last listed account stays, also when it is somebody else's.
    const QJsonArray one{QJsonObject{{"id", 3}, {"userName", "marta.baker"}, {"userRoleId", 4}}};
    // Scripted before the page is opened again, because the answer is used when the list is
    // fetched. Account 3 is not the logged-in one, so the disabled Delete button below comes from
    // the row count of 1.
    backend().script("GET", "/Users", FakeResponse::json(200, one));
    // The editing toggle is not repeated here: the enabled Edit button below shows that editing is
    // still unlocked.
    page = driver().openLoaded("users");
    QVERIFY(page);
    QCOMPARE(page->table()->model()->rowCount(), 1);
    driver().tapRow(page, 0);
    QVERIFY(page->editButton()->isEnabled());
    QVERIFY(!page->deleteButton()->isEnabled());
}

// Saves with one more field corrected each time and meets the checks in their order: name,
// password, role, store. The fifth save passes them and is refused by the back-end, the sixth is
// accepted.
void TestAdminUsers::userFormChecksAndRefusalKeepTheEnteredAccount() {
    QVERIFY(driver().logIn("admin"));
    // The stores are fetched before the form opens, so that store 3 can be chosen below.
    QCoro::waitFor(driver().scope().storeCubit()->getStores());
    AdminPage* page = driver().openLoaded("users");
    QVERIFY(page);
    driver().scope().userCubit()->toggleEditing();
    QWidget* dialog = driver().pressAdd(page);
    QVERIFY(dialog);
    // A QPointer turns null when the dialog is deleted, so the wait below can tell deleted from
    // hidden without touching freed memory.
    const QPointer<QWidget> closing(dialog);
    auto* form = dialog->findChild<EditUserForm*>();
    // A new account shows the store choice before any role is chosen.
    QVERIFY(form->storeControl()->isVisible());
    // Three letters, one short of the minimum. The next call replaces this text and does not
    // append to it.
    driver().type(form->userNameInput(), "ann");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("Username should have at least 4 characters"));
    driver().type(form->userNameInput(), "marta.baker");
    // Five characters, one short. That the password is now named shows that the longer user name
    // has passed.
    driver().type(form->passwordInput(), "12345");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("Password should have at least 6 characters"));
    driver().type(form->passwordInput(), "123456");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("User should be assigned to a role"));
    QVERIFY(driver().choose(form->roleChoice(), 4));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("User should be assigned to a store"));
    QVERIFY(driver().choose(form->storeChoice(), 3));
    QVERIFY(driver().picture("admin_users_add", dialog->window()));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);

    // The name is taken: back with the name and the password as typed.
    QWidget* reopened = nullptr;
    // The first dialog has to be gone before the next one is awaited, or the search could find the
    // one that is closing.
    QTRY_VERIFY(!closing || !closing->isVisible());
    QVERIFY((reopened = driver().awaitDialog("RecordFormDialog")));
    // The old form went away with its dialog, so the pointer is set anew before it is used.
    form = reopened->findChild<EditUserForm*>();
    QCOMPARE(form->userNameInput()->text(), QString("marta.baker"));
    QCOMPARE(form->passwordInput()->text(), QString("123456"));
    QCOMPARE(form->errorText(),
             QString("Submitted data is invalid. Make sure the username is unique."));
    QVERIFY(driver().picture("admin_users_add_refused", reopened->window()));
    driver().type(form->userNameInput(), "marta.new");
    // Role 4 asked for a store above; role 2 needs none and hides the control.
    QVERIFY(driver().choose(form->roleChoice(), 2));
    QVERIFY(!form->storeControl()->isVisible());
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // Four accounts and the accepted one make 5; the refused save has added nothing.
    QTRY_COMPARE(driver().scope().userCubit()->state().users.size(), 5);
    // Two POST requests have been sent by now, and the last is the accepted one.
    const QJsonObject sent =
        QJsonDocument::fromJson(backend().requestsTo("POST", "/Users").last().body).object();
    QCOMPARE(sent.value("id").toInteger(), 0);
    QCOMPARE(sent.value("storeId").toInteger(), 0);
    QCOMPARE(sent.value("confirmPassword").toString(), QString("123456"));
}

// The form starts with the stored name, role and store but an empty password, so even an unchanged
// account cannot be saved until a password of at least 6 characters is typed.
void TestAdminUsers::userEditAsksForThePasswordAgain() {
    QVERIFY(driver().logIn("admin"));
    QCoro::waitFor(driver().scope().storeCubit()->getStores());
    AdminPage* page = driver().openLoaded("users");
    QVERIFY(page);
    driver().scope().userCubit()->toggleEditing();
    driver().tapRow(page, 2);
    QWidget* dialog = driver().pressEdit(page);
    QVERIFY(dialog);
    auto* form = dialog->findChild<EditUserForm*>();
    QCOMPARE(form->userNameInput()->text(), QString("marta.baker"));
    QCOMPARE(form->passwordInput()->text(), QString());
    // The selected value is an optional id, because a choice can also stand on nothing.
    QCOMPARE(form->roleChoice()->selectedValue(), std::optional<qint64>(4));
    QCOMPARE(form->storeChoice()->selectedValue(), std::optional<qint64>(3));
    QVERIFY(driver().picture("admin_users_edit", dialog->window()));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCOMPARE(form->errorText(), QString("Password should have at least 6 characters"));
    driver().type(form->passwordInput(), "secret9");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QTRY_COMPARE(backend().requestsTo("PUT", "/Users").size(), 1);
}
