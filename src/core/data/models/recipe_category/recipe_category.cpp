/*
 * Compares two history categories by value, nested recipes and subcategories included.
 */
#include "core/data/models/recipe_category/recipe_category.h"

namespace history {

bool RecipeCategory::operator==(const RecipeCategory&) const = default;

} // namespace history
