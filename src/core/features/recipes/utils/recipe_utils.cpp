/*
 * Numbers new recipes and narrows a recipe list by label. The filter runs on the text that
 * recipeLabel builds, so digits match as well as letters: "007" and "piz" both find "007 Pizza".
 */
#include "core/features/recipes/utils/recipe_utils.h"

#include "core/data/convertors/record_bounds.h"
#include "core/foundation/utils/three_digit_number.h"

#include <QSet>

#include <algorithm>

namespace RecipeUtils {

std::optional<qint64> nextRecipeNumber(const QList<Recipe>& recipes) {
    qint64 highest = 0;
    for (const Recipe& recipe : recipes)
        highest = std::max(highest, recipe.number);
    if (highest < record_bounds::highestRecipeNumber)
        return highest + 1;
    // Reached only when the highest number is at or past the bound. Numbers outside 1 to the bound
    // stay out of the set, as the search below never asks for them. With 1, 2, 4 and the bound
    // itself taken, it returns 3.
    QSet<qint64> taken;
    for (const Recipe& recipe : recipes) {
        if (recipe.number >= 1 && recipe.number <= record_bounds::highestRecipeNumber)
            taken.insert(recipe.number);
    }
    for (qint64 number = 1; number <= record_bounds::highestRecipeNumber; ++number) {
        if (!taken.contains(number))
            return number;
    }
    return std::nullopt;
}

QString recipeLabel(const Recipe& recipe) {
    return numberedLabel(recipe.number, recipe.name);
}

bool matchesName(const Recipe& recipe, const std::optional<QString>& filter) {
    return !filter || filter->isEmpty() ||
           recipeLabel(recipe).toLower().contains(filter->toLower());
}

QList<Recipe> filterByName(const QList<Recipe>& recipes, const std::optional<QString>& filter) {
    if (!filter || filter->isEmpty())
        return recipes;
    QList<Recipe> shown;
    for (const Recipe& recipe : recipes) {
        if (matchesName(recipe, filter))
            shown.append(recipe);
    }
    return shown;
}

} // namespace RecipeUtils
