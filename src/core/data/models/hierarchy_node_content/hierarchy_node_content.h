#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_category/recipe_category.h"

#include <QString>

#include <optional>

// What a node of a stored menu holds: a whole recipe or a whole category; the tree's
// builders set exactly one of the two.
struct HierarchyNodeContent {
    std::optional<Recipe> recipe;
    std::optional<history::RecipeCategory> category;

    bool operator==(const HierarchyNodeContent&) const = default;

    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const HierarchyNodeContent& content, size_t seed = 0);
