#include "core/data/models/category/recipe_model.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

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
    JsonObjectReader read(json, "RecipeModel");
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

OrderedJsonObject RecipeModel::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("name", name)
        .insert("number", number)
        .insert("image", image)
        .insert("imageZoom", imageZoom)
        .insert("transparency", transparency)
        .insert("color", color)
        .insert("imageData", imageData)
        .insert("recipeSteps", recipeSteps)
        .insert("indexNumber", indexNumber);
    return json;
}

QString RecipeModel::toString() const {
    return RecordText("RecipeModel")
        .field("id", id)
        .field("name", name)
        .field("number", number)
        .field("image", image)
        .field("imageZoom", imageZoom)
        .field("transparency", transparency)
        .field("color", color)
        .field("imageData", imageData)
        .field("recipeSteps", recipeSteps)
        .field("indexNumber", indexNumber)
        .toString();
}

size_t qHash(const RecipeModel& recipe, size_t seed) {
    return hashFields(seed, recipe.id, recipe.name, recipe.number, recipe.image, recipe.imageZoom,
                      recipe.transparency, recipe.color, recipe.imageData, recipe.recipeSteps,
                      recipe.indexNumber);
}

} // namespace menu
