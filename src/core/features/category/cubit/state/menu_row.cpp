/*
 * Builds the changed copy of a row for a move, and its diagnostic JSON.
 */
#include "core/features/category/cubit/state/menu_row.h"

MenuRow MenuRow::movedTo(MenuRowId parent, const QString& parentKey, qint64 depth) const {
    // Copies of a row share the item, so the move edits a separate one; the row id stays the same.
    menu::HierarchyItem moved = *item;
    moved.parent = parentKey;
    moved.depth = depth;
    return MenuRow{.rowId = rowId, .parentRowId = parent, .item = std::move(moved)};
}

OrderedJsonObject MenuRow::toJson() const {
    OrderedJsonObject json;
    json.insert("rowId", static_cast<qint64>(rowId))
        .insert("parentRowId", static_cast<qint64>(parentRowId))
        .insert("item", *item);
    return json;
}
