#pragma once

#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/features/menu_transfer/utils/hierarchy_outline.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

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

    // The rows of the list in pre-order, as rows of outlineOf(root): the top level always,
    // the children of a node only while it and all its ancestors are open; the root itself
    // is not listed.
    QList<qsizetype> listedRows(const HierarchyNode& root) const;
    // The nodes of those rows; they point into root's tree.
    QList<const HierarchyNode*> listedNodes(const HierarchyNode& root) const;
    // The outline of root: made when the list first shows root, kept while it shows it.
    std::shared_ptr<const HierarchyOutline> outlineOf(const HierarchyNode& root) const;

private:
    // Per row of m_outline, whether the list descends into it: it has children and is open.
    const QList<bool>& openRows() const;
    void forgetOpenRows() const { m_openRows.reset(); }

    QSet<QString> m_expanded; // deviceUuids
    // Taken from the last tree listed; the open rows are read anew after every change.
    mutable std::shared_ptr<const HierarchyOutline> m_outline;
    mutable std::optional<QList<bool>> m_openRows;
};
