#include "tst_file_export.h"

#include "global_pool_limit.h"

void TestFileExport::exportHoldsTheThreeParts() {
    AppScope scope;
    prepare(scope, 3);
    QVERIFY(!scope.recipeCubit()->state().changes.recipes.isEmpty());

    const Outcome<QByteArray> file =
        QCoro::waitFor(FileExchange(scope.fileExchangeLinks()).exportFile(english()));

    QVERIFY2(file.ok(), qPrintable(file.error));
    const QByteArray plain = *cipher().decrypt(QByteArray::fromBase64(*file.value)).value;
    const ExportFileContent expected{.recipes = scope.recipeCubit()->getRecipesWithChanges(),
                                     .categories =
                                         itemsOf(scope.categoryCubit()->state().resources.items),
                                     .settings = scope.ovenSettingsCubit()->state().ovenSettings};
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
        QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english()));

    QVERIFY2(file.ok(), qPrintable(file.error));
    AppScope to;
    QCoro::waitFor(to.ovenSettingsCubit()->getSettings(1));
    const FileExchange exchange(to.fileExchangeLinks());
    const Outcome<void> recipes = exchange.importRecipesFile(*file.value);
    QVERIFY2(recipes.ok(), qPrintable(recipes.error));
    const Outcome<void> settings = exchange.importSettingsFile(*file.value);
    QVERIFY2(settings.ok(), qPrintable(settings.error));
    const QList<Recipe> imported = to.recipeCubit()->state().changes.recipes.toList();
    QCOMPARE(imported.size(), exported.size());
    for (qsizetype index = 0; index < imported.size(); ++index)
        QCOMPARE(withoutIdentity(imported.at(index)), withoutIdentity(exported.at(index)));
    QCOMPARE(itemsOf(to.categoryCubit()->state().resources.items), rows);
    QCOMPARE(to.ovenSettingsCubit()->state().ovenSettings,
             from.ovenSettingsCubit()->state().ovenSettings);
}

void TestFileExport::exportRefusesWhatAnImportRefuses_data() {
    QTest::addColumn<BackendChange>("change"); // what the back-end holds beyond the ranges
    QTest::addColumn<bool>("row");             // a row of the reference list, else a recipe
    QTest::addColumn<QString>("record");       // as the export names it
    QTest::addColumn<QString>("reason");
    const auto recipe = [](const char* name, const char* key, const QJsonValue& value,
                           const QString& record, const QString& reason) {
        BackendChange change = [key = QString(key), value](FakeBackend& backend) {
            changeRecipe(backend, 3, [&](QJsonObject& pizza) { pizza.insert(key, value); });
        };
        QTest::newRow(name) << change << false << record << reason;
    };
    recipe("a recipe numbered 1000", "number", 1000, "1000 \"Pizza Margherita\"",
           "the number 1000 is outside 0 to 999");
    recipe("a recipe name longer than a name is kept", "name", longName,
           "3 \"" + longName.left(32) + "…\"", "the name is longer than 256 characters");
    recipe("a tab in a recipe name", "name", "Pizza\tMargherita", "3",
           "the name holds a control character");
    recipe("a recipe picture that is no picture", "imageData",
           "bm8gcGljdHVyZQ==", "3 \"Pizza Margherita\"", "the picture data is no picture");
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
void TestFileExport::exportRefusesWhatAnImportRefuses() {
    QFETCH(BackendChange, change);
    QFETCH(bool, row);
    QFETCH(QString, record);
    QFETCH(QString, reason);
    change(backend());
    AppScope from;
    download(from);
    QCOMPARE(from.categoryCubit()->state().errorMessage, std::nullopt);

    const Outcome<QByteArray> file =
        QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english()));

    const QString refused =
        row ? english().exportMenuRowRefused(record) : english().exportRecipeRefused(record);
    QCOMPARE(file.error, refused + '\n' + reason);
    // The same records in a file written without the check: the import refuses them for the
    // same reason.
    const ExportFileContent content{.recipes = from.recipeCubit()->getRecipesWithChanges(),
                                    .categories =
                                        itemsOf(from.categoryCubit()->state().resources.items),
                                    .settings = from.ovenSettingsCubit()->state().ovenSettings};
    AppScope to;
    const Outcome<void> imported =
        FileExchange(to.fileExchangeLinks())
            .importRecipesFile(*ExportFileCodec::encode(content, cipher()).value);
    QVERIFY2(imported.error.startsWith(importError + (row ? "Menu row " : "Recipe ")),
             qPrintable(imported.error));
    QVERIFY2(imported.error.endsWith(": " + reason), qPrintable(imported.error));
}

void TestFileExport::exportWithoutSettings() {
    AppScope from;
    prepare(from, std::nullopt);
    const QByteArray file =
        *QCoro::waitFor(FileExchange(from.fileExchangeLinks()).exportFile(english())).value;
    const QByteArray plain = *cipher().decrypt(QByteArray::fromBase64(file)).value;
    QVERIFY(plain.endsWith(",\"settings\":null}"));
    AppScope to;
    prepare(to);
    const FileExchange exchange(to.fileExchangeLinks());
    const Snapshot before(to);

    const Outcome<void> settings = exchange.importSettingsFile(file);

    QVERIFY(settings.error.startsWith(importError));
    QCOMPARE(Snapshot(to), before);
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
    std::optional<QCoro::Task<>> loading;
    if (after.startsWith("load 3"))
        loading.emplace(holder.getSettings(3));
    if (after.endsWith("answered"))
        QCoro::waitFor(std::move(*std::exchange(loading, std::nullopt)));
    if (after == "reset")
        holder.resetEditing();

    const Outcome<QByteArray> file =
        QCoro::waitFor(FileExchange(scope.fileExchangeLinks()).exportFile(english()));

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

void TestFileExport::exportHoldsNoMoreRecipesThanAnImportTakes_data() {
    QTest::addColumn<int>("count"); // recipes to export
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("poolThreads"); // 0: as many as the machine runs
    QTest::newRow("as many as the oven numbers") << 999 << true << 0;
    QTest::newRow("one more") << 1000 << false << 0;
    // The encoding, its check and the check's pieces all on the pool of a two-core machine.
    QTest::newRow("on a pool of two threads") << 999 << true << 2;
}

void TestFileExport::exportHoldsNoMoreRecipesThanAnImportTakes() {
    QFETCH(int, count);
    QFETCH(bool, written);
    QFETCH(int, poolThreads);
    const GlobalPoolLimit limit(poolThreads);
    AppScope from;
    const FileExchange exchange(from.fileExchangeLinks());
    // Made new recipes by two imports, since one file takes no more than 999.
    for (int first = 0; first < count; first += 999) {
        QJsonArray recipes;
        for (int index = first; index < std::min(count, first + 999); ++index)
            recipes.append(keptRecipe(index % 1000, false));
        QVERIFY(exchange.importRecipesFile(jsonFile(QJsonObject{{"recipes", recipes}})).ok());
    }
    QCOMPARE(from.recipeCubit()->getRecipesWithChanges().size(), count);

    const Outcome<QByteArray> file = QCoro::waitFor(exchange.exportFile(english()));

    if (!written) {
        QCOMPARE(file.error, english().exportTooManyRecipes("999"));
        return;
    }
    QVERIFY2(file.ok(), qPrintable(file.error));
    AppScope to;
    const Outcome<void> imported =
        FileExchange(to.fileExchangeLinks()).importRecipesFile(*file.value);
    QVERIFY2(imported.ok(), qPrintable(imported.error));
    QCOMPARE(to.recipeCubit()->state().changes.recipes.size(), count);
}

void TestFileExport::exportOfSettingsOutsideTheirTablesImportsBack() {
    AppScope from;
    prepare(from, 1);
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

void TestFileExport::noKeyInTheConfiguration() {
    const auto config = EnvironmentConfig::parse(("API_BASE=" + backend().baseUrl()).toUtf8(),
                                                 QStringLiteral("test"));
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(*config.value));
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    const FileExchange exchange(scope.fileExchangeLinks());
    const QString missing =
        QStringLiteral("The configuration key ENCRYPTION_KEY is missing in test");

    QCOMPARE(QCoro::waitFor(exchange.exportFile(english())).error, missing);
    QCOMPARE(exchange.importRecipesFile(jsonFile({})).error, importError + missing);
    QCOMPARE(exchange.importSettingsFile(jsonFile({})).error, importError + missing);
    QCOMPARE(Snapshot(scope), before);
}
