#include "core/features/menu_transfer/utils/hierarchy_outline.h"

#include "core/foundation/utils/prefetch.h"

namespace {
// How far ahead the names are asked for while the labels are written.
constexpr qsizetype namesAhead = 16;
// Room per recipe label for its number and blank: three digits, as most numbers have.
constexpr qsizetype numberRoom = 4;
} // namespace

HierarchyOutline::HierarchyOutline(const HierarchyNode& root)
    : m_root(std::make_shared<const HierarchyNode>(root)) {
    QList<hierarchy_node_display::LabelParts> labels;
    for (const HierarchyNode& child : m_root->children)
        addRows(child, labels);
    writeLabels(labels);
}

QString HierarchyOutline::label(qsizetype row) const {
    const qsizetype start = row == 0 ? 0 : m_rows.at(row - 1).labelEnd;
    return m_labels.sliced(start, m_rows.at(row).labelEnd - start);
}

void HierarchyOutline::addRows(const HierarchyNode& node,
                               QList<hierarchy_node_display::LabelParts>& labels) {
    const qsizetype row = m_rows.size();
    labels.append(hierarchy_node_display::labelParts(node));
    m_rows.append(Row{.node = &node, .isListed = node.depth >= 0});
    for (const HierarchyNode& child : node.children)
        addRows(child, labels);
    m_rows[row].subtreeEnd = m_rows.size();
}

// The names lie all over the memory, and copying them one after another waited for each in
// turn: from the compact list of parts they are asked for a few rows ahead, into a text that
// seldom grows.
void HierarchyOutline::writeLabels(const QList<hierarchy_node_display::LabelParts>& labels) {
    qsizetype room = 0;
    for (const hierarchy_node_display::LabelParts& parts : labels)
        room += parts.name.size() + (parts.number ? numberRoom : 0);
    m_labels.reserve(room);
    for (qsizetype row = 0; row < labels.size(); ++row) {
        if (row + namesAhead < labels.size())
            prefetchForReading(labels.at(row + namesAhead).name.data());
        hierarchy_node_display::appendLabel(m_labels, labels.at(row));
        m_rows[row].labelEnd = m_labels.size();
    }
}
