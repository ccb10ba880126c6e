#include "core/features/category/utils/menu_upload.h"

#include <QHash>

namespace MenuUpload {

QList<menu::HierarchyItem> numberedRows(const QList<MenuRow>& rows) {
    QHash<MenuRowId, qint64> idOf;
    idOf.reserve(rows.size());
    for (const MenuRow& row : rows)
        idOf.insert(row.rowId, row.item->id);

    QList<menu::HierarchyItem> numbered;
    numbered.reserve(rows.size());
    for (qsizetype position = 0; position < rows.size(); ++position) {
        menu::HierarchyItem item = *rows.at(position).item;
        item.indexNumber = position;
        item.parentId = item.depth == 0 ? menu::HierarchyItem::noParentId
                                        : idOf.value(rows.at(position).parentRowId,
                                                     menu::HierarchyItem::noParentId);
        if (item.category) {
            item.category->id = item.id;
            item.category->indexNumber = position;
        }
        if (item.recipe) {
            item.recipe->id = item.id;
            item.recipe->number = item.recipeNumber;
            item.recipe->indexNumber = position;
        }
        numbered.append(std::move(item));
    }
    return numbered;
}

} // namespace MenuUpload
