#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/oven_settings/oven_settings.h"
#include "core/data/models/recipe/recipe.h"
#include "core/shared/outcome.h"
#include "core/shared/utils/random_uuids.h"

#include <QJsonObject>
#include <QList>

// How the records of an export file or a decoded USB file become the editors' records.
namespace file_import {

// The recipe as a new local one: id 0 and a fresh random deviceUuid for the recipe and each
// of its steps, no category; everything else as it came.
Recipe asNewRecipe(Recipe recipe, RandomUuids& uuids);

// The file's "recipes" (absent or null: none), each read as a Recipe and made new.
Outcome<QList<Recipe>> recipesOf(const QJsonObject& file);
// The file's "categories" (absent or null: none), each read as a menu row, unchanged.
Outcome<QList<menu::HierarchyItem>> categoriesOf(const QJsonObject& file);
// The file's "settings" as a complete record whose every value the editor offers; absent or
// null settings fail like an empty record.
Outcome<OvenSettings> settingsOf(const QJsonObject& file);
// The recipe payloads of decoded menu rows, in row order, each read as a Recipe and made new.
Outcome<QList<Recipe>> recipesOfRows(const QList<menu::HierarchyItem>& rows);

} // namespace file_import
