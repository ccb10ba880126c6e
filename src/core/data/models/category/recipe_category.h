#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/category/recipe_child.h"
#include "core/data/models/category/recipe_subcategory.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace menu {

// A top-level category of the menu tree that the menu editor receives.
struct RecipeCategory {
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
    QList<RecipeSubcategory> recipeSubCategories;
    QList<RecipeChild> recipes;
    std::optional<QString> imageData;

    bool operator==(const RecipeCategory&) const = default;

    static JsonResult<RecipeCategory> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const RecipeCategory& category, size_t seed = 0);

} // namespace menu
