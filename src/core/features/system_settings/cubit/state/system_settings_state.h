#pragma once

#include "core/shared/cubit_contracts/editing_lock_state.h"

struct SystemSettingsStateKind {
    static constexpr const char* recordName = "SystemSettingsState";
};

// The editing lock of the store's ovens page; the ovens themselves live in OvenCubitState.
using SystemSettingsState = EditingLockState<SystemSettingsStateKind>;
