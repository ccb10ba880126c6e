#pragma once

#include "core/features/users/cubit/state/user_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

// The user accounts and roles that the users page administers.
class UserCubit : public Cubit<UserState>, public EditableFeature {
    Q_OBJECT
public:
    explicit UserCubit(QObject* parent = nullptr);

    // Drops users, roles and error, and locks the page again.
    void resetEditing() override;
};
