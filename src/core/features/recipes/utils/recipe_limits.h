#pragma once

#include "core/data/models/recipe_step/recipe_step.h"

#include <QtGlobal>

// The ranges the recipe editor keeps a recipe within: what its panels can set and what its
// name field lets a person type. A recipe from outside the editor keeps values beyond them as
// they came (record_bounds.h says what it holds) until the next edit repairs them.
namespace recipe_limits {

// What the title editor's name field lets a person type.
inline constexpr qsizetype longestName = 12;

inline constexpr qint64 fanOn = 100;
inline constexpr qint64 fanLowest = 30;
inline constexpr qint64 fanStep = 10;
// Stored in Celsius whatever the unit shown.
inline constexpr qint64 convectionLowest = 180;
inline constexpr qint64 convectionHighest = 280;
inline constexpr qint64 convectionStep = 10;
inline constexpr qint64 longestTime = 1800;
inline constexpr qint64 longestMicrowaveTimeSteps12 = 300;
inline constexpr qint64 longestMicrowaveTimeStep3 = 600;

// The longest time of step n with the step's microwave setting.
qint64 timeLimit(const RecipeStep& step, qint64 n);

} // namespace recipe_limits
