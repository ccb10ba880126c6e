#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/category/recipe_hierarchy.h"

#include <QList>

// The menu tree of the back-end as the menu editor's flat rows.
namespace menu_flattening {

// Every element of the tree becomes one row, in display order: the siblings of each level
// ordered by their indexNumber (equal numbers in the order the tree lists them, recipes
// before subcategories), each category followed by its whole subtree. No row is ever
// dropped; numbers that repeat or disagree with that order are logged as a warning. Rows
// carry indexNumber 0, parentId -1 and no imageData; the server's numbers stay in the
// payloads, a category payload with imageZoom 50.
QList<menu::HierarchyItem> flatten(const menu::RecipeHierarchy& hierarchy);

} // namespace menu_flattening
