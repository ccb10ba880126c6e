#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/features/category/cubit/state/menu_row.h"

#include <QList>
#include <QSet>

#include <optional>

// One menu hierarchy of the menu editor, flattened in display order: a category is followed
// by all its descendants before its next sibling, and a parent always comes before its
// children. The three sets hold row ids, each naming a row of items.
struct CategoryRecipeState {
    QList<MenuRow> items;
    std::optional<MenuRow> selectedItem;
    QSet<MenuRowId> checkedItems;
    QSet<MenuRowId> expandedItems;
    QSet<MenuRowId> visibleItems; // rows of depth 0 are shown whether listed or not

    bool operator==(const CategoryRecipeState&) const = default;

    // The rows with nothing selected, checked or expanded and the top-level rows listed as
    // visible, as a fresh download shows them.
    static CategoryRecipeState showingTopLevel(QList<MenuRow> rows);

    // -1 when no row has that id.
    qsizetype indexOf(MenuRowId rowId) const;
    std::optional<MenuRow> row(MenuRowId rowId) const;
    // The rows of depth 0 and the rows listed as visible, in list order.
    QList<MenuRow> visibleRows() const;
    bool isShown(const MenuRow& row) const {
        return row.isTopLevel() || visibleItems.contains(row.rowId);
    }
    // The shown row at that position; none past the end.
    std::optional<MenuRow> visibleRowAt(qsizetype position) const;
    // The ids of the set in list order.
    QList<MenuRowId> inListOrder(const QSet<MenuRowId>& rowIds) const;
    // The direct children of the row, in list order.
    QList<MenuRowId> childIds(MenuRowId parent) const;
    // The rows together with their children, grandchildren and so on.
    QSet<MenuRowId> subtreeIds(QSet<MenuRowId> roots) const;
    // Where a row goes that follows the anchor: after it; at the end without an anchor; at 0
    // when no row is the anchor.
    qsizetype positionAfter(const std::optional<MenuRow>& anchor) const;
    // The same for a row of the top level, which must not split the anchor's top-level
    // subtree: after that subtree's last row.
    qsizetype topLevelPositionAfter(const std::optional<MenuRow>& anchor) const;
    bool isSelected(MenuRowId rowId) const;

    // Selecting the selected row again clears the selection.
    CategoryRecipeState withSelectionToggled(MenuRowId rowId) const;
    CategoryRecipeState withChecked(MenuRowId rowId, bool checked) const;
    // Expanding shows the direct children. Collapsing hides, unchecks and closes everything
    // below the row, and drops the selection when it lay there.
    CategoryRecipeState withExpanded(MenuRowId rowId, bool expanded) const;

    // Written for diagnostics only; nothing reads it back.
    OrderedJsonObject toJson() const;
};
