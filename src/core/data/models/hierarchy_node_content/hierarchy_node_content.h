#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_category/recipe_category.h"

#include <QString>

#include <optional>
#include <tuple>

// What a node of a stored menu holds: a whole recipe or a whole category; the tree's
// builders set exactly one of the two.
struct HierarchyNodeContent : FieldListRecord<HierarchyNodeContent> {
    static constexpr const char* recordName = "HierarchyNodeContent";

    std::optional<Recipe> recipe;
    std::optional<history::RecipeCategory> category;

    static constexpr auto fields = std::tuple{
        field("recipe", &HierarchyNodeContent::recipe),
        field("category", &HierarchyNodeContent::category),
    };

    bool operator==(const HierarchyNodeContent&) const = default;
};
