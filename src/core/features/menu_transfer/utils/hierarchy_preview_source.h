#pragma once

#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/shared/oven_preview/oven_preview_source.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// The oven preview of a stored revision's tree: the tree as it was when the preview opened.
// An entry's key is its node's deviceUuid. The tree is read as its builders make it: every
// node has a deviceUuid of its own, its children carry it as their parentDeviceUuid and lie
// one depth below it, so two categories of the same name and id each open their own
// children. Names are drawn in the normal text colour.
//
// Levels are walked when first asked for and entries made when first shown: a preview shows
// a few pages of a few levels of a big tree, and each picture is decoded once.
class HierarchyPreviewSource : public OvenPreviewSource {
public:
    explicit HierarchyPreviewSource(const HierarchyNode& root);

    QList<OvenPreviewEntry> entries(qint64 depth,
                                    const std::optional<QString>& parentKey) const override;
    Page page(qint64 depth, const std::optional<QString>& parentKey, qsizetype first,
              qsizetype count) const override;

private:
    // The nodes of the level asked for, in the tree's order.
    QList<const HierarchyNode*> nodesOf(qint64 depth,
                                        const std::optional<QString>& parentKey) const;
    // The nodes one level below those of the level above; the root is alone at depth -1.
    const QList<const HierarchyNode*>& level(qint64 depth) const;
    const HierarchyNode* nodeWithKey(const QString& key) const;
    const OvenPreviewEntry& entryOf(const HierarchyNode& node) const;

    std::shared_ptr<const HierarchyNode> m_root;
    // By depth + 1, as deep as asked for or until a level is empty.
    mutable QList<QList<const HierarchyNode*>> m_levels;
    mutable QHash<const HierarchyNode*, OvenPreviewEntry> m_entries;
    // The node of each key asked for; nullptr for a key of no node.
    mutable QHash<QString, const HierarchyNode*> m_nodeOfKey;
};
