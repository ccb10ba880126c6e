#include "core/data/models/category/hierarchy_item.h"

#include "core/data/convertors/json_object_reader.h"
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

JsonResult<HierarchyItem> HierarchyItem::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    HierarchyItem item{
        .name = read.text("name"),
        .id = read.integer("id"),
        .recipeNumber = read.integer("recipeNumber"),
        .parent = read.text("parent"),
        .type = read.integer("type"),
        .depth = read.integer("depth"),
        .category = read.optionalRecord<CategoryModel>("category"),
        .recipe = read.optionalRecord<RecipeModel>("recipe"),
        .indexNumber = read.integer("indexNumber", 0),
        .parentId = read.integer("parentId", noParentId),
        .imageData = read.optionalText("imageData"),
    };
    return read.result(std::move(item));
}

} // namespace menu
