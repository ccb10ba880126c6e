/*
 * Reads a top-level category of the menu tree from JSON, with its subcategories and recipes. Each
 * key goes through one reader, whose result() is asked only after the whole record is built.
 */
#include "core/data/models/category/recipe_category.h"

#include "core/data/convertors/json_object_reader.h"

namespace menu {

JsonResult<RecipeCategory> RecipeCategory::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    // Zoom and transparency fall back to 50, and the two lists to empty ones.
    RecipeCategory category{
        .id = read.integer("id"),
        .name = read.text("name"),
        .indexNumber = read.integer("indexNumber"),
        .image = read.optionalText("image"),
        .color = read.text("color"),
        .categoryLevel = read.integer("categoryLevel"),
        .imageZoom = read.integer("imageZoom", defaultImageZoom),
        .transparency = read.integer("transparency", defaultTransparency),
        .recipeSubCategories = read.listOrEmpty<RecipeSubcategory>("recipeSubCategories"),
        .recipes = read.listOrEmpty<RecipeChild>("recipes"),
        .imageData = read.optionalText("imageData"),
    };
    // Moved so that the nested lists and the picture text need no copy.
    return read.result(std::move(category));
}

} // namespace menu
