#include "core/features/menu_transfer/utils/hierarchy_preview_source.h"

#include "core/features/menu_transfer/utils/hierarchy_node_display.h"

namespace {
OvenPreviewEntry entryOf(const HierarchyNode& node) {
    return OvenPreviewEntry{
        .key = node.deviceUuid,
        .name = HierarchyNodeDisplay::name(node),
        .isCategory = HierarchyNodeDisplay::isCategory(node),
        .picture = HierarchyNodeDisplay::picture(node),
        .opacity = HierarchyNodeDisplay::opacity(node),
        .nameColor = std::nullopt,
    };
}
} // namespace

HierarchyPreviewSource::HierarchyPreviewSource(const HierarchyNode& root) {
    const QList<HierarchyNode> nodes = root.preorderTraversal();
    m_entries.reserve(nodes.size());
    m_depths.reserve(nodes.size());
    for (qsizetype position = 0; position < nodes.size(); ++position) {
        const HierarchyNode& node = nodes.at(position);
        m_entries.append(entryOf(node));
        m_depths.append(node.depth);
        m_positionsByDepth[node.depth].append(position);
        if (node.parentDeviceUuid)
            m_positionsByParent[*node.parentDeviceUuid].append(position);
    }
}

QList<OvenPreviewEntry>
HierarchyPreviewSource::entries(qint64 depth, const std::optional<QString>& parentKey) const {
    if (!parentKey)
        return entriesAt(m_positionsByDepth.value(depth), depth);
    return entriesAt(m_positionsByParent.value(*parentKey), depth);
}

QList<OvenPreviewEntry> HierarchyPreviewSource::entriesAt(const QList<qsizetype>& positions,
                                                          qint64 depth) const {
    QList<OvenPreviewEntry> entries;
    entries.reserve(positions.size());
    for (qsizetype position : positions) {
        if (m_depths.at(position) == depth)
            entries.append(m_entries.at(position));
    }
    return entries;
}
