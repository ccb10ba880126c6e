#pragma once

#include "core/data/models/authenticated_user/authenticated_user.h"
#include "core/data/repositories/data_repository_result.h"
#include "core/features/auth/cubit/state/auth_cubit_state.h"
#include "core/foundation/outcome.h"
#include "core/shared/cubit.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The login of the whole application. The logged-in user lives in the state and, with its
// token protected, as the one stored AuthenticatedUserIsar record that every authenticated
// request takes its token from; each operation keeps the two together. No password is kept.
class AuthCubit : public Cubit<AuthCubitState> {
    Q_OBJECT
public:
    explicit AuthCubit(QObject* parent = nullptr);

    // The user, stored as the only login record; none on failure, with the back-end's error
    // code or text (or "USER_IS_NULL") in errorMessage. A success keeps an earlier error.
    QCoro::Task<std::optional<AuthenticatedUser>> login(QString username, QString password);
    // The same person again for a narrower scope, authorised by the current user's token.
    // Fails with the call's text when the back-end refuses (the state then only stops
    // loading), or with "Unauthenticated user cannot log in as admin" when no login is stored.
    QCoro::Task<Outcome<AuthenticatedUser>> loginAdmin(QString username, QString password,
                                                       std::optional<qint64> regionId,
                                                       std::optional<qint64> retailChainId);
    // Writes user into the stored login and the state; fails with "Unauthenticated user
    // cannot be updated" when no login is stored.
    QCoro::Task<Outcome<void>> updateUser(AuthenticatedUser user);
    // Forgets the stored login and the user; false only when the stored login could not be
    // deleted. A login or re-login still on its way is dropped when it answers, and nothing is
    // loading afterwards.
    QCoro::Task<bool> logout();
    // The stored login, trusted without asking the back-end. One without a retail chain, a
    // store or a readable token counts as none and is deleted.
    QCoro::Task<std::optional<AuthenticatedUser>> initializeAuth();

protected:
    // The end of login once the back-end has answered.
    std::optional<AuthenticatedUser>
    finishLogin(const DataRepositoryResult<AuthenticatedUser>& result);

private:
    void failLogin(const QString& errorMessage);
};
