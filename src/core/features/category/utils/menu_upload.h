#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/features/category/cubit/state/menu_row.h"

#include <QList>

// The working menu as the back-end stores a revision of it.
namespace menu_upload {

// Each row numbered by its position i: indexNumber i; parentId the id of its parent row
// (-1 at the top level); a category payload with the row's id and index i; a recipe payload
// with the row's id, its recipeNumber as number and index i. Everything else as it is.
QList<menu::HierarchyItem> numberedRows(const QList<MenuRow>& rows);

} // namespace menu_upload
