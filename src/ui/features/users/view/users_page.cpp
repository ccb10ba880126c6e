/*
 * Describes the user accounts page to the generic RecordListPage: its texts, columns, operations,
 * editor and delete rule. Loading goes through fetchUsersAndRoles, since the editor needs the
 * roles as well as the accounts. The editor takes its choices from the user and store cubits and
 * shows an EditUserForm in a RecordFormDialog, whose result is passed back to the page.
 */
#include "ui/features/users/view/users_page.h"

#include "core/features/store/cubit/store_cubit.h"
#include "core/features/users/cubit/user_cubit.h"
#include "core/shared/permissions/permissions.h"
#include "ui/features/users/view/edit_user_form.h"
#include "ui/shared/admin/record_form_dialog.h"

#include <QPointer>

namespace {
using Cell = RecordListDescription<User>::Cell;

// Answers the display role only; for other roles the invalid QVariant means the cell has nothing
// of its own to offer.
Cell textCell(std::function<QString(const User&)> text) {
    return [text](const User& user, int role, const QWidget*) -> QVariant {
        return role == Qt::DisplayRole ? QVariant(text(user)) : QVariant();
    };
}

// Replaces a missing text only; one that is present but empty stays empty.
QString orDash(const std::optional<QString>& text) {
    return text.value_or(QStringLiteral("-"));
}

// Gives an empty name when nobody is logged in. It is read at each call, so the editor and the
// delete rule follow the current log-in.
QString ownUserName(AppScope& scope) {
    const auto user = scope.authCubit()->state().user;
    return user ? user->username : QString();
}

// Users first, then the roles, and the roles only while the holder is still there.
QCoro::Task<bool> fetchUsersAndRoles(QPointer<UserCubit> users, QString authorization) {
    // The cubit must exist at the start. The arguments are taken by value because the coroutine
    // goes on after its caller has returned, when references could be dangling.
    QCoro::Task<bool> fetched = users->getUsers(authorization);
    const bool loaded = co_await std::move(fetched);
    // The cubit may have been destroyed while the task was suspended; the QPointer is null then.
    if (!users)
        co_return false;
    QCoro::Task<bool> roles = users->getRoles();
    // The await stands left of the &&, so the roles are fetched even when the users failed to
    // load. The result is true only if both succeeded: users failed and roles loaded gives false.
    co_return co_await std::move(roles) && loaded;
}

QCoro::Task<std::optional<User>> showUserDialog(QWidget* context, EditUserForm::Choices choices,
                                                std::optional<User> initial,
                                                std::optional<QString> error, bool editMode) {
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    // Captures copies, so the factory does not depend on the parameters; the dialog supplies the
    // save callback and the parent.
    const auto makeForm = [choices, initial, error](auto onSave, QWidget* parent) -> QWidget* {
        return new EditUserForm(choices, initial, error, onSave, parent);
    };
    QCoro::Task<std::optional<User>> shown = RecordFormDialog<User>::show(
        context, editMode ? texts.editUser() : texts.addUser(), makeForm);
    co_return co_await std::move(shown);
}
} // namespace

// The description is made before the base class exists, which works because description is static
// and uses only the scope.
UsersPage::UsersPage(AppScope& scope, QWidget* parent)
    : RecordListPage(scope, description(scope), parent) {}

// The lambdas below keep the scope by reference and the cubits as plain pointers, so these must
// outlive each page or copy that uses the description.
RecordListDescription<User> UsersPage::description(AppScope& scope) {
    UserCubit* users = scope.userCubit();
    StoreCubit* stores = scope.storeCubit();
    RecordListOperations<User> operations = recordListOperations(users);
    // The token is read at every fetch, not when the page is built, so a reload after a new log-in
    // uses the new one. Without a user it is empty.
    operations.fetch = [users, &scope] {
        const auto user = scope.authCubit()->state().user;
        return fetchUsersAndRoles(QPointer(users), user ? user->token : QString());
    };
    operations.remove = [users](const User& user) { return users->removeUser(user); };
    return {
        .page = {.objectName = QStringLiteral("UsersRoute"),
                 .title = &AppLocalizations::users,
                 .subtitle = &AppLocalizations::usersDescription,
                 .listTitle = &AppLocalizations::userList,
                 .addText = &AppLocalizations::addUser},
        .lockPermission = permissions::usersLockToggle,
        // Each page built from the description gets a copy; the capture cannot be moved from.
        .operations =
            [operations](AppScope&) { return operations; }, // NOLINT(performance-no-automatic-move)
        .columns =
            {
                {{.title = &AppLocalizations::noDot, .width = 64, .alignment = Qt::AlignCenter},
                 textCell([](const User& user) { return QString::number(user.id); })},
                {{.title = &AppLocalizations::name},
                 textCell([](const User& user) { return user.userName; })},
                {{.title = &AppLocalizations::role}, textCell([](const User& user) {
                     return user.userRole ? user.userRole->name : QStringLiteral("-");
                 })},
                {{.title = &AppLocalizations::store},
                 textCell([](const User& user) { return orDash(user.storeName); })},
                {{.title = &AppLocalizations::retailChain},
                 textCell([](const User& user) { return orDash(user.retailChainName); })},
            },
        // The choices are those the holders hold when the dialog opens; nothing is loaded.
        .openEditor =
            [users, stores, &scope](QWidget* context, const std::optional<User>& initial,
                                    const std::optional<QString>& error, bool editMode) {
                // The lists are copied into the choices, so a later reload does not alter a dialog
                // that is already open.
                return showUserDialog(
                    context, {users->state().roles, stores->state().stores, ownUserName(scope)},
                    initial, error, editMode);
            },
        .asNew =
            [](User entered) {
                // Clears the id of the entered record, the same value EditUserForm uses for an
                // account that has none yet.
                entered.id = 0;
                return entered;
            },
        .canDelete =
            [&scope](const User& user, qsizetype listed) {
                // With one account listed this is false for it. With three listed, the two others
                // can be deleted, but not the user's own, whatever its letter case.
                return listed >= 2 &&
                       user.userName.compare(ownUserName(scope), Qt::CaseInsensitive) != 0;
            },
    };
}
