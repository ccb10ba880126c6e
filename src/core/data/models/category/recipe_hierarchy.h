#pragma once

#include "core/data/models/category/recipe_category.h"
#include "core/data/models/category/recipe_child.h"
#include "core/data/models/recipe_hierarchy/recipe_hierarchy_of.h"

namespace menu {

// The menu tree as the back-end sends it to the menu editor.
using RecipeHierarchy = RecipeHierarchyOf<RecipeChild, RecipeCategory>;

} // namespace menu
