/*
 * Describes the language group as two dropdown rows, each tied to its own field, table and update
 * method. The form passed in decides only how the dropdowns are sized here.
 */
#include "ui/features/oven_settings/view/settings/language_settings.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/shared/oven_settings/oven_settings_values.h"
#include "ui/features/oven_settings/view/settings/setting_dropdown.h"

namespace {

using Keys = AppLocalizationsKeys;
using Sizing = ThemedDropDownButton::Sizing;

// The dropdown takes a function from the settings to a table. This one ignores its argument, so
// the choices stay the same whatever the settings hold.
const OvenSettingTable& firstLanguageTable(const OvenSettings&) {
    return OvenSettingsValues::firstLanguage();
}

const OvenSettingTable& secondLanguageTable(const OvenSettings&) {
    return OvenSettingsValues::secondLanguage();
}

} // namespace

LanguageSettings::LanguageSettings(OvenSettingsCubit& cubit, SettingsForm form, QWidget* parent)
    : OvenSettingsGroup(cubit, form, &Keys::languageSettings, parent) {
    // The narrow form gives Sizing::fills to both dropdowns, the wide form Sizing::shrinks.
    const Sizing sizing = form == SettingsForm::wide ? Sizing::shrinks : Sizing::fills;
    setRows({{&Keys::languageOne,
              new SettingDropdown(&OvenSettings::firstLanguage, firstLanguageTable, sizing),
              &OvenSettingsCubit::updateFirstLanguage},
             {&Keys::languageTwo,
              new SettingDropdown(&OvenSettings::secondLanguage, secondLanguageTable, sizing),
              &OvenSettingsCubit::updateSecondLanguage}},
            Arrangement::pair);
}
