/*
 * Builds the category payload of a menu row from three kinds of source. Both levels of the menu
 * tree go through one template, while a stored revision's category is copied on its own because
 * its image is left out and its indexNumber may be absent. Nested lists are not carried over.
 */
#include "core/data/models/category/category_model.h"

namespace menu {

namespace {

// Both tree levels carry the same payload fields.
template <typename TreeCategory>
CategoryModel payloadOf(const TreeCategory& category) {
    // The zoom is not taken from the source: a category with imageZoom 80 still gives 50 here,
    // while its transparency is copied unchanged.
    return CategoryModel{
        .id = category.id,
        .name = category.name,
        .image = category.image,
        .color = category.color,
        .categoryLevel = category.categoryLevel,
        .imageZoom = CategoryModel::defaultImageZoom,
        .transparency = category.transparency,
        .imageData = category.imageData,
        .indexNumber = category.indexNumber,
    };
}

} // namespace

CategoryModel CategoryModel::fromRecipeCategory(const RecipeCategory& category) {
    return payloadOf(category);
}

CategoryModel CategoryModel::fromRecipeSubcategory(const RecipeSubcategory& subcategory) {
    return payloadOf(subcategory);
}

CategoryModel CategoryModel::fromHistoryCategory(const history::RecipeCategory& category) {
    // An absent indexNumber becomes 0, so afterwards it cannot be told from a stored 0.
    return CategoryModel{
        .id = category.id,
        .name = category.name,
        .image = std::nullopt,
        .color = category.color,
        .categoryLevel = category.categoryLevel,
        .imageZoom = defaultImageZoom,
        .transparency = category.transparency,
        .imageData = category.imageData,
        .indexNumber = category.indexNumber.value_or(0),
    };
}

} // namespace menu
