#pragma once

#include "core/data/models/hierarchy_node/hierarchy_node.h"

#include <QByteArray>
#include <QString>

#include <optional>

// How the history page and its previews show a node of a stored revision's tree.
namespace hierarchy_node_display {

// A recipe's number with at least three digits, a blank and its name ("007 Pizza"); a
// category's name; "" for a node without content (the root).
QString label(const HierarchyNode& node);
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
