#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/recipe/recipe.h"

#include <QList>

#include <tuple>

// What the recipe import reads of an export file (ExportFileContent): its recipes and the
// rows of its reference list, each list empty when absent or null, read no further than the
// most that the editors hold. The settings are not read.
struct ExportFileRecipes : FieldListRecord<ExportFileRecipes> {
    static constexpr const char* recordName = "export file";

    QList<Recipe> recipes;
    QList<menu::HierarchyItem> categories;

    static constexpr auto fields = std::tuple{
        field("recipes", &ExportFileRecipes::recipes).orEmpty().atMost(record_bounds::mostRecipes),
        field("categories", &ExportFileRecipes::categories)
            .orEmpty()
            .atMost(record_bounds::mostMenuRows),
    };

    bool operator==(const ExportFileRecipes&) const = default;
};
