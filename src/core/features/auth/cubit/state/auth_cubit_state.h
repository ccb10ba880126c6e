#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/authenticated_user/authenticated_user.h"

#include <QString>

#include <optional>

// Who is logged in. The stored copy of the login lives in the local database.
struct AuthCubitState {
    // Of the last failed login: the back-end's error code or text, or "USER_IS_NULL".
    std::optional<QString> errorMessage;
    bool isLoading = false;
    // Part of the state's shape for its readers; no operation sets it.
    std::optional<QString> connectionError;
    std::optional<AuthenticatedUser> user; // none while nobody is logged in

    bool operator==(const AuthCubitState&) const = default;

    // The only permission test: a logged-in user holding exactly this entry.
    bool verifyPermission(const QString& permission) const;

    OrderedJsonObject toJson() const;
};
