#include "core/data/models/category/category_model.h"

#include "core/data/convertors/json_object_reader.h"

namespace menu {

namespace {

// Both tree levels carry the same payload fields.
template <typename TreeCategory>
CategoryModel payloadOf(const TreeCategory& category) {
    return CategoryModel{
        .id = category.id,
        .name = category.name,
        .image = category.image,
        .color = category.color,
        .categoryLevel = category.categoryLevel,
        .imageZoom = CategoryModel::defaultImageZoom,
        .transparency = category.transparency,
        .imageData = category.imageData,
        .indexNumber = category.indexNumber,
    };
}

} // namespace

CategoryModel CategoryModel::fromRecipeCategory(const RecipeCategory& category) {
    return payloadOf(category);
}

CategoryModel CategoryModel::fromRecipeSubcategory(const RecipeSubcategory& subcategory) {
    return payloadOf(subcategory);
}

CategoryModel CategoryModel::fromHistoryCategory(const history::RecipeCategory& category) {
    return CategoryModel{
        .id = category.id,
        .name = category.name,
        .image = std::nullopt,
        .color = category.color,
        .categoryLevel = category.categoryLevel,
        .imageZoom = defaultImageZoom,
        .transparency = category.transparency,
        .imageData = category.imageData,
        .indexNumber = category.indexNumber.value_or(0),
    };
}

JsonResult<CategoryModel> CategoryModel::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    CategoryModel category{
        .id = read.integer("id"),
        .name = read.text("name"),
        .image = read.optionalText("image"),
        .color = read.text("color"),
        .categoryLevel = read.integer("categoryLevel"),
        .imageZoom = read.integer("imageZoom", defaultImageZoom),
        .transparency = read.integer("transparency", defaultTransparency),
        .imageData = read.optionalText("imageData"),
        .indexNumber = read.integer("indexNumber", 0),
    };
    return read.result(std::move(category));
}

} // namespace menu
