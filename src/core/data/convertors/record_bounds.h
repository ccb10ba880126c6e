#pragma once

#include "core/foundation/utils/three_digit_number.h"

#include <QtGlobal>

// What the application holds of the records that come in, back-end answers and files alike.
// What lies beyond is refused while it is read, by the record that holds it; values the
// editors' tables do not offer are kept as they came. The fields name their bounds in their
// records' field lists; the recipe editor's own rule (recipe_intake.h) adds the recipes'.
namespace record_bounds {

// Any text whose field names no bound of its own.
inline constexpr qsizetype longestText = qsizetype(64) * 1024;
// A recipe's, a category's or a menu row's name.
inline constexpr qsizetype longestName = 256;
// A title picture's base64 text: a 254 by 56 picture needs a few kilobytes.
inline constexpr qsizetype longestPicture = qsizetype(1024) * 1024;

// The oven numbers its recipes with three digits.
inline constexpr qsizetype mostRecipes = highestThreeDigitNumber;
inline constexpr qint64 lowestRecipeNumber = 0;
inline constexpr qint64 highestRecipeNumber = highestThreeDigitNumber;
inline constexpr qsizetype stepsPerRecipe = 3;
// More rows than any oven menu holds.
inline constexpr qsizetype mostMenuRows = 10000;

} // namespace record_bounds
