#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/models/category/recipe_child.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace menu {

// A subcategory of the menu editor's tree; it holds recipes only, so the tree is at most
// category, subcategory, recipe. Its JSON form has no "recipeSubCategories", hence a record
// of its own rather than a RecipeCategory with an empty list.
struct RecipeSubcategory : FieldListRecord<RecipeSubcategory> {
    static constexpr const char* recordName = "RecipeSubcategory";
    static constexpr qint64 defaultImageZoom = 50;
    static constexpr qint64 defaultTransparency = 50;

    qint64 id = 0;
    QString name;
    qint64 indexNumber = 0;
    std::optional<QString> image;
    QString color;
    qint64 categoryLevel = 0;
    qint64 imageZoom = defaultImageZoom;
    qint64 transparency = defaultTransparency;
    QList<RecipeChild> recipes;
    std::optional<QString> imageData;

    static constexpr auto fields = std::tuple{
        field("id", &RecipeSubcategory::id),
        field("name", &RecipeSubcategory::name).atMost(record_bounds::longestName),
        field("indexNumber", &RecipeSubcategory::indexNumber),
        field("image", &RecipeSubcategory::image),
        field("color", &RecipeSubcategory::color),
        field("categoryLevel", &RecipeSubcategory::categoryLevel),
        field("imageZoom", &RecipeSubcategory::imageZoom).orElse(defaultImageZoom),
        field("transparency", &RecipeSubcategory::transparency).orElse(defaultTransparency),
        field("recipes", &RecipeSubcategory::recipes).orEmpty(),
        field("imageData", &RecipeSubcategory::imageData).atMost(record_bounds::longestPicture),
    };

    bool operator==(const RecipeSubcategory&) const = default;
};

} // namespace menu
