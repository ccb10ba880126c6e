/*
 * Loads accounts and roles and deletes accounts, leaving the list handling to the base class. The
 * calls share one token: getUsers stores it, reloadList passes it on again and resetEditing clears
 * it.
 */
#include "core/features/users/cubit/user_cubit.h"

#include "core/data/repositories/roles_repository/roles_repository.h"

UserCubit::UserCubit(QObject* parent)
    : RecordListCubit(parent) {}

QCoro::Task<bool> UserCubit::getUsers(QString authorization) {
    // Stored before the fetch, so a reload has this token even when the fetch fails.
    m_authorization = authorization;
    return fetchList([authorization]() -> QCoro::Task<DataRepositoryResult<QList<User>>> {
        UserRepository repository;
        co_return co_await repository.getAll(authorization);
    });
}

QCoro::Task<bool> UserCubit::getRoles() {
    return loadList(&fetchAll<RolesRepository>,
                    [](UserState& state, QList<Role> roles) { state.roles = std::move(roles); });
}

QCoro::Task<bool> UserCubit::removeUser(User user) {
    return deleteRecord(std::move(user));
}

void UserCubit::resetEditing() {
    m_authorization.clear();
    RecordListCubit::resetEditing();
}

QCoro::Task<bool> UserCubit::reloadList() {
    return getUsers(m_authorization);
}

User UserCubit::kept(User user) const {
    user.password.reset();
    return user;
}
