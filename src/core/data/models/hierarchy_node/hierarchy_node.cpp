#include "core/data/models/hierarchy_node/hierarchy_node.h"

#include <QUuid>

namespace {

QString freshUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Within one level recipes come before categories, each group in the order it was sent.
QList<HierarchyNode> childNodes(const QList<Recipe>& recipes,
                                const QList<history::RecipeCategory>& categories, qint64 depth,
                                const QString& parentDeviceUuid) {
    QList<HierarchyNode> children;
    children.reserve(recipes.size() + categories.size());
    for (const Recipe& recipe : recipes)
        children.append(HierarchyNode::fromRecipe(recipe, depth, parentDeviceUuid));
    for (const history::RecipeCategory& category : categories)
        children.append(HierarchyNode::fromRecipeCategory(category, depth, parentDeviceUuid));
    return children;
}

void appendPreorder(const HierarchyNode& node, QList<const HierarchyNode*>& out) {
    out.append(&node);
    for (const HierarchyNode& child : node.children)
        appendPreorder(child, out);
}

void appendExpandable(const HierarchyNode& node,
                      const std::function<bool(const HierarchyNode&)>& isOpen, bool isFullyExpanded,
                      QList<const HierarchyNode*>& out) {
    out.append(&node);
    // A leaf adds nothing open or closed; most nodes are leaves, and asking about one may cost
    // a hash of it.
    if (node.children.isEmpty() || (!isFullyExpanded && !isOpen(node)))
        return;
    for (const HierarchyNode& child : node.children)
        appendExpandable(child, isOpen, false, out);
}

QList<HierarchyNode> copiesOf(const QList<const HierarchyNode*>& nodes) {
    QList<HierarchyNode> copies;
    copies.reserve(nodes.size());
    for (const HierarchyNode* node : nodes)
        copies.append(*node);
    return copies;
}

} // namespace

HierarchyNode HierarchyNode::fromRecipeHierarchy(const history::RecipeHierarchy& hierarchy) {
    const QString uuid = freshUuid();
    return HierarchyNode{
        .orderNumber = 0,
        .depth = -1,
        .deviceUuid = uuid,
        .parentDeviceUuid = std::nullopt,
        .children = childNodes(hierarchy.recipesRoot, hierarchy.recipeCategories, 0, uuid),
        .content = std::nullopt,
    };
}

HierarchyNode HierarchyNode::fromRecipeCategory(const history::RecipeCategory& category,
                                                qint64 depth, const QString& parentDeviceUuid) {
    const QString uuid = freshUuid();
    return HierarchyNode{
        .orderNumber = 0,
        .depth = depth,
        .deviceUuid = uuid,
        .parentDeviceUuid = parentDeviceUuid,
        .children = childNodes(category.recipes, category.recipeSubCategories, depth + 1, uuid),
        .content = HierarchyNodeContent{.recipe = std::nullopt, .category = category},
    };
}

HierarchyNode HierarchyNode::fromRecipe(const Recipe& recipe, qint64 depth,
                                        const QString& parentDeviceUuid) {
    return HierarchyNode{
        .orderNumber = 0,
        .depth = depth,
        .deviceUuid = freshUuid(),
        .parentDeviceUuid = parentDeviceUuid,
        .children = {},
        .content = HierarchyNodeContent{.recipe = recipe, .category = std::nullopt},
    };
}

QList<HierarchyNode> HierarchyNode::preorderTraversal() const {
    return copiesOf(preorderNodes());
}

QList<HierarchyNode>
HierarchyNode::expandablePreorderTraversal(const QSet<HierarchyNode>& expandedNodes,
                                           bool isFullyExpanded) const {
    return copiesOf(expandablePreorderNodesWhere(
        [&expandedNodes](const HierarchyNode& node) { return expandedNodes.contains(node); },
        isFullyExpanded));
}

QList<const HierarchyNode*> HierarchyNode::preorderNodes() const {
    QList<const HierarchyNode*> nodes;
    appendPreorder(*this, nodes);
    return nodes;
}

QList<const HierarchyNode*>
HierarchyNode::expandablePreorderNodesWhere(const std::function<bool(const HierarchyNode&)>& isOpen,
                                            bool isFullyExpanded) const {
    QList<const HierarchyNode*> nodes;
    appendExpandable(*this, isOpen, isFullyExpanded, nodes);
    return nodes;
}
