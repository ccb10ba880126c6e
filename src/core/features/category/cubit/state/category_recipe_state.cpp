/*
 * Answers questions about one flattened menu and derives changed states from it. The with-methods
 * change a copy and return it, so the state they are called on stays as it was. Lookups scan items
 * from the front, and the subtree and position results depend on its order: parents before
 * children, each subtree in one unbroken run.
 */
#include "core/features/category/cubit/state/category_recipe_state.h"

#include <QJsonArray>

#include <algorithm>

namespace {
// A QSet iterates in no fixed order, so the ids are sorted to give equal sets the same output.
QJsonArray sortedIds(const QSet<MenuRowId>& rowIds) {
    QList<MenuRowId> sorted(rowIds.cbegin(), rowIds.cend());
    std::sort(sorted.begin(), sorted.end());
    QJsonArray array;
    for (MenuRowId rowId : sorted)
        array.append(static_cast<qint64>(rowId));
    return array;
}
} // namespace

CategoryRecipeState CategoryRecipeState::showingTopLevel(QList<MenuRow> rows) {
    CategoryRecipeState state{.items = std::move(rows)};
    for (const MenuRow& row : state.items) {
        if (row.item->depth == 0)
            state.visibleItems.insert(row.rowId);
    }
    return state;
}

qsizetype CategoryRecipeState::indexOf(MenuRowId rowId) const {
    const auto found = std::find_if(items.cbegin(), items.cend(),
                                    [rowId](const MenuRow& row) { return row.rowId == rowId; });
    return found == items.cend() ? -1 : found - items.cbegin();
}

std::optional<MenuRow> CategoryRecipeState::row(MenuRowId rowId) const {
    const qsizetype index = indexOf(rowId);
    return index < 0 ? std::nullopt : std::optional<MenuRow>(items.at(index));
}

QList<MenuRow> CategoryRecipeState::visibleRows() const {
    QList<MenuRow> shown;
    shown.reserve(items.size());
    for (const MenuRow& row : items) {
        if (isShown(row))
            shown.append(row);
    }
    return shown;
}

std::optional<MenuRow> CategoryRecipeState::visibleRowAt(qsizetype position) const {
    if (position < 0)
        return std::nullopt;
    for (const MenuRow& row : items) {
        // The position counts down on shown rows only, because a hidden row stops the test before
        // the decrement. With A shown, B hidden and C shown, position 1 drops to 0 at A, skips B
        // and returns C.
        if (isShown(row) && position-- == 0)
            return row;
    }
    return std::nullopt;
}

// Walks items rather than the set, so an id that names no row drops out.
QList<MenuRowId> CategoryRecipeState::inListOrder(const QSet<MenuRowId>& rowIds) const {
    QList<MenuRowId> ordered;
    ordered.reserve(rowIds.size());
    for (const MenuRow& row : items) {
        if (rowIds.contains(row.rowId))
            ordered.append(row.rowId);
    }
    return ordered;
}

// Passing noMenuRow gives the top-level rows, since that is their parent id.
QList<MenuRowId> CategoryRecipeState::childIds(MenuRowId parent) const {
    QList<MenuRowId> children;
    for (const MenuRow& row : items) {
        if (row.parentRowId == parent)
            children.append(row.rowId);
    }
    return children;
}

QSet<MenuRowId> CategoryRecipeState::subtreeIds(QSet<MenuRowId> roots) const {
    // Parents come before their children, so one pass reaches every level.
    for (const MenuRow& row : items) {
        // The top-level test keeps a noMenuRow among the roots from pulling in the entire menu.
        // For root 1 with row 2 under 1 and row 3 under 2, the pass adds 2 first and therefore
        // also finds 3.
        if (!row.isTopLevel() && roots.contains(row.parentRowId))
            roots.insert(row.rowId);
    }
    return roots;
}

qsizetype CategoryRecipeState::positionAfter(const std::optional<MenuRow>& anchor) const {
    // An anchor that is no longer in items has index -1, which becomes position 0.
    return anchor ? indexOf(anchor->rowId) + 1 : items.size();
}

qsizetype CategoryRecipeState::topLevelPositionAfter(const std::optional<MenuRow>& anchor) const {
    qsizetype position = positionAfter(anchor);
    // Skips the rest of the anchor's subtree. In A, A1, A2, B with anchor A1 the search starts at
    // 2, passes A2 and stops at 3, just before B.
    while (position < items.size() && !items.at(position).isTopLevel())
        ++position;
    return position;
}

bool CategoryRecipeState::isSelected(MenuRowId rowId) const {
    return selectedItem && selectedItem->rowId == rowId;
}

CategoryRecipeState CategoryRecipeState::withSelectionToggled(MenuRowId rowId) const {
    CategoryRecipeState next = *this;
    if (isSelected(rowId))
        next.selectedItem.reset();
    else if (const auto found = row(rowId))
        next.selectedItem = found;
    return next;
}

CategoryRecipeState CategoryRecipeState::withChecked(MenuRowId rowId, bool checked) const {
    CategoryRecipeState next = *this;
    // Removing an absent id does no harm, but an id is added only when a row has it, so that the
    // set never gains one that names nothing.
    if (!checked)
        next.checkedItems.remove(rowId);
    else if (indexOf(rowId) >= 0)
        next.checkedItems.insert(rowId);
    return next;
}

CategoryRecipeState CategoryRecipeState::withExpanded(MenuRowId rowId, bool expanded) const {
    if (indexOf(rowId) < 0)
        return *this;
    CategoryRecipeState next = *this;
    if (expanded) {
        next.expandedItems.insert(rowId);
        // Only direct children appear; deeper rows follow when their own parent is expanded.
        for (MenuRowId child : childIds(rowId))
            next.visibleItems.insert(child);
        return next;
    }
    QSet<MenuRowId> hidden = subtreeIds({rowId});
    // subtreeIds includes its roots, and the collapsed row itself must stay visible and keep its
    // check and selection.
    hidden.remove(rowId);
    if (next.selectedItem && hidden.contains(next.selectedItem->rowId))
        next.selectedItem.reset();
    // The row is no longer in the hidden set, so its own expansion is removed separately.
    next.expandedItems.remove(rowId);
    // Only a set that loses an id is copied.
    const auto drop = [&hidden](QSet<MenuRowId>& ids) {
        if (ids.intersects(hidden))
            ids.subtract(hidden);
    };
    drop(next.visibleItems);
    drop(next.expandedItems);
    drop(next.checkedItems);
    return next;
}

OrderedJsonObject CategoryRecipeState::toJson() const {
    OrderedJsonObject json;
    json.insert("items", items)
        .insert("selectedItem", selectedItem)
        .insert("checkedItems", sortedIds(checkedItems))
        .insert("expandedItems", sortedIds(expandedItems))
        .insert("visibleItems", sortedIds(visibleItems));
    return json;
}
