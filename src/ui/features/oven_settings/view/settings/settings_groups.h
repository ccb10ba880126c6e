/*
 * Declares the order of the settings groups and the lookups from a tab to its title and its group.
 */
#pragma once

#include "core/l10n/app_localizations_keys.h"
#include "core/shared/oven_settings/oven_settings_enums.h"
#include "ui/features/oven_settings/view/settings/settings_form.h"

// Incomplete types are enough for these declarations; code that uses the created group as a widget
// must include its header.
class OvenSettingsCubit;
class OvenSettingsGroup;
class QWidget;

namespace settings_groups {

using KeyText = QString (AppLocalizationsKeys::*)() const;
using oven_settings::OvenSettingsTabs;

// The groups in the order the list of groups offers them.
inline constexpr OvenSettingsTabs listOrder[] = {
    OvenSettingsTabs::temperatureSettings, OvenSettingsTabs::buzzerSettings,
    OvenSettingsTabs::languageSettings, OvenSettingsTabs::otherSettings};

// Returns a key, not a text, so callers apply it to the current localizations again after a
// language change.
KeyText title(OvenSettingsTabs tab);
OvenSettingsGroup* create(OvenSettingsTabs tab, OvenSettingsCubit& cubit, SettingsForm form,
                          QWidget* parent = nullptr);

} // namespace settings_groups
