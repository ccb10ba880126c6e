#pragma once

#include "core/data/convertors/record_bounds.h"
#include "core/data/models/category/hierarchy_item.h"
#include "core/features/category/cubit/state/menu_row.h"
#include "core/features/category/utils/menu_row_ids.h"
#include "core/foundation/outcome.h"

#include <QList>

// Turns wire rows into the menu editor's rows: each gets a new row id and the row id of its
// parent, found through its "parent" key.
namespace menu_row_linking {

// A list of more rows than the application holds is refused.
inline constexpr qsizetype maximumRows = record_bounds::mostMenuRows;

// A row of depth 1 or 2 hangs under the last category one level up before it whose key is
// the row's "parent". Rows come back with each category followed by its whole subtree, in
// the given order otherwise. Refused, with the reason: a type other than 0 and 1, a depth
// outside 0 to 2, a category at depth 2, a parent at the top level, a parent that no
// category one level up before the row has, more than maximumRows rows.
Outcome<QList<MenuRow>> link(const QList<menu::HierarchyItem>& items, MenuRowIds& ids);

// The same rows under new row ids, parent links following.
QList<MenuRow> withNewIds(const QList<MenuRow>& rows, MenuRowIds& ids);

} // namespace menu_row_linking
