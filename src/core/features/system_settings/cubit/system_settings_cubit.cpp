#include "core/features/system_settings/cubit/system_settings_cubit.h"

SystemSettingsCubit::SystemSettingsCubit(QObject* parent)
    : Cubit(SystemSettingsState{}, parent) {}

void SystemSettingsCubit::resetEditing() {
    emitState(SystemSettingsState{});
}
