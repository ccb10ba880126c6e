#include "features/auth/cubit/auth_cubit.h"

AuthCubit::AuthCubit(QObject* parent)
    : Cubit(AuthCubitState{}, parent) {}
