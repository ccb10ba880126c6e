#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/models/category/category_model.h"
#include "core/data/models/category/recipe_model.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <tuple>

namespace menu {

// One row of the flattened menu: a category row carries a CategoryModel, a recipe row a
// RecipeModel.
struct HierarchyItem : FieldListRecord<HierarchyItem> {
    static constexpr const char* recordName = "HierarchyItem";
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

    static constexpr auto fields = std::tuple{
        field("name", &HierarchyItem::name).atMost(record_bounds::longestName),
        field("id", &HierarchyItem::id),
        field("recipeNumber", &HierarchyItem::recipeNumber),
        field("parent", &HierarchyItem::parent),
        field("type", &HierarchyItem::type),
        field("depth", &HierarchyItem::depth),
        field("category", &HierarchyItem::category),
        field("recipe", &HierarchyItem::recipe),
        field("indexNumber", &HierarchyItem::indexNumber).orElse(0),
        field("parentId", &HierarchyItem::parentId).orElse(noParentId),
        field("imageData", &HierarchyItem::imageData).atMost(record_bounds::longestPicture),
    };

    bool operator==(const HierarchyItem&) const = default;

    // "<id> <name>": the key by which the menu editor tracks rows and names a row's parent.
    QString uniqueId() const;
    // The label: the name of a category; "<number with at least three digits> <name>" of a recipe.
    QString uniqueName() const;

    // The row as an uploaded revision holds it at that position of the menu: the position as
    // the index of the row and of its payload, the parent row's id (noParentId at the top),
    // and the row's id (and a recipe's number) in the payload. Both the menu upload and the
    // reuse of a stored revision number their rows this way.
    HierarchyItem numberedAt(qint64 position, qint64 parentRowId) const;
    // The same numbering in place, for a row that is made to be numbered.
    void numberAt(qint64 position, qint64 parentRowId);
};

} // namespace menu
