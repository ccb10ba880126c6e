#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/oven_settings/oven_settings.h"
#include "core/data/models/recipe/recipe.h"
#include "core/foundation/outcome.h"
#include "core/foundation/utils/random_uuids.h"
#include "core/l10n/app_localizations.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// How the records of an export file or a decoded USB file become the editors' records. They
// are read as downloads are read, under the same bounds (record_bounds.h, recipe_intake.h):
// what the editors cannot hold is refused, in the user's words, naming the first record that
// breaks a bound; values the editors' tables do not offer are kept as they came. Everything
// here but countRefusal's caller runs on any thread.
namespace file_import {

// What a recipe import takes: the recipes, each made new, and the menu rows as they came.
struct ImportedRecipes {
    QList<Recipe> recipes;
    QList<menu::HierarchyItem> rows;
};

// The recipe as a new local one: id 0 and a fresh random deviceUuid for the recipe and each
// of its steps, no category; everything else as it came.
Recipe asNewRecipe(Recipe recipe, RandomUuids& uuids);

// A ".kmv3" file's recipes and rows, its settings not read. Refused when it cannot be
// decrypted or read, when a record breaks a bound, and when it holds neither recipes nor rows.
Outcome<ImportedRecipes> recipesOfFile(const QByteArray& file, const AppLocalizations& texts);
// A ".kmv3" file's settings read as a download reads them: a complete record, a value the
// editor does not offer kept as it is; absent or null settings fail like an empty record. Its
// recipes and rows are not read.
Outcome<OvenSettings> settingsOfFile(const QByteArray& file, const AppLocalizations& texts);
// The recipe payloads of decoded menu rows, in row order, each made new, beside the rows.
Outcome<ImportedRecipes> recipesOfRows(QList<menu::HierarchyItem> rows,
                                       const AppLocalizations& texts);

// Why the recipe editor, holding held recipes, cannot take added more; none when it can.
std::optional<QString> countRefusal(qsizetype held, qsizetype added, const AppLocalizations& texts);

// A read error of a file in the user's words, naming the recipe or the menu row it stopped at.
QString refusalText(const JsonError& error, const AppLocalizations& texts);

} // namespace file_import
