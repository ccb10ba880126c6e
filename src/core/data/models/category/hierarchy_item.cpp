/*
 * Gives a menu row its key and its label, and writes a position into the row and the payload it
 * carries. numberedAt works on a copy and leaves the numbering to numberAt, so both follow the
 * same rules.
 */
#include "core/data/models/category/hierarchy_item.h"

#include "core/foundation/utils/three_digit_number.h"

namespace menu {

QString HierarchyItem::uniqueId() const {
    return QString::number(id) + QLatin1Char(' ') + name;
}

QString HierarchyItem::uniqueName() const {
    // Any type other than categoryType gets the numbered label.
    if (type == categoryType)
        return name;
    return numberedLabel(recipeNumber, name);
}

HierarchyItem HierarchyItem::numberedAt(qint64 position, qint64 parentRowId) const {
    HierarchyItem numbered = *this;
    numbered.numberAt(position, parentRowId);
    return numbered;
}

// Set id and recipeNumber first, since they are copied from the row: a row with id 12 at position
// 3 leaves its category with id 12 and indexNumber 3. The parent text is not touched.
void HierarchyItem::numberAt(qint64 position, qint64 parentRowId) {
    indexNumber = position;
    parentId = parentRowId;
    if (category) {
        category->id = id;
        category->indexNumber = position;
    }
    if (recipe) {
        recipe->id = id;
        recipe->number = recipeNumber;
        recipe->indexNumber = position;
    }
}

} // namespace menu
