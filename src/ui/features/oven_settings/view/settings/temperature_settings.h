#pragma once

#include "ui/features/oven_settings/view/settings/oven_settings_group.h"

// The preheat and the lowest cooking temperature, each a drop-down over the presets of the
// stored unit. Wide: side by side under the group title; narrow: one above the other in an
// untitled panel, the lower one as wide as the panel.
class TemperatureSettings : public OvenSettingsGroup {
    Q_OBJECT
public:
    TemperatureSettings(OvenSettingsCubit& cubit, SettingsForm form, QWidget* parent = nullptr);
};
