#pragma once

#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_category/recipe_category.h"
#include "core/data/models/recipe_hierarchy/recipe_hierarchy_of.h"

namespace history {

// A whole sent menu as the transfer history returns it, with whole recipes and categories.
using RecipeHierarchy = RecipeHierarchyOf<Recipe, RecipeCategory>;

} // namespace history
