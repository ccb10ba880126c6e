#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_category/recipe_category.h"

#include <optional>

// What the previews of the menu editor show of its rows.
namespace menu_preview {

// The row's recipe payload read as a Recipe, as the recipe preview takes it; none without one.
std::optional<Recipe> recipeOf(const menu::HierarchyItem& row);
// The row's category payload read as the category the recipe preview takes; none without one.
std::optional<history::RecipeCategory> categoryOf(const menu::HierarchyItem& row);

} // namespace menu_preview
