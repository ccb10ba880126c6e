/*
 * Builds a subcategory from its JSON object by passing each key to one reader, which then makes
 * the result.
 */
#include "core/data/models/category/recipe_subcategory.h"

#include "core/data/convertors/json_object_reader.h"

namespace menu {

JsonResult<RecipeSubcategory> RecipeSubcategory::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    // Designators must follow the struct's member order. An object without imageZoom and
    // transparency gets 50 for both.
    RecipeSubcategory subcategory{
        .id = read.integer("id"),
        .name = read.text("name"),
        .indexNumber = read.integer("indexNumber"),
        .image = read.optionalText("image"),
        .color = read.text("color"),
        .categoryLevel = read.integer("categoryLevel"),
        .imageZoom = read.integer("imageZoom", defaultImageZoom),
        .transparency = read.integer("transparency", defaultTransparency),
        .recipes = read.listOrEmpty<RecipeChild>("recipes"),
        .imageData = read.optionalText("imageData"),
    };
    return read.result(std::move(subcategory));
}

} // namespace menu
