#include "ui/shared/utils/current_oven_settings_loader.h"

#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"

CurrentOvenSettingsLoader::CurrentOvenSettingsLoader(OvenCubit& ovenCubit,
                                                     OvenSettingsCubit& settingsCubit,
                                                     QObject* parent)
    : QObject(parent)
    , m_ovenCubit(ovenCubit)
    , m_settingsCubit(settingsCubit) {
    connect(&m_ovenCubit, &CubitBase::stateChanged, this, &CurrentOvenSettingsLoader::follow);
    follow();
}

// An answer for an oven that is no longer current is dropped by the settings holder.
void CurrentOvenSettingsLoader::follow() {
    const std::optional<Oven>& current = m_ovenCubit.state().selectedOven;
    const std::optional<qint64> ovenId = current ? current->id : std::nullopt;
    if (ovenId == m_ovenId)
        return;
    m_ovenId = ovenId;
    if (ovenId)
        m_settingsCubit.getSettings(*ovenId);
}
