/*
 * Holds one recipe of the menu tree as a plain value, with its steps nested inside it. The fields
 * tuple ties each JSON key to its member.
 */
#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/models/recipe_step/recipe_step.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace menu {

// A recipe inside the menu tree that the menu editor receives.
struct RecipeChild : FieldListRecord<RecipeChild> {
    static constexpr const char* recordName = "RecipeChild";

    // The designated initializers in fromJson rely on this order of members.
    qint64 id = 0;
    QString name;
    qint64 indexNumber = 0;
    qint64 number = 0;
    std::optional<QString> image;
    // This 0 is the value in a default-built record; fields names no fallback for it or for
    // transparency.
    qint64 imageZoom = 0;
    qint64 transparency = 0;
    QString color;
    std::optional<QString> imageData;
    // Optional, so an absent category stays distinct from id 0.
    std::optional<qint64> recipeCategoryId;
    QList<RecipeStep> recipeSteps;

    // A new member needs an entry here and one in fromJson, which names the keys itself.
    static constexpr auto fields = std::tuple{
        field("id", &RecipeChild::id),
        field("name", &RecipeChild::name).atMost(record_bounds::longestName),
        field("indexNumber", &RecipeChild::indexNumber),
        field("number", &RecipeChild::number),
        field("image", &RecipeChild::image),
        field("imageZoom", &RecipeChild::imageZoom),
        field("transparency", &RecipeChild::transparency),
        field("color", &RecipeChild::color),
        field("imageData", &RecipeChild::imageData).atMost(record_bounds::longestPicture),
        field("recipeCategoryId", &RecipeChild::recipeCategoryId),
        field("recipeSteps", &RecipeChild::recipeSteps).orEmpty(),
    };

    // Steps count too, in their order.
    bool operator==(const RecipeChild&) const = default;
};

} // namespace menu
