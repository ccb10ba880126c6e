#include "core/data/models/category/recipe_model.h"

#include "core/data/convertors/json_object_reader.h"

namespace menu {

RecipeModel RecipeModel::fromRecipeChild(const RecipeChild& child) {
    QList<StepModel> steps;
    steps.reserve(child.recipeSteps.size());
    for (const RecipeStep& step : child.recipeSteps)
        steps.append(StepModel::fromRecipeStep(step));
    return RecipeModel{
        .id = child.id,
        .name = child.name,
        .number = child.number,
        .image = child.image,
        .imageZoom = child.imageZoom,
        .transparency = child.transparency,
        .color = child.color,
        .imageData = child.imageData,
        .recipeSteps = steps,
        .indexNumber = child.indexNumber,
    };
}

JsonResult<RecipeModel> RecipeModel::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    RecipeModel recipe{
        .id = read.integer("id"),
        .name = read.text("name"),
        .number = read.integer("number"),
        .image = read.optionalText("image"),
        .imageZoom = read.integer("imageZoom"),
        .transparency = read.integer("transparency"),
        .color = read.text("color"),
        .imageData = read.optionalText("imageData"),
        .recipeSteps = read.listOrEmpty<StepModel>("recipeSteps"),
        .indexNumber = read.integer("indexNumber", 0),
    };
    return read.result(std::move(recipe));
}

} // namespace menu
