/*
 * Checks that recipes, menu rows and oven settings survive the way through FileExchange, and that
 * a refused file leaves the cubits as they were. The usual path fills one AppScope from the fake
 * back-end, exports from it, imports into a second AppScope and compares the cubit states of both.
 * Refusals are tables of damaged files or answers, each built from a good sample with one thing
 * changed, and Snapshot shows whether an import touched a cubit. The tests share m_world, which
 * init makes anew with a login and a configuration, so changes to the back-end or the
 * configuration come before the downloads that should see them.
 */
#include "tst_file_exchange.h"

#include "../category/menu_samples.h"
#include "../data/log_capture.h"
#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/configs/environment_config.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/file_export/file_exchange.h"
#include "core/features/file_export/utils/export_file_codec.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/recipe_limits.h"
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

using namespace export_samples;
Q_DECLARE_METATYPE(FakeResponse)
using BackendChange = std::function<void(FakeBackend&)>;
// Qt Test keeps the cells of a table by meta type. Declaring the function type lets a row carry
// code that changes the back-end, to be fetched and run later in the test itself.
Q_DECLARE_METATYPE(BackendChange)

namespace {
// One password both encodes the USB samples and is sent with the import. The USB tests also
// compare against it to tell the wrong-password row from the others, so a row meant to be decoded
// has to use exactly this value.
const QString demoPassword = QString::fromLatin1(UsbFile::demoPassword);
// Errors of importRecipesFile and importSettingsFile begin with this text and the reason follows
// it. The USB imports and the export give their reason without it, which is why only some checks
// below put it in front.
const QString importError = FileExchange::importErrorText;

// The export is given these texts and the refusals expected of it are built from the same ones, so
// a reworded translation does not break those checks.
const AppLocalizations& english() {
    return *lookupAppLocalizations(QStringLiteral("en"));
}

// What a person has open: the server's recipes with one of them selected and a new local one,
// the menu of the back-end as the reference list, and the settings of an oven.
void prepare(AppScope& scope, std::optional<qint64> ovenId = 1) {
    QCoro::waitFor(scope.recipeCubit()->getRecipes());
    scope.recipeCubit()->createLocalRecipe();
    // The recipes are dereferenced here, so the download above has to be finished. Selecting comes
    // after the local recipe is made, so that the selection ends on a recipe of the server
    // whatever the creation did to it.
    scope.recipeCubit()->selectRecipe(scope.recipeCubit()->state().recipes->first().deviceUuid);
    QCoro::waitFor(scope.categoryCubit()->downloadRecipe());
    // Without an id no settings are loaded at all, which is the state that exportWithoutSettings
    // needs. The tests use oven 1 for Celsius and oven 3 for Fahrenheit settings, so that an
    // import from one to the other shows.
    if (ovenId)
        QCoro::waitFor(scope.ovenSettingsCubit()->getSettings(*ovenId));
}

// Holds copies of the three cubit states, not references, so it keeps what they were before an
// import. The defaulted comparison covers the whole states, selections and error messages
// included, so a test that expects only part of a state to stay has to compare the members one by
// one.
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

// A row refers to its item through a handle. Copying the items out lets the menus of two scopes be
// compared by the content of their items instead of by rows that belong to one cubit.
QList<menu::HierarchyItem> itemsOf(const QList<MenuRow>& rows) {
    QList<menu::HierarchyItem> items;
    for (const MenuRow& row : rows)
        items.append(*row.item);
    return items;
}

// The recipe without what an import replaces.
Recipe withoutIdentity(Recipe recipe) {
    // The parameter is a copy, so the caller's recipe keeps its identity. What is cleared here is
    // what checkNewIdentities examines: id, UUID and category of the recipe, id and UUID of its
    // steps. Two recipes that still differ after this differ in something an import must carry
    // over.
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
void checkNewIdentities(const QList<Recipe>& recipes, QSet<QString>& seen) {
    for (const Recipe& recipe : recipes) {
        // A failed QCOMPARE or QVERIFY in a helper marks the test as failed but returns from the
        // helper only, so the calling test still runs on to its next lines.
        QCOMPARE(recipe.id, 0);
        QVERIFY(!recipe.recipeCategory && !recipe.recipeCategoryId);
        QStringList uuids{recipe.deviceUuid};
        for (const RecipeStep& step : recipe.recipeSteps) {
            QCOMPARE(step.id, 0);
            uuids.append(step.deviceUuid);
        }
        // The caller fills seen with the UUIDs that must not come back. Every UUID checked is
        // added to it, so the same set also catches two new recipes, or a recipe and one of its
        // steps, that share a UUID. A text that is no UUID fails at the version, since it parses
        // to a null one.
        for (const QString& uuid : uuids) {
            QCOMPARE(QUuid(uuid).version(), QUuid::Random);
            QVERIFY2(!seen.contains(uuid), qPrintable(uuid));
            seen.insert(uuid);
        }
    }
}

// Recipe and step UUIDs go into one set, because a new recipe must not take over the UUID of an
// old step either.
QSet<QString> uuidsOf(const QList<Recipe>& recipes) {
    QSet<QString> uuids;
    for (const Recipe& recipe : recipes) {
        uuids.insert(recipe.deviceUuid);
        for (const RecipeStep& step : recipe.recipeSteps)
            uuids.insert(step.deviceUuid);
    }
    return uuids;
}

// QJsonObject keeps its keys sorted, so a file made here can have its keys in another order than
// an export writes them. The tests that import such a file and succeed therefore also show that
// the order of the keys does not matter to the import.
QByteArray jsonFile(const QJsonObject& object) {
    return fileOf(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// An undefined value takes the setting out, and anything else, null included, is stored in its
// place. The nested object that toObject returns is a copy, so the changed settings have to be put
// back into the file, or the change would be lost.
QJsonObject withSetting(const QString& key, const QJsonValue& value) {
    QJsonObject file = content().toJson().toJsonObject();
    QJsonObject settings = file.value("settings").toObject();
    if (value.isUndefined())
        settings.remove(key);
    else
        settings.insert(key, value);
    file.insert("settings", settings);
    return file;
}

// Changes a key at the top level of the file and leaves the other parts as in content(). Undefined
// removes the key while null keeps it with a null value, so a file without settings and one with
// null settings can be tested apart.
QJsonObject withKey(const QString& key, const QJsonValue& value) {
    QJsonObject file = content().toJson().toJsonObject();
    if (value.isUndefined())
        file.remove(key);
    else
        file.insert(key, value);
    return file;
}

// Encodes the menu that the back-end holds at the moment of the call, so the rows expected after
// an import are those of rowsOfCurrentMenu for the same back-end.
QByteArray demoUsbMenuFile(const FakeBackend& backend) {
    return UsbFile::encode("recipeset", demoPassword, currentMenu(backend));
}

// A recipe the editor could have made: three steps within the panels' values, a short name,
// a colour of the table and, when asked, a title picture.
QJsonObject keptRecipe(qint64 number, bool withPicture = true) {
    // The number appears in three places, which makes recipes of one file easy to tell apart:
    // keptRecipe(4) has the number 4, the name "Recipe 4" and the id 44. Numbers from 0 to 999
    // give a recipe that the import takes.
    Recipe recipe{.id = 40 + number,
                  .name = QStringLiteral("Recipe %1").arg(number),
                  .number = number,
                  .color = QStringLiteral("navy"),
                  .transparency = 60,
                  .imageZoom = 120};
    // Two of the times stand right at their limits, and the refusal rows build on that. Step 1
    // runs the microwave at 500 W for 300 s, and 301 s is refused. Step 2 has no microwave and
    // runs 1800 s, and 1801 s is refused. Changing a time or power here shifts what those rows
    // test.
    recipe.recipeSteps = {
        RecipeStep{.stepNumber = 1,
                   .cookingTime = 300,
                   .microwavePower = 500,
                   .fanSpeed = 100,
                   .convectionOven = 180,
                   .sequence = 1},
        RecipeStep{.stepNumber = 2, .cookingTime = 1800, .fanSpeed = 30, .grill = 2, .sequence = 1},
        RecipeStep{.stepNumber = 3, .cookingTime = 600, .microwavePower = 1050, .buzzer = 1}};
    // The picture is a real JPEG, because the import decodes picture data and refuses what is no
    // picture. Lists of many recipes are made without it, which spares them a picture in each
    // recipe.
    if (withPicture) {
        QImage picture(254, 56, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        // The buffer writes straight into jpeg and has to be open for writing before the image is
        // saved to it. JSON holds text only, hence the base64 form.
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        recipe.imageData = QString::fromLatin1(jpeg.toBase64());
    }
    return recipe.toJson().toJsonObject();
}

// Uses the mapping of CategoryCubit itself to get the expected rows. A comparison with them shows
// that an import took the whole menu in its order; it does not test the mapping. The menu has to
// parse, as its value is taken at once.
QList<menu::HierarchyItem> rowsOfCurrentMenu(const FakeBackend& backend) {
    return CategoryCubit::mapRestModelToInternal(
        menu::RecipeHierarchy::fromJson(currentMenu(backend)).value());
}

// The rows of a menu that the editors could hold, a category and a recipe in it, as a file
// holds them after change.
QJsonObject menuRowsFile(const std::function<void(QList<menu::HierarchyItem>&)>& change) {
    // The rows are changed as items and turned into JSON afterwards, so a change can set any field
    // that an item has, but not a value of a wrong type. The file has no "recipes" key, so what an
    // import says about it comes from the menu rows.
    QList<menu::HierarchyItem> rows{menuSamples::category(5, "Bakery")};
    rows.append(menu::HierarchyItem{.name = "Croissant",
                                    .id = 21,
                                    .recipeNumber = 4,
                                    .parent = rows.first().uniqueId(),
                                    .type = menu::HierarchyItem::recipeType,
                                    .depth = 1,
                                    .recipe = menu::RecipeModel::fromJson(keptRecipe(4)).value()});
    // The recipe's parent key was worked out above from the category as it was then. A change that
    // renames the category and still wants the file taken has to set the parent again, as
    // menuRowsWithinTheRangesAreTaken does.
    change(rows);
    QJsonArray array;
    for (const menu::HierarchyItem& row : rows)
        array.append(row.toJson().toJsonObject());
    return QJsonObject{{"categories", array}};
}

// A decoded USB menu as the back-end answers it: a category with a recipe in it, after change.
FakeResponse usbMenuAnswer(const std::function<void(QJsonObject&, QJsonObject&)>& change) {
    // A recipe inside a menu is a kept recipe with its place in the category added. The new name
    // lets the expected messages name the row as "Croissant", the same as for the rows of
    // menuRowsFile.
    QJsonObject recipe = keptRecipe(1, false);
    recipe.insert("indexNumber", 1);
    recipe.insert("name", "Croissant");
    QJsonObject category{{"id", 10},
                         {"name", "Bakery"},
                         {"indexNumber", 0},
                         {"color", "Yellow"},
                         {"categoryLevel", 1}};
    change(category, recipe);
    // The recipe is put into the category after the change, so the change works on the final
    // recipe, and a "recipes" key that it set in the category itself would be overwritten here.
    category.insert("recipes", QJsonArray{recipe});
    return FakeResponse::json(200, QJsonObject{{"recipesRoot", QJsonArray{}},
                                               {"recipeCategories", QJsonArray{category}}});
}

// A setting of the recipe's step n.
void setStep(QJsonObject& recipe, int n, const QString& key, const QJsonValue& value) {
    // Steps are counted from 1, as in the error messages, so n = 2 changes the array element 1,
    // and n has to name a step that exists. Qt's JSON values are copies: the step goes back into
    // the array and the array back into the recipe.
    QJsonArray steps = recipe.value("recipeSteps").toArray();
    QJsonObject step = steps.at(n - 1).toObject();
    step.insert(key, value);
    steps.replace(n - 1, step);
    recipe.insert("recipeSteps", steps);
}

// The downloads of a person who has changed nothing: the recipes, the menu as the reference list
// and the settings of the Celsius oven.
void download(AppScope& scope) {
    QCoro::waitFor(scope.recipeCubit()->getRecipes());
    QCoro::waitFor(scope.categoryCubit()->downloadRecipe());
    QCoro::waitFor(scope.ovenSettingsCubit()->getSettings(1));
}

// The back-end's recipe with that id, after change.
void changeRecipe(FakeBackend& backend, qint64 id,
                  const std::function<void(QJsonObject&)>& change) {
    // Works on a copy of the collection and stores it at the end, so the change shows only in
    // downloads made afterwards. When no recipe has the id, the collection is stored as it was.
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
void changeMenu(FakeBackend& backend,
                const std::function<void(QJsonObject& category, QJsonObject& recipe)>& change) {
    // The menu needs at least one category with at least one recipe, since the first of each is
    // taken unasked. Each level is a copy and is put back from the inside out: recipe, list,
    // category, list of categories, menu.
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

const QString hugeName(100000, QChar('x'));
// One character more than a name is kept.
const QString longName(recipe_limits::longestKeptName + 1, QChar('n'));
// Messages cut a long name after 32 characters and end it with an ellipsis. The expected text is
// spelled out here instead of being computed by the code under test.
const QString shownHugeName = QString(32, QChar('x')) + QStringLiteral("…");
// The NUL is added as a QChar, so that it becomes a real character in the middle of the text. A
// name like this is not repeated in the message: the expected texts name the row by its number
// alone.
const QString nulName = QStringLiteral("Pi") + QChar(0) + QStringLiteral("zza");
// The first half of a surrogate pair followed by a plain letter, which is no valid UTF-16. It
// tests that a name is checked for being whole text apart from its length and its control
// characters.
const QString loneSurrogateName = QString(QChar(0xD800)) + QStringLiteral("Bakery");
} // namespace

TestFileExchange::TestFileExchange() = default;
TestFileExchange::~TestFileExchange() = default;

void TestFileExchange::init() {
    // The fake back-end has to exist before the configuration, which takes its base URL from it. A
    // check that fails here ends init, and Qt Test then does not run the test.
    m_world = std::make_unique<BackendFixture>();
    QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
    QVERIFY(m_world->storeLogin());
    const auto config = EnvironmentConfig::parse(configuration(m_world->backend().baseUrl()),
                                                 QStringLiteral("test"));
    QVERIFY2(config.ok(), qPrintable(config.error));
    // The registry is one instance for the whole process and outlives a test. Registering the
    // configuration for every test replaces the one of the test before, whose base URL belonged to
    // its own back-end, and undoes the one without a key that noKeyInTheConfiguration leaves
    // behind.
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(*config.value));
}

void TestFileExchange::cleanup() {
    // Drops the back-end with its scripted answers, recorded requests and changed collections, so
    // that no test finds what another one left there.
    m_world.reset();
}

void TestFileExchange::exportHoldsTheThreeParts() {
    AppScope scope;
    prepare(scope, 3);
    // Makes sure there is an unsaved recipe. Without one, an export of the server's recipes alone
    // would pass the comparison below as well.
    QVERIFY(!scope.recipeCubit()->state().changes.recipes.isEmpty());

    const Outcome<QByteArray> file =
        QCoro::waitFor(FileExchange(scope.fileExchangeLinks()).exportFile(english()));

    QVERIFY2(file.ok(), qPrintable(file.error));
    // An export is base64 text around the encrypted JSON. The plain text is compared byte by byte
    // instead of as parsed JSON, so the order of the keys and the spacing count too.
    const QByteArray plain = *cipher().decrypt(QByteArray::fromBase64(*file.value)).value;
    const ExportFileContent expected{.recipes = scope.recipeCubit()->getRecipesWithChanges(),
                                     .categories =
                                         itemsOf(scope.categoryCubit()->state().resources.items),
                                     .settings = scope.ovenSettingsCubit()->state().ovenSettings};
    // Guards the comparison after it: with no menu rows or no settings loaded, an export that left
    // these parts out could match an equally empty expectation.
    QVERIFY(!expected.categories.isEmpty() && expected.settings);
    QCOMPARE(plain, expected.toJson().toJsonText());
}

void TestFileExchange::demoDataImportsBack() {
    AppScope from;
    download(from);
    const QList<Recipe> exported = from.recipeCubit()->getRecipesWithChanges();
    const QList<menu::HierarchyItem> rows = itemsOf(from.categoryCubit()->state().resources.items);
    // The back-end keeps names longer than the title editor lets a person type.
    QVERIFY(std::any_of(exported.cbegin(), exported.cend(), [](const Recipe& recipe) {
        return recipe.name.size() > recipe_limits::longestName;
    }));

    const Outcome<QByteArray> file =
        QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english()));

    QVERIFY2(file.ok(), qPrintable(file.error));
    AppScope to;
    // The importing scope needs settings of its own first, since an import keeps the ids of the
    // loaded ones. Both scopes load oven 1, so the settings can be compared as a whole at the end,
    // ids included.
    QCoro::waitFor(to.ovenSettingsCubit()->getSettings(1));
    const FileExchange exchange(to.fileExchangeLinks());
    const Outcome<void> recipes = exchange.importRecipesFile(*file.value);
    QVERIFY2(recipes.ok(), qPrintable(recipes.error));
    const Outcome<void> settings = exchange.importSettingsFile(*file.value);
    QVERIFY2(settings.ok(), qPrintable(settings.error));
    // No recipes were downloaded into this scope, so its list of changes holds just what the
    // import added, in the order of the file. The sizes are compared before the loop because it
    // indexes both lists with the same number.
    const QList<Recipe> imported = to.recipeCubit()->state().changes.recipes.toList();
    QCOMPARE(imported.size(), exported.size());
    for (qsizetype index = 0; index < imported.size(); ++index)
        QCOMPARE(withoutIdentity(imported.at(index)), withoutIdentity(exported.at(index)));
    QCOMPARE(itemsOf(to.categoryCubit()->state().resources.items), rows);
    QCOMPARE(to.ovenSettingsCubit()->state().ovenSettings,
             from.ovenSettingsCubit()->state().ovenSettings);
}

void TestFileExchange::exportRefusesWhatAnImportRefuses_data() {
    QTest::addColumn<BackendChange>("change"); // what the back-end holds beyond the ranges
    QTest::addColumn<bool>("row");             // a row of the reference list, else a recipe
    QTest::addColumn<QString>("record");       // as the export names it
    QTest::addColumn<QString>("reason");
    const auto recipe = [](const char* name, const char* key, const QJsonValue& value,
                           const QString& record, const QString& reason) {
        // The change runs in the test, long after this function and its parameters are gone. It
        // therefore owns copies of the key and the value. The inner lambda may refer to them, as
        // it is called and finished within changeRecipe.
        BackendChange change = [key = QString(key), value](FakeBackend& backend) {
            changeRecipe(backend, 3, [&](QJsonObject& pizza) { pizza.insert(key, value); });
        };
        QTest::newRow(name) << change << false << record << reason;
    };
    recipe("a recipe numbered 1000", "number", 1000, "1000 \"Pizza Margherita\"",
           "the number 1000 is outside 0 to 999");
    recipe("a recipe name longer than a name is kept", "name", longName,
           "3 \"" + longName.left(32) + "…\"", "the name is longer than 256 characters");
    // The expected record is the bare number 3, without the name in quotes as in the other rows: a
    // name with a control character is not shown.
    recipe("a tab in a recipe name", "name", "Pizza\tMargherita", "3",
           "the name holds a control character");
    recipe("a recipe picture that is no picture", "imageData",
           "bm8gcGljdHVyZQ==", "3 \"Pizza Margherita\"", "the picture data is no picture");
    // A plain function pointer is enough here, because the lambdas passed in capture nothing;
    // longName is a constant of this file. Records of menu rows are named by their place in the
    // list, so the first category is 1 and the recipe below it is 2.
    const auto row = [](const char* name, void (*change)(QJsonObject&, QJsonObject&),
                        const QString& record, const QString& reason) {
        BackendChange changed = [change](FakeBackend& backend) { changeMenu(backend, change); };
        QTest::newRow(name) << changed << true << record << reason;
    };
    row(
        "a category name longer than a name is kept",
        [](QJsonObject& category, QJsonObject&) { category.insert("name", longName); },
        "1 \"" + longName.left(32) + "…\"", "the name is longer than 256 characters");
    row(
        "a menu recipe step outside its table",
        [](QJsonObject&, QJsonObject& recipe) { setStep(recipe, 1, "grill", 3); }, "2 \"Baguette\"",
        "its recipe: step 1: the grill is 3");
}

// The export writes no file that the recipe import would refuse, and says which record and why.
void TestFileExchange::exportRefusesWhatAnImportRefuses() {
    QFETCH(BackendChange, change);
    QFETCH(bool, row);
    QFETCH(QString, record);
    QFETCH(QString, reason);
    // Has to come before the download. The cubits keep what they loaded, so a later change of the
    // back-end would not reach the export.
    change(m_world->backend());
    AppScope from;
    download(from);
    // The download itself must accept the record. If the menu editor had refused it, the rows
    // would be missing and the export would have nothing to complain about.
    QCOMPARE(from.categoryCubit()->state().errorMessage, std::nullopt);

    const Outcome<QByteArray> file =
        QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english()));

    const QString refused =
        row ? english().exportMenuRowRefused(record) : english().exportRecipeRefused(record);
    // The whole text is compared: one line that names the record, then the reason on a line of its
    // own. For the recipe numbered 1000 the second line is "the number 1000 is outside 0 to 999".
    QCOMPARE(file.error, refused + '\n' + reason);
    // The same records in a file written without the check: the import refuses them for the
    // same reason.
    const ExportFileContent content{.recipes = from.recipeCubit()->getRecipesWithChanges(),
                                    .categories =
                                        itemsOf(from.categoryCubit()->state().resources.items),
                                    .settings = from.ovenSettingsCubit()->state().ovenSettings};
    // ExportFileCodec writes the content as given, which is how the same record gets into a file
    // at all. The import words the record in its own way, so only the kind of record and the
    // reason at the end are compared with the export's refusal.
    AppScope to;
    const Outcome<void> imported =
        FileExchange(to.fileExchangeLinks())
            .importRecipesFile(*ExportFileCodec::encode(content, cipher()).value);
    QVERIFY2(imported.error.startsWith(importError + (row ? "Menu row " : "Recipe ")),
             qPrintable(imported.error));
    QVERIFY2(imported.error.endsWith(": " + reason), qPrintable(imported.error));
}

void TestFileExchange::recipeImportMakesNewRecipes() {
    AppScope from;
    prepare(from, 3);
    const QByteArray file =
        *QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english())).value;
    const QList<Recipe> exported = from.recipeCubit()->getRecipesWithChanges();
    AppScope to;
    // The importing scope has a local recipe, a selection, a menu and the settings of another
    // oven, so that there is something an import could wrongly replace.
    prepare(to);
    const Snapshot before(to);

    const Outcome<void> imported = FileExchange(to.fileExchangeLinks()).importRecipesFile(file);

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const RecipeCubitState& recipes = to.recipeCubit()->state();
    // Imported recipes are appended. The first part of the list, as long as it was before, has to
    // be unchanged, and what follows is taken as the import's share.
    QCOMPARE(recipes.changes.recipes.mid(0, before.recipes.changes.recipes.size()),
             before.recipes.changes.recipes);
    const QList<Recipe> added = recipes.changes.recipes.mid(before.recipes.changes.recipes.size());
    QCOMPARE(added.size(), exported.size());
    // The set starts with the UUIDs of the file and of the importing scope. An import that kept
    // the file's UUIDs, or gave out one that is in use here, fails.
    QSet<QString> seen = uuidsOf(exported) + uuidsOf(before.recipes.recipesWithChanges());
    checkNewIdentities(added, seen);
    // Name, number, colour, transparency, zoom, picture and step settings as exported.
    for (qsizetype index = 0; index < added.size(); ++index)
        QCOMPARE(withoutIdentity(added.at(index)), withoutIdentity(exported.at(index)));
    // The list of new recipes grows, but the revision name, the ids marked for deletion and the
    // server's recipes stay. The selection is the exception: prepare made one and the import
    // clears it.
    QCOMPARE(recipes.changes.revisionName, before.recipes.changes.revisionName);
    QCOMPARE(recipes.changes.deleteIds, before.recipes.changes.deleteIds);
    QCOMPARE(recipes.selectedRecipe, std::nullopt);
    QCOMPARE(recipes.selectedStep, std::nullopt);
    QCOMPARE(recipes.recipes, before.recipes.recipes);
    // The reference list is the file's, the working list and the settings stay.
    QCOMPARE(itemsOf(to.categoryCubit()->state().resources.items),
             itemsOf(from.categoryCubit()->state().resources.items));
    QCOMPARE(to.categoryCubit()->state().working, before.menu.working);
    QCOMPARE(to.ovenSettingsCubit()->state(), before.settings);
}

void TestFileExchange::importingTwiceAppendsTwice() {
    AppScope from;
    prepare(from);
    const QByteArray file =
        *QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english())).value;
    const qsizetype exported = from.recipeCubit()->getRecipesWithChanges().size();
    AppScope to;
    const FileExchange exchange(to.fileExchangeLinks());

    QVERIFY(exchange.importRecipesFile(file).ok());
    // The selection is made between the imports to tell a replaced list from a kept one. Both
    // imports bring the same rows, so their items alone could not show that the second one did
    // anything to the menu.
    to.categoryCubit()->setSelected(to.categoryCubit()->state().resources.items.first(), true);
    QVERIFY(exchange.importRecipesFile(file).ok());

    const QList<Recipe> added = to.recipeCubit()->state().changes.recipes.toList();
    QCOMPARE(added.size(), 2 * exported);
    QSet<QString> seen;
    checkNewIdentities(added, seen);
    // The second batch starts at the index exported, counting from 0. Its first recipe has to
    // equal the first of all but for the identity, which the check before has shown to be
    // different.
    QCOMPARE(withoutIdentity(added.at(exported)), withoutIdentity(added.first()));
    // The second import replaced the reference list again: the selection made between is gone.
    QCOMPARE(to.categoryCubit()->state().resources.selectedItem, std::nullopt);
    QCOMPARE(itemsOf(to.categoryCubit()->state().resources.items),
             itemsOf(from.categoryCubit()->state().resources.items));
}

void TestFileExchange::settingsImportKeepsTheLoadedIds() {
    AppScope from;
    prepare(from, 3); // the Fahrenheit oven
    const QByteArray file =
        *QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english())).value;
    AppScope to;
    prepare(to, 1);
    const Snapshot before(to);

    const Outcome<void> imported = FileExchange(to.fileExchangeLinks()).importSettingsFile(file);

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    // The values come from the Fahrenheit oven of the file, but the record id and the oven id stay
    // those of the loaded oven 1. With the file's ids, the settings would point at the wrong oven.
    OvenSettings expected = *from.ovenSettingsCubit()->state().ovenSettings;
    expected.id = before.settings.ovenSettings->id;
    expected.ovenId = 1;
    // Shows that the two ovens differ. With equal settings, an import that did nothing would pass
    // the comparison below.
    QVERIFY(expected != *before.settings.ovenSettings);
    QCOMPARE(to.ovenSettingsCubit()->state().ovenSettings, std::optional<OvenSettings>(expected));
    QCOMPARE(to.ovenSettingsCubit()->state().oven, before.settings.oven);
    QCOMPARE(to.recipeCubit()->state(), before.recipes);
    QCOMPARE(to.categoryCubit()->state(), before.menu);
    // The import changes the state in the scope and sends nothing. No PUT may have reached the
    // back-end by now.
    QCOMPARE(m_world->backend().requestsTo("PUT", "/Ovens/settings").size(), 0);
}

void TestFileExchange::exportWithoutSettings() {
    AppScope from;
    prepare(from, std::nullopt);
    const QByteArray file =
        *QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english())).value;
    const QByteArray plain = *cipher().decrypt(QByteArray::fromBase64(file)).value;
    // Settings that were never loaded are written as null instead of being left out. The check of
    // the ending also holds "settings" to the last place in the file.
    QVERIFY(plain.endsWith(",\"settings\":null}"));
    AppScope to;
    prepare(to);
    const FileExchange exchange(to.fileExchangeLinks());
    const Snapshot before(to);

    // Of the same file, the settings import refuses the null while the recipe import further down
    // takes the recipes. Each import looks at its own parts, so a file without settings is still
    // of use.
    const Outcome<void> settings = exchange.importSettingsFile(file);

    QVERIFY(settings.error.startsWith(importError));
    QCOMPARE(Snapshot(to), before);
    QVERIFY(exchange.importRecipesFile(file).ok());
    QCOMPARE(to.recipeCubit()->state().changes.recipes.size(),
             before.recipes.changes.recipes.size() +
                 from.recipeCubit()->getRecipesWithChanges().size());
}

void TestFileExchange::badFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("settings");  // the settings import, else the recipe import
    QTest::addColumn<QString>("reason"); // the start of what follows the fixed text
    const QByteArray good = jsonFile(content().toJson().toJsonObject());
    // The content is good and only the key differs from the configured one, so the failure has to
    // come from the decryption.
    const QByteArray otherKey =
        fileOf(content().toJson().toJsonText(), cipher("another-key-of-32-bytes-00000001"));
    // Both imports read the file in the same steps before they look for their own parts. Every
    // damage to the file as such is therefore tried with both, and the kind in the row name keeps
    // the names apart.
    for (const bool settings : {false, true}) {
        const QString kind =
            settings ? QStringLiteral(" (settings)") : QStringLiteral(" (recipes)");
        const auto row = [&](const QString& name, const QByteArray& file, const QString& reason) {
            QTest::newRow(qPrintable(name + kind)) << file << settings << reason;
        };
        row("another key", otherKey, "The data could not be decrypted: wrong key or damaged data");
        row("not base64", "not base64!", "The file is not base64 text");
        row("not UTF-8", QByteArray("\xc3\x28\xa0\xa1"), "The file is not UTF-8 text");
        // Encrypted properly, so it passes the base64 and decryption steps and fails at the next
        // one. The rows go through the steps in this way, and each expects the message of the step
        // that stops it.
        row("decrypted not UTF-8", fileOf("{\"a\":\"\xc3\x28\"}"),
            "The decrypted data is not UTF-8 text");
        row("not JSON", fileOf("{\"recipes\":[}"), "The decrypted data is not JSON");
        row("not an object", fileOf("[]"), "The decrypted data is not a JSON object");
        // The last 8 characters of base64 text stand for 4 to 6 bytes, depending on the padding.
        // What is left still reads as base64 but is short of a multiple of the 16 bytes of an AES
        // block.
        row("cut short", good.left(good.size() - 8),
            "The encrypted data is no whole number of AES blocks");
    }
    const auto settingsRow = [](const char* name, const QJsonObject& file, const QString& reason) {
        QTest::newRow(name) << jsonFile(file) << true << reason;
    };
    settingsRow("no settings", withKey("settings", QJsonValue::Undefined), "OvenSettings");
    settingsRow("null settings", withKey("settings", QJsonValue::Null), "OvenSettings");
    settingsRow("settings a number", withKey("settings", 7), "The file's settings are no object");
    settingsRow("incomplete settings", withSetting("secondLanguage", QJsonValue::Undefined),
                "OvenSettings");
    settingsRow("a text for a number", withSetting("loudness", "2"), "OvenSettings");
    // JSON itself allows this number, but it does not fit the 64-bit integer a setting is read
    // into. It is refused as a record that cannot be read, unlike the values outside their tables
    // that settingsOutsideTheirTablesAreKept covers.
    settingsRow("a number beyond 64 bits", withSetting("doorAlarm", 1e300), "OvenSettings");

    const auto recipesRow = [](const char* name, const QJsonObject& file, const QString& reason) {
        QTest::newRow(name) << jsonFile(file) << false << reason;
    };
    recipesRow("recipes an object", withKey("recipes", QJsonObject{}), "export file");
    recipesRow("a recipe without name",
               withKey("recipes", QJsonArray{QJsonObject{{"id", 1}, {"number", 2}}}),
               "export file");
    // Leaves the file without a "recipes" key, which is allowed. The reasons expected below are
    // therefore about the menu rows alone.
    const auto rowsOnly = [](const QJsonValue& rows) { return QJsonObject{{"categories", rows}}; };
    recipesRow("categories a text", rowsOnly("menu"), "export file");
    recipesRow("a row that is no object", rowsOnly(QJsonArray{1}), "export file");
    // A recipe row under a parent that no row of the file is.
    QJsonObject orphan = menu::HierarchyItem{.name = "Lost",
                                             .id = 3,
                                             .parent = "99 Nowhere",
                                             .type = menu::HierarchyItem::recipeType,
                                             .depth = 1}
                             .toJson()
                             .toJsonObject();
    recipesRow("rows that form no menu", rowsOnly(QJsonArray{orphan}),
               "Menu row 1 (\"3 Lost\") names the parent");
    const QString notARecipeFile = QStringLiteral("The file holds neither recipes nor menu rows");
    recipesRow("no keys", QJsonObject{}, notARecipeFile);
    recipesRow("a settings export",
               QJsonObject{{"settings", content().settings->toJson().toJsonObject()}},
               notARecipeFile);
    // Null counts the same as a missing key, so a file with both parts null has nothing to import
    // and gets the same message as an empty object.
    recipesRow("recipes and categories null",
               QJsonObject{{"recipes", QJsonValue::Null}, {"categories", QJsonValue::Null}},
               notARecipeFile);
    // The number after # in an outline is the id of the row. Ids may not repeat among the
    // categories or among the recipe rows, and the message blames the second row of the two, not
    // the first.
    const auto twice = [&rowsOnly](const QString& first, const QString& second) {
        QJsonArray rows;
        for (const menu::HierarchyItem& row : menuSamples::fromOutline({first, second}))
            rows.append(row.toJson().toJsonObject());
        return rowsOnly(rows);
    };
    recipesRow("two categories with one id", twice("C Snacks#5", "C Bakery#5"),
               "Menu row 2 of the file (\"Bakery\"): it has the id 5 of a category before it");
    recipesRow("two recipe rows with one id", twice("R Pizza#21/3", "R Toast#21/4"),
               "Menu row 2 of the file (\"Toast\"): it has the id 21 of a recipe before it");

    // Menu rows are held to the editors' ranges before any of their texts is taken.
    using Rows = QList<menu::HierarchyItem>;
    // The file is built right here, while the rows are added, so the change need not outlive this
    // call. The index 0 is the category and 1 the recipe, which the messages count as row 1 and
    // row 2.
    const auto menuRow = [&recipesRow](const char* name, void (*change)(Rows&),
                                       const QString& reason) {
        recipesRow(name, menuRowsFile(change), reason);
    };
    const QString recipeRow = QStringLiteral("Menu row 2 of the file (\"Croissant\"): ");
    const QString categoryRow = QStringLiteral("Menu row 1 of the file (\"Bakery\"): ");
    menuRow(
        "a row name longer than a name is kept", [](Rows& rows) { rows[1].name = longName; },
        "Menu row 2 of the file (\"" + longName.left(32) +
            "…\"): the name is longer than 256 characters");
    menuRow(
        "a row name of 100,000 characters", [](Rows& rows) { rows[1].name = hugeName; },
        "Menu row 2 of the file (\"" + shownHugeName +
            "\"): the name is longer than 256 characters");
    // The message has no name in quotes here, nor in the next row, because such a name cannot be
    // shown. The other rows use the prefixes with the name.
    menuRow(
        "a NUL in a row name", [](Rows& rows) { rows[1].name = nulName; },
        "Menu row 2 of the file: the name holds a control character");
    menuRow(
        "a lone surrogate in a row name", [](Rows& rows) { rows[1].name = loneSurrogateName; },
        "Menu row 2 of the file: the name is no whole text");
    menuRow(
        "a parent key of 100,000 characters", [](Rows& rows) { rows[1].parent = hugeName; },
        recipeRow + "the parent key is longer than 277 characters");
    menuRow(
        "a recipe number beyond three digits", [](Rows& rows) { rows[1].recipeNumber = 1000; },
        recipeRow + "the recipe number 1000 is outside 0 to 999");
    menuRow(
        "a row picture that is no picture",
        [](Rows& rows) { rows[1].imageData = "/9j/4AAQSkZJRgABAQ=="; },
        recipeRow + "the picture data is no picture");
    menuRow(
        "a category colour of no table", [](Rows& rows) { rows[0].category->color = "Sunset"; },
        categoryRow + "its category: the colour is none of the colour table");
    menuRow(
        "a category payload name of 100,000 characters",
        [](Rows& rows) { rows[0].category->name = hugeName; },
        categoryRow + "its category: the name is longer than 256 characters");
    // This text is no picture either, yet the reason given is its size. The length is checked
    // before anything is decoded, so a huge text costs no work on its picture.
    menuRow(
        "a category picture beyond a title picture",
        [](Rows& rows) {
            rows[0].category->imageData =
                QString(recipe_limits::longestPictureText + 4, QChar('A'));
        },
        categoryRow + "its category: the picture is larger than a title picture can be");
    menuRow(
        "a category transparency of -1", [](Rows& rows) { rows[0].category->transparency = -1; },
        categoryRow + "its category: the transparency is -1");
    menuRow(
        "a recipe step outside its table",
        [](Rows& rows) { rows[1].recipe->recipeSteps[0].grill = 3; },
        recipeRow + "its recipe: step 1: the grill is 3");
    // The prefix grows from the outside in: the row of the file, then the recipe that the row
    // holds, then what is wrong with it. The same recipe checks thus serve rows and the recipes of
    // the file.
    menuRow(
        "a recipe of two steps", [](Rows& rows) { rows[1].recipe->recipeSteps.removeLast(); },
        recipeRow + "its recipe: it has 2 steps instead of 3");
    menuRow(
        "a recipe image zoom of 201", [](Rows& rows) { rows[1].recipe->imageZoom = 201; },
        recipeRow + "its recipe: the image zoom is 201");
    // The name of an item is a text, so a number can be put in its place only once the rows are
    // JSON. The parser refuses the type before any range is checked, hence the other reason.
    QJsonObject numberForAName = menuRowsFile([](Rows&) {});
    QJsonArray rows = numberForAName.value("categories").toArray();
    QJsonObject named = rows.at(1).toObject();
    named.insert("name", 5);
    rows.replace(1, named);
    numberForAName.insert("categories", rows);
    recipesRow("a row name that is a number", numberForAName, "export file");
}

void TestFileExchange::badFileChangesNothing() {
    QFETCH(QByteArray, file);
    QFETCH(bool, settings);
    QFETCH(QString, reason);
    AppScope scope;
    prepare(scope);
    // Taken after prepare, which leaves recipes, a selection, a menu and settings in place, so
    // that a partly applied file would show in the comparison at the end.
    const Snapshot before(scope);
    const FileExchange exchange(scope.fileExchangeLinks());

    const Outcome<void> imported =
        settings ? exchange.importSettingsFile(file) : exchange.importRecipesFile(file);

    QVERIFY2(imported.error.startsWith(importError + reason), qPrintable(imported.error));
    QVERIFY(imported.error.size() > importError.size());
    QCOMPARE(Snapshot(scope), before);
}

void TestFileExchange::recipeOutsideTheRangesIsRefused_data() {
    QTest::addColumn<QJsonObject>("recipe"); // the second recipe of the file
    QTest::addColumn<QString>("reason");
    const QJsonObject good = keptRecipe(2);
    // Each row starts from its own copy of the good recipe, so the rows differ from it in a single
    // key and do not add up. The recipe has the number 2 unless the row changes it.
    const auto row = [&good](const char* name, const QString& key, const QJsonValue& value,
                             const QString& reason) {
        QJsonObject recipe = good;
        recipe.insert(key, value);
        QTest::newRow(name) << recipe << reason;
    };
    const auto stepRow = [&good](const char* name, int step, const QString& key,
                                 const QJsonValue& value, const QString& reason) {
        QJsonObject recipe = good;
        setStep(recipe, step, key, value);
        QTest::newRow(name) << recipe << reason;
    };
    const QJsonArray steps = good.value("recipeSteps").toArray();
    row("no steps", "recipeSteps", QJsonArray{}, "it has 0 steps instead of 3");
    // Repeats the three good steps four times: index 0 to 11 takes the steps 0, 1, 2, 0 and so on.
    // Since each step is good by itself, the number of steps is what gets refused.
    QJsonArray twelve;
    for (int step = 0; step < 12; ++step)
        twelve.append(steps.at(step % 3));
    row("twelve steps", "recipeSteps", twelve, "it has 12 steps instead of 3");
    // The steps come in the order 1, 3, 2. The check goes by place, so it stops at the second one,
    // which says it is step 3.
    row("steps out of order", "recipeSteps", QJsonArray{steps.at(0), steps.at(2), steps.at(1)},
        "step 2: the step number is 3");
    row("number -5", "number", -5, "the number -5 is outside 0 to 999");
    row("number 1000", "number", 1000, "the number 1000 is outside 0 to 999");
    row("a name longer than a name is kept", "name", longName,
        "the name is longer than 256 characters");
    row("a name of 100,000 characters", "name", QString(100000, QChar('x')),
        "the name is longer than 256 characters");
    row("a NUL in the name", "name", QStringLiteral("Pizza") + QChar(0) + QStringLiteral("x"),
        "the name holds a control character");
    row("a lone surrogate in the name", "name", QString(QChar(0xD800)) + "Pizza",
        "the name is no whole text");
    row("a colour of no table", "color", "Sunset", "the colour is none of the colour table");
    row("transparency 101", "transparency", 101, "the transparency is 101");
    row("image zoom 201", "imageZoom", 201, "the image zoom is 201");
    row("picture data that is no picture", "imageData",
        "/9j/4AAQSkZJRgABAQ==", "the picture data is no picture");
    row("picture data that is no base64", "imageData", "not base64!",
        "the picture data is no picture");
    row("picture data beyond a title picture", "imageData",
        QString(recipe_limits::longestPictureText + 4, QChar('A')),
        "the picture is larger than a title picture can be");
    stepRow("convection 99999", 1, "convectionOven", 99999, "step 1: the convection is 99999");
    // The good recipe has 180 here, so 185 is no matter of size. Step values are held to the
    // entries of a table, and a check of the lowest and highest value alone would let this one
    // through.
    stepRow("convection 185", 1, "convectionOven", 185, "step 1: the convection is 185");
    stepRow("fan speed 25", 2, "fanSpeed", 25, "step 2: the fan speed is 25");
    stepRow("fan speed 105", 2, "fanSpeed", 105, "step 2: the fan speed is 105");
    stepRow("microwave 550", 3, "microwavePower", 550, "step 3: the microwave power is 550");
    stepRow("grill 3", 1, "grill", 3, "step 1: the grill is 3");
    stepRow("buzzer 2", 3, "buzzer", 2, "step 3: the buzzer is 2");
    stepRow("sequence 2", 2, "sequence", 2, "step 2: the sequence is 2");
    stepRow("a negative time", 2, "cookingTime", -1, "step 2: the cooking time is -1");
    // One second more than the good recipe has. Step 2 runs without the microwave, so this is the
    // limit for any step, while the next row tests the lower one that the microwave sets.
    stepRow("longer than any step runs", 2, "cookingTime", 1801,
            "step 2: the cooking time is 1801");
    // Step 1 runs the microwave at 500 W: at most 300 s.
    stepRow("longer than the microwave runs", 1, "cookingTime", 301,
            "step 1: the cooking time is 301");
}

void TestFileExchange::recipeOutsideTheRangesIsRefused() {
    QFETCH(QJsonObject, recipe);
    QFETCH(QString, reason);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    // The refused recipe stands between two good ones. The snapshot at the end then shows that the
    // first one was not added before the second was found to be wrong: a file is taken as a whole
    // or not at all.
    QJsonObject file = withKey("recipes", QJsonArray{keptRecipe(1), recipe, keptRecipe(3)});

    const Outcome<void> imported =
        FileExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    // The number is read from the recipe because some rows change it: the message says "number
    // 1000" for one of them and "number 2" for most. Only the start and the end are compared, and
    // the name in between is left to the length check.
    const QString number = QString::number(recipe.value("number").toInteger());
    QVERIFY2(imported.error.startsWith(importError + "Recipe 2 of the file (number " + number),
             qPrintable(imported.error));
    QVERIFY2(imported.error.endsWith(": " + reason), qPrintable(imported.error));
    // The message shows no more of a name than the menu editor's name field takes.
    QVERIFY2(imported.error.size() < importError.size() + 200, qPrintable(imported.error));
    QCOMPARE(Snapshot(scope), before);
}

void TestFileExchange::recipesWithinTheRangesAreTaken() {
    AppScope scope;
    prepare(scope);
    const qsizetype changesBefore = scope.recipeCubit()->state().changes.recipes.size();
    // The lowest and the highest number that a recipe may have, 0 and 999, go in together, so both
    // ends of the range are taken in one import.
    QJsonObject lowest = keptRecipe(0);
    // As long as a name is kept, far beyond what the title editor lets a person type.
    lowest.insert("name", QString(recipe_limits::longestKeptName, QChar(0x65E5)));
    QJsonObject highest = keptRecipe(999);
    // Quotes have to be escaped in JSON and the other characters take several bytes in UTF-8. The
    // name must come back unchanged from both.
    highest.insert("name", QStringLiteral("Crêpe \"日本\"!"));
    QJsonObject file = withKey("recipes", QJsonArray{lowest, highest});

    const Outcome<void> imported =
        FileExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const QList<Recipe> added = scope.recipeCubit()->state().changes.recipes.mid(changesBefore);
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.first().name, lowest.value("name").toString());
    QCOMPARE(added.last().name, highest.value("name").toString());
    // The picture has to be readable after the way through base64, JSON and encryption, not merely
    // present.
    QVERIFY(added.last().decodedImage());
}

void TestFileExchange::recipeCountIsBounded_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("taken");
    QTest::newRow("as many as the oven numbers") << 999 << true;
    QTest::newRow("one more") << 1000 << false;
}

void TestFileExchange::recipeCountIsBounded() {
    QFETCH(int, count);
    QFETCH(bool, taken);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    QJsonArray recipes;
    // The numbers run from 0 to 999, so even with 1000 recipes each one is good and no number
    // repeats. The file is then refused for nothing but its count.
    for (int index = 0; index < count; ++index)
        recipes.append(keptRecipe(index % 1000, false));

    const Outcome<void> imported = FileExchange(scope.fileExchangeLinks())
                                       .importRecipesFile(jsonFile(withKey("recipes", recipes)));

    if (taken) {
        QVERIFY2(imported.ok(), qPrintable(imported.error));
        QCOMPARE(scope.recipeCubit()->state().changes.recipes.size(),
                 before.recipes.changes.recipes.size() + count);
        return;
    }
    // The count is refused before a recipe is added, which the snapshot confirms: the list does
    // not end up with the first 999.
    QCOMPARE(imported.error,
             importError +
                 QStringLiteral("The file holds 1000 recipes; the oven numbers at most 999"));
    QCOMPARE(Snapshot(scope), before);
}

void TestFileExchange::exportHoldsNoMoreRecipesThanAnImportTakes_data() {
    QTest::addColumn<int>("count"); // recipes to export
    QTest::addColumn<bool>("written");
    QTest::newRow("as many as the oven numbers") << 999 << true;
    QTest::newRow("one more") << 1000 << false;
}

void TestFileExchange::exportHoldsNoMoreRecipesThanAnImportTakes() {
    QFETCH(int, count);
    QFETCH(bool, written);
    AppScope from;
    const FileExchange exchange(from.fileExchangeLinks());
    // Made new recipes by two imports, since one file takes no more than 999.
    for (int first = 0; first < count; first += 999) {
        QJsonArray recipes;
        // For 1000 recipes the first round makes the indexes 0 to 998 and the second one just 999,
        // as std::min ends it at the count. For 999 there is a single round.
        for (int index = first; index < std::min(count, first + 999); ++index)
            recipes.append(keptRecipe(index % 1000, false));
        QVERIFY(exchange.importRecipesFile(jsonFile(QJsonObject{{"recipes", recipes}})).ok());
    }
    // Confirms that the imports added up. One file cannot bring more than 999 recipes, but the
    // scope can hold more, and that is the case the export has to refuse.
    QCOMPARE(from.recipeCubit()->getRecipesWithChanges().size(), count);

    const Outcome<QByteArray> file = QCoro::waitFor(exchange.exportFile(english()));

    if (!written) {
        QCOMPARE(file.error, english().exportTooManyRecipes("999"));
        return;
    }
    QVERIFY2(file.ok(), qPrintable(file.error));
    AppScope to;
    // An export at the limit has to be taken by an import in full, so the two limits are tested
    // against each other and not only against the number in this table.
    const Outcome<void> imported =
        FileExchange(to.fileExchangeLinks()).importRecipesFile(*file.value);
    QVERIFY2(imported.ok(), qPrintable(imported.error));
    QCOMPARE(to.recipeCubit()->state().changes.recipes.size(), count);
}

void TestFileExchange::fileWithoutRowsKeepsTheReferenceList() {
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    // The menu must have rows beforehand, or keeping it and emptying it would look the same.
    QVERIFY(!before.menu.resources.items.isEmpty());

    const Outcome<void> imported =
        FileExchange(scope.fileExchangeLinks())
            .importRecipesFile(jsonFile(QJsonObject{{"recipes", QJsonArray{keptRecipe(7)}}}));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    // The whole resources are compared, not just their items, so a selection in the reference list
    // would have to stay as well. A missing "categories" key means that the file says nothing
    // about the menu, not that the menu is empty.
    QCOMPARE(scope.categoryCubit()->state().resources, before.menu.resources);
    QCOMPARE(scope.recipeCubit()->state().changes.recipes.size(),
             before.recipes.changes.recipes.size() + 1);
}

void TestFileExchange::menuRowsWithinTheRangesAreTaken() {
    AppScope scope;
    prepare(scope);
    const QJsonObject file = menuRowsFile([](QList<menu::HierarchyItem>& rows) {
        rows[0].name = QString(recipe_limits::longestKeptName, QChar(0x65E5));
        rows[0].category->name = rows[0].name;
        rows[0].category->imageData = keptRecipe(1).value("imageData").toString();
        // The category was renamed above and its unique id goes with the name, so the recipe needs
        // the new key. With the old one its parent would be no row of the file.
        rows[1].parent = rows[0].uniqueId();
        rows[1].name = QStringLiteral("Pain au chocolat");
        rows[1].recipe->name = rows[1].name;
        rows[1].recipeNumber = 999;
    });

    const Outcome<void> imported =
        FileExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    // Two rows in all: the file's rows take the place of the menu that prepare loaded and are not
    // added to it.
    const QList<MenuRow>& taken = scope.categoryCubit()->state().resources.items;
    QCOMPARE(taken.size(), 2);
    QCOMPARE(taken.first().item->name, QString(recipe_limits::longestKeptName, QChar(0x65E5)));
    QCOMPARE(taken.last().item->name, QStringLiteral("Pain au chocolat"));
}

void TestFileExchange::settingsOutsideTheirTablesAreKept_data() {
    QTest::addColumn<bool>("usb"); // the USB import, else the ".kmv3" import
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("value");
    // Each value is a number of the right type that its setting's table does not have, below,
    // above or between the entries. Recipes with such values are refused, while settings are taken
    // over as they are.
    const QList<std::pair<const char*, qint64>> outside{
        {"loudness", 4},        {"lengthOfBeep", 0},       {"preheatTemperature", 185},
        {"temperatureUnit", 2}, {"secondLanguage", 99},    {"memoryNumberDigit", 3},
        {"lcdBrightness", -1},  {"firstLanguage", 1 << 30}};
    for (const bool usb : {false, true}) {
        for (const auto& [key, value] : outside) {
            QTest::addRow("%s %lld (%s)", key, static_cast<long long>(value), usb ? "USB" : "kmv3")
                << usb << QString::fromLatin1(key) << value;
        }
    }
}

void TestFileExchange::settingsOutsideTheirTablesAreKept() {
    QFETCH(bool, usb);
    QFETCH(QString, key);
    QFETCH(qint64, value);
    QJsonObject settings = content().settings->toJson().toJsonObject();
    settings.insert(key, value);
    // The USB import leaves decoding to the back-end, so the scripted answer alone decides which
    // settings arrive. That is why the file sent below can be any text.
    if (usb)
        m_world->backend().script("POST", "/Ovens/usbsystemdata",
                                  FakeResponse::json(200, settings));
    AppScope scope;
    prepare(scope, 1);
    const OvenSettingsCubitState before = scope.ovenSettingsCubit()->state();
    const FileExchange exchange(scope.fileExchangeLinks());

    const Outcome<void> imported =
        usb ? QCoro::waitFor(exchange.importUsbSettingsFile("usb file", demoPassword))
            : exchange.importSettingsFile(jsonFile(withKey("settings", settings)));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const OvenSettingsCubitState& state = scope.ovenSettingsCubit()->state();
    QCOMPARE(state.errorMessage, std::nullopt);
    // The expectation is parsed from the changed JSON, so it has the unusual value along with the
    // rest. Only the two ids are replaced by the loaded ones, the same for both kinds of import.
    OvenSettings expected = OvenSettings::fromJson(settings).value();
    expected.id = before.ovenSettings->id;
    expected.ovenId = 1;
    QCOMPARE(state.ovenSettings, std::optional<OvenSettings>(expected));
}

void TestFileExchange::exportOfSettingsOutsideTheirTablesImportsBack() {
    AppScope from;
    prepare(from, 1);
    // Goes through the setters of the cubit, which take these values too. The way back through
    // export and import must neither refuse nor correct them.
    from.ovenSettingsCubit()->updateLoudness(7);
    from.ovenSettingsCubit()->updateFirstLanguage(99);
    const QByteArray file =
        *QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english())).value;
    AppScope to;
    prepare(to, 1);

    const Outcome<void> imported = FileExchange(to.fileExchangeLinks()).importSettingsFile(file);

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    QCOMPARE(to.ovenSettingsCubit()->state().ovenSettings->loudness, 7);
    QCOMPARE(to.ovenSettingsCubit()->state().ovenSettings->firstLanguage, 99);
}

void TestFileExchange::noKeyInTheConfiguration() {
    // A configuration with nothing but the address of the back-end. It parses without the key, so
    // the lack of it shows only when a file is exported or imported.
    const auto config = EnvironmentConfig::parse(
        ("API_BASE=" + m_world->backend().baseUrl()).toUtf8(), QStringLiteral("test"));
    // Replaces the configuration that init registered, and does so before the scope is made. The
    // downloads in prepare still work, as they need the address and not the key.
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(*config.value));
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    const FileExchange exchange(scope.fileExchangeLinks());
    const QString missing =
        QStringLiteral("The configuration key ENCRYPTION_KEY is missing in test");

    QCOMPARE(QCoro::waitFor(exchange.exportFile(english())).error, missing);
    // The file is an empty object and holds nothing to import, yet the missing key is what gets
    // reported: without a cipher, the import does not get as far as the content. The export gives
    // the same reason without the fixed text in front.
    QCOMPARE(exchange.importRecipesFile(jsonFile({})).error, importError + missing);
    QCOMPARE(exchange.importSettingsFile(jsonFile({})).error, importError + missing);
    QCOMPARE(Snapshot(scope), before);
}

void TestFileExchange::usbMenuFile() {
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    const QByteArray file = demoUsbMenuFile(m_world->backend());
    // Stands for the page that started the import and lives until its end. What happens when it
    // goes away earlier is tested in usbMenuAnswerAfterThePageWentAway.
    QObject page;

    const Outcome<void> imported = QCoro::waitFor(
        FileExchange(scope.fileExchangeLinks()).importUsbRecipesFile(file, demoPassword, &page));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const QList<FakeRequest> posts = m_world->backend().requestsTo("POST", "/Ovens/usbrecipeset");
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts.first().rawQuery, QByteArray("password=1234"));
    // The body is a JSON text, the base64 form of the file in quotes, and not the raw bytes. The
    // password goes into the query and not into the body.
    QCOMPARE(posts.first().body, '"' + file.toBase64() + '"');
    const QList<menu::HierarchyItem> rows = rowsOfCurrentMenu(m_world->backend());
    QCOMPARE(itemsOf(scope.categoryCubit()->state().resources.items), rows);
    const QList<Recipe> added =
        scope.recipeCubit()->state().changes.recipes.mid(before.recipes.changes.recipes.size());
    QStringList names;
    QStringList expectedNames;
    for (const Recipe& recipe : added)
        names.append(recipe.name);
    // Category rows have no recipe and are passed over. The new recipes therefore come in the
    // order in which the recipe rows stand in the menu.
    for (const menu::HierarchyItem& row : rows) {
        if (row.recipe)
            expectedNames.append(row.recipe->name);
    }
    QCOMPARE(names, expectedNames);
    QVERIFY(!added.isEmpty());
    QSet<QString> seen;
    checkNewIdentities(added, seen);
    QCOMPARE(scope.recipeCubit()->state().selectedRecipe, std::nullopt);
    QCOMPARE(scope.recipeCubit()->state().selectedStep, std::nullopt);
}

void TestFileExchange::usbMenuFileRefused_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<std::optional<FakeResponse>>("answer");
    // Why the import refused the rows, as logged; empty when the back-end or the menu editor
    // refused them, which then holds the error.
    QTest::addColumn<QString>("reason");
    // No answer is scripted, so the fake back-end refuses the password itself. The characters in
    // it have a meaning in a query: sent unescaped, the password would be cut at the & or the #
    // and the + could be read as a space.
    QTest::newRow("wrong password") << "4&2#1 x+%" << std::optional<FakeResponse>() << QString();
    QTest::newRow("no menu in the answer")
        << demoPassword << std::optional<FakeResponse>(FakeResponse::empty(204)) << QString();
    QTest::newRow("a server failure")
        << demoPassword << std::optional<FakeResponse>(FakeResponse::raw(500, "down", "text/plain"))
        << QString();
    QTest::newRow("an answer that is no menu")
        << demoPassword
        << std::optional<FakeResponse>(FakeResponse::json(200, QJsonObject{{"recipesRoot", 1}}))
        << QString();
    // Rows beyond what any oven menu holds, each within the editors' ranges.
    QJsonArray categories;
    // The loop includes 10000, which makes 10001 categories. Their ids are all different and their
    // fields are good, so the number of rows is the one thing to refuse.
    for (int index = 0; index <= 10000; ++index) {
        categories.append(QJsonObject{{"id", index},
                                      {"name", "C"},
                                      {"indexNumber", index},
                                      {"color", "Red"},
                                      {"categoryLevel", 1}});
    }
    QTest::newRow("more rows than a menu holds")
        << demoPassword
        << std::optional<FakeResponse>(FakeResponse::json(
               200, QJsonObject{{"recipesRoot", QJsonArray{}}, {"recipeCategories", categories}}))
        << QString();
    // The steps are shared by the recipes made below, since only the ids and the count matter
    // there. They come from a good recipe so that no step is refused first.
    const QJsonValue steps = keptRecipe(0, false).value("recipeSteps");
    // The function that gives the ids decides what is wrong with the answer: different ids leave
    // the count as the fault, one id for all makes the second row a duplicate. The numbers stay
    // within 0 to 999 through the remainder.
    const auto topRecipes = [&steps](int count, int (*idOf)(int)) {
        QJsonArray recipes;
        for (int index = 0; index < count; ++index) {
            recipes.append(QJsonObject{{"id", idOf(index)},
                                       {"name", "R"},
                                       {"indexNumber", index},
                                       {"number", index % 1000},
                                       {"imageZoom", 0},
                                       {"transparency", 0},
                                       {"color", "Red"},
                                       {"recipeSteps", steps}});
        }
        return std::optional<FakeResponse>(FakeResponse::json(
            200, QJsonObject{{"recipesRoot", recipes}, {"recipeCategories", QJsonArray{}}}));
    };
    QTest::newRow("more recipes than the oven numbers")
        << demoPassword << topRecipes(1000, [](int index) { return index; })
        << "The file holds 1000 recipes; the oven numbers at most 999";
    // Two recipes are far below the limit, so the count passes and the repeated id 7 is found at
    // the second row.
    QTest::newRow("two recipe rows with one id")
        << demoPassword << topRecipes(2, [](int) { return 7; })
        << "Menu row 2 of the file (\"R\"): it has the id 7 of a recipe before it";

    using Change = void (*)(QJsonObject & category, QJsonObject & recipe);
    // These rows have the back-end answer with a decoded menu that breaks one rule. The reasons
    // are the same as for the rows of an export file, since the menu from a USB file is held to
    // the same ranges.
    const auto decoded = [](const char* name, Change change, const QString& reason) {
        QTest::newRow(name) << demoPassword << std::optional<FakeResponse>(usbMenuAnswer(change))
                            << reason;
    };
    const QString recipeRow = QStringLiteral("Menu row 2 of the file (\"Croissant\"): ");
    decoded(
        "a category name of 100,000 characters",
        [](QJsonObject& category, QJsonObject&) { category.insert("name", hugeName); },
        "Menu row 1 of the file (\"" + shownHugeName +
            "\"): the name is longer than 256 characters");
    decoded(
        "a lone surrogate in a category name",
        [](QJsonObject& category, QJsonObject&) { category.insert("name", loneSurrogateName); },
        "Menu row 1 of the file: the name is no whole text");
    decoded(
        "a NUL in a recipe name",
        [](QJsonObject&, QJsonObject& recipe) { recipe.insert("name", nulName); },
        "Menu row 2 of the file: the name holds a control character");
    decoded(
        "a category picture that is no picture",
        [](QJsonObject& category, QJsonObject&) { category.insert("imageData", "not base64!"); },
        "Menu row 1 of the file (\"Bakery\"): its category: the picture data is no picture");
    decoded(
        "a recipe number beyond three digits",
        [](QJsonObject&, QJsonObject& recipe) { recipe.insert("number", 1000); },
        recipeRow + "the recipe number 1000 is outside 0 to 999");
    decoded(
        "a recipe colour of no table",
        [](QJsonObject&, QJsonObject& recipe) { recipe.insert("color", "Sunset"); },
        recipeRow + "its recipe: the colour is none of the colour table");
    decoded(
        "a recipe step outside its table",
        [](QJsonObject&, QJsonObject& recipe) { setStep(recipe, 1, "convectionOven", 99999); },
        recipeRow + "its recipe: step 1: the convection is 99999");
}

void TestFileExchange::usbMenuFileRefused() {
    QFETCH(QString, password);
    QFETCH(std::optional<FakeResponse>, answer);
    QFETCH(QString, reason);
    // With no scripted answer the fake back-end handles the request as usual, which the
    // wrong-password row relies on.
    if (answer)
        m_world->backend().script("POST", "/Ovens/usbrecipeset", *answer);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    QObject page;
    // Starts after prepare, so the log holds what the import wrote and not the downloads before
    // it.
    const LogCapture log;

    const Outcome<void> imported = QCoro::waitFor(
        FileExchange(scope.fileExchangeLinks())
            .importUsbRecipesFile(demoUsbMenuFile(m_world->backend()), password, &page));

    QCOMPARE(scope.recipeCubit()->state(), before.recipes);
    // The parts of the menu state are compared one by one. Its error message may change, because a
    // refusal by the back-end or the menu editor is kept there.
    QCOMPARE(scope.categoryCubit()->state().resources, before.menu.resources);
    QCOMPARE(scope.categoryCubit()->state().working, before.menu.working);
    // The import fails with why, as logged: the menu editor's error when the back-end or the
    // menu editor refused the rows.
    const std::optional<QString> held = scope.categoryCubit()->state().errorMessage;
    // An empty reason in the table means that the error is to be found in the menu cubit. The
    // check after it makes sure that there is one, since an empty text would match an import that
    // succeeded.
    const QString why = reason.isEmpty() ? held.value_or(QString()) : reason;
    QVERIFY(!why.isEmpty());
    QCOMPARE(imported.error, why);
    const QString logged = log.everything().join('\n');
    QVERIFY2(logged.contains("The USB file could not be imported: " + why),
             qPrintable(logged.left(2000)));
    // A refusal by the import itself goes to the caller and the log only. The error message of the
    // menu cubit stays what it was before.
    if (!reason.isEmpty())
        QCOMPARE(held, before.menu.errorMessage);
    // Only the back-end's refusal of the password carries its error answer.
    QCOMPARE(imported.errorBody.has_value(), password != demoPassword);
    if (password != demoPassword) {
        // The password has to arrive exactly as typed, once the query is decoded. It is the
        // counterpart to the special characters in that row.
        QCOMPARE(m_world->backend().requests().last().queryValue("password"),
                 std::optional<QString>(password));
        // The password must not show in the log as typed, nor in the percent-encoded form that it
        // has in the address of the request, so that logging the address would fail the test too.
        for (const QByteArray& form : {password.toUtf8(), QUrl::toPercentEncoding(password)})
            QVERIFY2(!logged.contains(QString::fromUtf8(form)), qPrintable(logged));
    }
}

void TestFileExchange::usbMenuAnswerAfterThePageWentAway() {
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    auto page = std::make_unique<QObject>();
    const FileExchange exchange(scope.fileExchangeLinks());

    auto import = exchange.importUsbRecipesFile(demoUsbMenuFile(m_world->backend()), demoPassword,
                                                page.get());
    // The page is deleted while the import is under way and before its task is waited for. The
    // answer then finds no page to belong to.
    page.reset();
    const Outcome<void> imported = QCoro::waitFor(std::move(import));

    // The import ends without an error but also without applying the menu, although the file and
    // the password are good. A caller can therefore not take success alone as proof that rows were
    // added.
    QVERIFY(imported.ok());
    QCOMPARE(scope.recipeCubit()->state(), before.recipes);
    QCOMPARE(scope.categoryCubit()->state().resources, before.menu.resources);
}

void TestFileExchange::usbSettingsFile_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<std::optional<FakeResponse>>("answer");
    // The import fails with the error the settings holder keeps.
    QTest::addColumn<bool>("failed");
    // The back-end refused the password: its error answer comes with the failure.
    QTest::addColumn<bool>("refused");
    // The three flags are separate because a failure need not be a refusal: a server failure or an
    // unreadable answer fails without an error body, and just the wrong password brings one.
    // Settings are applied only in the row where nothing failed.
    QTest::addColumn<bool>("applied");
    QTest::newRow("decoded") << demoPassword << std::optional<FakeResponse>() << false << false
                             << true;
    // The import fails so that the password can be retried.
    QTest::newRow("wrong password")
        << "9&9#9" << std::optional<FakeResponse>() << true << true << false;
    // A success status with no content still counts as a failure, since there are no settings to
    // take over.
    QTest::newRow("no settings came")
        << demoPassword << std::optional<FakeResponse>(FakeResponse::empty(200)) << true << false
        << false;
    QTest::newRow("an answer that is no settings record")
        << demoPassword
        << std::optional<FakeResponse>(FakeResponse::json(200, QJsonObject{{"loudness", 1}}))
        << true << false << false;
    // As in a ".kmv3" file, a value that is no number is refused; one outside its table is not.
    QJsonObject textForANumber = content().settings->toJson().toJsonObject();
    // The record is complete apart from the type of this one value, so the refusal cannot come
    // from a missing key.
    textForANumber.insert("loudness", "2");
    QTest::newRow("a text for a number")
        << demoPassword << std::optional<FakeResponse>(FakeResponse::json(200, textForANumber))
        << true << false << false;
    QTest::newRow("a server failure")
        << demoPassword << std::optional<FakeResponse>(FakeResponse::raw(500, "down", "text/plain"))
        << true << false << false;
}

void TestFileExchange::usbSettingsFile() {
    QFETCH(QString, password);
    QFETCH(std::optional<FakeResponse>, answer);
    QFETCH(bool, failed);
    QFETCH(bool, refused);
    QFETCH(bool, applied);
    FakeBackend& backend = m_world->backend();
    if (answer)
        backend.script("POST", "/Ovens/usbsystemdata", *answer);
    AppScope scope;
    prepare(scope, 1);
    const Snapshot before(scope);
    // The settings of oven 3 go into the file while oven 1 is loaded, so that applied settings can
    // be told from the ones that were there.
    QJsonObject oven3;
    for (const QJsonValue& oven : backend.collection("Ovens")) {
        if (oven["id"].toInteger() == 3)
            oven3 = oven["ovenSettings"].toObject();
    }
    const QByteArray file = UsbFile::encode("systemdata", demoPassword, oven3);
    const LogCapture log;

    const Outcome<void> imported = QCoro::waitFor(
        FileExchange(scope.fileExchangeLinks()).importUsbSettingsFile(file, password));

    const FakeRequest request = backend.requestsTo("POST", "/Ovens/usbsystemdata").first();
    QCOMPARE(request.queryValue("password"), std::optional<QString>(password));
    QCOMPARE(request.body, '"' + file.toBase64() + '"');
    const OvenSettingsCubitState& state = scope.ovenSettingsCubit()->state();
    QCOMPARE(state.errorMessage.has_value(), failed);
    // The caller gets the same text that the settings cubit keeps, and an empty one when there is
    // no error. The fixed text of the file imports is not put in front of it.
    QCOMPARE(imported.error, state.errorMessage.value_or(QString()));
    QCOMPARE(imported.errorBody.has_value(), refused);
    // Starts from the settings before the import, which is what has to remain after a failure.
    // Only an applied file replaces them, again with the loaded id and oven id kept.
    OvenSettings expected = *before.settings.ovenSettings;
    if (applied) {
        expected = OvenSettings::fromJson(oven3).value();
        expected.id = before.settings.ovenSettings->id;
        expected.ovenId = 1;
    }
    QCOMPARE(state.ovenSettings, std::optional<OvenSettings>(expected));
    QCOMPARE(scope.recipeCubit()->state(), before.recipes);
    // Checked for the wrong password alone, whose unusual characters make a match in the log
    // unlikely to come from anything else.
    if (password != demoPassword)
        QVERIFY(!log.everything().join('\n').contains(password));
}
