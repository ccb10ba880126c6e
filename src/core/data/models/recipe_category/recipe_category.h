#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/mixins/image_properties.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct Recipe;

namespace history {

// A category of a sent menu as the transfer history returns it: whole recipes and
// subcategories of this same kind, to any depth. Not menu::RecipeCategory: that one holds
// the menu editor's tree (recipe children, one level of subcategories) under other keys.
struct RecipeCategory : ImageProperties<RecipeCategory>, FieldListRecord<RecipeCategory> {
    static constexpr const char* recordName = "RecipeCategory";
    static constexpr qint64 defaultTransparency = 100;

    qint64 id = 0;
    QString name;
    QString color;
    qint64 categoryLevel = 0;
    std::optional<qint64> indexNumber;
    QList<Recipe> recipes;
    QList<RecipeCategory> recipeSubCategories;
    std::optional<qint64> recipeCategoryId;
    qint64 transparency = defaultTransparency;
    std::optional<QString> imageData;

    static constexpr auto fields = std::tuple{
        field("id", &RecipeCategory::id),
        field("name", &RecipeCategory::name).atMost(record_bounds::longestName),
        field("color", &RecipeCategory::color),
        field("categoryLevel", &RecipeCategory::categoryLevel),
        field("indexNumber", &RecipeCategory::indexNumber),
        field("recipes", &RecipeCategory::recipes).orEmpty(),
        field("recipeSubCategories", &RecipeCategory::recipeSubCategories).orEmpty(),
        field("recipeCategoryId", &RecipeCategory::recipeCategoryId),
        field("transparency", &RecipeCategory::transparency).orElse(defaultTransparency),
        field("imageData", &RecipeCategory::imageData).atMost(record_bounds::longestPicture),
    };

    // Defaulted where Recipe is complete.
    bool operator==(const RecipeCategory&) const;
};

} // namespace history

// Recipe and RecipeCategory hold each other; either header gives both complete.
#include "core/data/models/recipe/recipe.h"
