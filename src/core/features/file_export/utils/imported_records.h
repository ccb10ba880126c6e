#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/oven_settings/oven_settings.h"
#include "core/data/models/recipe/recipe.h"
#include "core/shared/outcome.h"
#include "core/shared/utils/random_uuids.h"
#include "core/shared/utils/three_digit_number.h"

#include <QJsonObject>
#include <QList>

#include <functional>
#include <optional>

// How the records of an export file or a decoded USB file become the editors' records.
namespace file_import {

// The first range a recipe leaves, in words; none when it keeps them all.
using RecipeCheck = std::function<std::optional<QString>(const Recipe&)>;
// The same for a menu row with its payload.
using RowCheck = std::function<std::optional<QString>(const menu::HierarchyItem&)>;

// The oven numbers its recipes with three digits, so no file holds more.
inline constexpr qsizetype mostRecipes = highestThreeDigitNumber;

// The recipe as a new local one: id 0 and a fresh random deviceUuid for the recipe and each
// of its steps, no category; everything else as it came.
Recipe asNewRecipe(Recipe recipe, RandomUuids& uuids);

// Whether the file holds "recipes" or "categories" (present and not null); a file with
// neither, such as one of settings alone, is no recipe file.
bool isRecipeFile(const QJsonObject& file);
// The file's "recipes" (absent or null: none), each read as a Recipe and made new. The whole
// list is refused when it holds more than mostRecipes or when one recipe fails check, naming
// the first such recipe by its place, number and name.
Outcome<QList<Recipe>> recipesOf(const QJsonObject& file, const RecipeCheck& check);
// The file's "categories", each read as a menu row, unchanged; a success without a value when
// the key is absent or null. Two rows of one kind with the same id, or a row that fails check,
// refuse the whole list, naming the first such row.
Outcome<QList<menu::HierarchyItem>> categoriesOf(const QJsonObject& file, const RowCheck& check);
// The file's "settings" read as a download reads them: a complete record, a value that is no
// number within 64 bits fails, a value the editor does not offer is kept as it is. Absent or
// null settings fail like an empty record.
Outcome<OvenSettings> settingsOf(const QJsonObject& file);
// The recipe payloads of decoded menu rows, in row order, each read as a Recipe and made new.
// Refused whole, naming the first such row, when one of the rows fails check.
Outcome<QList<Recipe>> recipesOfRows(const QList<menu::HierarchyItem>& rows, const RowCheck& check);

} // namespace file_import
