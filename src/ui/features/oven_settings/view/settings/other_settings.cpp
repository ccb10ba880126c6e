/*
 * Describes the remaining settings as rows for OvenSettingsGroup: two choices made with buttons,
 * then three switches. Each row carries its label, the input for one field and the cubit method
 * that stores a new value for it.
 */
#include "ui/features/oven_settings/view/settings/other_settings.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/shared/oven_settings/oven_settings_values.h"
#include "ui/features/oven_settings/view/settings/setting_choice_input.h"
#include "ui/features/oven_settings/view/settings/setting_switch.h"

namespace {

using Keys = AppLocalizationsKeys;
using Values = OvenSettingsValues;

// Shared by both choice inputs, in the wide and the narrow form alike.
constexpr int buttonWidth = 115;

} // namespace

OtherSettings::OtherSettings(OvenSettingsCubit& cubit, SettingsForm form, QWidget* parent)
    : OvenSettingsGroup(cubit, form, &Keys::otherSettings, parent) {
    // A new setting needs a whole row: label, field, table of values and update method, all for
    // the same setting. The label key may differ from the field, as callForCavityClean does beside
    // callForCavityCleaning.
    setRows(
        {{&Keys::memoryNumberDigit,
          new SettingChoiceInput(&OvenSettings::memoryNumberDigit, Values::memoryNumberDigit(),
                                 form, buttonWidth),
          &OvenSettingsCubit::updateMemoryNumberDigit},
         {&Keys::lcdBrightness,
          new SettingChoiceInput(&OvenSettings::lcdBrightness, Values::lcdBrightness(), form,
                                 buttonWidth),
          &OvenSettingsCubit::updateLcdBrightness},
         {&Keys::homeSettings,
          new SettingSwitch(&OvenSettings::homeSettings, Values::homeSettings()),
          &OvenSettingsCubit::updateHomeSettings},
         {&Keys::temperatureUnit,
          new SettingSwitch(&OvenSettings::temperatureUnit, Values::temperatureUnit()),
          &OvenSettingsCubit::updateTemperatureUnit},
         {&Keys::callForCavityClean,
          new SettingSwitch(&OvenSettings::callForCavityCleaning, Values::callForCavityCleaning()),
          &OvenSettingsCubit::updateCallForCavityCleaning}},
        Arrangement::scrollingColumn);
}
