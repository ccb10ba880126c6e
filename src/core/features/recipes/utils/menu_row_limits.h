#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/features/recipes/utils/recipe_limits.h"

#include <QString>

#include <optional>

// The ranges a menu row from outside the editors (a file, a decoded USB file) is held to before
// it joins the menu editor's lists: names that the recipe editor keeps, pictures that are
// pictures, and for a recipe payload the recipe editor's ranges.
namespace menu_row_limits {

// What the menu editor's category name field lets a person type.
inline constexpr qsizetype longestName = 32;
// A parent row's key: its id (at most 20 characters with its sign), a blank and its name.
inline constexpr qsizetype longestParentKey = 21 + recipe_limits::longestKeptName;

// The first range the row leaves, in words ("its recipe: step 2: the grill is 3"); none when
// it keeps them all.
std::optional<QString> firstBreak(const menu::HierarchyItem& row);

} // namespace menu_row_limits
