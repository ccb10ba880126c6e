#include "core/features/file_export/utils/imported_records.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/shared/oven_settings/oven_settings_check.h"

namespace file_import {
namespace {
constexpr const char* fileRecordName = "export file";

template <typename Record>
Outcome<QList<Record>> listOf(const QJsonObject& file, const char* key) {
    JsonObjectReader read(file, fileRecordName);
    QList<Record> records = read.listOrEmpty<Record>(key);
    JsonResult<QList<Record>> result = read.result(std::move(records));
    if (!result)
        return Outcome<QList<Record>>::failure(result.error());
    return Outcome<QList<Record>>::success(std::move(result).value());
}

QList<Recipe> madeNew(QList<Recipe> recipes) {
    RandomUuids uuids;
    for (Recipe& recipe : recipes)
        recipe = asNewRecipe(std::move(recipe), uuids);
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
