#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/oven_settings/oven_settings.h"
#include "core/data/models/recipe/recipe.h"
#include "core/foundation/outcome.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The calls of the recipe, menu and oven settings holders that the file export and imports
// make, each named after the holder's own call. The application scope wires them.
struct FileExchangeLinks {
    // The recipe editor.
    std::function<QList<Recipe>()> getRecipesWithChanges;
    std::function<void(const QList<Recipe>&)> importFileRecipes;
    std::function<void(const QString&)> selectRecipe;
    std::function<void(const QString&)> selectStep;

    // The menu editor's reference list.
    std::function<QList<menu::HierarchyItem>()> resources;
    std::function<Outcome<void>(const QList<menu::HierarchyItem>&)> setResources;
    std::function<QCoro::Task<Outcome<QList<menu::HierarchyItem>>>(QString, QString)>
        decodeRecipesUsbFile;
    std::function<Outcome<void>(const QList<menu::HierarchyItem>&)> loadUsbFileData;

    // The oven settings, and whether a load on its way will replace them.
    std::function<std::optional<OvenSettings>()> ovenSettings;
    std::function<bool()> ovenSettingsOnTheirWay;
    // Whether the settings editor took them: it takes none without an oven's loaded settings.
    std::function<bool(const OvenSettings&)> setOvenSettings;
    std::function<QCoro::Task<Outcome<void>>(QString, QString)> decodeSettingsUsbFile;
};
