#include "core/features/menu_transfer/utils/revision_rows.h"

#include "core/data/convertors/json_text_writer.h"
#include "core/data/models/category_changes/category_changes.h"

#include <QHash>
#include <QStringView>

namespace {
struct NodeIdentity {
    QString name;
    qint64 id = menu::HierarchyItem::noParentId;
};

// The name and id of the node's recipe, else of its category; none without content.
std::optional<NodeIdentity> identityOf(const HierarchyNode& node) {
    if (!node.content)
        return std::nullopt;
    if (node.content->recipe)
        return NodeIdentity{node.content->recipe->name, node.content->recipe->id};
    if (node.content->category)
        return NodeIdentity{node.content->category->name, node.content->category->id};
    return std::nullopt;
}

std::optional<menu::HierarchyItem> rowOf(const HierarchyNode& node, const NodeIdentity& parent) {
    if (!node.content)
        return std::nullopt;
    menu::HierarchyItem row;
    if (const auto& recipe = node.content->recipe) {
        row.name = recipe->name;
        row.id = recipe->id;
        row.recipeNumber = recipe->number;
        row.type = menu::HierarchyItem::recipeType;
        row.recipe = menu::RecipeModel::fromRecipe(*recipe);
    } else if (const auto& category = node.content->category) {
        row.name = category->name;
        row.id = category->id;
        row.recipeNumber = 0;
        row.type = menu::HierarchyItem::categoryType;
        row.category = menu::CategoryModel::fromHistoryCategory(*category);
    } else {
        return std::nullopt;
    }
    row.parent = parent.name;
    row.depth = node.depth;
    return row;
}
// Each row of the tree to take, in order, numbered as a new revision numbers it. A row is
// handed over as soon as it is made, so a body can be written without holding every row.
template <typename Take>
void forEachRow(const HierarchyNode& root, Take take) {
    QList<const HierarchyNode*> nodes = root.preorderNodes();
    nodes.removeFirst();
    // By views of the tree's own texts: copying every key would touch every node's uuid once
    // more.
    QHash<QStringView, qsizetype> firstWithUuid;
    firstWithUuid.reserve(nodes.size());
    for (qsizetype index = nodes.size() - 1; index >= 0; --index)
        firstWithUuid.insert(nodes.at(index)->deviceUuid, index); // the first one wins

    qsizetype position = 0;
    for (const HierarchyNode* node : std::as_const(nodes)) {
        const qsizetype parentIndex =
            node->parentDeviceUuid ? firstWithUuid.value(QStringView(*node->parentDeviceUuid), -1)
                                   : -1;
        const NodeIdentity parent =
            parentIndex < 0 ? NodeIdentity{}
                            : identityOf(*nodes.at(parentIndex)).value_or(NodeIdentity{});
        // Numbered in place: a numbered copy would touch every text of the row once more.
        if (auto row = rowOf(*node, parent)) {
            row->numberAt(position++, parent.id);
            take(std::move(*row));
        }
    }
}
} // namespace

namespace revision_rows {

QList<menu::HierarchyItem> fromTree(const HierarchyNode& root) {
    QList<menu::HierarchyItem> rows;
    forEachRow(root, [&rows](menu::HierarchyItem&& row) { rows.append(std::move(row)); });
    return rows;
}

QByteArray uploadBody(const QString& revisionName, const HierarchyNode& root) {
    const auto& [nameField, menuField] = menu::CategoryChanges::fields;
    QByteArray body;
    body.append('{');
    json_text::appendKey(body, nameField.name, false);
    json_text::appendString(body, revisionName);
    json_text::appendKey(body, menuField.name, true);
    body.append('[');
    bool first = true;
    forEachRow(root, [&body, &first](const menu::HierarchyItem& row) {
        if (!first)
            body.append(',');
        first = false;
        json_text::appendRecord(body, row);
    });
    body.append("]}");
    return body;
}

} // namespace revision_rows
