#include "core/features/menu_transfer/utils/hierarchy_expansion.h"

void HierarchyExpansion::expand(const HierarchyNode& node) {
    m_expanded.insert(node.deviceUuid);
    forgetOpenRows();
}

void HierarchyExpansion::toggle(const HierarchyNode& node) {
    if (!isExpanded(node)) {
        expand(node);
        return;
    }
    for (const HierarchyNode* closed : node.preorderNodes())
        m_expanded.remove(closed->deviceUuid);
    forgetOpenRows();
}

void HierarchyExpansion::clear() {
    m_expanded.clear();
    forgetOpenRows();
}

QList<qsizetype> HierarchyExpansion::listedRows(const HierarchyNode& root) const {
    const std::shared_ptr<const HierarchyOutline> outline = outlineOf(root);
    const QList<bool>& open = openRows();
    QList<qsizetype> rows;
    for (qsizetype row = 0; row < outline->size();) {
        if (outline->isListed(row))
            rows.append(row);
        row = open.at(row) ? row + 1 : outline->subtreeEnd(row);
    }
    return rows;
}

QList<const HierarchyNode*> HierarchyExpansion::listedNodes(const HierarchyNode& root) const {
    const QList<qsizetype> rows = listedRows(root);
    QList<const HierarchyNode*> nodes;
    nodes.reserve(rows.size());
    for (qsizetype row : rows)
        nodes.append(&m_outline->node(row));
    return nodes;
}

std::shared_ptr<const HierarchyOutline>
HierarchyExpansion::outlineOf(const HierarchyNode& root) const {
    if (!m_outline || !m_outline->outlines(root)) {
        m_outline = std::make_shared<const HierarchyOutline>(root);
        forgetOpenRows();
    }
    return m_outline;
}

const QList<bool>& HierarchyExpansion::openRows() const {
    if (!m_openRows) {
        QList<bool> open(m_outline->size(), false);
        for (qsizetype row = 0; row < m_outline->size(); ++row)
            open[row] = m_outline->hasChildren(row) && isExpanded(m_outline->node(row));
        m_openRows = std::move(open);
    }
    return *m_openRows;
}
