#include "core/data/models/recipe/recipe.h"

#include "core/data/convertors/json_object_reader.h"

#include <algorithm>

std::optional<RecipeStep> Recipe::getStep(qint64 stepNumber) const {
    const auto found =
        std::find_if(recipeSteps.cbegin(), recipeSteps.cend(),
                     [&](const RecipeStep& step) { return step.stepNumber == stepNumber; });
    if (found == recipeSteps.cend())
        return std::nullopt;
    return *found;
}

JsonResult<Recipe> Recipe::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    Recipe recipe{
        .id = read.integer("id"),
        .name = read.text("name"),
        .number = read.integer("number"),
        .color = read.text("color"),
        .transparency = read.integer("transparency", defaultTransparency),
        .imageZoom = read.integer("imageZoom", defaultImageZoom),
        .deviceUuid = read.text("deviceUuid", QString()),
        .recipeSteps = read.listOrEmpty<RecipeStep>("recipeSteps"),
        .recipeCategory = read.optionalRecord<history::RecipeCategory>("recipeCategory"),
        .recipeCategoryId = read.optionalInteger("recipeCategoryId"),
        .image = read.optionalText("image"),
        .imageData = read.optionalText("imageData"),
    };
    return read.result(std::move(recipe));
}
