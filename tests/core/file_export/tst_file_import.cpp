#include "tst_file_import.h"

void TestFileImport::recipeImportMakesNewRecipes() {
    AppScope from;
    prepare(from, 3);
    const QByteArray file =
        *QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english())).value;
    const QList<Recipe> exported = from.recipeCubit()->getRecipesWithChanges();
    AppScope to;
    prepare(to);
    const Snapshot before(to);

    const Outcome<void> imported = FileExchange(to.fileExchangeLinks()).importRecipesFile(file);

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const RecipeCubitState& recipes = to.recipeCubit()->state();
    QCOMPARE(recipes.changes.recipes.mid(0, before.recipes.changes.recipes.size()),
             before.recipes.changes.recipes);
    const QList<Recipe> added = recipes.changes.recipes.mid(before.recipes.changes.recipes.size());
    QCOMPARE(added.size(), exported.size());
    QSet<QString> seen = uuidsOf(exported) + uuidsOf(before.recipes.recipesWithChanges());
    checkNewIdentities(added, seen);
    // Name, number, colour, transparency, zoom, picture and step settings as exported.
    for (qsizetype index = 0; index < added.size(); ++index)
        QCOMPARE(withoutIdentity(added.at(index)), withoutIdentity(exported.at(index)));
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

void TestFileImport::importingTwiceAppendsTwice() {
    AppScope from;
    prepare(from);
    const QByteArray file =
        *QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english())).value;
    const qsizetype exported = from.recipeCubit()->getRecipesWithChanges().size();
    AppScope to;
    const FileExchange exchange(to.fileExchangeLinks());

    QVERIFY(exchange.importRecipesFile(file).ok());
    to.categoryCubit()->setSelected(to.categoryCubit()->state().resources.items.first(), true);
    QVERIFY(exchange.importRecipesFile(file).ok());

    const QList<Recipe> added = to.recipeCubit()->state().changes.recipes.toList();
    QCOMPARE(added.size(), 2 * exported);
    QSet<QString> seen;
    checkNewIdentities(added, seen);
    QCOMPARE(withoutIdentity(added.at(exported)), withoutIdentity(added.first()));
    // The second import replaced the reference list again: the selection made between is gone.
    QCOMPARE(to.categoryCubit()->state().resources.selectedItem, std::nullopt);
    QCOMPARE(itemsOf(to.categoryCubit()->state().resources.items),
             itemsOf(from.categoryCubit()->state().resources.items));
}

void TestFileImport::settingsImportNeedsTheCurrentOvensSettings_data() {
    QTest::addColumn<bool>("loadAnotherOven");
    QTest::newRow("no oven's settings loaded") << false;
    // The settings held are the oven's before: taken, they would be uploaded to it.
    QTest::newRow("another oven's settings on their way") << true;
}

void TestFileImport::settingsImportNeedsTheCurrentOvensSettings() {
    QFETCH(bool, loadAnotherOven);
    AppScope from;
    prepare(from, 3);
    const QByteArray file =
        *QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english())).value;
    AppScope to;
    prepare(to, loadAnotherOven ? std::optional<qint64>(1) : std::nullopt);
    std::optional<QCoro::Task<>> loading;
    if (loadAnotherOven)
        loading.emplace(to.ovenSettingsCubit()->getSettings(2));

    const Outcome<void> imported = FileExchange(to.fileExchangeLinks()).importSettingsFile(file);

    QVERIFY(!imported.ok());
    QVERIFY2(imported.error.startsWith(FileExchange::importErrorText), qPrintable(imported.error));
    if (loading)
        QCoro::waitFor(std::move(*loading));
    const OvenSettingsCubitState& settings = to.ovenSettingsCubit()->state();
    QVERIFY(!settings.hasUnsavedEdits());
    if (loadAnotherOven)
        QCOMPARE(settings.oven->id, std::optional<qint64>(2));
}

void TestFileImport::settingsImportKeepsTheLoadedIds() {
    AppScope from;
    prepare(from, 3); // the Fahrenheit oven
    const QByteArray file =
        *QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english())).value;
    AppScope to;
    prepare(to, 1);
    const Snapshot before(to);

    const Outcome<void> imported = FileExchange(to.fileExchangeLinks()).importSettingsFile(file);

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    OvenSettings expected = *from.ovenSettingsCubit()->state().ovenSettings;
    expected.id = before.settings.ovenSettings->id;
    expected.ovenId = 1;
    QVERIFY(expected != *before.settings.ovenSettings);
    QCOMPARE(to.ovenSettingsCubit()->state().ovenSettings, std::optional<OvenSettings>(expected));
    QCOMPARE(to.ovenSettingsCubit()->state().oven, before.settings.oven);
    QCOMPARE(to.recipeCubit()->state(), before.recipes);
    QCOMPARE(to.categoryCubit()->state(), before.menu);
    QCOMPARE(backend().requestsTo("PUT", "/Ovens/settings").size(), 0);
}

void TestFileImport::badFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("settings");  // the settings import, else the recipe import
    QTest::addColumn<QString>("reason"); // the start of what follows the fixed text
    const QByteArray good = jsonFile(content().toJson().toJsonObject());
    const QByteArray otherKey =
        fileOf(content().toJson().toJsonText(), cipher("another-key-of-32-bytes-00000001"));
    for (const bool settings : {false, true}) {
        const QString kind =
            settings ? QStringLiteral(" (settings)") : QStringLiteral(" (recipes)");
        const auto row = [&](const QString& name, const QByteArray& file, const QString& reason) {
            QTest::newRow(qPrintable(name + kind)) << file << settings << reason;
        };
        row("another key", otherKey, "The data could not be decrypted: wrong key or damaged data");
        row("not base64", "not base64!", "The file is not base64 text");
        row("not UTF-8", QByteArray("\xc3\x28\xa0\xa1"), "The file is not UTF-8 text");
        row("decrypted not UTF-8", fileOf("{\"a\":\"\xc3\x28\"}"),
            "The decrypted data is not UTF-8 text");
        row("not JSON", fileOf("{\"recipes\":[}"), "The decrypted data is not JSON");
        row("not an object", fileOf("[]"), "The decrypted data is not a JSON object");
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
    settingsRow("a number beyond 64 bits", withSetting("doorAlarm", 1e300), "OvenSettings");

    const auto recipesRow = [](const char* name, const QJsonObject& file, const QString& reason) {
        QTest::newRow(name) << jsonFile(file) << false << reason;
    };
    recipesRow("recipes an object", withKey("recipes", QJsonObject{}), "export file");
    recipesRow("a recipe without name",
               withKey("recipes", QJsonArray{QJsonObject{{"id", 1}, {"number", 2}}}),
               "export file");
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
    recipesRow("recipes and categories null",
               QJsonObject{{"recipes", QJsonValue::Null}, {"categories", QJsonValue::Null}},
               notARecipeFile);
    const auto twice = [&rowsOnly](const QString& first, const QString& second) {
        QJsonArray rows;
        for (const menu::HierarchyItem& row : menu_samples::fromOutline({first, second}))
            rows.append(row.toJson().toJsonObject());
        return rowsOnly(rows);
    };
    recipesRow("two categories with one id", twice("C Snacks#5", "C Bakery#5"),
               "Menu row 2 of the file (\"Bakery\"): it has the id 5 of a category before it");
    recipesRow("two recipe rows with one id", twice("R Pizza#21/3", "R Toast#21/4"),
               "Menu row 2 of the file (\"Toast\"): it has the id 21 of a recipe before it");

    // Menu rows are held to the editors' ranges before any of their texts is taken.
    using Rows = QList<menu::HierarchyItem>;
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
    menuRow(
        "a recipe of two steps", [](Rows& rows) { rows[1].recipe->recipeSteps.removeLast(); },
        recipeRow + "its recipe: it has 2 steps instead of 3");
    menuRow(
        "a recipe image zoom of 201", [](Rows& rows) { rows[1].recipe->imageZoom = 201; },
        recipeRow + "its recipe: the image zoom is 201");
    QJsonObject numberForAName = menuRowsFile([](Rows&) {});
    QJsonArray rows = numberForAName.value("categories").toArray();
    QJsonObject named = rows.at(1).toObject();
    named.insert("name", 5);
    rows.replace(1, named);
    numberForAName.insert("categories", rows);
    recipesRow("a row name that is a number", numberForAName, "export file");
}

void TestFileImport::badFileChangesNothing() {
    QFETCH(QByteArray, file);
    QFETCH(bool, settings);
    QFETCH(QString, reason);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    const FileExchange exchange(scope.fileExchangeLinks());

    const Outcome<void> imported =
        settings ? exchange.importSettingsFile(file) : exchange.importRecipesFile(file);

    QVERIFY2(imported.error.startsWith(importError + reason), qPrintable(imported.error));
    QVERIFY(imported.error.size() > importError.size());
    QCOMPARE(Snapshot(scope), before);
}

void TestFileImport::recipeOutsideTheRangesIsRefused_data() {
    QTest::addColumn<QJsonObject>("recipe"); // the second recipe of the file
    QTest::addColumn<QString>("reason");
    const QJsonObject good = keptRecipe(2);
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
    QJsonArray twelve;
    for (int step = 0; step < 12; ++step)
        twelve.append(steps.at(step % 3));
    row("twelve steps", "recipeSteps", twelve, "it has 12 steps instead of 3");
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
    stepRow("convection 185", 1, "convectionOven", 185, "step 1: the convection is 185");
    stepRow("fan speed 25", 2, "fanSpeed", 25, "step 2: the fan speed is 25");
    stepRow("fan speed 105", 2, "fanSpeed", 105, "step 2: the fan speed is 105");
    stepRow("microwave 550", 3, "microwavePower", 550, "step 3: the microwave power is 550");
    stepRow("grill 3", 1, "grill", 3, "step 1: the grill is 3");
    stepRow("buzzer 2", 3, "buzzer", 2, "step 3: the buzzer is 2");
    stepRow("sequence 2", 2, "sequence", 2, "step 2: the sequence is 2");
    stepRow("a negative time", 2, "cookingTime", -1, "step 2: the cooking time is -1");
    stepRow("longer than any step runs", 2, "cookingTime", 1801,
            "step 2: the cooking time is 1801");
    // Step 1 runs the microwave at 500 W: at most 300 s.
    stepRow("longer than the microwave runs", 1, "cookingTime", 301,
            "step 1: the cooking time is 301");
}

void TestFileImport::recipeOutsideTheRangesIsRefused() {
    QFETCH(QJsonObject, recipe);
    QFETCH(QString, reason);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    QJsonObject file = withKey("recipes", QJsonArray{keptRecipe(1), recipe, keptRecipe(3)});

    const Outcome<void> imported =
        FileExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    const QString number = QString::number(recipe.value("number").toInteger());
    QVERIFY2(imported.error.startsWith(importError + "Recipe 2 of the file (number " + number),
             qPrintable(imported.error));
    QVERIFY2(imported.error.endsWith(": " + reason), qPrintable(imported.error));
    // The message shows no more of a name than the menu editor's name field takes.
    QVERIFY2(imported.error.size() < importError.size() + 200, qPrintable(imported.error));
    QCOMPARE(Snapshot(scope), before);
}

void TestFileImport::recipesWithinTheRangesAreTaken() {
    AppScope scope;
    prepare(scope);
    const qsizetype changesBefore = scope.recipeCubit()->state().changes.recipes.size();
    QJsonObject lowest = keptRecipe(0);
    // As long as a name is kept, far beyond what the title editor lets a person type.
    lowest.insert("name", QString(recipe_limits::longestKeptName, QChar(0x65E5)));
    QJsonObject highest = keptRecipe(999);
    highest.insert("name", QStringLiteral("Crêpe \"日本\"!"));
    QJsonObject file = withKey("recipes", QJsonArray{lowest, highest});

    const Outcome<void> imported =
        FileExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const QList<Recipe> added = scope.recipeCubit()->state().changes.recipes.mid(changesBefore);
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.first().name, lowest.value("name").toString());
    QCOMPARE(added.last().name, highest.value("name").toString());
    QVERIFY(added.last().decodedImage());
}

void TestFileImport::recipeCountIsBounded_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("taken");
    QTest::newRow("as many as the oven numbers") << 999 << true;
    QTest::newRow("one more") << 1000 << false;
}

void TestFileImport::recipeCountIsBounded() {
    QFETCH(int, count);
    QFETCH(bool, taken);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    QJsonArray recipes;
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
    QCOMPARE(imported.error,
             importError +
                 QStringLiteral("The file holds 1000 recipes; the oven numbers at most 999"));
    QCOMPARE(Snapshot(scope), before);
}

void TestFileImport::fileWithoutRowsKeepsTheReferenceList() {
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    QVERIFY(!before.menu.resources.items.isEmpty());

    const Outcome<void> imported =
        FileExchange(scope.fileExchangeLinks())
            .importRecipesFile(jsonFile(QJsonObject{{"recipes", QJsonArray{keptRecipe(7)}}}));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    QCOMPARE(scope.categoryCubit()->state().resources, before.menu.resources);
    QCOMPARE(scope.recipeCubit()->state().changes.recipes.size(),
             before.recipes.changes.recipes.size() + 1);
}

void TestFileImport::menuRowsWithinTheRangesAreTaken() {
    AppScope scope;
    prepare(scope);
    const QJsonObject file = menuRowsFile([](QList<menu::HierarchyItem>& rows) {
        rows[0].name = QString(recipe_limits::longestKeptName, QChar(0x65E5));
        rows[0].category->name = rows[0].name;
        rows[0].category->imageData = keptRecipe(1).value("imageData").toString();
        rows[1].parent = rows[0].uniqueId();
        rows[1].name = QStringLiteral("Pain au chocolat");
        rows[1].recipe->name = rows[1].name;
        rows[1].recipeNumber = 999;
    });

    const Outcome<void> imported =
        FileExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const QList<MenuRow>& taken = scope.categoryCubit()->state().resources.items;
    QCOMPARE(taken.size(), 2);
    QCOMPARE(taken.first().item->name, QString(recipe_limits::longestKeptName, QChar(0x65E5)));
    QCOMPARE(taken.last().item->name, QStringLiteral("Pain au chocolat"));
}

void TestFileImport::settingsOutsideTheirTablesAreKept_data() {
    QTest::addColumn<bool>("usb"); // the USB import, else the ".kmv3" import
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("value");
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

void TestFileImport::settingsOutsideTheirTablesAreKept() {
    QFETCH(bool, usb);
    QFETCH(QString, key);
    QFETCH(qint64, value);
    QJsonObject settings = content().settings->toJson().toJsonObject();
    settings.insert(key, value);
    if (usb)
        backend().script("POST", "/Ovens/usbsystemdata", FakeResponse::json(200, settings));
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
    OvenSettings expected = OvenSettings::fromJson(settings).value();
    expected.id = before.ovenSettings->id;
    expected.ovenId = 1;
    QCOMPARE(state.ovenSettings, std::optional<OvenSettings>(expected));
}
