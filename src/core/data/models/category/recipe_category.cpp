#include "core/data/models/category/recipe_category.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

namespace menu {

JsonResult<RecipeCategory> RecipeCategory::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "RecipeCategory");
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
    return read.result(std::move(category));
}

OrderedJsonObject RecipeCategory::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("name", name)
        .insert("indexNumber", indexNumber)
        .insert("image", image)
        .insert("color", color)
        .insert("categoryLevel", categoryLevel)
        .insert("imageZoom", imageZoom)
        .insert("transparency", transparency)
        .insert("recipeSubCategories", recipeSubCategories)
        .insert("recipes", recipes)
        .insert("imageData", imageData);
    return json;
}

QString RecipeCategory::toString() const {
    return RecordText("RecipeCategory")
        .field("id", id)
        .field("name", name)
        .field("indexNumber", indexNumber)
        .field("image", image)
        .field("color", color)
        .field("categoryLevel", categoryLevel)
        .field("imageZoom", imageZoom)
        .field("transparency", transparency)
        .field("recipeSubCategories", recipeSubCategories)
        .field("recipes", recipes)
        .field("imageData", imageData)
        .toString();
}

size_t qHash(const RecipeCategory& category, size_t seed) {
    return hashFields(seed, category.id, category.name, category.indexNumber, category.image,
                      category.color, category.categoryLevel, category.imageZoom,
                      category.transparency, category.recipeSubCategories, category.recipes,
                      category.imageData);
}

} // namespace menu
