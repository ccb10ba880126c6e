#pragma once

// Folder core/features/system_settings: the store's ovens (their page's lock, form checks).

#include "core/features/system_settings/cubit/state/system_settings_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

// The editing lock of the system-settings page, where the store's ovens are managed.
class SystemSettingsCubit : public Cubit<SystemSettingsState>, public EditableFeature {
    Q_OBJECT
public:
    explicit SystemSettingsCubit(QObject* parent = nullptr);

    // Flips the editing lock; the permission check is the page's lock handler's.
    void toggleEditing();
    // Locks the page again.
    void resetEditing() override;
};
