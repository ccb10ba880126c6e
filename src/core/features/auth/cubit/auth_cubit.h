#pragma once

#include "features/auth/cubit/state/auth_cubit_state.h"
#include "shared/cubit.h"

// The login of the whole application.
class AuthCubit : public Cubit<AuthCubitState> {
    Q_OBJECT
public:
    explicit AuthCubit(QObject* parent = nullptr);
};
