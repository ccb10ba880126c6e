#pragma once

#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/oven_settings/oven_settings.h"
#include "core/data/models/recipe/recipe.h"
#include "core/foundation/outcome.h"
#include "core/foundation/utils/random_uuids.h"
#include "core/foundation/utils/three_digit_number.h"

#include <QJsonObject>
#include <QList>

#include <functional>
#include <optional>

// How the records of an export file or a decoded USB file become the editors' records, and what
// an import refuses of them.
namespace file_import {

// The first range a recipe leaves, in words; none when it keeps them all.
using RecipeCheck = std::function<std::optional<QString>(const Recipe&)>;
// The same for a menu row with its payload.
using RowCheck = std::function<std::optional<QString>(const menu::HierarchyItem&)>;

// The editors' ranges that an import holds each record to. Called from several threads at once.
struct Checks {
    RecipeCheck recipe;
    RowCheck row;
};

// The oven numbers its recipes with three digits, so no file holds more.
inline constexpr qsizetype mostRecipes = highestThreeDigitNumber;

// Why an import refuses a list of records: too many recipes, or the first recipe or menu row
// that leaves the editors' ranges.
struct Refusal {
    enum class Kind { tooManyRecipes, recipe, menuRow };

    Kind kind = Kind::tooManyRecipes;
    // How many recipes there are (tooManyRecipes).
    qsizetype count = 0;
    // The record's place in its list, from 1.
    qsizetype place = 0;
    // A recipe's number.
    qint64 number = 0;
    // The record's name in quotes, as far as a message shows it, when it is plain text; else
    // empty.
    QString shownName;
    // What the record breaks, in words ("step 2: the grill is 3").
    QString reason;

    // In the import's words: "Recipe 2 of the file (number 5, "Pizza"): step 2: the grill is 3".
    QString text() const;
};

// The recipe as a new local one: id 0 and a fresh random deviceUuid for the recipe and each
// of its steps, no category; everything else as it came.
Recipe asNewRecipe(Recipe recipe, RandomUuids& uuids);

// Whether the file holds "recipes" or "categories" (present and not null); a file with
// neither, such as one of settings alone, is no recipe file.
bool isRecipeFile(const QJsonObject& file);

// The first reason why an import refuses these records: more than mostRecipes recipes, a recipe
// that fails checks.recipe, two rows of one kind with the same id, a row that fails checks.row;
// none when it takes them all. The export asks the same of what it is about to write, so that
// every file written imports back. Pictures are decoded on several threads.
std::optional<Refusal> firstRefusal(const QList<Recipe>& recipes,
                                    const QList<menu::HierarchyItem>& rows, const Checks& checks);
// The recipes as an import takes them together with the rows: each made new, or refused whole
// with firstRefusal's text.
Outcome<QList<Recipe>> acceptedRecipes(QList<Recipe> recipes,
                                       const QList<menu::HierarchyItem>& rows,
                                       const Checks& checks);

// The file's "recipes" (absent or null: none), each read as a Recipe, unchanged. More than
// mostRecipes are refused before a single one is read.
Outcome<QList<Recipe>> recipesOf(const QJsonObject& file);
// The file's "categories", each read as a menu row, unchanged; a success without a value when
// the key is absent or null.
Outcome<QList<menu::HierarchyItem>> categoriesOf(const QJsonObject& file);
// The file's "settings" read as a download reads them: a complete record, a value that is no
// number within 64 bits fails, a value the editor does not offer is kept as it is. Absent or
// null settings fail like an empty record.
Outcome<OvenSettings> settingsOf(const QJsonObject& file);
// The recipe payloads of decoded menu rows, in row order, each read as a Recipe, unchanged.
Outcome<QList<Recipe>> recipesOfRows(const QList<menu::HierarchyItem>& rows);

} // namespace file_import
