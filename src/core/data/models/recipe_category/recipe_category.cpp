#include "core/data/models/recipe_category/recipe_category.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

namespace history {

bool RecipeCategory::operator==(const RecipeCategory&) const = default;

JsonResult<RecipeCategory> RecipeCategory::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "RecipeCategory");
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

OrderedJsonObject RecipeCategory::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("name", name)
        .insert("color", color)
        .insert("categoryLevel", categoryLevel)
        .insert("indexNumber", indexNumber)
        .insert("recipes", recipes)
        .insert("recipeSubCategories", recipeSubCategories)
        .insert("recipeCategoryId", recipeCategoryId)
        .insert("transparency", transparency)
        .insert("imageData", imageData);
    return json;
}

QString RecipeCategory::toString() const {
    return RecordText("RecipeCategory")
        .field("id", id)
        .field("name", name)
        .field("color", color)
        .field("categoryLevel", categoryLevel)
        .field("indexNumber", indexNumber)
        .field("recipes", recipes)
        .field("recipeSubCategories", recipeSubCategories)
        .field("recipeCategoryId", recipeCategoryId)
        .field("transparency", transparency)
        .field("imageData", imageData)
        .toString();
}

size_t qHash(const RecipeCategory& category, size_t seed) {
    return hashFields(seed, category.id, category.name, category.color, category.categoryLevel,
                      category.indexNumber, category.recipes, category.recipeSubCategories,
                      category.recipeCategoryId, category.transparency, category.imageData);
}

} // namespace history
