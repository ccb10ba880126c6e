#include "core/features/file_export/utils/imported_records.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/shared/utils/parallel_pieces.h"

#include <QJsonArray>
#include <QSet>

namespace file_import {
namespace {
constexpr const char* fileRecordName = "export file";
constexpr const char* recipesKey = "recipes";
constexpr const char* categoriesKey = "categories";
constexpr qsizetype minimumPiece = 256;
// A name is shown only as far as the title editor would show it.
constexpr qsizetype shownNameLength = 12;
constexpr qsizetype shownRowNameLength = 32;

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
QString quoted(const QString& name, qsizetype shownLength) {
    const QString shown = name.left(shownLength);
    const bool plain = QStringView(shown).isValidUtf16() &&
                       std::none_of(shown.cbegin(), shown.cend(), [](QChar character) {
                           return character.category() == QChar::Other_Control;
                       });
    if (!plain || shown.isEmpty())
        return QString();
    return QStringLiteral("\"%1%2\"")
        .arg(shown, name.size() > shownLength ? QStringLiteral("…") : QString());
}

// The recipe by its place in the file, its number and, when it is plain text, its name.
QString recipeName(qsizetype index, const Recipe& recipe) {
    QString name =
        QStringLiteral("Recipe %1 of the file (number %2").arg(index + 1).arg(recipe.number);
    if (const QString shown = quoted(recipe.name, shownNameLength); !shown.isEmpty())
        name += QStringLiteral(", ") + shown;
    return name + QLatin1Char(')');
}

// The row by its place in the file and, when it is plain text, its name.
QString rowName(qsizetype index, const menu::HierarchyItem& row) {
    const QString name = QStringLiteral("Menu row %1 of the file").arg(index + 1);
    const QString shown = quoted(row.name, shownRowNameLength);
    return shown.isEmpty() ? name : name + QStringLiteral(" (") + shown + QLatin1Char(')');
}

// The first record that fails the check, named by nameOf, checked in pieces side by side
// (pictures decode).
template <typename Record, typename Check, typename Name>
std::optional<QString> firstRefused(const QList<Record>& records, const Check& check,
                                    const Name& nameOf) {
    const QList<std::optional<QString>> pieces = inParallelPieces<std::optional<QString>>(
        records.size(), minimumPiece, [&](qsizetype begin, qsizetype end) {
            for (qsizetype index = begin; index < end; ++index) {
                if (std::optional<QString> broken = check(records.at(index)))
                    return std::optional<QString>(nameOf(index, records.at(index)) +
                                                  QStringLiteral(": ") + *broken);
            }
            return std::optional<QString>();
        });
    for (const std::optional<QString>& piece : pieces) {
        if (piece)
            return piece;
    }
    return std::nullopt;
}

std::optional<QString> duplicateRow(const QList<menu::HierarchyItem>& rows) {
    QSet<std::pair<qint64, qint64>> seen;
    seen.reserve(rows.size());
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const menu::HierarchyItem& row = rows.at(index);
        if (!seen.contains({row.type, row.id})) {
            seen.insert({row.type, row.id});
            continue;
        }
        return QStringLiteral("Menu row %1 of the file has the id %2 of a %3 before it")
            .arg(index + 1)
            .arg(row.id)
            .arg(row.type == menu::HierarchyItem::categoryType ? QStringLiteral("category")
                                                               : QStringLiteral("recipe"));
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

bool isRecipeFile(const QJsonObject& file) {
    return holds(file, recipesKey) || holds(file, categoriesKey);
}

Outcome<QList<Recipe>> recipesOf(const QJsonObject& file, const RecipeCheck& check) {
    // Counted before a single record is read.
    const qsizetype count = file.value(QLatin1String(recipesKey)).toArray().size();
    if (count > mostRecipes) {
        return Outcome<QList<Recipe>>::failure(
            QStringLiteral("The file holds %1 recipes; the oven numbers at most %2")
                .arg(count)
                .arg(mostRecipes));
    }
    Outcome<QList<Recipe>> read = listOf<Recipe>(file, recipesKey);
    if (!read.ok())
        return read;
    if (std::optional<QString> refused = firstRefused(*read.value, check, &recipeName))
        return Outcome<QList<Recipe>>::failure(*refused);
    read.value = madeNew(std::move(*read.value));
    return read;
}

Outcome<QList<menu::HierarchyItem>> categoriesOf(const QJsonObject& file, const RowCheck& check) {
    using Result = Outcome<QList<menu::HierarchyItem>>;
    if (!holds(file, categoriesKey))
        return Result::success(std::nullopt);
    Result rows = listOf<menu::HierarchyItem>(file, categoriesKey);
    if (!rows.ok())
        return rows;
    if (std::optional<QString> duplicate = duplicateRow(*rows.value))
        return Result::failure(*duplicate);
    if (std::optional<QString> refused = firstRefused(*rows.value, check, &rowName))
        return Result::failure(*refused);
    return rows;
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

Outcome<QList<Recipe>> recipesOfRows(const QList<menu::HierarchyItem>& rows,
                                     const RowCheck& check) {
    if (std::optional<QString> refused = firstRefused(rows, check, &rowName))
        return Outcome<QList<Recipe>>::failure(*refused);
    QList<Recipe> recipes;
    for (const menu::HierarchyItem& row : rows) {
        if (!row.recipe)
            continue;
        JsonResult<Recipe> recipe = Recipe::fromJson(row.recipe->toJson().toJsonObject());
        if (!recipe)
            return Outcome<QList<Recipe>>::failure(recipe.error());
        recipes.append(std::move(recipe).value());
    }
    return Outcome<QList<Recipe>>::success(madeNew(std::move(recipes)));
}

} // namespace file_import
