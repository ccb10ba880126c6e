#pragma once

#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/shared/oven_preview/oven_preview_source.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// The oven preview of a stored revision's tree: the tree as it was when the preview opened.
// An entry's key is its node's deviceUuid, so children are matched by parentDeviceUuid
// (two categories of the same name and id each open their own children). Names are drawn in
// the normal text colour.
class HierarchyPreviewSource : public OvenPreviewSource {
public:
    explicit HierarchyPreviewSource(const HierarchyNode& root);

    QList<OvenPreviewEntry> entries(qint64 depth,
                                    const std::optional<QString>& parentKey) const override;

private:
    QList<OvenPreviewEntry> entriesAt(const QList<qsizetype>& positions, qint64 depth) const;
    const OvenPreviewEntry& entryAt(qsizetype position) const;

    std::shared_ptr<const HierarchyNode> m_root;
    // Every node of m_root's tree in pre-order, the root included.
    QList<const HierarchyNode*> m_nodes;
    QHash<qint64, QList<qsizetype>> m_positionsByDepth;
    QHash<QString, QList<qsizetype>> m_positionsByParent;
    // By position, made when a level first lists the node: a preview shows a few levels of a
    // big tree, and each picture is decoded once.
    mutable QHash<qsizetype, OvenPreviewEntry> m_entries;
};
