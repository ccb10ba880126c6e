#include "core/data/models/category/hierarchy_item.h"

#include "core/foundation/utils/three_digit_number.h"

namespace menu {

QString HierarchyItem::uniqueId() const {
    return QString::number(id) + QLatin1Char(' ') + name;
}

QString HierarchyItem::uniqueName() const {
    if (type == categoryType)
        return name;
    return numberedLabel(recipeNumber, name);
}

HierarchyItem HierarchyItem::numberedAt(qint64 position, qint64 parentRowId) const {
    HierarchyItem numbered = *this;
    numbered.indexNumber = position;
    numbered.parentId = parentRowId;
    if (numbered.category) {
        numbered.category->id = id;
        numbered.category->indexNumber = position;
    }
    if (numbered.recipe) {
        numbered.recipe->id = id;
        numbered.recipe->number = recipeNumber;
        numbered.recipe->indexNumber = position;
    }
    return numbered;
}

} // namespace menu
