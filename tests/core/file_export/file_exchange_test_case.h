#pragma once

#include "../category/menu_samples.h"
#include "../data/log_capture.h"
#include "backend_fixture.h"
#include "backend_test_case.h"
#include "core/app/app_scope.h"
#include "core/configs/environment_config.h"
#include "core/data/convertors/record_bounds.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/file_export/file_exchange.h"
#include "core/features/file_export/utils/export_file_codec.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/foundation/service_registry.h"
#include "core/l10n/app_localizations.h"
#include "export_samples.h"
#include "menu_data.h"
#include "usb_file.h"
#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

#include <functional>

using BackendChange = std::function<void(FakeBackend&)>;
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(BackendChange)

using namespace export_samples;

namespace file_exchange_test {
inline const QString demoPassword = QString::fromLatin1(UsbFile::demoPassword);
inline const QString importError = FileExchange::importErrorText;

inline const AppLocalizations& english() {
    return *lookupAppLocalizations(QStringLiteral("en"));
}

// The exchange with its ".kmv3" imports waited for, every failure in the words of texts.
class WaitedExchange {
public:
    explicit WaitedExchange(FileExchangeLinks links)
        : m_exchange(std::move(links)) {}

    QCoro::Task<Outcome<QByteArray>> exportFile(const AppLocalizations& texts) const {
        return m_exchange.exportFile(texts);
    }
    Outcome<void> importRecipesFile(QByteArray file,
                                    const AppLocalizations& texts = english()) const {
        return QCoro::waitFor(m_exchange.importRecipesFile(std::move(file), texts));
    }
    Outcome<void> importSettingsFile(QByteArray file,
                                     const AppLocalizations& texts = english()) const {
        return QCoro::waitFor(m_exchange.importSettingsFile(std::move(file), texts));
    }
    QCoro::Task<Outcome<void>>
    importUsbRecipesFile(QByteArray file, QString password, QPointer<QObject> requester,
                         const AppLocalizations& texts = english()) const {
        return m_exchange.importUsbRecipesFile(std::move(file), std::move(password), requester,
                                               texts);
    }
    QCoro::Task<Outcome<void>>
    importUsbSettingsFile(QByteArray file, QString password,
                          const AppLocalizations& texts = english()) const {
        return m_exchange.importUsbSettingsFile(std::move(file), std::move(password), texts);
    }

private:
    FileExchange m_exchange;
};

// The refusal of an import, as the user reads it: the record's line, then the reason.
inline QString refusal(const QString& record, const QString& reason) {
    return FileExchange::importErrorText + record + QLatin1Char('\n') + reason;
}

// What a person has open: the server's recipes with one of them selected and a new local one,
// the menu of the back-end as the reference list, and the settings of an oven.
inline void prepare(AppScope& scope, std::optional<qint64> ovenId = 1) {
    QCoro::waitFor(scope.recipeCubit()->getRecipes());
    scope.recipeCubit()->createLocalRecipe();
    scope.recipeCubit()->selectRecipe(scope.recipeCubit()->state().recipes->first().deviceUuid);
    QCoro::waitFor(scope.categoryCubit()->downloadRecipe());
    if (ovenId)
        QCoro::waitFor(scope.ovenSettingsCubit()->getSettings(*ovenId));
}

struct Snapshot {
    RecipeCubitState recipes;
    CategoryCubitState menu;
    OvenSettingsCubitState settings;

    explicit Snapshot(AppScope& scope)
        : recipes(scope.recipeCubit()->state())
        , menu(scope.categoryCubit()->state())
        , settings(scope.ovenSettingsCubit()->state()) {}
    bool operator==(const Snapshot&) const = default;
};

inline QList<menu::HierarchyItem> itemsOf(const QList<MenuRow>& rows) {
    QList<menu::HierarchyItem> items;
    for (const MenuRow& row : rows)
        items.append(*row.item);
    return items;
}

// The recipe without what an import replaces.
inline Recipe withoutIdentity(Recipe recipe) {
    recipe.id = 0;
    recipe.deviceUuid.clear();
    recipe.recipeCategory.reset();
    recipe.recipeCategoryId.reset();
    for (RecipeStep& step : recipe.recipeSteps) {
        step.id = 0;
        step.deviceUuid.clear();
    }
    return recipe;
}

// Every recipe and step is new: id 0, a version-4 UUID that none of the others holds.
inline void checkNewIdentities(const QList<Recipe>& recipes, QSet<QString>& seen) {
    for (const Recipe& recipe : recipes) {
        QCOMPARE(recipe.id, 0);
        QVERIFY(!recipe.recipeCategory && !recipe.recipeCategoryId);
        QStringList uuids{recipe.deviceUuid};
        for (const RecipeStep& step : recipe.recipeSteps) {
            QCOMPARE(step.id, 0);
            uuids.append(step.deviceUuid);
        }
        for (const QString& uuid : uuids) {
            QCOMPARE(QUuid(uuid).version(), QUuid::Random);
            QVERIFY2(!seen.contains(uuid), qPrintable(uuid));
            seen.insert(uuid);
        }
    }
}

inline QSet<QString> uuidsOf(const QList<Recipe>& recipes) {
    QSet<QString> uuids;
    for (const Recipe& recipe : recipes) {
        uuids.insert(recipe.deviceUuid);
        for (const RecipeStep& step : recipe.recipeSteps)
            uuids.insert(step.deviceUuid);
    }
    return uuids;
}

inline QByteArray jsonFile(const QJsonObject& object) {
    return fileOf(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

inline QJsonObject withSetting(const QString& key, const QJsonValue& value) {
    QJsonObject file = content().toJson().toJsonObject();
    QJsonObject settings = file.value("settings").toObject();
    if (value.isUndefined())
        settings.remove(key);
    else
        settings.insert(key, value);
    file.insert("settings", settings);
    return file;
}

inline QJsonObject withKey(const QString& key, const QJsonValue& value) {
    QJsonObject file = content().toJson().toJsonObject();
    if (value.isUndefined())
        file.remove(key);
    else
        file.insert(key, value);
    return file;
}

inline QByteArray demoUsbMenuFile(const FakeBackend& backend) {
    return UsbFile::encode("recipeset", demoPassword, currentMenu(backend));
}

// A recipe the editor could have made: three steps within the panels' values, a short name,
// a colour of the table and, when asked, a title picture.
inline QJsonObject keptRecipe(qint64 number, bool withPicture = true) {
    Recipe recipe{.id = 40 + number,
                  .name = QStringLiteral("Recipe %1").arg(number),
                  .number = number,
                  .color = QStringLiteral("navy"),
                  .transparency = 60,
                  .imageZoom = 120};
    recipe.recipeSteps = {
        RecipeStep{.stepNumber = 1,
                   .cookingTime = 300,
                   .microwavePower = 500,
                   .fanSpeed = 100,
                   .convectionOven = 180,
                   .sequence = 1},
        RecipeStep{.stepNumber = 2, .cookingTime = 1800, .fanSpeed = 30, .grill = 2, .sequence = 1},
        RecipeStep{.stepNumber = 3, .cookingTime = 600, .microwavePower = 1050, .buzzer = 1}};
    if (withPicture) {
        QImage picture(254, 56, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        recipe.imageData = QString::fromLatin1(jpeg.toBase64());
    }
    return recipe.toJson().toJsonObject();
}

inline QList<menu::HierarchyItem> rowsOfCurrentMenu(const FakeBackend& backend) {
    return CategoryCubit::mapRestModelToInternal(
        menu::RecipeHierarchy::fromJson(currentMenu(backend)).value());
}

// The rows of a menu that the editors could hold, a category and a recipe in it, as a file
// holds them after change.
inline QJsonObject menuRowsFile(const std::function<void(QList<menu::HierarchyItem>&)>& change) {
    QList<menu::HierarchyItem> rows{menu_samples::category(5, "Bakery")};
    rows.append(menu::HierarchyItem{.name = "Croissant",
                                    .id = 21,
                                    .recipeNumber = 4,
                                    .parent = rows.first().uniqueId(),
                                    .type = menu::HierarchyItem::recipeType,
                                    .depth = 1,
                                    .recipe = menu::RecipeModel::fromJson(keptRecipe(4)).value()});
    change(rows);
    QJsonArray array;
    for (const menu::HierarchyItem& row : rows)
        array.append(row.toJson().toJsonObject());
    return QJsonObject{{"categories", array}};
}

// A decoded USB menu as the back-end answers it: a category with a recipe in it, after change.
inline FakeResponse usbMenuAnswer(const std::function<void(QJsonObject&, QJsonObject&)>& change) {
    QJsonObject recipe = keptRecipe(1, false);
    recipe.insert("indexNumber", 1);
    recipe.insert("name", "Croissant");
    QJsonObject category{{"id", 10},
                         {"name", "Bakery"},
                         {"indexNumber", 0},
                         {"color", "Yellow"},
                         {"categoryLevel", 1}};
    change(category, recipe);
    category.insert("recipes", QJsonArray{recipe});
    return FakeResponse::json(200, QJsonObject{{"recipesRoot", QJsonArray{}},
                                               {"recipeCategories", QJsonArray{category}}});
}

// A setting of the recipe's step n.
inline void setStep(QJsonObject& recipe, int n, const QString& key, const QJsonValue& value) {
    QJsonArray steps = recipe.value("recipeSteps").toArray();
    QJsonObject step = steps.at(n - 1).toObject();
    step.insert(key, value);
    steps.replace(n - 1, step);
    recipe.insert("recipeSteps", steps);
}

// The downloads of a person who has changed nothing: the recipes, the menu as the reference list
// and the settings of the Celsius oven.
inline void download(AppScope& scope) {
    QCoro::waitFor(scope.recipeCubit()->getRecipes());
    QCoro::waitFor(scope.categoryCubit()->downloadRecipe());
    QCoro::waitFor(scope.ovenSettingsCubit()->getSettings(1));
}

// The back-end's recipe with that id, after change.
inline void changeRecipe(FakeBackend& backend, qint64 id,
                         const std::function<void(QJsonObject&)>& change) {
    QJsonArray recipes = backend.collection("Recipes");
    for (qsizetype index = 0; index < recipes.size(); ++index) {
        QJsonObject recipe = recipes.at(index).toObject();
        if (recipe.value("id").toInteger() != id)
            continue;
        change(recipe);
        recipes.replace(index, recipe);
    }
    backend.setCollection("Recipes", recipes);
}

// The first category of the back-end's menu after change, and the first recipe in it.
inline void
changeMenu(FakeBackend& backend,
           const std::function<void(QJsonObject& category, QJsonObject& recipe)>& change) {
    QJsonObject menu = currentMenu(backend);
    QJsonArray categories = menu.value("recipeCategories").toArray();
    QJsonObject category = categories.first().toObject();
    QJsonArray recipes = category.value("recipes").toArray();
    QJsonObject recipe = recipes.first().toObject();
    change(category, recipe);
    recipes.replace(0, recipe);
    category.insert("recipes", recipes);
    categories.replace(0, category);
    menu.insert("recipeCategories", categories);
    setCurrentMenu(backend, menu);
}

inline const QString hugeName(100000, QChar('x'));
// One character more than a name is kept.
inline const QString longName(record_bounds::longestName + 1, QChar('n'));
inline const QString shownHugeName = QString(32, QChar('x')) + QStringLiteral("…");
inline const QString nulName = QStringLiteral("Pi") + QChar(0) + QStringLiteral("zza");
inline const QString loneSurrogateName = QString(QChar(0xD800)) + QStringLiteral("Bakery");
} // namespace file_exchange_test

using namespace file_exchange_test;

// The back-end world with a stored login and the configuration holding the export key.
class FileExchangeTestCase : public BackendTestCase {
public:
    FileExchangeTestCase()
        : BackendTestCase(Login::Stored) {}

protected:
    void setUp() override;
};
