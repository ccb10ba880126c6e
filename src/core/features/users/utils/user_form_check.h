#pragma once

#include "core/data/models/user/user.h"
#include "core/l10n/app_localizations.h"

#include <QString>

#include <optional>

// What the user form holds when Save is pressed.
struct UserFormInput {
    QString userName;
    QString password;
    std::optional<qint64> roleId;
    std::optional<qint64> storeId;
    bool storeNeeded = true;

    enum class Error { UserName, Password, Role, Store };

    // The first failing check, in the form's order: a user name of at least 4 characters, a
    // password of at least 6 (also on an edit: a stored password is never offered), a role,
    // and a store when the role needs one.
    std::optional<Error> firstError() const;
    // The account to send: the texts as typed, no permissions, the store only when needed
    // (0 otherwise); "confirmPassword" is added by the repository.
    User toUser(qint64 id) const;

    // The roles 4 and 5 work for one store.
    static bool roleNeedsStore(std::optional<qint64> roleId);
    static QString errorText(Error error, const AppLocalizations& texts);
};
