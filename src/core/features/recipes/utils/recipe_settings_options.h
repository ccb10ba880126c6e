#pragma once

#include "core/data/models/recipe_step/recipe_step.h"
#include "core/features/recipes/utils/recipe_action.h"
#include "core/features/recipes/utils/recipe_constraints.h"
#include "core/features/recipes/utils/recipe_option_values.h"

#include <QList>
#include <QString>

#include <optional>

// The five items of a step's summary panel.
enum class PanelItem { grill, microwavePower, convectionOven, fanSpeed, timer };

// One button of a setting panel.
template <typename Value>
struct RecipeSettingsOption {
    QString label;
    Value value;

    bool operator==(const RecipeSettingsOption&) const = default;
};

// The buttons of each setting panel, in the order the panel shows them, and the constraint
// that disables an item or a single button of step N (none: nothing disables it).
namespace recipe_settings_options {

QList<RecipeSettingsOption<qint64>> microwaveOptions();
QList<RecipeSettingsOption<qint64>> grillOptions();
QList<RecipeSettingsOption<ConvectionOptionValue>> convectionOptions();
QList<RecipeSettingsOption<FanSpeedOptionValue>> fanOptions();
QList<RecipeSettingsOption<CookingTimerOptionValue>> cookingTimeOptions();

std::optional<RecipeConstraints> constraintsMapping(PanelItem item, qint64 stepNumber);
std::optional<RecipeConstraints> microwaveOptionConstraint(qint64 stepNumber, qint64 watts);
std::optional<RecipeConstraints> grillOptionConstraint(qint64 stepNumber, qint64 grill);
std::optional<RecipeConstraints> fanOptionConstraint(qint64 stepNumber, FanSpeedOptionValue value);
std::optional<RecipeConstraints> cookingTimeOptionConstraint(qint64 stepNumber,
                                                             CookingTimerOptionValue value);

// The command a cooking-time button sends: "bell" toggles the step's buzzer.
RecipeAction cookingTimeCommand(CookingTimerOptionValue value, const RecipeStep& step);

} // namespace recipe_settings_options
