/*
 * Keeps the open nodes as a set of uuids and works out the visible list from it at each call.
 */
#include "core/features/menu_transfer/utils/hierarchy_expansion.h"

void HierarchyExpansion::expand(const HierarchyNode& node) {
    m_expanded.insert(node.deviceUuid);
}

void HierarchyExpansion::toggle(const HierarchyNode& node) {
    if (!isExpanded(node)) {
        expand(node);
        return;
    }
    // Removing a uuid that is not in the set does nothing, so descendants already closed need no
    // test.
    for (const HierarchyNode* closed : node.preorderNodes())
        m_expanded.remove(closed->deviceUuid);
}

void HierarchyExpansion::clear() {
    m_expanded.clear();
}

QList<const HierarchyNode*> HierarchyExpansion::listedNodes(const HierarchyNode& root) const {
    QList<const HierarchyNode*> nodes = root.expandablePreorderNodesWhere(
        [this](const HierarchyNode& node) { return isExpanded(node); }, true);
    nodes.removeIf([](const HierarchyNode* node) { return node->depth < 0; });
    return nodes;
}
