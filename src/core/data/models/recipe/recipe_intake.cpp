/*
 * Checks recipes for the fixed number of steps and a number within range, and words a refusal as a
 * JSON error. firstRefused walks the list, breakOf names what is wrong with one recipe, and
 * errorOf turns that into an error on the field concerned.
 */
#include "core/data/models/recipe/recipe_intake.h"

#include "core/data/convertors/json_errors.h"
#include "core/data/convertors/record_bounds.h"

namespace recipe_intake {

// Steps are checked first, so a recipe that fails both checks is reported for its steps. Both
// number bounds are themselves allowed.
std::optional<Break> breakOf(const Recipe& recipe) {
    if (recipe.recipeSteps.size() != record_bounds::stepsPerRecipe)
        return Break{.kind = Break::Kind::steps, .value = recipe.recipeSteps.size()};
    if (recipe.number < record_bounds::lowestRecipeNumber ||
        recipe.number > record_bounds::highestRecipeNumber)
        return Break{.kind = Break::Kind::number, .value = recipe.number};
    return std::nullopt;
}

JsonError errorOf(const Break& reason) {
    switch (reason.kind) {
    case Break::Kind::steps:
        return json_errors::inField(
            Recipe::recordName, "recipeSteps",
            json_errors::detail(QStringLiteral("holds %1 steps instead of %2")
                                    .arg(reason.value)
                                    .arg(record_bounds::stepsPerRecipe)));
    // Leaves the switch for the return below it, so the function ends in a return.
    case Break::Kind::number:
        break;
    }
    return json_errors::inField(Recipe::recordName, "number",
                                json_errors::detail(QStringLiteral("is %1, outside %2 to %3")
                                                        .arg(reason.value)
                                                        .arg(record_bounds::lowestRecipeNumber)
                                                        .arg(record_bounds::highestRecipeNumber)));
}

// Stops at the first refusal, with a zero-based index: the third recipe is element 2. An empty
// list gives none.
std::optional<JsonError> firstRefused(const QList<Recipe>& recipes) {
    for (qsizetype index = 0; index < recipes.size(); ++index) {
        if (const std::optional<Break> reason = breakOf(recipes.at(index)))
            return json_errors::inElement(index, errorOf(*reason));
    }
    return std::nullopt;
}

} // namespace recipe_intake
