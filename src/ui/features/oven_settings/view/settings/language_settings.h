#pragma once

#include "ui/features/oven_settings/view/settings/oven_settings_group.h"

// The oven's two display languages, each chosen from the language list: side by side on wide
// windows, one above the other and as wide as the group on narrow ones. Nothing ties the two
// together.
class LanguageSettings : public OvenSettingsGroup {
    Q_OBJECT
public:
    LanguageSettings(OvenSettingsCubit& cubit, SettingsForm form, QWidget* parent = nullptr);
};
