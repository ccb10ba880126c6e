/*
 * Checks what an AppScope writes into an export file and what another scope gets back from it. A
 * test usually fills one scope, exports through WaitedExchange, and then either decrypts the
 * base64 text with cipher() to look at the JSON or imports the file into a second scope and
 * compares the editors' state. Recipes are compared through withoutIdentity, because an import
 * gives them new ids. A change to the back-end or the configuration is made before the scope that
 * has to see it.
 */
#include "tst_file_export.h"

#include "core/features/recipes/utils/recipe_limits.h"
#include "global_pool_limit.h"

// Compares the decrypted text as a whole with ExportFileContent built from the live state, so the
// order of the keys and the way values are written count as well as the values.
void TestFileExport::exportHoldsTheThreeParts() {
    AppScope scope;
    prepare(scope, 3);
    QVERIFY(!scope.recipeCubit()->state().changes.recipes.isEmpty());

    const Outcome<QByteArray> file =
        QCoro::waitFor(WaitedExchange(scope.fileExchangeLinks()).exportFile(english()));

    QVERIFY2(file.ok(), qPrintable(file.error));
    const QByteArray plain = *cipher().decrypt(QByteArray::fromBase64(*file.value)).value;
    const ExportFileContent expected{.recipes = scope.recipeCubit()->getRecipesWithChanges(),
                                     .categories =
                                         itemsOf(scope.categoryCubit()->state().resources.items),
                                     .settings = scope.ovenSettingsCubit()->state().ovenSettings};
    // Without rows or settings on the expected side, the comparison below would pass with those
    // parts empty and show nothing about them.
    QVERIFY(!expected.categories.isEmpty() && expected.settings);
    QCOMPARE(plain, expected.toJson().toJsonText());
}

void TestFileExport::demoDataImportsBack() {
    AppScope from;
    download(from);
    const QList<Recipe> exported = from.recipeCubit()->getRecipesWithChanges();
    const QList<menu::HierarchyItem> rows = itemsOf(from.categoryCubit()->state().resources.items);
    // The back-end keeps names longer than the title editor lets a person type.
    QVERIFY(std::any_of(exported.cbegin(), exported.cend(), [](const Recipe& recipe) {
        return recipe.name.size() > recipe_limits::longestName;
    }));

    const Outcome<QByteArray> file =
        QCoro::waitFor(WaitedExchange(from.fileExchangeLinks()).exportFile(english()));

    QVERIFY2(file.ok(), qPrintable(file.error));
    AppScope to;
    // A settings import is refused while no oven's settings are loaded, so they are fetched first.
    // The recipe import below needs no such step.
    QCoro::waitFor(to.ovenSettingsCubit()->getSettings(1));
    const WaitedExchange exchange(to.fileExchangeLinks());
    const Outcome<void> recipes = exchange.importRecipesFile(*file.value);
    QVERIFY2(recipes.ok(), qPrintable(recipes.error));
    const Outcome<void> settings = exchange.importSettingsFile(*file.value);
    QVERIFY2(settings.ok(), qPrintable(settings.error));
    const QList<Recipe> imported = to.recipeCubit()->state().changes.recipes.toList();
    QCOMPARE(imported.size(), exported.size());
    // The second scope started without changes, so index n of one list belongs to index n of the
    // other, and the order is checked too. The size comparison above returns on failure and keeps
    // at() in range.
    for (qsizetype index = 0; index < imported.size(); ++index)
        QCOMPARE(withoutIdentity(imported.at(index)), withoutIdentity(exported.at(index)));
    QCOMPARE(itemsOf(to.categoryCubit()->state().resources.items), rows);
    // An import keeps the ids of the settings already loaded, so whole records can be equal here
    // only because both scopes hold the same oven.
    QCOMPARE(to.ovenSettingsCubit()->state().ovenSettings,
             from.ovenSettingsCubit()->state().ovenSettings);
}

void TestFileExport::downloadedValuesExportAndImportBack_data() {
    QTest::addColumn<BackendChange>("change"); // what the back-end holds beyond the tables
    const auto recipe = [](const char* name, const char* key, const QJsonValue& value) {
        // Captures by value, since the change is run later by the test function, when the
        // arguments of this lambda are long gone.
        BackendChange change = [key = QString(key), value](FakeBackend& backend) {
            changeRecipe(backend, 3, [&](QJsonObject& pizza) { pizza.insert(key, value); });
        };
        QTest::newRow(name) << change;
    };
    // Steps are counted from 1 here, while refusal messages give the position in the JSON list,
    // counted from 0.
    const auto step = [](const char* name, int n, const char* key, const QJsonValue& value) {
        BackendChange change = [n, key = QString(key), value](FakeBackend& backend) {
            changeRecipe(backend, 3, [&](QJsonObject& pizza) { setStep(pizza, n, key, value); });
        };
        QTest::newRow(name) << change;
    };
    step("a grill of 3", 1, "grill", 3);
    step("a fan speed of 25", 2, "fanSpeed", 25);
    step("a convection of 99999", 1, "convectionOven", 99999);
    recipe("a colour of no table", "color", "Sunset");
    recipe("a recipe name as long as a name is kept", "name",
           QString(record_bounds::longestName, QChar('n')));
    recipe("a tab in a recipe name", "name", "Pizza\tMargherita");
    recipe("a recipe picture that is no picture", "imageData", "bm8gcGljdHVyZQ==");
    // Takes a plain function pointer, so the lambdas passed to it cannot capture anything.
    const auto row = [](const char* name, void (*change)(QJsonObject&, QJsonObject&)) {
        BackendChange changed = [change](FakeBackend& backend) { changeMenu(backend, change); };
        QTest::newRow(name) << changed;
    };
    row("a category name as long as a name is kept", [](QJsonObject& category, QJsonObject&) {
        category.insert("name", QString(record_bounds::longestName, QChar('c')));
    });
    row("a menu recipe step outside its table",
        [](QJsonObject&, QJsonObject& recipe) { setStep(recipe, 1, "grill", 3); });
    BackendChange sharedId = [](FakeBackend& backend) {
        QJsonObject menu = currentMenu(backend);
        QJsonArray categories = menu.value("recipeCategories").toArray();
        QJsonObject first = categories.at(0).toObject();
        QJsonObject second = categories.at(1).toObject();
        QJsonArray recipes = second.value("recipes").toArray();
        // Puts the first recipe of category 0 under category 1 as well. Qt's JSON types are
        // values, so the edited copy must be written back at each level: recipes into second,
        // second into categories, categories into menu. With one level left out, the back-end
        // would keep the menu without the duplicate.
        recipes.append(first.value("recipes").toArray().first());
        second.insert("recipes", recipes);
        categories.replace(1, second);
        menu.insert("recipeCategories", categories);
        setCurrentMenu(backend, menu);
    };
    QTest::newRow("one recipe id under two categories") << sharedId;
}

// The export writes what the editors hold, and what it writes imports back as it was.
void TestFileExport::downloadedValuesExportAndImportBack() {
    QFETCH(BackendChange, change);
    // Has to come before the download, which would otherwise fetch the unchanged data and make the
    // row test nothing.
    change(backend());
    AppScope from;
    download(from);
    // The download itself must accept the odd value. If it failed, the lists compared further down
    // could both be empty and still match.
    QCOMPARE(from.categoryCubit()->state().errorMessage, std::nullopt);
    QCOMPARE(from.recipeCubit()->state().errorMessage, std::nullopt);
    const QList<Recipe> downloaded = from.recipeCubit()->getRecipesWithChanges();
    const QList<menu::HierarchyItem> rows = itemsOf(from.categoryCubit()->state().resources.items);

    const Outcome<QByteArray> file =
        QCoro::waitFor(WaitedExchange(from.fileExchangeLinks()).exportFile(english()));

    QVERIFY2(file.ok(), qPrintable(file.error));
    AppScope to;
    const Outcome<void> imported =
        WaitedExchange(to.fileExchangeLinks()).importRecipesFile(*file.value);
    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const QList<Recipe> added = to.recipeCubit()->state().changes.recipes.toList();
    QCOMPARE(added.size(), downloaded.size());
    for (qsizetype index = 0; index < added.size(); ++index)
        QCOMPARE(withoutIdentity(added.at(index)), withoutIdentity(downloaded.at(index)));
    QCOMPARE(itemsOf(to.categoryCubit()->state().resources.items), rows);
}

void TestFileExport::exportWithoutSettings() {
    AppScope from;
    prepare(from, std::nullopt);
    const QByteArray file =
        *QCoro::waitFor(WaitedExchange(from.fileExchangeLinks()).exportFile(english())).value;
    const QByteArray plain = *cipher().decrypt(QByteArray::fromBase64(file)).value;
    // The key is still written when no settings are loaded, with null as its value and as the last
    // of the object.
    QVERIFY(plain.endsWith(",\"settings\":null}"));
    AppScope to;
    prepare(to);
    const WaitedExchange exchange(to.fileExchangeLinks());
    const Snapshot before(to);

    const Outcome<void> settings = exchange.importSettingsFile(file);

    QVERIFY(settings.error.startsWith(importError));
    QCOMPARE(Snapshot(to), before);
    // The same file that the settings import refused still serves the recipe import, which does
    // not need the settings part.
    QVERIFY(exchange.importRecipesFile(file).ok());
    QCOMPARE(to.recipeCubit()->state().changes.recipes.size(),
             before.recipes.changes.recipes.size() +
                 from.recipeCubit()->getRecipesWithChanges().size());
}

void TestFileExport::exportWaitsForTheCurrentOvensSettings_data() {
    QTest::addColumn<QString>("after"); // what follows oven 1's settings before the export
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("settings"); // the file's settings: "1", "3" or "null"
    QTest::newRow("nothing") << "nothing" << true << "1";
    // The settings held then are oven 1's, while oven 3 is the current oven.
    QTest::newRow("oven 3 still loading") << "load 3" << false << "";
    QTest::newRow("oven 3 loaded") << "load 3, answered" << true << "3";
    QTest::newRow("a log-out") << "reset" << true << "null";
}

void TestFileExport::exportWaitsForTheCurrentOvensSettings() {
    QFETCH(QString, after);
    QFETCH(bool, written);
    QFETCH(QString, settings);
    AppScope scope;
    prepare(scope, 1);
    OvenSettingsCubit& holder = *scope.ovenSettingsCubit();
    // Holds the task of a load that is still running, so that the export below can be asked for in
    // the middle of it.
    std::optional<QCoro::Task<>> loading;
    if (after.startsWith("load 3"))
        loading.emplace(holder.getSettings(3));
    // The row "load 3, answered" passes both this test and the one above: the load is started and
    // then run to its end. The exchange leaves loading empty, so the same task is not waited for a
    // second time after the export.
    if (after.endsWith("answered"))
        QCoro::waitFor(std::move(*std::exchange(loading, std::nullopt)));
    if (after == "reset")
        holder.resetEditing();

    const Outcome<QByteArray> file =
        QCoro::waitFor(WaitedExchange(scope.fileExchangeLinks()).exportFile(english()));

    // Lets an unanswered load finish before the checks, which may return early and take the scope
    // with them.
    if (loading)
        QCoro::waitFor(std::move(*loading));
    QCOMPARE(file.ok(), written);
    if (!written) {
        QVERIFY(file.error.contains("still loading"));
        return;
    }
    const QJsonObject plain =
        QJsonDocument::fromJson(*cipher().decrypt(QByteArray::fromBase64(*file.value)).value)
            .object();
    const QJsonValue held = plain.value("settings");
    QCOMPARE(held.isNull() ? QString("null") : QString::number(held["ovenId"].toInteger()),
             settings);
}

void TestFileExport::exportOfAsManyRecipesAsTheOvenNumbers_data() {
    QTest::addColumn<int>("poolThreads"); // 0: as many as the machine runs
    QTest::newRow("on the machine's pool") << 0;
    // The encoding and the import's pieces on the pool of a two-core machine.
    QTest::newRow("on a pool of two threads") << 2;
}

void TestFileExport::exportOfAsManyRecipesAsTheOvenNumbers() {
    QFETCH(int, poolThreads);
    // Needs a name: a temporary would be destroyed at the end of this line, before the import and
    // the export have used the pool.
    const GlobalPoolLimit limit(poolThreads);
    AppScope from;
    const WaitedExchange exchange(from.fileExchangeLinks());
    QJsonArray recipes;
    for (int index = 0; index < record_bounds::mostRecipes; ++index)
        recipes.append(keptRecipe(index, false));
    QVERIFY(exchange.importRecipesFile(jsonFile(QJsonObject{{"recipes", recipes}})).ok());
    QCOMPARE(from.recipeCubit()->getRecipesWithChanges().size(), record_bounds::mostRecipes);

    const Outcome<QByteArray> file = QCoro::waitFor(exchange.exportFile(english()));

    QVERIFY2(file.ok(), qPrintable(file.error));
    // A fresh scope is needed, because an editor that already holds mostRecipes recipes refuses
    // further ones.
    AppScope to;
    const Outcome<void> imported =
        WaitedExchange(to.fileExchangeLinks()).importRecipesFile(*file.value);
    QVERIFY2(imported.ok(), qPrintable(imported.error));
    QCOMPARE(to.recipeCubit()->state().changes.recipes.size(), record_bounds::mostRecipes);
}

void TestFileExport::exportOfSettingsOutsideTheirTablesImportsBack() {
    AppScope from;
    prepare(from, 1);
    from.ovenSettingsCubit()->updateLoudness(7);
    from.ovenSettingsCubit()->updateFirstLanguage(99);
    const QByteArray file =
        *QCoro::waitFor(WaitedExchange(from.fileExchangeLinks()).exportFile(english())).value;
    AppScope to;
    prepare(to, 1);

    const Outcome<void> imported = WaitedExchange(to.fileExchangeLinks()).importSettingsFile(file);

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    QCOMPARE(to.ovenSettingsCubit()->state().ovenSettings->loudness, 7);
    QCOMPARE(to.ovenSettingsCubit()->state().ovenSettings->firstLanguage, 99);
}

void TestFileExport::noKeyInTheConfiguration() {
    // The text holds API_BASE alone, so the encryption key is absent. The second argument is the
    // name that the message below gives as the place where the key is missing.
    const auto config = EnvironmentConfig::parse(("API_BASE=" + backend().baseUrl()).toUtf8(),
                                                 QStringLiteral("test"));
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(*config.value));
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    const WaitedExchange exchange(scope.fileExchangeLinks());
    const QString missing =
        QStringLiteral("The configuration key ENCRYPTION_KEY is missing in test");

    QCOMPARE(QCoro::waitFor(exchange.exportFile(english())).error, missing);
    // An empty object would be refused for its content if it were read, so this message shows that
    // the missing key is reported first. Import errors carry the fixed importError text in front;
    // the export error above does not.
    QCOMPARE(exchange.importRecipesFile(jsonFile({})).error, importError + missing);
    QCOMPARE(exchange.importSettingsFile(jsonFile({})).error, importError + missing);
    QCOMPARE(Snapshot(scope), before);
}
