#include "core/features/file_export/utils/imported_records.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/shared/oven_settings/oven_settings_check.h"
#include "core/shared/utils/parallel_pieces.h"

namespace file_import {
namespace {
constexpr const char* fileRecordName = "export file";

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
    constexpr qsizetype minimumPiece = 256;
    Recipe* const first = recipes.data(); // detached here, before the pieces share it
    inParallelPieces<bool>(recipes.size(), minimumPiece, [first](qsizetype begin, qsizetype end) {
        RandomUuids uuids;
        for (qsizetype index = begin; index < end; ++index)
            first[index] = asNewRecipe(std::move(first[index]), uuids);
        return true;
    });
    return recipes;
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

Outcome<QList<Recipe>> recipesOf(const QJsonObject& file) {
    Outcome<QList<Recipe>> read = listOf<Recipe>(file, "recipes");
    if (read.ok())
        read.value = madeNew(std::move(*read.value));
    return read;
}

Outcome<QList<menu::HierarchyItem>> categoriesOf(const QJsonObject& file) {
    return listOf<menu::HierarchyItem>(file, "categories");
}

Outcome<OvenSettings> settingsOf(const QJsonObject& file) {
    const QJsonValue value = file.value(QLatin1String("settings"));
    if (!value.isObject() && !value.isNull() && !value.isUndefined())
        return Outcome<OvenSettings>::failure(QStringLiteral("The file's settings are no object"));
    const JsonResult<OvenSettings> settings = OvenSettings::fromJson(value.toObject());
    if (!settings)
        return Outcome<OvenSettings>::failure(settings.error());
    if (const std::optional<QString> outside = settingOutsideItsTable(*settings)) {
        return Outcome<OvenSettings>::failure(
            QStringLiteral("The file's setting %1 is not one the oven offers").arg(*outside));
    }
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
    return Outcome<QList<Recipe>>::success(madeNew(std::move(recipes)));
}

} // namespace file_import
