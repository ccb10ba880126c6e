/*
 * Holds one menu row to the limits and puts the first breach it finds into words, or returns none
 * when the row keeps them. The row's own fields are tested first, then its category, then its
 * recipe, so a row with several breaches reports just one. A breach found inside the category or
 * the recipe gets a prefix that tells which part it came from.
 */
#include "core/features/recipes/utils/menu_row_limits.h"

namespace menu_row_limits {
namespace {

using Break = std::optional<QString>;

Break categoryBreak(const menu::CategoryModel& category) {
    return recipe_limits::titleBreak(recipe_limits::Title{.name = category.name,
                                                          .color = category.color,
                                                          .transparency = category.transparency,
                                                          .imageZoom = category.imageZoom,
                                                          .image = category.image,
                                                          .imageData = category.imageData});
}

Break recipeBreak(const menu::RecipeModel& payload) {
    // Read as the USB import reads it into the recipe editor.
    const JsonResult<Recipe> recipe = Recipe::fromJson(payload.toJson().toJsonObject());
    // Has to come before the dereference below, which needs a parsed recipe.
    if (!recipe)
        return QStringLiteral("it is no recipe");
    return recipe_limits::firstBreak(*recipe);
}

Break ownBreak(const menu::HierarchyItem& row) {
    if (Break name = recipe_limits::nameBreak(row.name))
        return name;
    // A key of exactly the longest length still passes.
    if (row.parent.size() > longestParentKey)
        return QStringLiteral("the parent key is longer than %1 characters").arg(longestParentKey);
    // The number counts only on rows of the recipe type; the lowest and highest numbers are
    // themselves allowed.
    if (row.type == menu::HierarchyItem::recipeType &&
        (row.recipeNumber < recipe_limits::lowestRecipeNumber ||
         row.recipeNumber > recipe_limits::highestRecipeNumber))
        return QStringLiteral("the recipe number %1 is outside %2 to %3")
            .arg(row.recipeNumber)
            .arg(recipe_limits::lowestRecipeNumber)
            .arg(recipe_limits::highestRecipeNumber);
    return recipe_limits::pictureBreak(row.imageData);
}

} // namespace

std::optional<QString> firstBreak(const menu::HierarchyItem& row) {
    if (Break own = ownBreak(row))
        return own;
    if (row.category) {
        if (Break category = categoryBreak(*row.category))
            return QStringLiteral("its category: ") + *category;
    }
    if (row.recipe) {
        if (Break recipe = recipeBreak(*row.recipe))
            return QStringLiteral("its recipe: ") + *recipe;
    }
    return std::nullopt;
}

} // namespace menu_row_limits
