/*
 * Answers preview requests from a copy of the tree by walking it on demand. A request runs from
 * page through nodesOf, which takes either a whole level or the children of one parent, and only
 * the nodes on the page go on to entryOf. The const methods fill three caches as they go, and
 * these hold pointers into the tree of m_root, so that tree must stay unchanged for as long as the
 * object lives.
 */
#include "core/features/menu_transfer/utils/hierarchy_preview_source.h"

#include "core/features/menu_transfer/utils/hierarchy_node_display.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
OvenPreviewEntry entryFor(const HierarchyNode& node) {
    return OvenPreviewEntry{
        .key = node.deviceUuid,
        .name = hierarchy_node_display::name(node),
        .isCategory = hierarchy_node_display::isCategory(node),
        .picture = hierarchy_node_display::picture(node),
        .opacity = hierarchy_node_display::opacity(node),
        .nameColor = std::nullopt,
    };
}

// Looks at a node before its children, so the first match in pre-order is the one found.
const HierarchyNode* findWithUuid(const HierarchyNode& node, const QString& uuid) {
    if (node.deviceUuid == uuid)
        return &node;
    for (const HierarchyNode& child : node.children) {
        if (const HierarchyNode* found = findWithUuid(child, uuid))
            return found;
    }
    return nullptr;
}
} // namespace

HierarchyPreviewSource::HierarchyPreviewSource(const HierarchyNode& root)
    : m_root(std::make_shared<const HierarchyNode>(root)) {}

QList<OvenPreviewEntry>
HierarchyPreviewSource::entries(qint64 depth, const std::optional<QString>& parentKey) const {
    return page(depth, parentKey, 0, std::numeric_limits<qsizetype>::max()).entries;
}

OvenPreviewSource::Page HierarchyPreviewSource::page(qint64 depth,
                                                     const std::optional<QString>& parentKey,
                                                     qsizetype first, qsizetype count) const {
    const QList<const HierarchyNode*> nodes = nodesOf(depth, parentKey);
    Page shown{.levelSize = nodes.size()};
    const qsizetype begin = std::clamp<qsizetype>(first, 0, nodes.size());
    // Counted from begin, so that the unlimited count passed by entries cannot overflow. With 10
    // nodes, first 8 and count 5 give rows 8 and 9; a first past the end gives no entries but
    // still the full levelSize.
    const qsizetype end = begin + std::clamp<qsizetype>(count, 0, nodes.size() - begin);
    shown.entries.reserve(end - begin);
    for (qsizetype index = begin; index < end; ++index)
        shown.entries.append(entryOf(*nodes.at(index)));
    return shown;
}

QList<const HierarchyNode*>
HierarchyPreviewSource::nodesOf(qint64 depth, const std::optional<QString>& parentKey) const {
    QList<const HierarchyNode*> nodes;
    if (!parentKey) {
        for (const HierarchyNode* node : level(depth)) {
            if (node->depth == depth)
                nodes.append(node);
        }
        return nodes;
    }
    if (const HierarchyNode* parent = nodeWithKey(*parentKey)) {
        for (const HierarchyNode& child : parent->children) {
            if (child.depth == depth && child.parentDeviceUuid == parentKey)
                nodes.append(&child);
        }
    }
    return nodes;
}

// The result refers into m_levels, so it must be read before a deeper level is asked for, as
// appending may move the lists.
const QList<const HierarchyNode*>& HierarchyPreviewSource::level(qint64 depth) const {
    static const QList<const HierarchyNode*> none;
    if (depth < -1)
        return none;
    if (m_levels.isEmpty())
        m_levels.append({m_root.get()});
    // Level by level, so that a depth far below the tree costs only the tree's height.
    while (m_levels.size() - 1 <= depth && !m_levels.last().isEmpty()) {
        QList<const HierarchyNode*> below;
        for (const HierarchyNode* above : std::as_const(m_levels.last())) {
            for (const HierarchyNode& child : above->children)
                below.append(&child);
        }
        m_levels.append(std::move(below));
    }
    // The root sits at index 0, so depth 0 is read from index 1. A depth beyond the first empty
    // level gives the empty list.
    return depth < m_levels.size() - 1 ? m_levels.at(depth + 1) : none;
}

const HierarchyNode* HierarchyPreviewSource::nodeWithKey(const QString& key) const {
    auto known = m_nodeOfKey.constFind(key);
    // A failed search is kept as nullptr too, so an unknown key costs one walk of the tree.
    if (known == m_nodeOfKey.cend())
        known = m_nodeOfKey.insert(key, findWithUuid(*m_root, key));
    return *known;
}

// A later insert may move the entry, so page copies it at once.
const OvenPreviewEntry& HierarchyPreviewSource::entryOf(const HierarchyNode& node) const {
    auto made = m_entries.constFind(&node);
    if (made == m_entries.cend()) {
        made = m_entries.insert(&node, entryFor(node));
        // Noting the key here lets a shown category be opened without a search; a node already
        // known for the key stays.
        if (!m_nodeOfKey.contains(node.deviceUuid))
            m_nodeOfKey.insert(node.deviceUuid, &node);
    }
    return *made;
}
