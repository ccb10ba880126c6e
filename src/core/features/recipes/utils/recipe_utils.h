#pragma once

#include "core/data/models/recipe/recipe.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class RecipeCubit;

// The list handlers that the page headers share, and the name filter of the recipe list.
namespace RecipeUtils {

// Creates a new local recipe on the holder; when every number is taken, calls noFreeNumber.
std::function<void()> buildHandleCreateNew(RecipeCubit& cubit, std::function<void()> noFreeNumber);
// Starts the download without waiting for it, opens the download dialog at once, and clears
// the error when the dialog has closed.
std::function<void()> buildHandleDownload(RecipeCubit& cubit,
                                          std::function<QCoro::Task<>()> openDownloadDialog);

// The number of a new recipe: one after the highest of the recipes (1 for none), or, past
// the highest number the oven shows (recipe_limits), the smallest number from 1 that none of them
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
