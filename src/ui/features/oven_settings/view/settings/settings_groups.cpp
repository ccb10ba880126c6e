/*
 * Maps a settings tab to its title key and to a newly built group, so that pages can work with
 * tabs without knowing the group classes. Both functions switch over the same tabs, so a new tab
 * needs a case in each.
 */
#include "ui/features/oven_settings/view/settings/settings_groups.h"

#include "ui/features/oven_settings/view/settings/buzzer_settings.h"
#include "ui/features/oven_settings/view/settings/language_settings.h"
#include "ui/features/oven_settings/view/settings/other_settings.h"
#include "ui/features/oven_settings/view/settings/temperature_settings.h"

namespace settings_groups {

KeyText title(OvenSettingsTabs tab) {
    switch (tab) {
    case OvenSettingsTabs::temperatureSettings:
        return &AppLocalizationsKeys::temperatureSettings;
    case OvenSettingsTabs::buzzerSettings:
        return &AppLocalizationsKeys::buzzerSettings;
    case OvenSettingsTabs::otherSettings:
        return &AppLocalizationsKeys::otherSettings;
    case OvenSettingsTabs::languageSettings:
        return &AppLocalizationsKeys::languageSettings;
    }
    // Reached only by a value without a case above. As there is no default label, compilers can
    // warn about an enumerator left out of the switch.
    return &AppLocalizationsKeys::temperatureSettings;
}

// Each call builds a new group. With a null parent the caller has to put it into a widget or
// delete it.
OvenSettingsGroup* create(OvenSettingsTabs tab, OvenSettingsCubit& cubit, SettingsForm form,
                          QWidget* parent) {
    switch (tab) {
    case OvenSettingsTabs::temperatureSettings:
        return new TemperatureSettings(cubit, form, parent);
    case OvenSettingsTabs::buzzerSettings:
        return new BuzzerSettings(cubit, form, parent);
    case OvenSettingsTabs::otherSettings:
        return new OtherSettings(cubit, form, parent);
    case OvenSettingsTabs::languageSettings:
        return new LanguageSettings(cubit, form, parent);
    }
    return new TemperatureSettings(cubit, form, parent);
}

} // namespace settings_groups
