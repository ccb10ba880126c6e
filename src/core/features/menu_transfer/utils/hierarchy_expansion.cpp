#include "core/features/menu_transfer/utils/hierarchy_expansion.h"

void HierarchyExpansion::toggle(const HierarchyNode& node) {
    if (!isExpanded(node)) {
        expand(node);
        return;
    }
    for (const HierarchyNode* closed : node.preorderNodes())
        m_expanded.remove(closed->deviceUuid);
}

QList<const HierarchyNode*> HierarchyExpansion::listedNodes(const HierarchyNode& root) const {
    QList<const HierarchyNode*> rows = root.expandablePreorderNodesWhere(
        [this](const HierarchyNode& node) { return isExpanded(node); }, true);
    rows.removeIf([](const HierarchyNode* node) { return node->depth < 0; });
    return rows;
}
