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

HierarchyPreviewSource::HierarchyPreviewSource(const HierarchyNode& root)
    : m_root(std::make_shared<const HierarchyNode>(root))
    , m_nodes(m_root->preorderNodes()) {
    for (qsizetype position = 0; position < m_nodes.size(); ++position) {
        const HierarchyNode& node = *m_nodes.at(position);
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
        if (m_nodes.at(position)->depth == depth)
            entries.append(entryAt(position));
    }
    return entries;
}

const OvenPreviewEntry& HierarchyPreviewSource::entryAt(qsizetype position) const {
    auto made = m_entries.constFind(position);
    if (made == m_entries.cend())
        made = m_entries.insert(position, entryOf(*m_nodes.at(position)));
    return *made;
}
