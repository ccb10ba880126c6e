/*
 * Builds a node tree from a stored menu hierarchy and lists its nodes in pre-order, whole or as
 * far as they are open. Building runs from the top down: a parent draws its uuid first and hands
 * it to its children. Both walks gather addresses recursively, and the traversals that return
 * nodes by value run the same walks and copy the nodes at the end.
 */
#include "core/data/models/hierarchy_node/hierarchy_node.h"

#include "core/foundation/utils/random_uuids.h"

namespace {

// The nodes of one tree draw their uuids from one batch source: a draw from the system per
// node made the random source a large part of reading a big tree.
class TreeBuilder {
public:
    // The root takes depth -1 so that the top level starts at 0; recipes and subcategories inside
    // a top-level category then get depth 1.
    HierarchyNode root(const history::RecipeHierarchy& hierarchy) {
        // Drawn before the children are built, since each of them stores it as its
        // parentDeviceUuid.
        const QString uuid = m_uuids.next();
        return HierarchyNode{
            .orderNumber = 0,
            .depth = -1,
            .deviceUuid = uuid,
            .parentDeviceUuid = std::nullopt,
            .children = childNodes(hierarchy.recipesRoot, hierarchy.recipeCategories, 0, uuid),
            .content = std::nullopt,
        };
    }

private:
    // Within one level recipes come before categories, each group in the order it was sent.
    QList<HierarchyNode> childNodes(const QList<Recipe>& recipes,
                                    const QList<history::RecipeCategory>& categories, qint64 depth,
                                    const QString& parentDeviceUuid) {
        QList<HierarchyNode> children;
        // Room for both groups at once: 2 recipes and 3 categories reserve 5 places, so appending
        // never reallocates.
        children.reserve(recipes.size() + categories.size());
        for (const Recipe& recipe : recipes)
            children.append(recipeNode(recipe, depth, parentDeviceUuid));
        for (const history::RecipeCategory& category : categories)
            children.append(categoryNode(category, depth, parentDeviceUuid));
        return children;
    }

    // Calls childNodes for the next level down, and the recursion ends at a category with no
    // recipes and no subcategories. The content keeps the whole category, so its nested lists are
    // held there as well as in the form of child nodes.
    HierarchyNode categoryNode(const history::RecipeCategory& category, qint64 depth,
                               const QString& parentDeviceUuid) {
        const QString uuid = m_uuids.next();
        return HierarchyNode{
            .orderNumber = 0,
            .depth = depth,
            .deviceUuid = uuid,
            .parentDeviceUuid = parentDeviceUuid,
            .children = childNodes(category.recipes, category.recipeSubCategories, depth + 1, uuid),
            .content = HierarchyNodeContent{.recipe = std::nullopt, .category = category},
        };
    }

    HierarchyNode recipeNode(const Recipe& recipe, qint64 depth, const QString& parentDeviceUuid) {
        return HierarchyNode{
            .orderNumber = 0,
            .depth = depth,
            .deviceUuid = m_uuids.next(),
            .parentDeviceUuid = parentDeviceUuid,
            .children = {},
            .content = HierarchyNodeContent{.recipe = recipe, .category = std::nullopt},
        };
    }

    RandomUuids m_uuids;
};

// The node is const, so looping over its children does not detach the shared list, and the
// addresses are those of the tree itself.
void appendPreorder(const HierarchyNode& node, QList<const HierarchyNode*>& out) {
    out.append(&node);
    for (const HierarchyNode& child : node.children)
        appendPreorder(child, out);
}

// Take a root with A, holding A1, and B, holding B1, where isOpen is true for A alone: a fully
// expanded root gives root, A, A1, B. An open node below a closed one is not reached.
void appendExpandable(const HierarchyNode& node,
                      const std::function<bool(const HierarchyNode&)>& isOpen, bool isFullyExpanded,
                      QList<const HierarchyNode*>& out) {
    // Added before the test, so a closed node is still listed itself.
    out.append(&node);
    // A leaf adds nothing open or closed; most nodes are leaves, and asking about one may cost
    // a hash of it.
    if (node.children.isEmpty() || (!isFullyExpanded && !isOpen(node)))
        return;
    // Passing false limits the full expansion to the starting node; from here on isOpen decides.
    for (const HierarchyNode& child : node.children)
        appendExpandable(child, isOpen, false, out);
}

// The pointers must be non-null and their tree still alive.
QList<HierarchyNode> copiesOf(const QList<const HierarchyNode*>& nodes) {
    QList<HierarchyNode> copies;
    copies.reserve(nodes.size());
    for (const HierarchyNode* node : nodes)
        copies.append(*node);
    return copies;
}

} // namespace

HierarchyNode HierarchyNode::fromRecipeHierarchy(const history::RecipeHierarchy& hierarchy) {
    return TreeBuilder().root(hierarchy);
}

QList<HierarchyNode> HierarchyNode::preorderTraversal() const {
    return copiesOf(preorderNodes());
}

QList<HierarchyNode>
HierarchyNode::expandablePreorderTraversal(const QSet<HierarchyNode>& expandedNodes,
                                           bool isFullyExpanded) const {
    // The lambda may hold the set by reference because the walk ends before this function returns.
    // Each lookup hashes the node by value.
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
