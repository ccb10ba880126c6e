#pragma once

#include "core/shared/cubit_contracts/editing_lock_state.h"

struct DashboardStateKind {
    static constexpr const char* recordName = "DashboardState";
};

// The editing lock of the stores page; the stores themselves live in StoreCubitState.
using DashboardState = EditingLockState<DashboardStateKind>;
