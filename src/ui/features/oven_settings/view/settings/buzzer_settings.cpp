/*
 * Describes the buzzer group as a table of rows and leaves the rest to OvenSettingsGroup. Each row
 * joins a label, an input bound to one field of OvenSettings with its table of values, and the
 * cubit method that updates that field. Four rows offer a choice of buttons and two are switches.
 */
#include "ui/features/oven_settings/view/settings/buzzer_settings.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/shared/oven_settings/oven_settings_values.h"
#include "ui/features/oven_settings/view/settings/setting_choice_input.h"
#include "ui/features/oven_settings/view/settings/setting_switch.h"

namespace {

using Keys = AppLocalizationsKeys;
using Values = OvenSettingsValues;

// Loudness has its own button width; the three choices about the beep share the other.
constexpr int loudnessButtonWidth = 115;
constexpr int beepButtonWidth = 140;

} // namespace

BuzzerSettings::BuzzerSettings(OvenSettingsCubit& cubit, SettingsForm form, QWidget* parent)
    : OvenSettingsGroup(cubit, form, &Keys::buzzerSettings, parent) {
    // All parts of a row must name the same setting: the loudness row pairs
    // &OvenSettings::loudness with Values::loudness() and updateLoudness. Mixing two settings
    // would show one value and change another. The switches take neither the form nor a button
    // width.
    setRows({{&Keys::loudness,
              new SettingChoiceInput(&OvenSettings::loudness, Values::loudness(), form,
                                     loudnessButtonWidth),
              &OvenSettingsCubit::updateLoudness},
             {&Keys::lengthOfBeep,
              new SettingChoiceInput(&OvenSettings::lengthOfBeep, Values::lengthOfBeep(), form,
                                     beepButtonWidth),
              &OvenSettingsCubit::updateLengthOfBeep},
             {&Keys::pitchOfBeep,
              new SettingChoiceInput(&OvenSettings::pitchOfBeep, Values::pitchOfBeep(), form,
                                     beepButtonWidth),
              &OvenSettingsCubit::updatePitchOfBeep},
             {&Keys::preheatedBeep,
              new SettingSwitch(&OvenSettings::preheatedBeep, Values::preheatedBeep()),
              &OvenSettingsCubit::updatePreheatedBeep},
             {&Keys::doorAlarm, new SettingSwitch(&OvenSettings::doorAlarm, Values::doorAlarm()),
              &OvenSettingsCubit::updateDoorAlarm},
             {&Keys::pitchOfBeepClean,
              new SettingChoiceInput(&OvenSettings::pitchOfBeepClean, Values::pitchOfBeepClean(),
                                     form, beepButtonWidth),
              &OvenSettingsCubit::updatePitchOfBeepClean}},
            Arrangement::scrollingColumn);
}
