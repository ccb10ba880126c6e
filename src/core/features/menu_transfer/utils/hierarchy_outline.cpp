#include "core/features/menu_transfer/utils/hierarchy_outline.h"

#include "core/features/menu_transfer/utils/hierarchy_node_display.h"

HierarchyOutline::HierarchyOutline(const HierarchyNode& root)
    : m_root(std::make_shared<const HierarchyNode>(root)) {
    for (const HierarchyNode& child : m_root->children)
        addRows(child);
}

QString HierarchyOutline::label(qsizetype row) const {
    const qsizetype start = row == 0 ? 0 : m_rows.at(row - 1).labelEnd;
    return m_labels.sliced(start, m_rows.at(row).labelEnd - start);
}

void HierarchyOutline::addRows(const HierarchyNode& node) {
    const qsizetype row = m_rows.size();
    hierarchy_node_display::appendLabel(m_labels, node);
    m_rows.append(Row{.node = &node, .labelEnd = m_labels.size(), .isListed = node.depth >= 0});
    for (const HierarchyNode& child : node.children)
        addRows(child);
    m_rows[row].subtreeEnd = m_rows.size();
}
