#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"

#include <QJsonObject>
#include <QList>

#include <tuple>

// A whole menu as the back-end sends it: top-level recipes and top-level categories, both
// lists required in JSON. The transfer history and the menu editor receive it with records of
// their own families (history::RecipeHierarchy, menu::RecipeHierarchy): one form, two types.
template <typename RecipeRecord, typename CategoryRecord>
struct RecipeHierarchyOf : FieldListRecord<RecipeHierarchyOf<RecipeRecord, CategoryRecord>> {
    static constexpr const char* recordName = "RecipeHierarchy";

    QList<RecipeRecord> recipesRoot;
    QList<CategoryRecord> recipeCategories;

    static constexpr auto fields = std::tuple{
        field("recipesRoot", &RecipeHierarchyOf::recipesRoot),
        field("recipeCategories", &RecipeHierarchyOf::recipeCategories),
    };

    bool operator==(const RecipeHierarchyOf&) const = default;
};
