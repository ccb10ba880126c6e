#pragma once

#include "core/data/models/recipe/recipe.h"

#include <QList>
#include <QString>

#include <optional>

// The numbering and the name filter of the recipe list.
namespace RecipeUtils {

// The number of a new recipe: one after the highest of the recipes (1 for none), or, past
// the highest number the oven shows (record_bounds), the smallest number from 1 that none of them
// has; none when all are taken.
std::optional<qint64> nextRecipeNumber(const QList<Recipe>& recipes);

// The number filled to three digits, a blank, the name: "007 Pizza".
QString recipeLabel(const Recipe& recipe);
// Whether the recipe's label contains the filter, both in lower case; none or an empty filter
// matches every recipe.
bool matchesName(const Recipe& recipe, const std::optional<QString>& filter);
// The recipes that match the filter, in their order.
QList<Recipe> filterByName(const QList<Recipe>& recipes, const std::optional<QString>& filter);

} // namespace RecipeUtils
