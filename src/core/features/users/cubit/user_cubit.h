#pragma once

#include "core/data/repositories/user_repository/user_repository.h"
#include "core/features/users/cubit/state/user_state.h"
#include "core/shared/cubit_contracts/record_list_cubit.h"

#include <QCoro/QCoroTask>
#include <QString>

// The user accounts and roles that the users page administers. The accounts are fetched
// with the logged-in user's token as the Authorization value; the writes go out with the
// stored token (the repository's rule).
class UserCubit : public RecordListCubit<UserState, UserRepository, &UserState::users> {
    Q_OBJECT
public:
    explicit UserCubit(QObject* parent = nullptr);

    // Replaces the accounts by the back-end's; a failure keeps them and sets errorMessage.
    QCoro::Task<bool> getUsers(QString authorization);
    // Replaces the roles by the back-end's; a failure keeps them and sets errorMessage.
    QCoro::Task<bool> getRoles();
    QCoro::Task<bool> removeUser(User user);
    // The initial state, and the token of the last getUsers forgotten: the next user's
    // reloads must not go out with it.
    void resetEditing() override;

protected:
    // With the authorization of the last getUsers; kept in memory only.
    QCoro::Task<bool> reloadList() override;
    // Without its password: what the back-end sends there may be a stored hash, which must
    // neither be shown nor sent back.
    User kept(User user) const override;

private:
    QString m_authorization;
};
