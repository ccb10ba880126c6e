/*
 * Describes a recipe with its steps, category and picture, and lists the JSON key, fallback and
 * length limit of its fields. The limits belong to the field list, so assigning a member directly
 * does not apply them.
 */
#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/mixins/image_properties.h"
#include "core/data/models/recipe_category/recipe_category.h"
#include "core/data/models/recipe_step/recipe_step.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// One cooking program with its steps. The editor finds recipes by deviceUuid, never by
// list position.
struct Recipe : ImageProperties<Recipe>, FieldListRecord<Recipe> {
    static constexpr const char* recordName = "Recipe";
    // Each default serves both a new recipe and the field list's fallback; RecipeSubcategory uses
    // 50 for both of its own.
    static constexpr qint64 defaultTransparency = 100;
    static constexpr qint64 defaultImageZoom = 0;

    qint64 id = 0;
    QString name;
    // The type accepts any number; recipe_intake::breakOf checks the range.
    qint64 number = 0;
    QString color;
    qint64 transparency = defaultTransparency;
    qint64 imageZoom = defaultImageZoom;
    QString deviceUuid;
    QList<RecipeStep> recipeSteps;
    // std::optional stores its value in place, so the category type must be complete before this
    // struct, although it holds a list of recipes itself. Setting recipeCategory does not change
    // recipeCategoryId.
    std::optional<history::RecipeCategory> recipeCategory;
    std::optional<qint64> recipeCategoryId;
    std::optional<QString> image;
    std::optional<QString> imageData;

    static constexpr auto fields = std::tuple{
        field("id", &Recipe::id),
        field("name", &Recipe::name).atMost(record_bounds::longestName),
        field("number", &Recipe::number),
        field("color", &Recipe::color),
        field("transparency", &Recipe::transparency).orElse(defaultTransparency),
        field("imageZoom", &Recipe::imageZoom).orElse(defaultImageZoom),
        field("deviceUuid", &Recipe::deviceUuid).orElse(""),
        field("recipeSteps", &Recipe::recipeSteps).orEmpty(),
        field("recipeCategory", &Recipe::recipeCategory),
        field("recipeCategoryId", &Recipe::recipeCategoryId),
        field("image", &Recipe::image),
        field("imageData", &Recipe::imageData).atMost(record_bounds::longestPicture),
    };

    // The order of recipeSteps counts, and so does the picture text in imageData.
    bool operator==(const Recipe&) const = default;

    // The first step, in list order, with that step number.
    std::optional<RecipeStep> getStep(qint64 stepNumber) const;
};
