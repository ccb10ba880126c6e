#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/models/category/recipe_child.h"
#include "core/data/models/category/step_model.h"
#include "core/data/models/recipe/recipe.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace menu {

// The recipe payload of a menu row; no client identity and no category. Its JSON form
// reads as a Recipe and a Recipe's JSON form reads as one.
struct RecipeModel : FieldListRecord<RecipeModel> {
    static constexpr const char* recordName = "RecipeModel";

    qint64 id = 0;
    QString name;
    qint64 number = 0;
    std::optional<QString> image;
    qint64 imageZoom = 0;
    qint64 transparency = 0;
    QString color;
    std::optional<QString> imageData;
    QList<StepModel> recipeSteps;
    qint64 indexNumber = 0;

    static constexpr auto fields = std::tuple{
        field("id", &RecipeModel::id),
        field("name", &RecipeModel::name).atMost(record_bounds::longestName),
        field("number", &RecipeModel::number),
        field("image", &RecipeModel::image),
        field("imageZoom", &RecipeModel::imageZoom),
        field("transparency", &RecipeModel::transparency),
        field("color", &RecipeModel::color),
        field("imageData", &RecipeModel::imageData).atMost(record_bounds::longestPicture),
        field("recipeSteps", &RecipeModel::recipeSteps).orEmpty(),
        field("indexNumber", &RecipeModel::indexNumber).orElse(0),
    };

    bool operator==(const RecipeModel&) const = default;

    // Steps converted in order; the child's recipeCategoryId is dropped.
    static RecipeModel fromRecipeChild(const RecipeChild& child);
    // What reading the recipe's JSON form as a RecipeModel gives, without the text round
    // trip: the client identities, the category and its id are dropped, indexNumber is 0.
    static RecipeModel fromRecipe(const Recipe& recipe);
};

} // namespace menu
