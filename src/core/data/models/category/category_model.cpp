#include "core/data/models/category/category_model.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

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

JsonResult<CategoryModel> CategoryModel::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "CategoryModel");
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

OrderedJsonObject CategoryModel::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("name", name)
        .insert("image", image)
        .insert("color", color)
        .insert("categoryLevel", categoryLevel)
        .insert("imageZoom", imageZoom)
        .insert("transparency", transparency)
        .insert("imageData", imageData)
        .insert("indexNumber", indexNumber);
    return json;
}

QString CategoryModel::toString() const {
    return RecordText("CategoryModel")
        .field("id", id)
        .field("name", name)
        .field("image", image)
        .field("color", color)
        .field("categoryLevel", categoryLevel)
        .field("imageZoom", imageZoom)
        .field("transparency", transparency)
        .field("imageData", imageData)
        .field("indexNumber", indexNumber)
        .toString();
}

size_t qHash(const CategoryModel& category, size_t seed) {
    return hashFields(seed, category.id, category.name, category.image, category.color,
                      category.categoryLevel, category.imageZoom, category.transparency,
                      category.imageData, category.indexNumber);
}

} // namespace menu
