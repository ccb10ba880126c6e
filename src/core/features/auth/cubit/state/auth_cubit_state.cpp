/*
 * Tests a permission of the logged-in user, refusing while there is none, and writes the state as
 * ordered JSON.
 */
#include "core/features/auth/cubit/state/auth_cubit_state.h"

bool AuthCubitState::verifyPermission(const QString& permission) const {
    return user && user->permissions.contains(permission, Qt::CaseSensitive);
}

OrderedJsonObject AuthCubitState::toJson() const {
    OrderedJsonObject json;
    json.insert("errorMessage", errorMessage).insert("isLoading", isLoading).insert("user", user);
    return json;
}
