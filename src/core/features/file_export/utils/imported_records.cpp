/*
 * Turns the bytes of an export file, or menu rows already decoded, into recipes or settings for
 * the editors, or else into one refusal text for the user. A file goes through the codec, its
 * recipes are then tested against the recipe intake rules, and only a list that passes is given
 * new identities; the first failure ends the path. Read errors carry the path of keys and indices
 * they stopped at. The front of that path names the record and the rest names the value within it,
 * so file and row refusals share the same wording.
 */
#include "core/features/file_export/utils/imported_records.h"

#include "core/data/convertors/json_errors.h"
#include "core/data/convertors/record_bounds.h"
#include "core/data/models/export_file_content/export_file_recipes.h"
#include "core/data/models/export_file_content/export_file_settings.h"
#include "core/data/models/recipe/recipe_intake.h"
#include "core/features/file_export/utils/export_file_codec.h"
#include "core/foundation/utils/parallel_pieces.h"
#include "core/foundation/utils/three_digit_number.h"

#include <algorithm>

namespace file_import {
namespace {
constexpr auto recipesKey = QLatin1StringView("recipes");
constexpr auto categoriesKey = QLatin1StringView("categories");
constexpr auto settingsKey = QLatin1StringView("settings");
constexpr qsizetype minimumPiece = 256;
// A message shows a name only as far as the menu editor's name field takes it.
constexpr qsizetype shownNameLength = 32;

// A file's thousands of recipes take their new identities on several threads, each piece
// with its own source of numbers.
QList<Recipe> madeNew(QList<Recipe> recipes) {
    Recipe* const first = recipes.data(); // detached here, before the pieces share it
    // The threads share one pointer and no lock: each piece writes only the indices from its begin
    // up to, not including, its end.
    inParallelPieces<bool>(recipes.size(), minimumPiece, [first](qsizetype begin, qsizetype end) {
        RandomUuids uuids;
        for (qsizetype index = begin; index < end; ++index)
            first[index] = asNewRecipe(std::move(first[index]), uuids);
        // The pieces have to return something; nothing here reads it.
        return true;
    });
    return recipes;
}

// The name in quotes as far as shown, when it is plain text; else the empty text.
QString quoted(const QString& name) {
    // A character of two UTF-16 units is shown whole or not at all.
    const bool splitsAPair =
        name.size() > shownNameLength && name.at(shownNameLength - 1).isHighSurrogate();
    // A 40-unit name is cut to 32 units, or to 31 when unit 32 is the first half of a surrogate
    // pair.
    const QString shown = name.left(shownNameLength - (splitsAPair ? 1 : 0));
    // A lone surrogate or a control character, such as a line break, drops the whole name instead
    // of being cleaned out. Only the part to be shown is tested, so one beyond the cut does no
    // harm.
    const bool plain = QStringView(shown).isValidUtf16() &&
                       std::none_of(shown.cbegin(), shown.cend(), [](QChar character) {
                           return character.category() == QChar::Other_Control;
                       });
    if (!plain || shown.isEmpty())
        return QString();
    // Both arguments go into a single arg call, which replaces the markers in one pass; with
    // chained calls a name containing "%2" would itself be filled in.
    return QStringLiteral("\"%1%2\"")
        .arg(shown, name.size() > shownNameLength ? QStringLiteral("…") : QString());
}

// The recipe by which the user finds it: its number, and its name when it is plain text.
QString labelOf(const Recipe& recipe) {
    const QString name = quoted(recipe.name);
    // A number below 0 or above highestThreeDigitNumber is written as plain decimal digits, so -5
    // gives "-5".
    const bool shown = recipe.number >= 0 && recipe.number <= highestThreeDigitNumber;
    const QString number = shown ? threeDigitNumber(recipe.number) : QString::number(recipe.number);
    return name.isEmpty() ? number : number + QLatin1Char(' ') + name;
}

// The places below a record as a key path: recipeSteps[1].grill.
QString keyOf(const QList<JsonPlace>& path) {
    QString key;
    // A place with an empty key is a list entry. Its index is written as it stands, counted from
    // 0, whereas the record numbers in refusalText count from 1.
    for (const JsonPlace& place : path) {
        if (place.key.isEmpty())
            key += QStringLiteral("[%1]").arg(place.index);
        else
            key += (key.isEmpty() ? QString() : QStringLiteral(".")) + place.key;
    }
    return key;
}

QString wrongKindText(const QString& key, QJsonValue::Type expected,
                      const AppLocalizations& texts) {
    switch (expected) {
    case QJsonValue::Double:
        return texts.importKeyNotNumber(key);
    case QJsonValue::String:
        return texts.importKeyNotText(key);
    case QJsonValue::Array:
        return texts.importKeyNotList(key);
    default:
        break;
    }
    return texts.importKeyNotRecord(key);
}

// What is wrong with the value under key, below the record it belongs to; the record itself
// when the key is empty.
QString reasonText(const QString& key, const JsonError& error, const AppLocalizations& texts) {
    const JsonReason& reason = error.reason;
    // Without a key there is nothing for the key texts to name, so anything but a value that is no
    // record keeps the error's own message.
    if (key.isEmpty()) {
        const bool notARecord =
            reason.kind == JsonReason::Kind::wrongKind && reason.expected == QJsonValue::Object;
        return notARecord ? texts.importNotARecord() : error.message;
    }
    // Only the tooLong and tooMany cases use this limit.
    const QString most = QString::number(reason.most);
    switch (reason.kind) {
    case JsonReason::Kind::missing:
    case JsonReason::Kind::null:
        return texts.importKeyWithoutValue(key);
    case JsonReason::Kind::wrongKind:
        return wrongKindText(key, reason.expected, texts);
    case JsonReason::Kind::beyondInt64:
        return texts.importKeyBeyondRange(key);
    case JsonReason::Kind::tooLong:
        return texts.importKeyTooLong(key) + QLatin1Char(' ') + texts.importAtMostCharacters(most);
    case JsonReason::Kind::tooMany:
        return texts.importKeyTooMany(key) + QLatin1Char(' ') + texts.importAtMostEntries(most);
    case JsonReason::Kind::other:
        break;
    }
    return error.message;
}

// The record's line, then the reason on a line of its own.
QString refused(const QString& record, const QString& reason) {
    return record + QLatin1Char('\n') + reason;
}

QString intakeText(const recipe_intake::Break& reason, const AppLocalizations& texts) {
    switch (reason.kind) {
    case recipe_intake::Break::Kind::steps:
        return texts.importRecipeSteps(QString::number(reason.value));
    case recipe_intake::Break::Kind::number:
        break;
    }
    return texts.importRecipeNumber(QString::number(reason.value));
}

// The first recipe of the file the editor cannot hold, in the user's words.
std::optional<QString> intakeRefusal(const QList<Recipe>& recipes, const AppLocalizations& texts) {
    for (const Recipe& recipe : recipes) {
        if (const std::optional<recipe_intake::Break> reason = recipe_intake::breakOf(recipe))
            return refused(texts.importNamedRecipeRefused(labelOf(recipe)),
                           intakeText(*reason, texts));
    }
    return std::nullopt;
}

// A configuration that yields no cipher comes back as a JsonError, just as a failed read does, so
// callers word both through refusalText.
template <typename Content>
JsonResult<Content> decodedFile(const QByteArray& file) {
    const Outcome<AesCbcCipher> cipher = ExportFileCodec::configuredCipher();
    if (!cipher.ok())
        return JsonError{cipher.error};
    return ExportFileCodec::decode<Content>(file, *cipher.value);
}
} // namespace

// Takes one uuid for the recipe and one for each step, so a recipe with three steps draws four
// from the source. The category and its id are cleared together, so that neither is left pointing
// at a category of the file.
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

Outcome<ImportedRecipes> recipesOfFile(const QByteArray& file, const AppLocalizations& texts) {
    using Result = Outcome<ImportedRecipes>;
    JsonResult<ExportFileRecipes> content = decodedFile<ExportFileRecipes>(file);
    if (!content)
        return Result::failure(refusalText(content.failure(), texts));
    // Both lists have to be empty for this refusal; a file with menu rows and no recipes goes on.
    if (content->recipes.isEmpty() && content->categories.isEmpty())
        return Result::failure(texts.importNothingToImport());
    if (const std::optional<QString> refusal = intakeRefusal(content->recipes, texts))
        return Result::failure(*refusal);
    // content is moved from here on, so the tests that read its lists have to stay above this
    // line.
    ExportFileRecipes read = std::move(content).value();
    return Result::success(
        ImportedRecipes{.recipes = madeNew(std::move(read.recipes)), .rows = read.categories});
}

Outcome<OvenSettings> settingsOfFile(const QByteArray& file, const AppLocalizations& texts) {
    const JsonResult<ExportFileSettings> content = decodedFile<ExportFileSettings>(file);
    if (!content)
        return Outcome<OvenSettings>::failure(refusalText(content.failure(), texts));
    // Absent settings are read from an empty object, so the failure is the one OvenSettings itself
    // reports and needs no text of its own.
    const JsonResult<OvenSettings> settings = content->settings
                                                  ? JsonResult<OvenSettings>(*content->settings)
                                                  : OvenSettings::fromJson(QJsonObject());
    if (!settings) {
        // Named as the settings of the file, as a record there that fails to read is.
        const JsonError inFile = json_errors::inField(ExportFileSettings::recordName, "settings",
                                                      settings.failure(), QLatin1StringView(": "));
        return Outcome<OvenSettings>::failure(refusalText(inFile, texts));
    }
    return Outcome<OvenSettings>::success(*settings);
}

Outcome<ImportedRecipes> recipesOfRows(QList<menu::HierarchyItem> rows,
                                       const AppLocalizations& texts) {
    using Result = Outcome<ImportedRecipes>;
    QList<Recipe> recipes;
    // The index also counts rows without a recipe, so the number in a refusal is the row's place
    // in the whole list: a bad recipe behind one category row is reported as row 2.
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const std::optional<menu::RecipeModel>& payload = rows.at(index).recipe;
        // The row is passed over only for the recipe list and stays in rows. A list without any
        // recipe therefore succeeds with no recipes, unlike an empty file in recipesOfFile.
        if (!payload)
            continue;
        // Going through JSON puts the payload under the same reader as any other recipe record,
        // and gives a separate Recipe that can be changed without touching the row.
        JsonResult<Recipe> recipe = Recipe::fromJson(payload->toJson().toJsonObject());
        const QString row = texts.importMenuRowRefused(QString::number(index + 1));
        if (!recipe) {
            const JsonError& error = recipe.failure();
            return Result::failure(refused(row, reasonText(keyOf(error.place), error, texts)));
        }
        if (const std::optional<recipe_intake::Break> reason = recipe_intake::breakOf(*recipe))
            return Result::failure(refused(row, intakeText(*reason, texts)));
        recipes.append(std::move(recipe).value());
    }
    // rows is given away only after the loop, since payload refers into it. New identities go to
    // the separate recipes alone; the payloads inside the rows keep theirs.
    return Result::success(
        ImportedRecipes{.recipes = madeNew(std::move(recipes)), .rows = std::move(rows)});
}

// Reaching the limit exactly is allowed: with two places left, two more recipes pass and three are
// refused.
std::optional<QString> countRefusal(qsizetype held, qsizetype added,
                                    const AppLocalizations& texts) {
    if (held + added <= record_bounds::mostRecipes)
        return std::nullopt;
    return texts.importTooManyRecipes(QString::number(record_bounds::mostRecipes));
}

QString refusalText(const JsonError& error, const AppLocalizations& texts) {
    const QList<JsonPlace>& place = error.place;
    // An error without a place concerns the file as a whole, so there is no record to name.
    if (place.isEmpty())
        return error.message;
    const QString& top = place.first().key;
    const bool inList = top == recipesKey || top == categoriesKey;
    // A path of the list's key alone means the list itself is too long, not one of its records.
    if (inList && place.size() == 1 && error.reason.kind == JsonReason::Kind::tooMany) {
        const QString most = QString::number(error.reason.most);
        return top == recipesKey ? texts.importTooManyRecipes(most)
                                 : texts.importTooManyMenuRows(most);
    }
    if (inList && place.size() > 1) {
        // For the path recipes, [4], recipeSteps, [1], grill the number is "5", and mid(2) leaves
        // "recipeSteps[1].grill" as the key.
        const QString number = QString::number(place.at(1).index + 1);
        const QString record = top == recipesKey ? texts.importRecipeRefused(number)
                                                 : texts.importMenuRowRefused(number);
        return refused(record, reasonText(keyOf(place.mid(2)), error, texts));
    }
    // Here one place is cut off, as settings is a single record without an index. An error at
    // settings itself falls through and is worded with "settings" as its key.
    if (top == settingsKey && place.size() > 1)
        return refused(texts.importSettingsRefused(),
                       reasonText(keyOf(place.mid(1)), error, texts));
    return reasonText(keyOf(place), error, texts);
}

} // namespace file_import
