#include "core/data/models/recipe_category/recipe_category.h"

#include "core/data/convertors/json_object_reader.h"

namespace history {

bool RecipeCategory::operator==(const RecipeCategory&) const = default;

JsonResult<RecipeCategory> RecipeCategory::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    RecipeCategory category{
        .id = read.integer("id"),
        .name = read.text("name"),
        .color = read.text("color"),
        .categoryLevel = read.integer("categoryLevel"),
        .indexNumber = read.optionalInteger("indexNumber"),
        .recipes = read.listOrEmpty<Recipe>("recipes"),
        .recipeSubCategories = read.listOrEmpty<RecipeCategory>("recipeSubCategories"),
        .recipeCategoryId = read.optionalInteger("recipeCategoryId"),
        .transparency = read.integer("transparency", defaultTransparency),
        .imageData = read.optionalText("imageData"),
    };
    return read.result(std::move(category));
}

} // namespace history
