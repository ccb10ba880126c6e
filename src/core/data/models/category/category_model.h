#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/mixins/image_properties.h"
#include "core/data/models/category/recipe_category.h"
#include "core/data/models/category/recipe_subcategory.h"
#include "core/data/models/recipe_category/recipe_category.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <tuple>

namespace menu {

// The category payload of a menu row. Its JSON form reads as a history::RecipeCategory and
// that record's JSON form reads as one.
struct CategoryModel : ImageProperties<CategoryModel>, FieldListRecord<CategoryModel> {
    static constexpr const char* recordName = "CategoryModel";
    static constexpr qint64 defaultImageZoom = 50;
    static constexpr qint64 defaultTransparency = 50;

    qint64 id = 0;
    QString name;
    std::optional<QString> image;
    QString color;
    qint64 categoryLevel = 0;
    qint64 imageZoom = defaultImageZoom;
    qint64 transparency = defaultTransparency;
    std::optional<QString> imageData;
    qint64 indexNumber = 0;

    static constexpr auto fields = std::tuple{
        field("id", &CategoryModel::id),
        field("name", &CategoryModel::name).atMost(record_bounds::longestName),
        field("image", &CategoryModel::image),
        field("color", &CategoryModel::color),
        field("categoryLevel", &CategoryModel::categoryLevel),
        field("imageZoom", &CategoryModel::imageZoom).orElse(defaultImageZoom),
        field("transparency", &CategoryModel::transparency).orElse(defaultTransparency),
        field("imageData", &CategoryModel::imageData).atMost(record_bounds::longestPicture),
        field("indexNumber", &CategoryModel::indexNumber).orElse(0),
    };

    bool operator==(const CategoryModel&) const = default;

    // The payloads of the tree's categories always get the default zoom, whatever the
    // category held; subcategories and recipes become rows of their own.
    static CategoryModel fromRecipeCategory(const RecipeCategory& category);
    static CategoryModel fromRecipeSubcategory(const RecipeSubcategory& subcategory);
    // What reading a stored revision's category through its JSON form gives, without the
    // text round trip: no image, the default zoom, its indexNumber or 0; its recipes and
    // subcategories stay behind.
    static CategoryModel fromHistoryCategory(const history::RecipeCategory& category);
};

} // namespace menu
