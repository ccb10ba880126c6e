/*
 * Two passes over the rows: the first maps row ids to item ids, the second numbers each item and
 * looks its parent up in that map.
 */
#include "core/features/category/utils/menu_upload.h"

#include <QHash>

namespace menu_upload {

QList<menu::HierarchyItem> numberedRows(const QList<MenuRow>& rows) {
    QHash<MenuRowId, qint64> idOf;
    idOf.reserve(rows.size());
    for (const MenuRow& row : rows)
        idOf.insert(row.rowId, row.item->id);

    QList<menu::HierarchyItem> numbered;
    numbered.reserve(rows.size());
    for (qsizetype position = 0; position < rows.size(); ++position) {
        const MenuRow& row = rows.at(position);
        // Depth decides first: a depth 0 row gets noParentId whatever its parentRowId, as does a
        // deeper row whose parent is not among rows.
        const qint64 parentId = row.item->depth == 0
                                    ? menu::HierarchyItem::noParentId
                                    : idOf.value(row.parentRowId, menu::HierarchyItem::noParentId);
        numbered.append(row.item->numberedAt(position, parentId));
    }
    return numbered;
}

} // namespace menu_upload
