#include "core/features/users/cubit/user_cubit.h"

UserCubit::UserCubit(QObject* parent)
    : Cubit(UserState{}, parent) {}

void UserCubit::resetEditing() {
    emitState(UserState{});
}
