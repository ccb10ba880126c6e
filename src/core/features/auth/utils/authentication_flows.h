#pragma once

#include "core/features/auth/utils/authentication_scope.h"
#include "core/foundation/outcome.h"

#include <QCoro/QCoroTask>

#include <functional>

// The log-out and the two resets that the splash page, the login and the log-out share.
// Navigation stays with the screens: the log-out handler hands over to a callback.
class AuthenticationFlows {
public:
    // resetEditing on each of the scope's editable holders, in the scope's order; holders
    // nobody has used yet are created for it.
    static void clearEditableState(AuthenticationScope& scope);

    // Sets the three stored login choices to 0; the terms acceptance stays. Without an
    // application-data record nothing happens.
    static QCoro::Task<Outcome<void>> clearDatabase();

    // Logs out, resets the editing holders and waits for clearDatabase, so that the login
    // page that follows reads the cleared choices.
    static QCoro::Task<> logOut(AuthenticationScope& scope);

    // The handler of a log-out button: once mayLogOut agrees (the screen asks there about
    // the edits a log-out would drop), logOut, then navigateToLogin (the caller replaces the
    // whole page stack by "/login"). When it does not agree, nothing changes.
    static std::function<void()> buildHandleLogout(AuthenticationScope& scope,
                                                   std::function<QCoro::Task<bool>()> mayLogOut,
                                                   std::function<void()> navigateToLogin);
};
