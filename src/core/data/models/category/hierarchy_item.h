#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/category/category_model.h"
#include "core/data/models/category/recipe_model.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace menu {

// One row of the flattened menu: a category row carries a CategoryModel, a recipe row a
// RecipeModel.
struct HierarchyItem {
    static constexpr qint64 categoryType = 0;
    static constexpr qint64 recipeType = 1;
    static constexpr qint64 noParentId = -1;

    QString name;
    qint64 id = 0;
    qint64 recipeNumber = 0;
    QString parent; // uniqueId of the parent row; empty at depth 0
    qint64 type = categoryType;
    qint64 depth = 0;
    std::optional<CategoryModel> category;
    std::optional<RecipeModel> recipe;
    qint64 indexNumber = 0;
    qint64 parentId = noParentId;
    std::optional<QString> imageData;

    bool operator==(const HierarchyItem&) const = default;

    // "<id> <name>": the key by which the menu editor tracks rows and names a row's parent.
    QString uniqueId() const;
    // The label: the name of a category; "<number with at least three digits> <name>" of a recipe.
    QString uniqueName() const;

    static JsonResult<HierarchyItem> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const HierarchyItem& item, size_t seed = 0);

} // namespace menu
