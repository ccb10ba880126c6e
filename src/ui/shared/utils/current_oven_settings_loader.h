#pragma once

#include "core/data/models/oven/oven.h"

#include <QObject>

#include <optional>

class OvenCubit;
class OvenSettingsCubit;

// Keeps the settings holder on the current oven for as long as its owner lives (the
// navigation frame in either layout, the oven settings page): the settings of the current oven
// are asked for at once and again whenever another oven becomes current, never for other
// states of the oven holder. Settings edited and not uploaded stay when their oven is the
// current one at the start, and a change of the current oven's own record reaches the loaded
// oven.
class CurrentOvenSettingsLoader : public QObject {
    Q_OBJECT
public:
    CurrentOvenSettingsLoader(OvenCubit& ovenCubit, OvenSettingsCubit& settingsCubit,
                              QObject* parent = nullptr);

private:
    void follow();
    bool holdsEditsOf(qint64 ovenId) const;

    OvenCubit& m_ovenCubit;
    OvenSettingsCubit& m_settingsCubit;
    // The current oven as last seen: its settings were asked for then, unless edits of them
    // were held; none while there is no current oven.
    std::optional<Oven> m_current;
};
