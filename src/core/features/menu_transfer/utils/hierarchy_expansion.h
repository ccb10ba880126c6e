#pragma once

#include "core/data/models/hierarchy_node/hierarchy_node.h"

#include <QList>
#include <QSet>
#include <QString>

// The open nodes of the history page's tree list. Every node of a tree has a fresh random
// deviceUuid, so the open nodes are kept by it: the nodes of a newly loaded tree all start
// closed, and telling whether a node is open does not hash its subtree.
class HierarchyExpansion {
public:
    bool isExpanded(const HierarchyNode& node) const {
        return m_expanded.contains(node.deviceUuid);
    }
    void expand(const HierarchyNode& node);
    // Opens a closed node; closes an open one together with its whole subtree, so that its
    // descendants open collapsed next time.
    void toggle(const HierarchyNode& node);
    void clear();

    // The nodes the list shows, in pre-order and pointing into root's tree: the top level
    // always, the children of a node only while it and all its ancestors are open; the root
    // itself is not listed.
    QList<const HierarchyNode*> listedNodes(const HierarchyNode& root) const;

private:
    QSet<QString> m_expanded; // deviceUuids
};
