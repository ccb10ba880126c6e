#pragma once

#include "core/features/auth/utils/authentication_scope.h"
#include "core/foundation/outcome.h"

#include <QCoro/QCoroTask>

// The log-out and the two resets that the splash page, the login and the log-out share.
// The log-out button's handler, which asks first and then navigates, is the screen's.
class AuthenticationFlows {
public:
    // resetEditing on each of the scope's editable holders, in the scope's order; holders
    // nobody has used yet are created for it.
    static void clearEditableState(AuthenticationScope& scope);

    // Sets the three stored login choices to 0; the terms acceptance stays. Without an
    // application-data record nothing happens.
    static QCoro::Task<Outcome<void>> clearDatabase();

    // Logs out, resets the editing holders and waits for clearDatabase, so that the login
    // page that follows reads the cleared choices. Gives whether the saved login is gone
    // from the local file; the run is logged out either way.
    static QCoro::Task<bool> logOut(AuthenticationScope& scope);
};
