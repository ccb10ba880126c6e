#include "core/data/models/category/hierarchy_item.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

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
    JsonObjectReader read(json, "HierarchyItem");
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

OrderedJsonObject HierarchyItem::toJson() const {
    OrderedJsonObject json;
    json.insert("name", name)
        .insert("id", id)
        .insert("recipeNumber", recipeNumber)
        .insert("parent", parent)
        .insert("type", type)
        .insert("depth", depth)
        .insert("category", category)
        .insert("recipe", recipe)
        .insert("indexNumber", indexNumber)
        .insert("parentId", parentId)
        .insert("imageData", imageData);
    return json;
}

QString HierarchyItem::toString() const {
    return RecordText("HierarchyItem")
        .field("name", name)
        .field("id", id)
        .field("recipeNumber", recipeNumber)
        .field("parent", parent)
        .field("type", type)
        .field("depth", depth)
        .field("category", category)
        .field("recipe", recipe)
        .field("indexNumber", indexNumber)
        .field("parentId", parentId)
        .field("imageData", imageData)
        .toString();
}

size_t qHash(const HierarchyItem& item, size_t seed) {
    return hashFields(seed, item.name, item.id, item.recipeNumber, item.parent, item.type,
                      item.depth, item.category, item.recipe, item.indexNumber, item.parentId,
                      item.imageData);
}

} // namespace menu
