/*
 * Holds a top-level menu category as a plain value, with its subcategories and recipes nested
 * inside it. The fields tuple ties each JSON key to its member, along with its fallback or length
 * bound where it has one.
 */
#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/models/category/recipe_child.h"
#include "core/data/models/category/recipe_subcategory.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace menu {

// A top-level category of the menu tree that the menu editor receives. Not
// history::RecipeCategory: that one holds whole recipes, to any depth, under other keys.
struct RecipeCategory : FieldListRecord<RecipeCategory> {
    static constexpr const char* recordName = "RecipeCategory";
    // Serves both as the member's initial value and as the fallback in fields, so change it here
    // and the two stay equal.
    static constexpr qint64 defaultImageZoom = 50;
    static constexpr qint64 defaultTransparency = 50;

    // Keep the members in this order: fromJson sets them by designated initializers, which must
    // follow the order of declaration.
    qint64 id = 0;
    QString name;
    qint64 indexNumber = 0;
    std::optional<QString> image;
    QString color;
    qint64 categoryLevel = 0;
    qint64 imageZoom = defaultImageZoom;
    qint64 transparency = defaultTransparency;
    QList<RecipeSubcategory> recipeSubCategories;
    QList<RecipeChild> recipes;
    std::optional<QString> imageData;

    // The texts are the JSON keys, so a member can be renamed without changing the format, but a
    // text cannot. fromJson spells the same keys again; keep both in step.
    static constexpr auto fields = std::tuple{
        field("id", &RecipeCategory::id),
        field("name", &RecipeCategory::name).atMost(record_bounds::longestName),
        field("indexNumber", &RecipeCategory::indexNumber),
        field("image", &RecipeCategory::image),
        field("color", &RecipeCategory::color),
        field("categoryLevel", &RecipeCategory::categoryLevel),
        field("imageZoom", &RecipeCategory::imageZoom).orElse(defaultImageZoom),
        field("transparency", &RecipeCategory::transparency).orElse(defaultTransparency),
        field("recipeSubCategories", &RecipeCategory::recipeSubCategories).orEmpty(),
        field("recipes", &RecipeCategory::recipes).orEmpty(),
        field("imageData", &RecipeCategory::imageData).atMost(record_bounds::longestPicture),
    };

    // Compares the nested lists element by element, so the same recipes in another order make two
    // categories unequal.
    bool operator==(const RecipeCategory&) const = default;
};

} // namespace menu
