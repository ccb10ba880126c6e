/*
 * Flips the page's editing flag within the current state, or replaces that whole state with a
 * default-constructed one on reset.
 */
#include "core/features/system_settings/cubit/system_settings_cubit.h"

SystemSettingsCubit::SystemSettingsCubit(QObject* parent)
    : Cubit(SystemSettingsState{}, parent) {}

void SystemSettingsCubit::toggleEditing() {
    update([](SystemSettingsState& state) { state.isEditingEnabled = !state.isEditingEnabled; });
}

void SystemSettingsCubit::resetEditing() {
    emitState(SystemSettingsState{});
}
