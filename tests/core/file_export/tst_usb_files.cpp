/*
 * Drives the import of USB files, a menu or a settings record, through the app's file exchange
 * against a fake back-end that receives the encoded file and answers with its content. The tests
 * prepare an app scope, keep a snapshot of its state, wait for the import to end and compare the
 * recipe, menu or settings state with that snapshot. The tables script the back-end's answer where
 * a case needs one, which has to happen before the import sends its request. Without a script the
 * back-end answers from the file and the password itself.
 */
#include "tst_usb_files.h"

void TestUsbFiles::usbMenuFile() {
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    const QByteArray file = demoUsbMenuFile(backend());
    QObject page;

    const Outcome<void> imported = QCoro::waitFor(
        WaitedExchange(scope.fileExchangeLinks()).importUsbRecipesFile(file, demoPassword, &page));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const QList<FakeRequest> posts = backend().requestsTo("POST", "/Ovens/usbrecipeset");
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts.first().rawQuery, QByteArray("password=1234"));
    // The file travels as a JSON string: its base64 text between quotes, not the raw bytes.
    QCOMPARE(posts.first().body, '"' + file.toBase64() + '"');
    const QList<menu::HierarchyItem> rows = rowsOfCurrentMenu(backend());
    QCOMPARE(itemsOf(scope.categoryCubit()->state().resources.items), rows);
    // New recipes go behind those already held, so skipping the snapshot's count leaves just the
    // imported ones. With 4 recipes before and 6 after, mid(4) yields the last 2.
    const QList<Recipe> added =
        scope.recipeCubit()->state().changes.recipes.mid(before.recipes.changes.recipes.size());
    QStringList names;
    QStringList expectedNames;
    for (const Recipe& recipe : added)
        names.append(recipe.name);
    // Rows that carry no recipe add nothing to the recipe list, so they are skipped. The names are
    // compared as lists, so the recipes must also arrive in the order of the rows.
    for (const menu::HierarchyItem& row : rows) {
        if (row.recipe)
            expectedNames.append(row.recipe->name);
    }
    QCOMPARE(names, expectedNames);
    // Two empty lists would compare equal above, so this makes sure that something was imported at
    // all.
    QVERIFY(!added.isEmpty());
    QSet<QString> seen;
    checkNewIdentities(added, seen);
    // The import leaves no recipe and no step selected, although it has just added some.
    QCOMPARE(scope.recipeCubit()->state().selectedRecipe, std::nullopt);
    QCOMPARE(scope.recipeCubit()->state().selectedStep, std::nullopt);
}

void TestUsbFiles::usbMenuFileRefused_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<std::optional<FakeResponse>>("answer");
    // Why the import refused the rows, as logged; empty when the back-end or the menu editor
    // refused them, which then holds the error.
    QTest::addColumn<QString>("reason");
    // No answer is scripted, so the back-end judges the password itself. Its characters have a
    // meaning in a query string: sent unescaped, the & would end the value after "4".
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
    // The bound is inclusive, which makes 10,001 categories. Each has its own id and index, so
    // none can be merged with another and the count alone is what gets refused.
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
    // The steps of a kept recipe are borrowed so that the generated recipes are complete and
    // cannot be refused for their steps.
    const QJsonValue steps = keptRecipe(0, false).value("recipeSteps");
    // The number wraps at 1000 to stay within three digits. With 1000 recipes the numbers run from
    // 0 to 999, each valid by itself, and only their count goes beyond the 999 that the refusal
    // names.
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
        << english().importTooManyRecipes("999");

    using Change = void (*)(QJsonObject & category, QJsonObject & recipe);
    // The change is a plain function pointer, so the lambdas passed here must not capture
    // anything. Each alters one value of an otherwise usable answer, which ties the outcome to
    // that value.
    const auto decoded = [](const char* name, Change change, const QString& reason) {
        QTest::newRow(name) << demoPassword << std::optional<FakeResponse>(usbMenuAnswer(change))
                            << reason;
    };
    // Refused while the answer is read, as a download's would be.
    decoded(
        "a category name of 100,000 characters",
        [](QJsonObject& category, QJsonObject&) { category.insert("name", hugeName); }, QString());
    // The refusal of a row has two lines: the first names the row, here the second one, and the
    // next gives the reason.
    const QString recipeRow = english().importMenuRowRefused("2") + '\n';
    decoded(
        "a recipe number beyond three digits",
        [](QJsonObject&, QJsonObject& recipe) { recipe.insert("number", 1000); },
        recipeRow + english().importRecipeNumber("1000"));
    decoded(
        "a recipe of two steps",
        [](QJsonObject&, QJsonObject& recipe) {
            // toArray returns a copy, so the shortened array has to be inserted again to reach the
            // recipe. Dropping the last of three steps leaves the two that the reason names.
            QJsonArray steps = recipe.value("recipeSteps").toArray();
            steps.removeLast();
            recipe.insert("recipeSteps", steps);
        },
        recipeRow + english().importRecipeSteps("2"));
}

void TestUsbFiles::usbMenuFileRefused() {
    QFETCH(QString, password);
    QFETCH(std::optional<FakeResponse>, answer);
    QFETCH(QString, reason);
    if (answer)
        backend().script("POST", "/Ovens/usbrecipeset", *answer);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    QObject page;
    // The capture has to exist before the import starts, or the logged refusal would be missed.
    const LogCapture log;

    const Outcome<void> imported =
        QCoro::waitFor(WaitedExchange(scope.fileExchangeLinks())
                           .importUsbRecipesFile(demoUsbMenuFile(backend()), password, &page));

    // The menu's rows and working copy are compared one by one instead of the whole state, because
    // a refusal may set the error message next to them.
    QCOMPARE(scope.recipeCubit()->state(), before.recipes);
    QCOMPARE(scope.categoryCubit()->state().resources, before.menu.resources);
    QCOMPARE(scope.categoryCubit()->state().working, before.menu.working);
    // The import fails with why, as logged: the menu editor's error when the back-end or the
    // menu editor refused the rows.
    const std::optional<QString> held = scope.categoryCubit()->state().errorMessage;
    const QString why = reason.isEmpty() ? held.value_or(QString()) : reason;
    // An empty reason would let the search of the log below match on the fixed text alone.
    QVERIFY(!why.isEmpty());
    QCOMPARE(imported.error, why);
    const QString logged = log.everything().join('\n');
    QVERIFY2(logged.contains("The USB file could not be imported: " + why),
             qPrintable(logged.left(2000)));
    // When the import itself refuses the rows, the menu editor must not have been given an error
    // of its own.
    if (!reason.isEmpty())
        QCOMPARE(held, before.menu.errorMessage);
    // Only the back-end's refusal of the password carries its error answer.
    QCOMPARE(imported.errorBody.has_value(), password != demoPassword);
    if (password != demoPassword) {
        // The back-end reads back the exact password, which shows that it was escaped on its way
        // into the query.
        QCOMPARE(backend().requests().last().queryValue("password"),
                 std::optional<QString>(password));
        // Both spellings are looked for, since a logged URL would hold the escaped one: "4&2#1
        // x+%" becomes "4%262%231%20x%2B%25".
        for (const QByteArray& form : {password.toUtf8(), QUrl::toPercentEncoding(password)})
            QVERIFY2(!logged.contains(QString::fromUtf8(form)), qPrintable(logged));
    }
}

void TestUsbFiles::usbMenuValuesBeyondTheTablesAreKept_data() {
    QTest::addColumn<FakeResponse>("answer");
    using Change = void (*)(QJsonObject & category, QJsonObject & recipe);
    const auto decoded = [](const char* name, Change change) {
        QTest::newRow(name) << usbMenuAnswer(change);
    };
    decoded("a lone surrogate in a category name", [](QJsonObject& category, QJsonObject&) {
        category.insert("name", loneSurrogateName);
    });
    decoded("a NUL in a recipe name",
            [](QJsonObject&, QJsonObject& recipe) { recipe.insert("name", nulName); });
    decoded("a category picture that is no picture", [](QJsonObject& category, QJsonObject&) {
        category.insert("imageData", "not base64!");
    });
    decoded("a recipe colour of no table",
            [](QJsonObject&, QJsonObject& recipe) { recipe.insert("color", "Sunset"); });
    decoded("a recipe step outside its table",
            [](QJsonObject&, QJsonObject& recipe) { setStep(recipe, 1, "convectionOven", 99999); });
    // The menu editor treats rows that share an id as one.
    QJsonObject pizza = keptRecipe(3, false);
    // The second row is a copy of the first and keeps its id; only the name and the index differ.
    pizza.insert("indexNumber", 0);
    QJsonObject toast = pizza;
    toast.insert("indexNumber", 1);
    toast.insert("name", "Toast");
    QTest::newRow("two recipe rows with one id")
        << FakeResponse::json(200, QJsonObject{{"recipesRoot", QJsonArray{pizza, toast}},
                                               {"recipeCategories", QJsonArray{}}});
}

// What a download keeps as it came, the USB import keeps too.
void TestUsbFiles::usbMenuValuesBeyondTheTablesAreKept() {
    QFETCH(FakeResponse, answer);
    backend().script("POST", "/Ovens/usbrecipeset", answer);
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    QObject page;

    const Outcome<void> imported =
        QCoro::waitFor(WaitedExchange(scope.fileExchangeLinks())
                           .importUsbRecipesFile(demoUsbMenuFile(backend()), demoPassword, &page));

    QVERIFY2(imported.ok(), qPrintable(imported.error));
    const QList<Recipe> added =
        scope.recipeCubit()->state().changes.recipes.mid(before.recipes.changes.recipes.size());
    QVERIFY(!added.isEmpty());
    // A refused import leaves the menu as it was, so a changed menu shows that the rows were
    // taken.
    QVERIFY(scope.categoryCubit()->state().resources != before.menu.resources);
}

// The page is destroyed between the start of the import and its end. The late answer must then
// change neither the recipes nor the menu, and the import still ends without an error.
void TestUsbFiles::usbMenuAnswerAfterThePageWentAway() {
    AppScope scope;
    prepare(scope);
    const Snapshot before(scope);
    auto page = std::make_unique<QObject>();
    // The exchange is a named object because the import goes on after the statement that starts
    // it. In the other tests a temporary is enough, as the wait belongs to the same expression.
    const WaitedExchange exchange(scope.fileExchangeLinks());

    auto import =
        exchange.importUsbRecipesFile(demoUsbMenuFile(backend()), demoPassword, page.get());
    page.reset();
    const Outcome<void> imported = QCoro::waitFor(std::move(import));

    QVERIFY(imported.ok());
    QCOMPARE(scope.recipeCubit()->state(), before.recipes);
    QCOMPARE(scope.categoryCubit()->state().resources, before.menu.resources);
}

void TestUsbFiles::usbSettingsFile_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<std::optional<FakeResponse>>("answer");
    // The import fails with the error the settings holder keeps.
    QTest::addColumn<bool>("failed");
    // The back-end refused the password: its error answer comes with the failure.
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("applied");
    QTest::newRow("decoded") << demoPassword << std::optional<FakeResponse>() << false << false
                             << true;
    // The import fails so that the password can be retried.
    QTest::newRow("wrong password")
        << "9&9#9" << std::optional<FakeResponse>() << true << true << false;
    // A success status is not enough: with an empty body there is nothing to apply, so the import
    // fails.
    QTest::newRow("no settings came")
        << demoPassword << std::optional<FakeResponse>(FakeResponse::empty(200)) << true << false
        << false;
    QTest::newRow("an answer that is no settings record")
        << demoPassword
        << std::optional<FakeResponse>(FakeResponse::json(200, QJsonObject{{"loudness", 1}}))
        << true << false << false;
    // As in a ".kmv3" file, a value that is no number is refused; one outside its table is not.
    QJsonObject textForANumber = content().settings->toJson().toJsonObject();
    // The record is complete apart from this one value, so the type of the value is the sole cause
    // of the refusal.
    textForANumber.insert("loudness", "2");
    QTest::newRow("a text for a number")
        << demoPassword << std::optional<FakeResponse>(FakeResponse::json(200, textForANumber))
        << true << false << false;
    QTest::newRow("a server failure")
        << demoPassword << std::optional<FakeResponse>(FakeResponse::raw(500, "down", "text/plain"))
        << true << false << false;
}

void TestUsbFiles::usbSettingsFile() {
    QFETCH(QString, password);
    QFETCH(std::optional<FakeResponse>, answer);
    QFETCH(bool, failed);
    QFETCH(bool, refused);
    QFETCH(bool, applied);
    FakeBackend& backend = world().backend();
    if (answer)
        backend.script("POST", "/Ovens/usbsystemdata", *answer);
    AppScope scope;
    // Oven 1 is the current one, while the file holds the settings of oven 3. Ids copied from the
    // file would therefore show in the comparison.
    prepare(scope, 1);
    const Snapshot before(scope);
    QJsonObject oven3;
    for (const QJsonValue& oven : backend.collection("Ovens")) {
        if (oven["id"].toInteger() == 3)
            oven3 = oven["ovenSettings"].toObject();
    }
    // The file is encoded with the demo password in all rows; the row's password is merely sent
    // along. That is how "9&9#9" comes to be refused.
    const QByteArray file = UsbFile::encode("systemdata", demoPassword, oven3);
    const LogCapture log;

    const Outcome<void> imported = QCoro::waitFor(
        WaitedExchange(scope.fileExchangeLinks()).importUsbSettingsFile(file, password));

    const FakeRequest request = backend.requestsTo("POST", "/Ovens/usbsystemdata").first();
    QCOMPARE(request.queryValue("password"), std::optional<QString>(password));
    QCOMPARE(request.body, '"' + file.toBase64() + '"');
    const OvenSettingsCubitState& state = scope.ovenSettingsCubit()->state();
    QCOMPARE(state.errorMessage.has_value(), failed);
    // This covers both outcomes: after a success neither side holds an error and two empty strings
    // are compared.
    QCOMPARE(imported.error, state.errorMessage.value_or(QString()));
    QCOMPARE(imported.errorBody.has_value(), refused);
    // Unless the row says that the settings were applied, the loaded ones must remain exactly as
    // they were.
    OvenSettings expected = *before.settings.ovenSettings;
    if (applied) {
        expected = OvenSettings::fromJson(oven3).value();
        // The imported values replace the loaded ones, but the record keeps its own id and stays
        // with oven 1. Otherwise a later save could address the record of oven 3.
        expected.id = before.settings.ovenSettings->id;
        expected.ovenId = 1;
    }
    QCOMPARE(state.ovenSettings, std::optional<OvenSettings>(expected));
    QCOMPARE(scope.recipeCubit()->state(), before.recipes);
    if (password != demoPassword)
        QVERIFY(!log.everything().join('\n').contains(password));
}
