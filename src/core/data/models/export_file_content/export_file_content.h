#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/oven_settings/oven_settings.h"
#include "core/data/models/recipe/recipe.h"

#include <QList>

#include <optional>
#include <tuple>

// What an encrypted export file carries: the recipes with their local changes, the rows of the
// menu editor's reference list and the oven settings (null when none are loaded). Written in
// this order; the imports read its keys one by one.
struct ExportFileContent : FieldListRecord<ExportFileContent> {
    static constexpr const char* recordName = "ExportFileContent";

    QList<Recipe> recipes;
    QList<menu::HierarchyItem> categories;
    std::optional<OvenSettings> settings;

    static constexpr auto fields = std::tuple{
        field("recipes", &ExportFileContent::recipes),
        field("categories", &ExportFileContent::categories),
        field("settings", &ExportFileContent::settings),
    };

    bool operator==(const ExportFileContent&) const = default;
};
