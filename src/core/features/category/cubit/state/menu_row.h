#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/features/category/cubit/state/shared_hierarchy_item.h"

#include <QtGlobal>

// The identity of a row within one run of the menu editor.
enum class MenuRowId : quint64 {};
// The parent of a top-level row.
inline constexpr MenuRowId noMenuRow{};
// Ids are handed out one after another, so hashing them as they are keeps the rows of one list
// close together in a hash table.
inline size_t qHash(MenuRowId rowId, size_t seed = 0) noexcept {
    return static_cast<size_t>(rowId) ^ seed;
}

// A menu row as the menu editor holds it: the row as the back-end knows it, plus an identity
// of its own. Two rows with the same id and name (a category and a recipe, or one recipe
// copied twice) share their wire key "<id> <name>", so selection, checks, expansion, drop
// targets and the parent link go by row id instead.
struct MenuRow {
    MenuRowId rowId = noMenuRow;
    MenuRowId parentRowId = noMenuRow; // at the top level
    SharedHierarchyItem item;

    bool operator==(const MenuRow&) const = default;

    // The row under the parent row with that id and key (none and empty at the top level), at
    // that depth.
    MenuRow movedTo(MenuRowId parent, const QString& parentKey, qint64 depth) const;

    // Every row of depth 0, and only those, hangs under no row.
    bool isTopLevel() const { return parentRowId == noMenuRow; }
    bool isCategory() const { return item->type == menu::HierarchyItem::categoryType; }
    bool isRecipe() const { return item->type == menu::HierarchyItem::recipeType; }

    // Written for diagnostics only; nothing reads it back.
    OrderedJsonObject toJson() const;
};
