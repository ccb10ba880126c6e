#pragma once

#include "core/features/auth/cubit/state/auth_cubit_state.h"

#include <QString>

// The lock button of an editing page: the holder's editing lock flips only for a user who
// holds the page's lock permission; for anyone else a press does nothing.
template <typename Holder>
void toggleEditingIfPermitted(Holder& holder, const AuthCubitState& auth,
                              const QString& permission) {
    if (auth.verifyPermission(permission))
        holder.toggleEditing();
}
