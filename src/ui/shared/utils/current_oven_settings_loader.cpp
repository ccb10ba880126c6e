#include "ui/shared/utils/current_oven_settings_loader.h"

#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"

#include <utility>

namespace {
std::optional<qint64> idOf(const std::optional<Oven>& oven) {
    if (!oven)
        return std::nullopt;
    return oven->id;
}
} // namespace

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
    const std::optional<Oven> previous = std::exchange(m_current, current);
    const std::optional<qint64> ovenId = idOf(current);
    if (ovenId == idOf(previous)) {
        // The same oven, perhaps edited on the system settings page: the upload must carry
        // its record as it is now.
        if (current && current != previous)
            m_settingsCubit.followOvenRecord(*current);
        return;
    }
    // The page shown again keeps the edits not yet uploaded.
    if (ovenId && !holdsEditsOf(*ovenId))
        m_settingsCubit.getSettings(*ovenId);
}

bool CurrentOvenSettingsLoader::holdsEditsOf(qint64 ovenId) const {
    const OvenSettingsCubitState& held = m_settingsCubit.state();
    // While a load runs, its answer replaces what is held.
    return !held.isLoading && held.oven && held.oven->id == ovenId && held.hasUnsavedEdits();
}
