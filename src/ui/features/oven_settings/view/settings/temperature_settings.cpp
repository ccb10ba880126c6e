/*
 * Sets up the two temperature rows. Their drop-downs get a function instead of a fixed table,
 * because the choices depend on the stored unit: when a state brings another unit, display() calls
 * the function again and refills the list.
 */
#include "ui/features/oven_settings/view/settings/temperature_settings.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/shared/oven_settings/oven_settings_values.h"
#include "ui/features/oven_settings/view/settings/setting_dropdown.h"

namespace {

using Keys = AppLocalizationsKeys;
using Sizing = ThemedDropDownButton::Sizing;

const OvenSettingTable& preheatTable(const OvenSettings& settings) {
    return OvenSettingsValues::preheatTemperature(settings.temperatureUnit);
}

const OvenSettingTable& lowestCookingTable(const OvenSettings& settings) {
    return OvenSettingsValues::lowestCookingTemperature(settings.temperatureUnit);
}

} // namespace

TemperatureSettings::TemperatureSettings(OvenSettingsCubit& cubit, SettingsForm form,
                                         QWidget* parent)
    : OvenSettingsGroup(cubit, form,
                        form == SettingsForm::wide ? &Keys::temperatureSettings : nullptr, parent) {
    const bool wide = form == SettingsForm::wide;
    // Label, settings member and cubit update of a row must belong together. The compiler cannot
    // catch a mix-up, since both members are qint64 and both updates have the same signature.
    setRows({{&Keys::preheatTemp,
              new SettingDropdown(&OvenSettings::preheatTemperature, preheatTable,
                                  wide ? Sizing::shrinks : Sizing::fixed),
              &OvenSettingsCubit::updatePreheatTemp},
             {&Keys::lowestCookingTemp,
              new SettingDropdown(&OvenSettings::lowestCookingTemperature, lowestCookingTable,
                                  wide ? Sizing::shrinks : Sizing::fills),
              &OvenSettingsCubit::updateLowestCookingTemperature}},
            Arrangement::pair);
}
