#include "core/data/models/recipe/recipe.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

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
    JsonObjectReader read(json, "Recipe");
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

OrderedJsonObject Recipe::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("name", name)
        .insert("number", number)
        .insert("color", color)
        .insert("transparency", transparency)
        .insert("imageZoom", imageZoom)
        .insert("deviceUuid", deviceUuid)
        .insert("recipeSteps", recipeSteps)
        .insert("recipeCategory", recipeCategory)
        .insert("recipeCategoryId", recipeCategoryId)
        .insert("image", image)
        .insert("imageData", imageData);
    return json;
}

QString Recipe::toString() const {
    return RecordText("Recipe")
        .field("id", id)
        .field("name", name)
        .field("number", number)
        .field("color", color)
        .field("transparency", transparency)
        .field("imageZoom", imageZoom)
        .field("deviceUuid", deviceUuid)
        .field("recipeSteps", recipeSteps)
        .field("recipeCategory", recipeCategory)
        .field("recipeCategoryId", recipeCategoryId)
        .field("image", image)
        .field("imageData", imageData)
        .toString();
}

size_t qHash(const Recipe& recipe, size_t seed) {
    return hashFields(seed, recipe.id, recipe.name, recipe.number, recipe.color,
                      recipe.transparency, recipe.imageZoom, recipe.deviceUuid, recipe.recipeSteps,
                      recipe.recipeCategory, recipe.recipeCategoryId, recipe.image,
                      recipe.imageData);
}
