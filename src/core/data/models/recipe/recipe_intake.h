#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/models/recipe/recipe.h"

#include <QList>
#include <QString>

#include <optional>

// What the recipe editor holds of the recipes that come in, downloaded or imported: each with
// record_bounds::stepsPerRecipe steps and a number the oven shows, and no more than
// record_bounds::mostRecipes in all (counted while they are read). Their texts are bounded by
// the records' field lists; values beyond the editor's tables are kept as they came.
namespace recipe_intake {

// Why the editor cannot hold a recipe: the count of its steps, or its number.
struct Break {
    enum class Kind { steps, number };

    Kind kind = Kind::steps;
    qint64 value = 0;

    bool operator==(const Break&) const = default;
};

std::optional<Break> breakOf(const Recipe& recipe);
// The break as a read error of the recipe: Recipe: "recipeSteps" holds 2 steps instead of 3.
JsonError errorOf(const Break& reason);
// The first recipe of the list that the editor cannot hold, named by its index.
std::optional<JsonError> firstRefused(const QList<Recipe>& recipes);

} // namespace recipe_intake
