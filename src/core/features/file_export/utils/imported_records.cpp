#include "core/features/file_export/utils/imported_records.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/foundation/utils/parallel_pieces.h"

#include <QJsonArray>
#include <QSet>

namespace file_import {
namespace {
constexpr const char* fileRecordName = "export file";
constexpr const char* recipesKey = "recipes";
constexpr const char* categoriesKey = "categories";
constexpr qsizetype minimumPiece = 256;
// A message shows a name only as far as the menu editor's name field takes it.
constexpr qsizetype shownNameLength = 32;

bool holds(const QJsonObject& file, const char* key) {
    const QJsonValue value = file.value(QLatin1String(key));
    return !value.isUndefined() && !value.isNull();
}

template <typename Record>
Outcome<QList<Record>> listOf(const QJsonObject& file, const char* key) {
    JsonObjectReader read(file, fileRecordName);
    // A file may hold thousands of recipes, each with its picture.
    QList<Record> records = read.longListOrEmpty<Record>(key);
    JsonResult<QList<Record>> result = read.result(std::move(records));
    if (!result)
        return Outcome<QList<Record>>::failure(result.error());
    return Outcome<QList<Record>>::success(std::move(result).value());
}

// A file's thousands of recipes take their new identities on several threads, each piece
// with its own source of numbers.
QList<Recipe> madeNew(QList<Recipe> recipes) {
    Recipe* const first = recipes.data(); // detached here, before the pieces share it
    inParallelPieces<bool>(recipes.size(), minimumPiece, [first](qsizetype begin, qsizetype end) {
        RandomUuids uuids;
        for (qsizetype index = begin; index < end; ++index)
            first[index] = asNewRecipe(std::move(first[index]), uuids);
        return true;
    });
    return recipes;
}

// The name in quotes as far as shown, when it is plain text; else the empty text.
QString quoted(const QString& name) {
    // A character of two UTF-16 units is shown whole or not at all.
    const bool splitsAPair =
        name.size() > shownNameLength && name.at(shownNameLength - 1).isHighSurrogate();
    const QString shown = name.left(shownNameLength - (splitsAPair ? 1 : 0));
    const bool plain = QStringView(shown).isValidUtf16() &&
                       std::none_of(shown.cbegin(), shown.cend(), [](QChar character) {
                           return character.category() == QChar::Other_Control;
                       });
    if (!plain || shown.isEmpty())
        return QString();
    return QStringLiteral("\"%1%2\"")
        .arg(shown, name.size() > shownNameLength ? QStringLiteral("…") : QString());
}

Refusal recipeRefusal(qsizetype index, const Recipe& recipe, QString reason) {
    return Refusal{.kind = Refusal::Kind::recipe,
                   .place = index + 1,
                   .number = recipe.number,
                   .shownName = quoted(recipe.name),
                   .reason = std::move(reason)};
}

Refusal rowRefusal(qsizetype index, const menu::HierarchyItem& row, QString reason) {
    return Refusal{.kind = Refusal::Kind::menuRow,
                   .place = index + 1,
                   .shownName = quoted(row.name),
                   .reason = std::move(reason)};
}

std::optional<Refusal> countRefusal(qsizetype count) {
    if (count <= mostRecipes)
        return std::nullopt;
    return Refusal{.kind = Refusal::Kind::tooManyRecipes, .count = count};
}

// The first record that fails the check, as refusalOf describes it, checked in pieces side by
// side (pictures decode).
template <typename Record, typename Check, typename Describe>
std::optional<Refusal> firstRefused(const QList<Record>& records, const Check& check,
                                    const Describe& refusalOf) {
    const QList<std::optional<Refusal>> pieces = inParallelPieces<std::optional<Refusal>>(
        records.size(), minimumPiece, [&](qsizetype begin, qsizetype end) {
            for (qsizetype index = begin; index < end; ++index) {
                if (std::optional<QString> broken = check(records.at(index)))
                    return std::optional<Refusal>(
                        refusalOf(index, records.at(index), std::move(*broken)));
            }
            return std::optional<Refusal>();
        });
    for (const std::optional<Refusal>& piece : pieces) {
        if (piece)
            return piece;
    }
    return std::nullopt;
}

std::optional<Refusal> duplicateRow(const QList<menu::HierarchyItem>& rows) {
    QSet<std::pair<qint64, qint64>> seen;
    seen.reserve(rows.size());
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const menu::HierarchyItem& row = rows.at(index);
        if (!seen.contains({row.type, row.id})) {
            seen.insert({row.type, row.id});
            continue;
        }
        const QString kind = row.type == menu::HierarchyItem::categoryType
                                 ? QStringLiteral("category")
                                 : QStringLiteral("recipe");
        return rowRefusal(
            index, row, QStringLiteral("it has the id %1 of a %2 before it").arg(row.id).arg(kind));
    }
    return std::nullopt;
}
} // namespace

Recipe asNewRecipe(Recipe recipe, RandomUuids& uuids) {
    recipe.id = 0;
    recipe.deviceUuid = uuids.next();
    recipe.recipeCategory.reset();
    recipe.recipeCategoryId.reset();
    for (RecipeStep& step : recipe.recipeSteps) {
        step.id = 0;
        step.deviceUuid = uuids.next();
    }
    return recipe;
}

QString Refusal::text() const {
    switch (kind) {
    case Kind::tooManyRecipes:
        return QStringLiteral("The file holds %1 recipes; the oven numbers at most %2")
            .arg(count)
            .arg(mostRecipes);
    case Kind::recipe: {
        QString name = QStringLiteral("Recipe %1 of the file (number %2").arg(place).arg(number);
        if (!shownName.isEmpty())
            name += QStringLiteral(", ") + shownName;
        return name + QStringLiteral("): ") + reason;
    }
    case Kind::menuRow: {
        QString name = QStringLiteral("Menu row %1 of the file").arg(place);
        if (!shownName.isEmpty())
            name += QStringLiteral(" (") + shownName + QLatin1Char(')');
        return name + QStringLiteral(": ") + reason;
    }
    }
    return reason;
}

bool isRecipeFile(const QJsonObject& file) {
    return holds(file, recipesKey) || holds(file, categoriesKey);
}

std::optional<Refusal> firstRefusal(const QList<Recipe>& recipes,
                                    const QList<menu::HierarchyItem>& rows, const Checks& checks) {
    if (std::optional<Refusal> count = countRefusal(recipes.size()))
        return count;
    // The rows first: a row's refusal names the row of a decoded USB file whose recipe payload
    // is refused, rather than the recipe made of it.
    if (std::optional<Refusal> duplicate = duplicateRow(rows))
        return duplicate;
    if (std::optional<Refusal> row = firstRefused(rows, checks.row, &rowRefusal))
        return row;
    return firstRefused(recipes, checks.recipe, &recipeRefusal);
}

Outcome<QList<Recipe>> acceptedRecipes(QList<Recipe> recipes,
                                       const QList<menu::HierarchyItem>& rows,
                                       const Checks& checks) {
    if (const std::optional<Refusal> refusal = firstRefusal(recipes, rows, checks))
        return Outcome<QList<Recipe>>::failure(refusal->text());
    return Outcome<QList<Recipe>>::success(madeNew(std::move(recipes)));
}

Outcome<QList<Recipe>> recipesOf(const QJsonObject& file) {
    // Counted before a single record is read.
    const qsizetype count = file.value(QLatin1String(recipesKey)).toArray().size();
    if (const std::optional<Refusal> refusal = countRefusal(count))
        return Outcome<QList<Recipe>>::failure(refusal->text());
    return listOf<Recipe>(file, recipesKey);
}

Outcome<QList<menu::HierarchyItem>> categoriesOf(const QJsonObject& file) {
    if (!holds(file, categoriesKey))
        return Outcome<QList<menu::HierarchyItem>>::success(std::nullopt);
    return listOf<menu::HierarchyItem>(file, categoriesKey);
}

Outcome<OvenSettings> settingsOf(const QJsonObject& file) {
    const QJsonValue value = file.value(QLatin1String("settings"));
    if (!value.isObject() && !value.isNull() && !value.isUndefined())
        return Outcome<OvenSettings>::failure(QStringLiteral("The file's settings are no object"));
    const JsonResult<OvenSettings> settings = OvenSettings::fromJson(value.toObject());
    if (!settings)
        return Outcome<OvenSettings>::failure(settings.error());
    return Outcome<OvenSettings>::success(*settings);
}

Outcome<QList<Recipe>> recipesOfRows(const QList<menu::HierarchyItem>& rows) {
    QList<Recipe> recipes;
    for (const menu::HierarchyItem& row : rows) {
        if (!row.recipe)
            continue;
        JsonResult<Recipe> recipe = Recipe::fromJson(row.recipe->toJson().toJsonObject());
        if (!recipe)
            return Outcome<QList<Recipe>>::failure(recipe.error());
        recipes.append(std::move(recipe).value());
    }
    return Outcome<QList<Recipe>>::success(std::move(recipes));
}

} // namespace file_import
