#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/category/recipe_category.h"
#include "core/data/models/category/recipe_child.h"

#include <QJsonObject>
#include <QList>

namespace menu {

// The menu tree as the back-end sends it to the menu editor. Both lists are required in JSON.
struct RecipeHierarchy {
    QList<RecipeChild> recipesRoot;
    QList<RecipeCategory> recipeCategories;

    bool operator==(const RecipeHierarchy&) const = default;

    static JsonResult<RecipeHierarchy> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const RecipeHierarchy& hierarchy, size_t seed = 0);

} // namespace menu
