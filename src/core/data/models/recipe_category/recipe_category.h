#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/mixins/image_properties.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct Recipe;

namespace history {

// A category of a sent menu as the transfer history returns it: whole recipes and
// subcategories of this same kind, to any depth.
struct RecipeCategory : ImageProperties<RecipeCategory> {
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

    // Defaulted where Recipe is complete.
    bool operator==(const RecipeCategory&) const;

    static JsonResult<RecipeCategory> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const RecipeCategory& category, size_t seed = 0);

} // namespace history

// Recipe and RecipeCategory hold each other; either header gives both complete.
#include "core/data/models/recipe/recipe.h"
