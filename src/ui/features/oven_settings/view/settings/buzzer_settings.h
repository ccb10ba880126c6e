#pragma once

#include "ui/features/oven_settings/view/settings/oven_settings_group.h"

// Loudness, length and pitch of the beep, the preheated beep, the door alarm and the pitch of
// the cleaning beep.
class BuzzerSettings : public OvenSettingsGroup {
    Q_OBJECT
public:
    BuzzerSettings(OvenSettingsCubit& cubit, SettingsForm form, QWidget* parent = nullptr);
};
