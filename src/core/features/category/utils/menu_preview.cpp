#include "core/features/category/utils/menu_preview.h"

namespace menu_preview {

namespace {
// Both payloads convert through their JSON form, which the target record reads.
template <typename Target, typename Payload>
std::optional<Target> readAs(const std::optional<Payload>& payload) {
    if (!payload)
        return std::nullopt;
    auto read = Target::fromJson(payload->toJson().toJsonObject());
    return read ? std::optional<Target>(std::move(read).value()) : std::nullopt;
}
} // namespace

std::optional<Recipe> recipeOf(const menu::HierarchyItem& row) {
    return readAs<Recipe>(row.recipe);
}

std::optional<history::RecipeCategory> categoryOf(const menu::HierarchyItem& row) {
    return readAs<history::RecipeCategory>(row.category);
}

} // namespace menu_preview
