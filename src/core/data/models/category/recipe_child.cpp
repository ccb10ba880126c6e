/*
 * Reads a recipe of the menu tree from JSON, together with its steps. The reader is asked for its
 * result only once the whole record is built.
 */
#include "core/data/models/category/recipe_child.h"

#include "core/data/convertors/json_object_reader.h"

namespace menu {

JsonResult<RecipeChild> RecipeChild::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    // Unlike in a category, zoom and transparency are read without a fallback; a missing
    // recipeSteps list gives an empty one.
    RecipeChild child{
        .id = read.integer("id"),
        .name = read.text("name"),
        .indexNumber = read.integer("indexNumber"),
        .number = read.integer("number"),
        .image = read.optionalText("image"),
        .imageZoom = read.integer("imageZoom"),
        .transparency = read.integer("transparency"),
        .color = read.text("color"),
        .imageData = read.optionalText("imageData"),
        .recipeCategoryId = read.optionalInteger("recipeCategoryId"),
        .recipeSteps = read.listOrEmpty<RecipeStep>("recipeSteps"),
    };
    return read.result(std::move(child));
}

} // namespace menu
