#pragma once

// Folder core/features/system_settings: the store's ovens (their page's lock, form checks).

#include "core/features/system_settings/cubit/state/system_settings_state.h"
#include "core/shared/cubit_contracts/editing_lock_cubit.h"

// The editing lock of the system-settings page, where the store's ovens are managed.
class SystemSettingsCubit : public EditingLockCubit<SystemSettingsState> {
    Q_OBJECT
public:
    using EditingLockCubit::EditingLockCubit;
};
