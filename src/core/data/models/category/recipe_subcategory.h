#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/category/recipe_child.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace menu {

// A subcategory of the menu editor's tree; it holds recipes only, so the tree is at most
// category, subcategory, recipe.
struct RecipeSubcategory {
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

    bool operator==(const RecipeSubcategory&) const = default;

    static JsonResult<RecipeSubcategory> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const RecipeSubcategory& subcategory, size_t seed = 0);

} // namespace menu
