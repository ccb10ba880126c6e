#pragma once

#include "core/data/models/hierarchy_node/hierarchy_node.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// How the history page and its previews show a node of a stored revision's tree.
namespace hierarchy_node_display {

// A recipe's number with at least three digits, a blank and its name ("007 Pizza"); a
// category's name; "" for a node without content (the root).
QString label(const HierarchyNode& node);
// The same label at the end of out.
void appendLabel(QString& out, const HierarchyNode& node);
// What the label is made of: a recipe's number (none for a category or the root) and the
// name, a view into the node that is valid while the node is.
struct LabelParts {
    std::optional<qint64> number;
    QStringView name;
};
LabelParts labelParts(const HierarchyNode& node);
void appendLabel(QString& out, const LabelParts& parts);
// The recipe's or category's name alone.
QString name(const HierarchyNode& node);
bool isCategory(const HierarchyNode& node);
// A category with children: the tree list offers to open it.
bool isExpandable(const HierarchyNode& node);
// The decoded title picture of the recipe or category; none without one or when it is not
// valid base64.
std::optional<QByteArray> picture(const HierarchyNode& node);
// The picture's opacity: the recipe's or category's transparency / 100, kept within 0 to 1.
double opacity(const HierarchyNode& node);

} // namespace hierarchy_node_display
