#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_category/recipe_category.h"

#include <QJsonObject>
#include <QList>

namespace history {

// A whole sent menu as the transfer history returns it: top-level recipes and categories.
// Both lists are required in JSON.
struct RecipeHierarchy {
    QList<Recipe> recipesRoot;
    QList<RecipeCategory> recipeCategories;

    bool operator==(const RecipeHierarchy&) const = default;

    static JsonResult<RecipeHierarchy> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const RecipeHierarchy& hierarchy, size_t seed = 0);

} // namespace history
