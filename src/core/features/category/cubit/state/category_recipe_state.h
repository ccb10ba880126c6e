#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/category/hierarchy_item.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One menu hierarchy of the menu editor, flattened in display order. The three sets hold row
// keys (HierarchyItem::uniqueId), each naming a row of items.
struct CategoryRecipeState {
    QList<menu::HierarchyItem> items;
    std::optional<menu::HierarchyItem> selectedItem;
    QSet<QString> checkedItems;
    QSet<QString> expandedItems;
    QSet<QString> visibleItems; // rows of depth 0 are shown whether listed or not

    bool operator==(const CategoryRecipeState&) const = default;

    // Written for diagnostics only; nothing reads it back.
    OrderedJsonObject toJson() const;
};
