#include "core/data/models/category/hierarchy_item.h"

#include "core/data/convertors/json_object_reader.h"

namespace menu {

QString HierarchyItem::uniqueId() const {
    return QString::number(id) + QLatin1Char(' ') + name;
}

QString HierarchyItem::uniqueName() const {
    if (type == categoryType)
        return name;
    // The sign stays in front of the zeros: -5 gives -005.
    const quint64 magnitude = recipeNumber < 0 ? 0 - static_cast<quint64>(recipeNumber)
                                               : static_cast<quint64>(recipeNumber);
    const QString digits = QString::number(magnitude).rightJustified(3, QLatin1Char('0'));
    return (recipeNumber < 0 ? QStringLiteral("-") : QString()) + digits + QLatin1Char(' ') + name;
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
