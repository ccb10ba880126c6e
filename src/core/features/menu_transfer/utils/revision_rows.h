#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/hierarchy_node/hierarchy_node.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A stored revision's tree as the menu rows of a new revision.
namespace revision_rows {

// The nodes below the root in pre-order, each numbered by its position i (indexNumber i, in
// the payload too). A row's parent is the first node whose deviceUuid is the row's
// parentDeviceUuid: `parent` holds that node's name alone (not the menu editor's "<id> <name>"
// key) and parentId its id; top-level rows have "" and -1. Payloads are the recipe or
// category as its JSON form reads into the menu editor's payload (pictures included); the
// row's own imageData stays none.
// Nodes without content (only the root has none) give no row.
QList<menu::HierarchyItem> fromTree(const HierarchyNode& root);
// The menu upload body of those rows as a revision named revisionName: the text of
// CategoryChanges{revisionName, fromTree(root)}, written a row at a time, so that a big tree's
// rows are never all held at once.
QByteArray uploadBody(const QString& revisionName, const HierarchyNode& root);

} // namespace revision_rows
