#pragma once

#include "ui/features/oven_settings/view/settings/oven_settings_group.h"

// Memory number digits, LCD brightness, the home screen, the temperature unit (a switch that
// resets both temperatures, also to the unit shown) and the call for cavity cleaning.
class OtherSettings : public OvenSettingsGroup {
    Q_OBJECT
public:
    OtherSettings(OvenSettingsCubit& cubit, SettingsForm form, QWidget* parent = nullptr);
};
