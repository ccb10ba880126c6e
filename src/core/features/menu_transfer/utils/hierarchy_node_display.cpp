/*
 * Answers how a tree node is shown by looking for its recipe first and its category second, so a
 * node holding both counts as a recipe throughout. A node with neither has an empty name, no
 * picture and full opacity.
 */
#include "core/features/menu_transfer/utils/hierarchy_node_display.h"

#include "core/foundation/utils/three_digit_number.h"

#include <algorithm>

namespace {
// The static empty value gives the reference something lasting to refer to when the node has no
// content. Otherwise the reference points into the node and must not outlive it.
const std::optional<Recipe>& recipeOf(const HierarchyNode& node) {
    static const std::optional<Recipe> none;
    return node.content ? node.content->recipe : none;
}

const std::optional<history::RecipeCategory>& categoryOf(const HierarchyNode& node) {
    static const std::optional<history::RecipeCategory> none;
    return node.content ? node.content->category : none;
}
} // namespace

namespace hierarchy_node_display {

QString label(const HierarchyNode& node) {
    if (const auto& recipe = recipeOf(node))
        return numberedLabel(recipe->number, recipe->name);
    return name(node);
}

QString name(const HierarchyNode& node) {
    if (const auto& recipe = recipeOf(node))
        return recipe->name;
    if (const auto& category = categoryOf(node))
        return category->name;
    return QString();
}

bool isCategory(const HierarchyNode& node) {
    return !recipeOf(node) && categoryOf(node).has_value();
}

bool isExpandable(const HierarchyNode& node) {
    return isCategory(node) && !node.children.isEmpty();
}

std::optional<QByteArray> picture(const HierarchyNode& node) {
    if (const auto& recipe = recipeOf(node))
        return recipe->decodedImage();
    if (const auto& category = categoryOf(node))
        return category->decodedImage();
    return std::nullopt;
}

double opacity(const HierarchyNode& node) {
    qint64 transparency = 100;
    if (const auto& recipe = recipeOf(node))
        transparency = recipe->transparency;
    else if (const auto& category = categoryOf(node))
        transparency = category->transparency;
    // A transparency of 30 gives 0.3, while 250 is held at 1.0 and -10 at 0.0.
    return std::clamp(static_cast<double>(transparency) / 100.0, 0.0, 1.0);
}

} // namespace hierarchy_node_display
