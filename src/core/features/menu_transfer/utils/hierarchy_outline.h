#pragma once

#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/features/menu_transfer/utils/hierarchy_node_display.h"

#include <QList>
#include <QString>

#include <memory>

// A stored revision's tree below its root in pre-order, as the history page's tree list reads
// it: each row's node, where its subtree ends and its label. Made once per tree, so that a
// listing walks one small array instead of the tree's large nodes and copies the labels from
// one text instead of making them from records all over the memory. It keeps the outlined
// tree alive, so its rows stay valid whatever becomes of the tree it was made from.
class HierarchyOutline {
public:
    explicit HierarchyOutline(const HierarchyNode& root);

    // Whether root is the outlined tree itself (HierarchyNode::isSameTreeAs).
    bool outlines(const HierarchyNode& root) const { return m_root->isSameTreeAs(root); }

    qsizetype size() const { return m_rows.size(); }
    const HierarchyNode& node(qsizetype row) const { return *m_rows.at(row).node; }
    // The first row after the row's descendants.
    qsizetype subtreeEnd(qsizetype row) const { return m_rows.at(row).subtreeEnd; }
    bool hasChildren(qsizetype row) const { return subtreeEnd(row) > row + 1; }
    // A list leaves out a node above the top level (depth below 0), as the root is.
    bool isListed(qsizetype row) const { return m_rows.at(row).isListed; }
    // As hierarchy_node_display::label gives it.
    QString label(qsizetype row) const;

private:
    struct Row {
        const HierarchyNode* node = nullptr;
        qsizetype subtreeEnd = 0;
        qsizetype labelEnd = 0; // the label runs in m_labels from the previous row's end
        bool isListed = true;
    };

    void addRows(const HierarchyNode& node, QList<hierarchy_node_display::LabelParts>& labels);
    void writeLabels(const QList<hierarchy_node_display::LabelParts>& labels);

    std::shared_ptr<const HierarchyNode> m_root;
    QList<Row> m_rows;
    QString m_labels;
};
