/*
 * Checks the import of recipes, menu rows and oven settings: what is taken, what is refused and in
 * which words. A test gets a file from an export, from hand-built JSON through jsonFile, or from a
 * scripted back-end answer, and imports it into an AppScope. A Snapshot taken after the scope is
 * prepared and before the import shows what changed, and a refused import must leave it equal.
 * Broken structure, wrong types and exceeded lengths or counts are refused, while values merely
 * outside the editors' tables are kept as they came.
 */
#include "tst_file_import.h"

void TestFileImport::recipeImportMakesNewRecipes() {
    AppScope from;
    prepare(from, 3);
    const QByteArray file =
        *QCoro::waitFor(WaitedExchange(from.fileExchangeLinks()).exportFile(english())).value;
    const QList<Recipe> exported = from.recipeCubit()->getRecipesWithChanges();
    AppScope to;
    prepare(to);
    const Snapshot before(to);

    const Outcome<void> imported = WaitedExchange(to.fileExchangeLinks()).importRecipesFile(file);

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const RecipeCubitState& recipes = to.recipeCubit()->state();
    // The recipes changed before the import must still stand first and untouched. The imported
    // ones follow them, which is why mid() from the old size picks out exactly those added.
    QCOMPARE(recipes.changes.recipes.mid(0, before.recipes.changes.recipes.size()),
             before.recipes.changes.recipes);
    const QList<Recipe> added = recipes.changes.recipes.mid(before.recipes.changes.recipes.size());
    QCOMPARE(added.size(), exported.size());
    // Holds the ids of both sides, the exporting scope and the target before the import. An added
    // recipe that kept its exported id, or took one the target already used, would be found in it.
    QSet<QString> seen = uuidsOf(exported) + uuidsOf(before.recipes.recipesWithChanges());
    checkNewIdentities(added, seen);
    // Name, number, colour, transparency, zoom, picture and step settings as exported.
    for (qsizetype index = 0; index < added.size(); ++index)
        QCOMPARE(withoutIdentity(added.at(index)), withoutIdentity(exported.at(index)));
    // The import adds to the pending changes and leaves their other parts alone: the revision
    // name, the ids to delete and the downloaded list below. No recipe or step is selected
    // afterwards.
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
        *QCoro::waitFor(WaitedExchange(from.fileExchangeLinks()).exportFile(english())).value;
    const qsizetype exported = from.recipeCubit()->getRecipesWithChanges().size();
    AppScope to;
    const WaitedExchange exchange(to.fileExchangeLinks());

    QVERIFY(exchange.importRecipesFile(file).ok());
    to.categoryCubit()->setSelected(to.categoryCubit()->state().resources.items.first(), true);
    QVERIFY(exchange.importRecipesFile(file).ok());

    const QList<Recipe> added = to.recipeCubit()->state().changes.recipes.toList();
    QCOMPARE(added.size(), 2 * exported);
    // Starts empty, because what matters here is that the recipes of the two imports do not share
    // ids with one another.
    QSet<QString> seen;
    checkNewIdentities(added, seen);
    // The index exported is the first recipe of the second import. With 4 exported recipes, the
    // first import fills 0 to 3 and the second 4 to 7, so 4 is compared with 0: equal in content,
    // though their ids differ.
    QCOMPARE(withoutIdentity(added.at(exported)), withoutIdentity(added.first()));
    // The second import replaced the reference list again: the selection made between is gone.
    QCOMPARE(to.categoryCubit()->state().resources.selectedItem, std::nullopt);
    QCOMPARE(itemsOf(to.categoryCubit()->state().resources.items),
             itemsOf(from.categoryCubit()->state().resources.items));
}

void TestFileImport::importsReadTheFileOffTheEventLoop_data() {
    QTest::addColumn<bool>("settings"); // the settings import, else the recipe import
    QTest::addColumn<bool>("gone");     // the page that asked goes before the file is read
    // Two imports times two fates of the page give four rows, with names such as "settings, page
    // gone".
    for (const bool settings : {false, true}) {
        for (const bool gone : {false, true}) {
            QTest::addRow("%s, page %s", settings ? "settings" : "recipes", gone ? "gone" : "kept")
                << settings << gone;
        }
    }
}

// The call comes back before the file is read; what it read is taken only while the page that
// asked is there.
void TestFileImport::importsReadTheFileOffTheEventLoop() {
    QFETCH(bool, settings);
    QFETCH(bool, gone);
    AppScope from;
    // The two scopes are given different ovens, so that a settings import which is taken makes a
    // visible difference. With equal settings, the last comparison could not tell a taken import
    // from a dropped one.
    prepare(from, 3);
    const QByteArray file =
        *QCoro::waitFor(WaitedExchange(from.fileExchangeLinks()).exportFile(english())).value;
    AppScope to;
    prepare(to, 1);
    const Snapshot before(to);
    auto page = std::make_unique<QObject>();
    // Uses FileExchange itself instead of WaitedExchange, because the test needs the task while it
    // is still unfinished.
    const FileExchange exchange(to.fileExchangeLinks());

    QCoro::Task<Outcome<void>> importing =
        settings ? exchange.importSettingsFile(file, english(), page.get())
                 : exchange.importRecipesFile(file, english(), page.get());

    // Right after the call the task must be pending and the state unchanged. A file read within
    // the call would already show in one of these two checks.
    QVERIFY(!importing.isReady());
    QCOMPARE(Snapshot(to), before);
    // The event loop has not run since the call, so the page goes before any result can reach this
    // thread.
    if (gone)
        page.reset();
    const Outcome<void> imported = QCoro::waitFor(std::move(importing));
    // A page that went away is no failure: the import ends without an error in both cases, and
    // only the state tells them apart.
    QVERIFY2(imported.ok(), qPrintable(imported.error));
    // Equality is expected exactly when the page is gone. With the page kept, a state equal to the
    // snapshot fails the test, because then nothing was taken.
    QCOMPARE(Snapshot(to) == before, gone);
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
        *QCoro::waitFor(WaitedExchange(from.fileExchangeLinks()).exportFile(english())).value;
    AppScope to;
    // Without a value no oven's settings are loaded. With 1 they are, and oven 2 is asked for
    // further down, so the scope holds settings that no longer belong to the oven chosen.
    prepare(to, loadAnotherOven ? std::optional<qint64>(1) : std::nullopt);
    std::optional<QCoro::Task<>> loading;
    if (loadAnotherOven) {
        // Still on their way once the file is read.
        for (const QJsonValue& oven : backend().collection("Ovens")) {
            if (oven["id"].toInteger() == 2)
                backend().script("GET", "/Ovens/2/settings",
                                 FakeResponse::json(200, oven).withDelay(500));
        }
        // Starts the load before the import is asked for. The task is kept, so that it can be run
        // to its end once the import has been refused.
        loading.emplace(to.ovenSettingsCubit()->getSettings(2));
    }

    const Outcome<void> imported = WaitedExchange(to.fileExchangeLinks()).importSettingsFile(file);

    QCOMPARE(imported.error, importError + english().importNoOvenSettings());
    if (loading)
        QCoro::waitFor(std::move(*loading));
    const OvenSettingsCubitState& settings = to.ovenSettingsCubit()->state();
    // Nothing of the file may be left as an edit, in either row, since edits are what a later save
    // would upload to the oven.
    QVERIFY(!settings.hasUnsavedEdits());
    // After the load has ended, the editor must have moved on to oven 2, undisturbed by the
    // refused import.
    if (loadAnotherOven)
        QCOMPARE(settings.oven->id, std::optional<qint64>(2));
}

void TestFileImport::settingsImportKeepsTheLoadedIds() {
    AppScope from;
    prepare(from, 3); // the Fahrenheit oven
    const QByteArray file =
        *QCoro::waitFor(WaitedExchange(from.fileExchangeLinks()).exportFile(english())).value;
    AppScope to;
    prepare(to, 1);
    const Snapshot before(to);

    const Outcome<void> imported = WaitedExchange(to.fileExchangeLinks()).importSettingsFile(file);

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    // Everything comes from the file except the two ids, which stay those of the loaded record. A
    // file exported from oven 3 thus changes oven 1's values without turning the record into oven
    // 3's.
    OvenSettings expected = *from.ovenSettingsCubit()->state().ovenSettings;
    expected.id = before.settings.ovenSettings->id;
    expected.ovenId = 1;
    // If both ovens had the same values, the next comparison would pass even when the import did
    // nothing.
    QVERIFY(expected != *before.settings.ovenSettings);
    QCOMPARE(to.ovenSettingsCubit()->state().ovenSettings, std::optional<OvenSettings>(expected));
    QCOMPARE(to.ovenSettingsCubit()->state().oven, before.settings.oven);
    QCOMPARE(to.recipeCubit()->state(), before.recipes);
    QCOMPARE(to.categoryCubit()->state(), before.menu);
    // An import only edits the settings held in the app. Sending them to the oven is a separate
    // step, so no PUT may have been made.
    QCOMPARE(backend().requestsTo("PUT", "/Ovens/settings").size(), 0);
}

void TestFileImport::badFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("settings");  // the settings import, else the recipe import
    QTest::addColumn<QString>("reason"); // the start of what follows the fixed text
    const QByteArray good = jsonFile(content().toJson().toJsonObject());
    // The content is the same good one and only the key differs, so the refusal can come from
    // nothing but the decryption.
    const QByteArray otherKey =
        fileOf(content().toJson().toJsonText(), cipher("another-key-of-32-bytes-00000001"));
    // These seven failures lie in the file as a whole, before its keys are looked at, so both
    // kinds of import must report them in the same words. That gives 14 rows.
    for (const bool settings : {false, true}) {
        const QString kind =
            settings ? QStringLiteral(" (settings)") : QStringLiteral(" (recipes)");
        const auto row = [&](const QString& name, const QByteArray& file, const QString& reason) {
            QTest::newRow(qPrintable(name + kind)) << file << settings << reason;
        };
        row("another key", otherKey, "The data could not be decrypted: wrong key or damaged data");
        row("not base64", "not base64!", "The file is not base64 text");
        row("not UTF-8", QByteArray("\xc3\x28\xa0\xa1"), "The file is not UTF-8 text");
        // The bytes are encrypted properly, so base64 and decryption succeed and the UTF-8 check
        // of the plain text has to find the fault. In UTF-8, C3 opens a two-byte character and 28
        // cannot continue it.
        row("decrypted not UTF-8", fileOf("{\"a\":\"\xc3\x28\"}"),
            "The decrypted data is not UTF-8 text");
        row("not JSON", fileOf("{\"recipes\":[}"), "The decrypted data is not JSON");
        row("not an object", fileOf("[]"), "The decrypted data is not a JSON object");
        // Eight characters of base64 carry at most 6 bytes, while an AES block has 16. The
        // shortened text is still whole groups of four and decodes, but what it decodes to no
        // longer ends on a block.
        row("cut short", good.left(good.size() - 8),
            "The encrypted data is no whole number of AES blocks");
    }
    const AppLocalizations& texts = english();
    const auto settingsRow = [](const char* name, const QJsonObject& file, const QString& reason) {
        QTest::newRow(name) << jsonFile(file) << true << reason;
    };
    const QString inSettings = texts.importSettingsRefused() + '\n';
    // Undefined stands for a key that is absent, null for one that is present without a value. The
    // settings import refuses both with the same first line.
    settingsRow("no settings", withKey("settings", QJsonValue::Undefined), inSettings);
    settingsRow("null settings", withKey("settings", QJsonValue::Null), inSettings);
    settingsRow("settings a number", withKey("settings", 7), texts.importKeyNotRecord("settings"));
    settingsRow("incomplete settings", withSetting("secondLanguage", QJsonValue::Undefined),
                inSettings + texts.importKeyWithoutValue("secondLanguage"));
    settingsRow("a text for a number", withSetting("loudness", "2"),
                inSettings + texts.importKeyNotNumber("loudness"));
    // Valid as a JSON number, but far above the largest signed 64-bit integer, about 9.2e18. It
    // must be refused by its range and not cut down to some other value.
    settingsRow("a number beyond 64 bits", withSetting("doorAlarm", 1e300),
                inSettings + texts.importKeyBeyondRange("doorAlarm"));

    const auto recipesRow = [](const char* name, const QJsonObject& file, const QString& reason) {
        QTest::newRow(name) << jsonFile(file) << false << reason;
    };
    recipesRow("recipes an object", withKey("recipes", QJsonObject{}),
               texts.importKeyNotList("recipes"));
    // The first recipe is good, so the message has to name the second. Recipes are counted from 1
    // in the messages, while a path such as recipeSteps[0] counts from 0.
    recipesRow("a recipe without name",
               withKey("recipes", QJsonArray{keptRecipe(1), QJsonObject{{"id", 1}, {"number", 2}}}),
               texts.importRecipeRefused("2") + '\n' + texts.importKeyWithoutValue("name"));
    recipesRow("a step that is no record",
               withKey("recipes", QJsonArray{QJsonObject{{"id", 1},
                                                         {"name", "n"},
                                                         {"number", 2},
                                                         {"color", "c"},
                                                         {"recipeSteps", QJsonArray{1}}}}),
               texts.importRecipeRefused("1") + '\n' + texts.importKeyNotRecord("recipeSteps[0]"));
    // Leaves out the recipes, so that a refusal can only be about the menu rows.
    const auto rowsOnly = [](const QJsonValue& rows) { return QJsonObject{{"categories", rows}}; };
    recipesRow("categories a text", rowsOnly("menu"), texts.importKeyNotList("categories"));
    recipesRow("a row that is no object", rowsOnly(QJsonArray{1}),
               texts.importMenuRowRefused("1") + '\n' + texts.importNotARecord());
    // A recipe row under a parent that no row of the file is.
    QJsonObject orphan = menu::HierarchyItem{.name = "Lost",
                                             .id = 3,
                                             .parent = "99 Nowhere",
                                             .type = menu::HierarchyItem::recipeType,
                                             .depth = 1}
                             .toJson()
                             .toJsonObject();
    // The row is readable by itself and fails when the rows are put together. The message names it
    // by position, id and name: row 1, id 3, "Lost". The expected text stops before the parent's
    // key, as only the start of an error is compared.
    recipesRow("rows that form no menu", rowsOnly(QJsonArray{orphan}),
               "Menu row 1 (\"3 Lost\") names the parent");
    const QString nothing = texts.importNothingToImport();
    recipesRow("no keys", QJsonObject{}, nothing);
    // A file can be whole and still hold nothing for this import. Settings do not count, so a file
    // with settings alone gets the same answer as an empty object or empty lists.
    recipesRow("a settings export",
               QJsonObject{{"settings", content().settings->toJson().toJsonObject()}}, nothing);
    recipesRow("recipes and categories null",
               QJsonObject{{"recipes", QJsonValue::Null}, {"categories", QJsonValue::Null}},
               nothing);
    recipesRow("the export of an empty editor",
               QJsonObject{{"recipes", QJsonArray{}},
                           {"categories", QJsonArray{}},
                           {"settings", content().settings->toJson().toJsonObject()}},
               nothing);

    // Menu rows are held to the bounds of their texts.
    using Rows = QList<menu::HierarchyItem>;
    // Alters the rows of a sample menu before they are written. Index 0 is the category and index
    // 1 the recipe row, which the messages call rows 1 and 2.
    const auto menuRow = [&recipesRow](const char* name, void (*change)(Rows&),
                                       const QString& reason) {
        recipesRow(name, menuRowsFile(change), reason);
    };
    const QString nameTooLong =
        texts.importKeyTooLong("name") + ' ' + texts.importAtMostCharacters(QString::number(256));
    const QString recipeRow = texts.importMenuRowRefused("2") + '\n';
    const QString categoryRow = texts.importMenuRowRefused("1") + '\n';
    menuRow(
        "a row name longer than a name is kept", [](Rows& rows) { rows[1].name = longName; },
        recipeRow + nameTooLong);
    menuRow(
        "a row name of 100,000 characters", [](Rows& rows) { rows[1].name = hugeName; },
        recipeRow + nameTooLong);
    menuRow(
        "a parent key of 100,000 characters", [](Rows& rows) { rows[1].parent = hugeName; },
        recipeRow + texts.importKeyTooLong("parent") + ' ' +
            texts.importAtMostCharacters(QString::number(record_bounds::longestText)));
    // The name inside the category record is bounded apart from the row's own name, and the
    // message gives the path category.name to tell the two apart.
    menuRow(
        "a category payload name of 100,000 characters",
        [](Rows& rows) { rows[0].category->name = hugeName; },
        categoryRow + texts.importKeyTooLong("category.name") + ' ' +
            texts.importAtMostCharacters("256"));
    menuRow(
        "a category picture past its bound",
        [](Rows& rows) {
            // One character more than is taken. The row with exactly longestPicture characters,
            // which must pass, is among the recipe tests further down.
            rows[0].category->imageData = QString(record_bounds::longestPicture + 1, QChar('A'));
        },
        categoryRow + texts.importKeyTooLong("category.imageData") + ' ' +
            texts.importAtMostCharacters(QString::number(record_bounds::longestPicture)));
    QJsonObject numberForAName = menuRowsFile([](Rows&) {});
    // Edited as JSON, because the name of a HierarchyItem is text and cannot hold a number. The
    // array and the object are copies, so both have to be put back for the change to reach the
    // file.
    QJsonArray rows = numberForAName.value("categories").toArray();
    QJsonObject named = rows.at(1).toObject();
    named.insert("name", 5);
    rows.replace(1, named);
    numberForAName.insert("categories", rows);
    recipesRow("a row name that is a number", numberForAName,
               recipeRow + texts.importKeyNotText("name"));
}

void TestFileImport::badFileChangesNothing() {
    QFETCH(QByteArray, file);
    QFETCH(bool, settings);
    QFETCH(QString, reason);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    const WaitedExchange exchange(scope.fileExchangeLinks());

    const Outcome<void> imported =
        settings ? exchange.importSettingsFile(file) : exchange.importRecipesFile(file);

    // Compares the start only, since some rows give just the first line or the first words of the
    // reason. The error is printed on failure to show what came instead.
    QVERIFY2(imported.error.startsWith(importError + reason), qPrintable(imported.error));
    QVERIFY(imported.error.size() > importError.size());
    QCOMPARE(Snapshot(scope), before);
}

void TestFileImport::recipeBeyondTheBoundsIsRefused_data() {
    QTest::addColumn<QJsonObject>("recipe"); // the second recipe of the file
    QTest::addColumn<QString>("error");
    const AppLocalizations& texts = english();
    const QJsonObject good = keptRecipe(2);
    const auto row = [&good](const char* name, const QString& key, const QJsonValue& value,
                             const QString& error) {
        QJsonObject recipe = good;
        recipe.insert(key, value);
        QTest::newRow(name) << recipe << error;
    };
    // Two ways to name the refused recipe. One that cannot be read, for a wrong type or too long a
    // text, is named by its position; one that was read but breaks a rule is named by its number
    // and name.
    const QString second = texts.importRecipeRefused("2");
    // The number is shown with three digits, so 2 becomes 002. Numbers outside the range, such as
    // -5 or 1000 below, appear as they are.
    const QString named = texts.importNamedRecipeRefused("002 \"Recipe 2\"");
    const QJsonArray steps = good.value("recipeSteps").toArray();
    row("no steps", "recipeSteps", QJsonArray{}, refusal(named, texts.importRecipeSteps("0")));
    row("two steps", "recipeSteps", QJsonArray{steps.at(0), steps.at(1)},
        refusal(named, texts.importRecipeSteps("2")));
    QJsonArray twelve;
    // Repeats the three good steps four times, so that each step is acceptable by itself and the
    // count alone is at fault.
    for (int step = 0; step < 12; ++step)
        twelve.append(steps.at(step % 3));
    row("twelve steps", "recipeSteps", twelve, refusal(named, texts.importRecipeSteps("12")));
    row("number -5", "number", -5,
        refusal(texts.importNamedRecipeRefused("-5 \"Recipe 2\""), texts.importRecipeNumber("-5")));
    // The first number above the range: 999 is taken in the next test, 1000 is not.
    row("number 1000", "number", 1000,
        refusal(texts.importNamedRecipeRefused("1000 \"Recipe 2\""),
                texts.importRecipeNumber("1000")));
    row("number 99999", "number", 99999,
        refusal(texts.importNamedRecipeRefused("99999 \"Recipe 2\""),
                texts.importRecipeNumber("99999")));
    const QString nameTooLong =
        texts.importKeyTooLong("name") + ' ' + texts.importAtMostCharacters("256");
    row("a name longer than a name is kept", "name", longName, refusal(second, nameTooLong));
    row("a name of 100,000 characters", "name", hugeName, refusal(second, nameTooLong));
    // The bound is written out as 1048576 in the expected text, so that a changed longestPicture
    // is noticed here.
    row("picture data past its bound", "imageData",
        QString(record_bounds::longestPicture + 1, QChar('A')),
        refusal(second, texts.importKeyTooLong("imageData") + ' ' +
                            texts.importAtMostCharacters("1048576")));
    QJsonObject hugeStep = good;
    // Step 2 by setStep's counting is recipeSteps[1] in the message.
    setStep(hugeStep, 2, "deviceUuid", hugeName);
    QTest::newRow("a step's text of 100,000 characters")
        << hugeStep
        << refusal(second, texts.importKeyTooLong("recipeSteps[1].deviceUuid") + ' ' +
                               texts.importAtMostCharacters("65536"));
    QJsonObject textStep = good;
    setStep(textStep, 3, "grill", "3");
    QTest::newRow("a text for a step's grill")
        << textStep << refusal(second, texts.importKeyNotNumber("recipeSteps[2].grill"));
}

void TestFileImport::recipeBeyondTheBoundsIsRefused() {
    QFETCH(QJsonObject, recipe);
    QFETCH(QString, error);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    // The refused recipe stands between two good ones. An import that added recipes one by one
    // would already have taken the first, and the snapshot below would differ.
    QJsonObject file = withKey("recipes", QJsonArray{keptRecipe(1), recipe, keptRecipe(3)});

    const Outcome<void> imported =
        WaitedExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    // Compares the whole message, unlike badFileChangesNothing, so an added or missing line fails
    // too.
    QCOMPARE(imported.error, error);
    QCOMPARE(Snapshot(scope), before);
}

void TestFileImport::valuesBeyondTheTablesAreKept_data() {
    QTest::addColumn<QJsonObject>("recipe"); // the second recipe of the file
    const QJsonObject good = keptRecipe(2);
    const auto row = [&good](const char* name, const QString& key, const QJsonValue& value) {
        QJsonObject recipe = good;
        recipe.insert(key, value);
        QTest::newRow(name) << recipe;
    };
    const auto stepRow = [&good](const char* name, int step, const QString& key,
                                 const QJsonValue& value) {
        QJsonObject recipe = good;
        setStep(recipe, step, key, value);
        QTest::newRow(name) << recipe;
    };
    const QJsonArray steps = good.value("recipeSteps").toArray();
    // The three steps are all there but in the order 1, 3, 2. The count is held to three; the
    // order is not checked and must be kept as it is.
    row("steps out of order", "recipeSteps", QJsonArray{steps.at(0), steps.at(2), steps.at(1)});
    // 0 and 999 are the two ends of the range of numbers, both taken.
    row("number 0", "number", 0);
    row("number 999", "number", 999);
    // This character takes three bytes in UTF-8, so 256 of them make 768 bytes. The name passes
    // because the bound counts characters and not bytes.
    row("a name as long as a name is kept", "name",
        QString(record_bounds::longestName, QChar(0x65E5)));
    row("a NUL in the name", "name", nulName);
    row("a lone surrogate in the name", "name", loneSurrogateName);
    row("a colour of no table", "color", "Sunset");
    row("transparency 101", "transparency", 101);
    row("image zoom 201", "imageZoom", 201);
    // Picture data is held to its length alone. Whether it decodes to a picture, or is base64 at
    // all, does not decide about the import.
    row("picture data that is no picture", "imageData", "/9j/4AAQSkZJRgABAQ==");
    row("picture data that is no base64", "imageData", "not base64!");
    row("picture data as long as its bound", "imageData",
        QString(record_bounds::longestPicture, QChar('A')));
    stepRow("convection 99999", 1, "convectionOven", 99999);
    stepRow("convection 185", 1, "convectionOven", 185);
    stepRow("fan speed 25", 2, "fanSpeed", 25);
    stepRow("fan speed 105", 2, "fanSpeed", 105);
    stepRow("microwave 550", 3, "microwavePower", 550);
    stepRow("grill 3", 1, "grill", 3);
    stepRow("buzzer 2", 3, "buzzer", 2);
    stepRow("sequence 2", 2, "sequence", 2);
    stepRow("a negative time", 2, "cookingTime", -1);
    stepRow("longer than any step runs", 2, "cookingTime", 1801);
    // Step 1 runs the microwave at 500 W: at most 300 s.
    stepRow("longer than the microwave runs", 1, "cookingTime", 301);
}

// Values a download keeps as they came are kept by an import too, to be shown raw and repaired
// at the next edit.
void TestFileImport::valuesBeyondTheTablesAreKept() {
    QFETCH(QJsonObject, recipe);
    AppScope scope;
    prepare(scope);
    // Taken before the import, as the place in the list where the added recipes will begin.
    const qsizetype changesBefore = scope.recipeCubit()->state().changes.recipes.size();
    QJsonObject file = withKey("recipes", QJsonArray{keptRecipe(1), recipe, keptRecipe(3)});

    const Outcome<void> imported =
        WaitedExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const QList<Recipe> added = scope.recipeCubit()->state().changes.recipes.mid(changesBefore);
    QCOMPARE(added.size(), 3);
    // Index 1 is the altered recipe between the two good ones. It is compared with the same JSON
    // read by Recipe::fromJson, so a value that the import had repaired or moved into its table
    // would show as a difference.
    QCOMPARE(withoutIdentity(added.at(1)), withoutIdentity(Recipe::fromJson(recipe).value()));
}

void TestFileImport::recipesWithinTheRangesAreTaken() {
    AppScope scope;
    prepare(scope);
    const qsizetype changesBefore = scope.recipeCubit()->state().changes.recipes.size();
    QJsonObject lowest = keptRecipe(0);
    // As long as a name is kept, far beyond what the title editor lets a person type.
    lowest.insert("name", QString(record_bounds::longestName, QChar(0x65E5)));
    QJsonObject highest = keptRecipe(999);
    // Quotes, an accent and Japanese characters have to pass through the JSON text, the encryption
    // and back without loss.
    highest.insert("name", QStringLiteral("Crêpe \"日本\"!"));
    QJsonObject file = withKey("recipes", QJsonArray{lowest, highest});

    const Outcome<void> imported =
        WaitedExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const QList<Recipe> added = scope.recipeCubit()->state().changes.recipes.mid(changesBefore);
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.first().name, lowest.value("name").toString());
    QCOMPARE(added.last().name, highest.value("name").toString());
    // The picture must still decode after the import, not just have arrived as text.
    QVERIFY(added.last().decodedImage());
}

void TestFileImport::recipeCountIsBounded_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("taken");
    QTest::newRow("as many as the oven numbers") << 999 << true;
    QTest::newRow("one more") << 1000 << false;
    QTest::newRow("200,000") << 200000 << false;
}

void TestFileImport::recipeCountIsBounded() {
    QFETCH(int, count);
    QFETCH(bool, taken);
    // Left unprepared, so the editor holds no recipes and the count is that of the file alone.
    AppScope scope;
    const Snapshot before(scope);
    QJsonArray recipes;
    // The same recipe is repeated count times. Repeats are no reason for a refusal and are counted
    // like any other recipe, so 999 copies are taken and 1000 are not.
    const QJsonObject recipe = keptRecipe(1, false);
    for (int index = 0; index < count; ++index)
        recipes.append(recipe);

    const Outcome<void> imported = WaitedExchange(scope.fileExchangeLinks())
                                       .importRecipesFile(jsonFile(withKey("recipes", recipes)));

    if (taken) {
        QVERIFY2(imported.ok(), qPrintable(imported.error));
        QCOMPARE(scope.recipeCubit()->state().changes.recipes.size(), count);
        return;
    }
    // The message gives the limit and not the count that was found, so it is the same for 1000 and
    // for 200,000 recipes.
    QCOMPARE(imported.error, importError + english().importTooManyRecipes("999"));
    QCOMPARE(Snapshot(scope), before);
}

void TestFileImport::importsCountWhatTheEditorWouldHold_data() {
    QTest::addColumn<int>("first");  // recipes of the first file
    QTest::addColumn<int>("second"); // recipes of the second file
    QTest::addColumn<bool>("taken"); // whether the second import is taken
    // The sum decides, although each file by itself is within the limit: 600 + 399 = 999 is taken,
    // 600 + 400 = 1000 is not.
    QTest::newRow("600 and 399") << 600 << 399 << true;
    QTest::newRow("600 and 400") << 600 << 400 << false;
    QTest::newRow("600 and 600") << 600 << 600 << false;
    QTest::newRow("999 and 1") << 999 << 1 << false;
}

// The editor never holds more recipes than the oven numbers, so that what it holds exports.
void TestFileImport::importsCountWhatTheEditorWouldHold() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, taken);
    AppScope scope;
    const WaitedExchange exchange(scope.fileExchangeLinks());
    const auto fileOfRecipes = [](int count) {
        QJsonArray recipes;
        // The remainder keeps the recipe numbers from 0 to 999, so that a refusal can only come
        // from the count.
        for (int index = 0; index < count; ++index)
            recipes.append(keptRecipe(index % 1000, false));
        return jsonFile(QJsonObject{{"recipes", recipes}});
    };
    const Outcome<void> firstImport = exchange.importRecipesFile(fileOfRecipes(first));
    QVERIFY2(firstImport.ok(), qPrintable(firstImport.error));
    // Taken after the first import, because a refused second one must leave the recipes of the
    // first in place.
    const Snapshot before(scope);

    const Outcome<void> imported = exchange.importRecipesFile(fileOfRecipes(second));

    if (taken) {
        QVERIFY2(imported.ok(), qPrintable(imported.error));
        QCOMPARE(scope.recipeCubit()->getRecipesWithChanges().size(), first + second);
    } else {
        QCOMPARE(imported.error, importError + english().importTooManyRecipes("999"));
        QCOMPARE(Snapshot(scope), before);
    }
    // Runs after a refusal as well as after a taken import: whatever the editor holds by then must
    // be exportable.
    const Outcome<QByteArray> file = QCoro::waitFor(exchange.exportFile(english()));
    QVERIFY2(file.ok(), qPrintable(file.error));
}

void TestFileImport::fileWithoutRowsKeepsTheReferenceList_data() {
    QTest::addColumn<QJsonValue>("categories");
    QTest::newRow("no rows") << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("rows null") << QJsonValue(QJsonValue::Null);
    QTest::newRow("an empty list of rows") << QJsonValue(QJsonArray());
}

void TestFileImport::fileWithoutRowsKeepsTheReferenceList() {
    QFETCH(QJsonValue, categories);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    // With an empty reference list there would be nothing to lose, and the check that it was kept
    // would prove nothing.
    QVERIFY(!before.menu.resources.items.isEmpty());
    // The one recipe gives the import something to take. Without it a file with no rows is
    // refused, and the list would stay for that reason instead.
    QJsonObject file{{"recipes", QJsonArray{keptRecipe(7)}}};
    if (!categories.isUndefined())
        file.insert("categories", categories);

    const Outcome<void> imported =
        WaitedExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    // Compares the whole of resources, so that a selection or any other part beside the rows has
    // to survive too.
    QCOMPARE(scope.categoryCubit()->state().resources, before.menu.resources);
    QCOMPARE(scope.recipeCubit()->state().changes.recipes.size(),
             before.recipes.changes.recipes.size() + 1);
}

void TestFileImport::menuRowsWithinTheRangesAreTaken() {
    AppScope scope;
    prepare(scope);
    const QJsonObject file = menuRowsFile([](QList<menu::HierarchyItem>& rows) {
        rows[0].name = QString(record_bounds::longestName, QChar(0x65E5));
        rows[0].category->name = rows[0].name;
        rows[0].category->imageData = keptRecipe(1).value("imageData").toString();
        // Read after the category has got its new name, so that the recipe row names the category
        // as it stands in the file. A row whose parent is not among the rows would be refused.
        rows[1].parent = rows[0].uniqueId();
        rows[1].name = QStringLiteral("Pain au chocolat");
        rows[1].recipe->name = rows[1].name;
        rows[1].recipeNumber = 999;
    });

    const Outcome<void> imported =
        WaitedExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const QList<MenuRow>& taken = scope.categoryCubit()->state().resources.items;
    // Two rows in all: the file's rows replace those the scope held before and are not added to
    // them.
    QCOMPARE(taken.size(), 2);
    QCOMPARE(taken.first().item->name, QString(record_bounds::longestName, QChar(0x65E5)));
    QCOMPARE(taken.last().item->name, QStringLiteral("Pain au chocolat"));
}

void TestFileImport::menuRowsBeyondTheTablesAreKept_data() {
    using Rows = QList<menu::HierarchyItem>;
    QTest::addColumn<QJsonObject>("file");
    const auto row = [](const char* name, void (*change)(Rows&)) {
        QTest::newRow(name) << menuRowsFile(change);
    };
    row("a NUL in a row name", [](Rows& rows) { rows[1].name = nulName; });
    row("a lone surrogate in a row name", [](Rows& rows) { rows[1].name = loneSurrogateName; });
    row("a recipe number beyond three digits", [](Rows& rows) { rows[1].recipeNumber = 1000; });
    row("a row picture that is no picture",
        [](Rows& rows) { rows[1].imageData = "/9j/4AAQSkZJRgABAQ=="; });
    row("a category colour of no table", [](Rows& rows) { rows[0].category->color = "Sunset"; });
    row("a category transparency of -1", [](Rows& rows) { rows[0].category->transparency = -1; });
    row("a recipe step outside its table",
        [](Rows& rows) { rows[1].recipe->recipeSteps[0].grill = 3; });
    // Taken here although the same recipe is refused in the recipe list, where exactly three steps
    // are required. A recipe inside a menu row is not held to that rule.
    row("a recipe of two steps", [](Rows& rows) { rows[1].recipe->recipeSteps.removeLast(); });
    row("a recipe image zoom of 201", [](Rows& rows) { rows[1].recipe->imageZoom = 201; });
    // Builds a file of two rows from an outline in which both carry the same id after the sign #.
    // Their names differ, so a row lost or merged by the import would be noticed in the
    // comparison.
    const auto twice = [](const QString& first, const QString& second) {
        QJsonArray rows;
        for (const menu::HierarchyItem& item : menu_samples::fromOutline({first, second}))
            rows.append(item.toJson().toJsonObject());
        return QJsonObject{{"categories", rows}};
    };
    // The menu editor treats rows that share an id as one.
    QTest::newRow("two categories with one id") << twice("C Snacks#5", "C Bakery#5");
    QTest::newRow("two recipe rows with one id") << twice("R Pizza#21/3", "R Toast#21/4");
}

// Rows a download of the menu keeps as they came are kept by an import too.
void TestFileImport::menuRowsBeyondTheTablesAreKept() {
    QFETCH(QJsonObject, file);
    AppScope scope;
    prepare(scope);
    QList<menu::HierarchyItem> expected;
    // Reads the expected rows from the file's own JSON with the same reader. The comparison then
    // shows that nothing was dropped, reordered or repaired between reading the rows and showing
    // them.
    for (const QJsonValue& row : file.value("categories").toArray())
        expected.append(menu::HierarchyItem::fromJson(row.toObject()).value());

    const Outcome<void> imported =
        WaitedExchange(scope.fileExchangeLinks()).importRecipesFile(jsonFile(file));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    QCOMPARE(itemsOf(scope.categoryCubit()->state().resources.items), expected);
}

void TestFileImport::refusalsInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "ja", "sv"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every line after the fixed text is in the user's language.
void TestFileImport::refusalsInTheUsersLanguage() {
    QFETCH(QString, language);
    const AppLocalizations& texts = *lookupAppLocalizations(language);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    const WaitedExchange exchange(scope.fileExchangeLinks());
    QJsonObject named = keptRecipe(2);
    // Too long a name makes the recipe unreadable, so it is named by its position, 2. The recipe
    // with two steps below can be read and is named as 005 "Recipe 5".
    named.insert("name", longName);
    QJsonObject twoSteps = keptRecipe(5);
    QJsonArray steps = twoSteps.value("recipeSteps").toArray();
    steps.removeLast();
    twoSteps.insert("recipeSteps", steps);
    QJsonArray tooMany;
    // One more than the 999 that are taken.
    for (int index = 0; index < 1000; ++index)
        tooMany.append(keptRecipe(1, false));
    const QJsonObject settings = withSetting("loudness", "2");

    // Passes the texts on, so that the refusal is worded in the row's language and not in a
    // default one.
    const auto importOf = [&](const QJsonObject& file) {
        return exchange.importRecipesFile(jsonFile(file), texts).error;
    };
    QCOMPARE(importOf(withKey("recipes", QJsonArray{keptRecipe(1), named})),
             refusal(texts.importRecipeRefused("2"),
                     texts.importKeyTooLong("name") + ' ' + texts.importAtMostCharacters("256")));
    QCOMPARE(
        importOf(withKey("recipes", QJsonArray{twoSteps})),
        refusal(texts.importNamedRecipeRefused("005 \"Recipe 5\""), texts.importRecipeSteps("2")));
    QCOMPARE(importOf(QJsonObject{{"recipes", tooMany}}),
             importError + texts.importTooManyRecipes("999"));
    QCOMPARE(importOf(QJsonObject{{"recipes", QJsonArray{}}, {"categories", QJsonArray{}}}),
             importError + texts.importNothingToImport());
    QCOMPARE(exchange.importSettingsFile(jsonFile(settings), texts).error,
             refusal(texts.importSettingsRefused(), texts.importKeyNotNumber("loudness")));
    // One snapshot serves all five refusals above, since none of them may change anything.
    QCOMPARE(Snapshot(scope), before);
    // Guards the test itself: if the lookup had fallen back to English, both sides of each
    // comparison would be English and would match.
    if (language != u"en")
        QVERIFY(texts.importRecipeSteps("2") != english().importRecipeSteps("2"));
}

void TestFileImport::settingsOutsideTheirTablesAreKept_data() {
    QTest::addColumn<bool>("usb"); // the USB import, else the ".kmv3" import
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("value");
    // Each value lies outside the table of its setting but is a whole number that fits its field;
    // 1 << 30 is 1073741824. With both ways of import, the eight pairs give 16 rows.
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
    // For the USB import the settings come in the back-end's answer to this request, so the odd
    // value is put there. For the other import it is put into the file itself.
    if (usb)
        backend().script("POST", "/Ovens/usbsystemdata", FakeResponse::json(200, settings));
    AppScope scope;
    prepare(scope, 1);
    const OvenSettingsCubitState before = scope.ovenSettingsCubit()->state();
    const WaitedExchange exchange(scope.fileExchangeLinks());

    const Outcome<void> imported =
        usb ? QCoro::waitFor(exchange.importUsbSettingsFile("usb file", demoPassword))
            : exchange.importSettingsFile(jsonFile(withKey("settings", settings)));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const OvenSettingsCubitState& state = scope.ovenSettingsCubit()->state();
    QCOMPARE(state.errorMessage, std::nullopt);
    OvenSettings expected = OvenSettings::fromJson(settings).value();
    // Both ways of import keep the ids of the loaded record, so the expected one takes them over:
    // the id held before and oven 1. The value under test must come through unchanged.
    expected.id = before.ovenSettings->id;
    expected.ovenId = 1;
    QCOMPARE(state.ovenSettings, std::optional<OvenSettings>(expected));
}
