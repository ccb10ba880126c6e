/*
 * Drives CategoryCubit against a fake back-end and checks both the requests sent and the state
 * left behind. A download fills the reference menu (state().resources), useReferenceRecipe()
 * copies it into the working menu, and uploadToCloud() posts the working menu as a new revision.
 * Answers are scripted before the call that should receive them; without a script the fake
 * back-end answers from its own data. QCoro::waitFor() runs a coroutine to its end, so the checks
 * after it see the final state. Several failure tests copy the state first and compare the whole
 * of it afterwards.
 */
#include "tst_category_backend.h"

#include "core/app/app_scope.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/recipe_action.h"
#include "menu_samples.h"
#include "usb_file.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace menu_samples;
// The test tables hold FakeResponse as a column, and a column's type has to be known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(FakeResponse)

namespace {
// Download and upload share this path and differ only in the method, so scripts and request
// lookups have to name both.
const QString menuPath = QStringLiteral("/Recipes/hierarchy");

// The number equals the id and the step id is 7 + id, which recipePayload() repeats for the
// expected upload. Only id 4 carries image data, so one recipe shows that it survives the round
// trip. recipeCategoryId and the step's deviceUuid are sent by the server here but do not appear
// in the body that uploadSendsTheExactBody() expects.
QJsonObject treeRecipe(qint64 id, const QString& name, qint64 indexNumber) {
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"indexNumber", indexNumber},
                       {"number", id},
                       {"image", QJsonValue::Null},
                       {"imageZoom", 60},
                       {"transparency", 90},
                       {"color", "Blue"},
                       {"imageData", id == 4 ? QJsonValue("QUJD") : QJsonValue::Null},
                       {"recipeCategoryId", QJsonValue::Null},
                       {"recipeSteps", QJsonArray{QJsonObject{{"id", 7 + id},
                                                              {"stepNumber", 1},
                                                              {"cookingTime", 60},
                                                              {"microwavePower", 500},
                                                              {"fanSpeed", 1},
                                                              {"convectionOven", 0},
                                                              {"grill", 0},
                                                              {"buzzer", 0},
                                                              {"sequence", 1},
                                                              {"deviceUuid", ""}}}}};
}

// Bakery (zoom 80 on the server) with Bread and the subcategory Sweet holding Croissant, then
// Toast at the top level; the server numbers its rows 10, 20, ...
QJsonObject smallMenu() {
    // Sweet leaves out image, imageData and recipeSubCategories, unlike Bakery, so the download
    // tests also cover a category without these keys. The expected upload then writes its image
    // and imageData as null.
    const QJsonObject sweet{
        {"id", 11},           {"name", "Sweet"},
        {"indexNumber", 30},  {"color", "Lime"},
        {"categoryLevel", 2}, {"imageZoom", 90},
        {"transparency", 50}, {"recipes", QJsonArray{treeRecipe(1, "Croissant", 40)}}};
    const QJsonObject bakery{{"id", 10},
                             {"name", "Bakery"},
                             {"indexNumber", 10},
                             {"image", QJsonValue::Null},
                             {"color", "Yellow"},
                             {"categoryLevel", 1},
                             {"imageZoom", 80},
                             {"transparency", 40},
                             {"recipeSubCategories", QJsonArray{sweet}},
                             {"recipes", QJsonArray{treeRecipe(2, "Bread", 20)}},
                             {"imageData", QJsonValue::Null}};
    // Toast comes in an array of its own, apart from the categories. The index numbers 10 to 50
    // give the order the tests expect once the tree is flat: Bakery, Bread, Sweet, Croissant,
    // Toast.
    return QJsonObject{{"recipesRoot", QJsonArray{treeRecipe(4, "Toast", 50)}},
                       {"recipeCategories", QJsonArray{bakery}}};
}

// Written as text because QJsonObject keeps its keys sorted, and the body is compared byte for
// byte, including the order of the keys.
QByteArray step(qint64 id) {
    return QStringLiteral(R"({"id":%1,"stepNumber":1,"cookingTime":60,"microwavePower":500,)"
                          R"("fanSpeed":1,"convectionOven":0,"grill":0,"buzzer":0,"sequence":1})")
        .arg(id)
        .toUtf8();
}

// The recipe object as an upload carries it, with number equal to id. imageData is inserted as raw
// JSON, so the caller passes either null or a string with its quotes. index is the row's position
// in the uploaded menu, not the server's index number: Bread goes out with 1 although it came with
// 20.
QByteArray recipePayload(qint64 id, const char* name, qint64 index, const char* imageData) {
    return QStringLiteral(R"({"id":%1,"name":"%2","number":%1,"image":null,"imageZoom":60,)"
                          R"("transparency":90,"color":"Blue","imageData":%3,"recipeSteps":[)")
               .arg(id)
               .arg(QLatin1StringView(name), QLatin1StringView(imageData))
               .toUtf8() +
           step(7 + id) + QStringLiteral(R"(],"indexNumber":%1})").arg(index).toUtf8();
}

// Parsed bodies, for checks on single values where the exact bytes do not matter.
QList<QJsonObject> postedMenus(FakeBackend& backend) {
    QList<QJsonObject> bodies;
    for (const FakeRequest& request : backend.requestsTo("POST", menuPath))
        bodies.append(QJsonDocument::fromJson(request.body).object());
    return bodies;
}

QStringList namesOf(const QList<MenuRow>& rows) {
    QStringList names;
    for (const MenuRow& row : rows)
        names.append(row.item->name);
    return names;
}

// A cubit holding the small menu downloaded and copied into the working menu.
void downloadAndUse(FakeBackend& backend, CategoryCubit& cubit) {
    // The script has to be in place before the download starts, and the download has to finish
    // before the copy, which takes whatever the reference menu holds at that moment.
    backend.script("GET", menuPath, FakeResponse::json(200, smallMenu()));
    QCoro::waitFor(cubit.downloadRecipe());
    cubit.useReferenceRecipe();
}
} // namespace

// Fills the state with marks on reference rows, a dialog error and a running action, then
// downloads. What belongs to the old reference rows must go, since those rows no longer exist; the
// working menu, the dialog error and its payload must come through unchanged.
void TestCategoryBackend::downloadFlattensTheStoredMenu() {
    CategoryCubit cubit;
    prepare(cubit);
    cubit.setSelected(row(cubit, "Tea", true), true);
    cubit.setChecked(row(cubit, "Bread", true), true, true);
    cubit.setExpanded(row(cubit, "Bakery", true), true, true);
    cubit.setError("depthLevelOneError", QVariantMap{{"depth", 1}});
    cubit.previewOven();
    const CategoryCubitState before = cubit.state();
    QList<bool> loading;
    // Connected only after the preparation, so the list records the download alone. Expecting
    // exactly true, false also means that the state changes twice and no more: once at the start
    // and once with the result.
    connect(&cubit, &CubitBase::stateChanged, this,
            [&] { loading.append(cubit.state().isLoading); });
    backend().script("GET", menuPath, FakeResponse::json(200, smallMenu()));

    QCoro::waitFor(cubit.downloadRecipe());

    const CategoryCubitState& state = cubit.state();
    QCOMPARE(loading, (QList<bool>{true, false}));
    QCOMPARE(outline(state.resources.items),
             (QStringList{"C Bakery#10", "  R Bread#2/2", "  C Sweet#11", "    R Croissant#1/1",
                          "R Toast#4/4"}));
    QCOMPARE(shapeProblem(state.resources.items), QString());
    // With no category expanded, only the top-level rows are visible: two of the five.
    QCOMPARE(namesOf(cubit.getVisibleItems(true)), (QStringList{"Bakery", "Toast"}));
    QCOMPARE(state.resources.visibleItems.size(), 2);
    QVERIFY(state.resources.checkedItems.isEmpty());
    QVERIFY(state.resources.expandedItems.isEmpty());
    QCOMPARE(state.resources.selectedItem, std::nullopt);
    QCOMPARE(state.currentAction, CategoryAction::none);
    QCOMPARE(state.errorMessage, std::nullopt);
    QCOMPARE(state.working, before.working);
    QCOMPARE(state.dialogErrorMessage, before.dialogErrorMessage);
    QCOMPARE(state.errorPayload, before.errorPayload);
}

void TestCategoryBackend::downloadOfTheDemoMenu() {
    // The pattern matches any warning that has text, so a field of the demo menu that the parser
    // complains about fails the test even when the rows come out well. No answer is scripted: the
    // menu is the fake back-end's own.
    QTest::failOnWarning(QRegularExpression("."));
    CategoryCubit cubit;
    QCoro::waitFor(cubit.downloadRecipe());
    const QList<MenuRow>& rows = cubit.state().resources.items;
    QCOMPARE(cubit.state().errorMessage, std::nullopt);
    QCOMPARE(shapeProblem(rows), QString());
    QVERIFY2(rows.size() >= 20, qPrintable(outline(rows).join('\n')));
    // shapeProblem() has already ruled out categories at depth 2, so a row found here is a recipe
    // inside a subcategory.
    QVERIFY(std::any_of(rows.cbegin(), rows.cend(),
                        [](const MenuRow& row) { return row.item->depth == 2; }));
    // The category is optional and recipe rows may have none, so it is tested before its image is
    // read.
    QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [](const MenuRow& row) {
        return row.item->category && row.item->category->imageData;
    }));
}

void TestCategoryBackend::failedDownloadKeepsTheReference_data() {
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QString>("error");
    QTest::newRow("server error") << FakeResponse::json(500, QJsonObject()) << "500";
    QTest::newRow("not a menu") << FakeResponse::json(
                                       200, QJsonObject{{"recipesRoot", 5},
                                                        {"recipeCategories", QJsonArray()}})
                                << "recipesRoot";
    // toArray() and toObject() return copies, so the changed category has to be written back into
    // the array and the array into the menu.
    QJsonObject deep = smallMenu();
    QJsonArray categories = deep["recipeCategories"].toArray();
    QJsonObject bakery = categories[0].toObject();
    bakery.remove("indexNumber");
    categories[0] = bakery;
    deep["recipeCategories"] = categories;
    QTest::newRow("a category without its index number")
        << FakeResponse::json(200, deep) << "indexNumber";
    QTest::newRow("no body") << FakeResponse::empty(204) << "";
}

void TestCategoryBackend::failedDownloadKeepsTheReference() {
    QFETCH(FakeResponse, answer);
    QFETCH(QString, error);
    CategoryCubit cubit;
    prepare(cubit);
    cubit.setDragToDestination(0);
    const CategoryCubitState before = cubit.state();
    backend().script("GET", menuPath, answer);
    // Qt Test also fails a test whose ignored message never arrives, so this line demands the log
    // entry as well as silencing it. It has to be registered before the download runs.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Error: .*; Trace: CategoryCubit.downloadRecipe$"));

    QCoro::waitFor(cubit.downloadRecipe());

    // The expected state is the earlier one with two differences: an error message is set and the
    // pending drop destination is gone. The message is taken from the actual state and checked on
    // its own by contains(), so the comparison covers all the other fields.
    CategoryCubitState expected = before;
    expected.errorMessage = cubit.state().errorMessage;
    expected.dragDropDestination.reset();
    QVERIFY(expected.errorMessage && expected.errorMessage->contains(error));
    QCOMPARE(cubit.state(), expected);
}

void TestCategoryBackend::uploadSendsTheExactBody() {
    CategoryCubit cubit;
    downloadAndUse(backend(), cubit);
    cubit.previewOven();
    const CategoryRecipeState working = cubit.state().working;

    QVERIFY(QCoro::waitFor(cubit.uploadToCloud("Spring")));

    const QList<FakeRequest> posts = backend().requestsTo("POST", menuPath);
    QCOMPARE(posts.size(), 1);
    // Rows go out as one flat list in display order, numbered anew from 0: the server's 10, 20,
    // 30, 40, 50 become 0, 1, 2, 3, 4, in the row and in its category or recipe alike. parentId is
    // the id of the category above, 10 for Bread and 11 for Croissant, or -1 at the top level.
    // Both categories are sent with imageZoom 50, though they came with 80 and 90, while recipes
    // keep their 60.
    const QByteArray expected =
        QByteArray(R"({"revisionName":"Spring","menu":[)") +
        R"({"name":"Bakery","id":10,"recipeNumber":0,"parent":"","type":0,"depth":0,)"
        R"("category":{"id":10,"name":"Bakery","image":null,"color":"Yellow","categoryLevel":1,)"
        R"("imageZoom":50,"transparency":40,"imageData":null,"indexNumber":0},"recipe":null,)"
        R"("indexNumber":0,"parentId":-1,"imageData":null},)"
        R"({"name":"Bread","id":2,"recipeNumber":2,"parent":"10 Bakery","type":1,"depth":1,)"
        R"("category":null,"recipe":)" +
        recipePayload(2, "Bread", 1, "null") +
        R"(,"indexNumber":1,"parentId":10,"imageData":null},)"
        R"({"name":"Sweet","id":11,"recipeNumber":0,"parent":"10 Bakery","type":0,"depth":1,)"
        R"("category":{"id":11,"name":"Sweet","image":null,"color":"Lime","categoryLevel":2,)"
        R"("imageZoom":50,"transparency":50,"imageData":null,"indexNumber":2},"recipe":null,)"
        R"("indexNumber":2,"parentId":10,"imageData":null},)"
        R"({"name":"Croissant","id":1,"recipeNumber":1,"parent":"11 Sweet","type":1,"depth":2,)"
        R"("category":null,"recipe":)" +
        recipePayload(1, "Croissant", 3, "null") +
        R"(,"indexNumber":3,"parentId":11,"imageData":null},)"
        R"({"name":"Toast","id":4,"recipeNumber":4,"parent":"","type":1,"depth":0,)"
        R"("category":null,"recipe":)" +
        recipePayload(4, "Toast", 4, R"("QUJD")") +
        R"(,"indexNumber":4,"parentId":-1,"imageData":null}]})";
    QCOMPARE(posts.first().body, expected);

    const CategoryCubitState& state = cubit.state();
    QCOMPARE(state.working, working); // the numbers exist only in the request
    QCOMPARE(state.isLoading, false);
    QCOMPARE(state.errorMessage, std::nullopt);
    QCOMPARE(state.currentAction, CategoryAction::none);

    // The back-end keeps the revision as its menu: a new download gives the same rows.
    backend().clearScripts();
    // With the script cleared, this second cubit reads what the fake back-end stored from the
    // POST, so the round trip is checked without help from the first cubit.
    CategoryCubit again;
    QCoro::waitFor(again.downloadRecipe());
    QCOMPARE(outline(again.state().resources.items), outline(working.items));
}

void TestCategoryBackend::uploadedCopiesCarryTheirNewNumbers() {
    CategoryCubit cubit;
    downloadAndUse(backend(), cubit);
    // Croissant is copied alone and lands at the top level, without Sweet or Bakery. In the second
    // round Bakery and Bread are checked, and Bread stays below its category. Croissant does not
    // come along again, so the first copy must have cleared its check mark.
    cubit.setChecked(row(cubit, "Croissant", true), true, true);
    cubit.addToCategory(); // no working selection: at the end, renumbered
    cubit.setChecked(row(cubit, "Bakery", true), true, true);
    cubit.setChecked(row(cubit, "Bread", true), true, true);
    cubit.addToCategory();
    // The first five rows are the downloaded menu; mid(5) leaves the copies. Their expected
    // numbers are the lowest ones free: recipes 1, 2 and 4 are taken, so Croissant gets 0 and then
    // Bread gets 3. Among the categories only 10 and 11 are taken, so the copy of Bakery gets 0.
    QCOMPARE(outline(cubit.state().working.items).mid(5),
             (QStringList{"R Croissant#0/0", "C Bakery#0", "  R Bread#3/3"}));

    QVERIFY(QCoro::waitFor(cubit.uploadToCloud("Copies")));

    // Five downloaded rows and three copies make eight, with the copies at positions 5, 6 and 7.
    // Those positions are also their index numbers.
    const QJsonArray menu = postedMenus(backend()).first()["menu"].toArray();
    QCOMPARE(menu.size(), 8);
    const QJsonObject croissant = menu[5].toObject();
    QCOMPARE(croissant["recipe"]["id"].toInteger(), 0);
    QCOMPARE(croissant["recipe"]["number"].toInteger(), 0);
    QCOMPARE(croissant["recipe"]["indexNumber"].toInteger(), 5);
    QCOMPARE(croissant["parentId"].toInteger(), -1);
    const QJsonObject bread = menu[7].toObject();
    QCOMPARE(bread["parent"].toString(), QString("0 Bakery"));
    // 0 is a real parent here, the id of the copied Bakery; a row without a parent sends -1, as
    // Croissant does above.
    QCOMPARE(bread["parentId"].toInteger(), 0);
    const QJsonObject bakeryCopy = menu[6].toObject()["category"].toObject();
    QCOMPARE(bakeryCopy["id"].toInteger(), 0);
    QCOMPARE(bakeryCopy["indexNumber"].toInteger(), 6);
}

void TestCategoryBackend::refusedUploadKeepsTheWorkingMenu_data() {
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QString>("error");
    // The limit code reaches the user's state as it stands, while another refusal with the same
    // status is reported by an error that contains 400. The two rows differ only in the message of
    // the body.
    QTest::newRow("recipe limit") << FakeResponse::json(
                                         400,
                                         QJsonObject{{"message", "RECIPEANDCATEGORYLIMITERROR"}})
                                  << "RECIPEANDCATEGORYLIMITERROR";
    QTest::newRow("another refusal")
        << FakeResponse::json(400, QJsonObject{{"message", "INVALIDDATA"}}) << "400";
    QTest::newRow("server error") << FakeResponse::json(500, QJsonObject()) << "500";
}

void TestCategoryBackend::refusedUploadKeepsTheWorkingMenu() {
    QFETCH(FakeResponse, answer);
    QFETCH(QString, error);
    bool reloaded = false;
    // hasUnsavedChanges returns false, so nothing but the refused upload can hold back the reload
    // that the last check rules out.
    CategoryCubit cubit(RecipeListReload{.hasUnsavedChanges = [] { return false; },
                                         .reload = [&reloaded] { reloaded = true; }});
    prepare(cubit);
    cubit.setSelected(row(cubit, "Funghi", false), false);
    cubit.setChecked(row(cubit, "Pasta", false), true, false);
    cubit.previewOven();
    cubit.setDragToDestination(0);
    const CategoryCubitState before = cubit.state();
    backend().script("POST", menuPath, answer);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Error: .*; Trace: CategoryCubit.uploadToCloud$"));

    QVERIFY(!QCoro::waitFor(cubit.uploadToCloud("Refused")));

    // Only the error and the pending drop destination may differ. The selection, the check mark
    // and the action set before the upload are part of the comparison, so the user can go on from
    // where they were.
    CategoryCubitState expected = before;
    expected.errorMessage = cubit.state().errorMessage;
    expected.dragDropDestination.reset();
    QVERIFY(expected.errorMessage && expected.errorMessage->contains(error));
    // contains() would accept the code inside a longer text; this row asks for the code alone.
    if (error == "RECIPEANDCATEGORYLIMITERROR")
        QCOMPARE(*expected.errorMessage, error);
    QCOMPARE(cubit.state(), expected);
    QVERIFY(!reloaded);
}

void TestCategoryBackend::theBackEndRefusesMoreThanAHundredRecipes() {
    QStringList dishes{"C Dishes#1"};
    for (int number = 1; number <= 101; ++number)
        dishes.append(QStringLiteral("  R Dish %1#%1/%1").arg(number));
    CategoryCubit cubit;
    // The fake back-end may already hold revisions, so the last check counts from this number
    // instead of from zero.
    const qsizetype storedBefore = backend().collection("RecipeListHistory").size();
    QVERIFY(cubit.setResources(fromOutline(dishes.mid(0, 101))).ok());
    cubit.useReferenceRecipe();
    QVERIFY(QCoro::waitFor(cubit.uploadToCloud("Hundred")));

    QVERIFY(cubit.setResources(fromOutline(dishes)).ok());
    cubit.useReferenceRecipe();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Trace: CategoryCubit.uploadToCloud"));
    QVERIFY(!QCoro::waitFor(cubit.uploadToCloud("Too many")));
    QCOMPARE(cubit.state().errorMessage, QString("RECIPEANDCATEGORYLIMITERROR"));
    // Only the upload of a hundred recipes became a revision.
    QCOMPARE(backend().collection("RecipeListHistory").size(), storedBefore + 1);
}

void TestCategoryBackend::menuNotUploaded_data() {
    // What the user does, in order: "download", "use" (the reference copied to work), "add" (a
    // category), "delete" (the first working row), "clear" (every working row), "upload",
    // "replaced" (another menu made the back-end's newest).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("notUploaded");
    QTest::newRow("nothing done") << QStringList{} << false;
    QTest::newRow("downloaded only") << QStringList{"download"} << false;
    QTest::newRow("downloaded and put to work") << QStringList{"download", "use"} << false;
    QTest::newRow("a row of the downloaded menu deleted")
        << QStringList{"download", "use", "delete"} << true;
    // The working menu has an edit of its own, and a download fills only the reference menu, so
    // the edit still waits for its upload.
    QTest::newRow("a row added before the download") << QStringList{"add", "download"} << true;
    QTest::newRow("a row added after the download") << QStringList{"download", "add"} << true;
    QTest::newRow("uploaded") << QStringList{"add", "upload"} << false;
    // An empty working menu counts as an edit once a menu has been uploaded, unlike in the first
    // row, where nothing was ever stored or changed.
    QTest::newRow("uploaded, then every row deleted")
        << QStringList{"add", "upload", "clear"} << true;
    QTest::newRow("uploaded, then replaced") << QStringList{"add", "upload", "replaced"} << true;
    QTest::newRow("put to work, then replaced")
        << QStringList{"download", "use", "replaced"} << true;
    // The working menu was never filled, so there is nothing to upload even though the stored menu
    // has changed.
    QTest::newRow("downloaded only, then replaced") << QStringList{"download", "replaced"} << false;
    QTest::newRow("replaced, then downloaded and put to work")
        << QStringList{"replaced", "download", "use"} << false;
    // The script serves the same menu again, so the untouched working rows match the stored menu
    // once more.
    QTest::newRow("put to work, replaced, downloaded again")
        << QStringList{"download", "use", "replaced", "download"} << false;
}

// Whether the working menu holds an edit that the back-end, and so the oven, does not have.
void TestCategoryBackend::menuNotUploaded() {
    QFETCH(QStringList, steps);
    QFETCH(bool, notUploaded);
    CategoryCubit cubit;
    backend().script("GET", menuPath, FakeResponse::json(200, smallMenu()));
    for (const QString& step : steps) {
        if (step == "download")
            QCoro::waitFor(cubit.downloadRecipe());
        if (step == "use")
            cubit.useReferenceRecipe();
        if (step == "add")
            cubit.addCategoryToWorking(menu::CategoryModel{.name = "Soups", .color = "Red"});
        if (step == "delete")
            cubit.deleteCategory({cubit.state().working.items.first().rowId});
        if (step == "clear") {
            // The ids are collected first, so that one call removes all the rows.
            QList<MenuRowId> all;
            for (const MenuRow& row : cubit.state().working.items)
                all.append(row.rowId);
            cubit.deleteCategory(all);
        }
        if (step == "upload")
            QVERIFY(QCoro::waitFor(cubit.uploadToCloud("Spring")));
        // Stands for another menu becoming the newest: the cubit forgets which menu is stored, and
        // its own rows stay as they are.
        if (step == "replaced")
            cubit.forgetStoredMenu();
    }
    // A failed step could lead to the same flag for another reason, so no error may be left.
    QCOMPARE(cubit.state().errorMessage, std::nullopt);
    QCOMPARE(cubit.hasUnuploadedMenu(), notUploaded);
}

void TestCategoryBackend::onePressOneRevision() {
    CategoryCubit cubit;
    prepare(cubit);
    // The delay keeps the first upload waiting for its answer. A QCoro task starts running when it
    // is called, so the second call meets an upload already under way.
    backend().script("POST", menuPath, FakeResponse::json(200, QJsonObject()).withDelay(100));

    QCoro::Task<bool> first = cubit.uploadToCloud("One");
    QCoro::Task<bool> second = cubit.uploadToCloud("One");

    // The second task is awaited first. It must come back with false while the first is still
    // loading, which shows that it was turned away and not queued behind it.
    QVERIFY(!QCoro::waitFor(std::move(second)));
    QVERIFY(cubit.state().isLoading);
    QVERIFY(QCoro::waitFor(std::move(first)));
    QCOMPARE(backend().requestsTo("POST", menuPath).size(), 1);
    QVERIFY(QCoro::waitFor(cubit.uploadToCloud("Two"))); // the next press uploads again
}

void TestCategoryBackend::recipesReloadAfterUpload_data() {
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("reloads");
    QTest::newRow("uploaded, nothing unsaved") << false << false << 1;
    QTest::newRow("uploaded, unsaved recipe edits") << true << false << 0;
    QTest::newRow("refused") << false << true << 0;
}

void TestCategoryBackend::recipesReloadAfterUpload() {
    QFETCH(bool, unsaved);
    QFETCH(bool, refused);
    QFETCH(int, reloads);
    int reloaded = 0;
    // The callbacks stand in for the recipe holder: one reports unsaved edits, the other counts
    // reloads. A reload needs both an accepted upload and no unsaved edits, so only the first row
    // of the table expects one.
    CategoryCubit cubit(RecipeListReload{.hasUnsavedChanges = [unsaved] { return unsaved; },
                                         .reload = [&reloaded] { ++reloaded; }});
    prepare(cubit);
    if (refused) {
        backend().script("POST", menuPath, FakeResponse::json(500, QJsonObject()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Trace: CategoryCubit"));
    }

    QCOMPARE(QCoro::waitFor(cubit.uploadToCloud("Reload")), !refused);

    QCOMPARE(reloaded, reloads);
}

// The application's scope hands the menu editor the recipe holder's own test.
void TestCategoryBackend::unsavedRecipeEditsAreNeverReloadedAway() {
    // Each load of the recipe list shows as one GET on this path, so the count tells whether an
    // upload caused a reload. The first getRecipes() below makes it 1.
    const auto recipeDownloads = [this] {
        return backend().requestsTo("GET", "/Recipes/complete").size();
    };
    AppScope scope;
    RecipeCubit& recipes = *scope.recipeCubit();
    QCoro::waitFor(recipes.getRecipes());
    CategoryCubit& menu = *scope.categoryCubit();
    prepare(menu);

    recipes.selectRecipe(recipes.state().recipes->first().deviceUuid);
    // The edit is tried in both of its stages: still open in the selected recipe, and then applied
    // but not saved. Each stage gets an upload of its own, because the menu editor has to see both
    // as unsaved.
    recipes.updateSelectedRecipe(SetRecipeName{"Renamed"}); // not yet applied
    QVERIFY(QCoro::waitFor(menu.uploadToCloud("Title edit")));
    recipes.applyChanges();
    QVERIFY(QCoro::waitFor(menu.uploadToCloud("Local change")));
    // A reload could still be on its way when the upload returns, so the event loop runs for a
    // while before the count is read.
    QTest::qWait(50);
    QCOMPARE(recipeDownloads(), 1);
    QCOMPARE(recipes.state().selectedRecipe->name, QString("Renamed"));

    // Dropping the edits is the counterpart: the next upload must reload, which makes the count 2.
    // QTRY_COMPARE waits for it, since the request may follow the end of the upload.
    recipes.resetChanges();
    QVERIFY(!recipes.state().hasUnsavedChanges());
    QVERIFY(QCoro::waitFor(menu.uploadToCloud("Clean")));
    QTRY_COMPARE(recipeDownloads(), 2);
}

void TestCategoryBackend::usbMenuFileBecomesTheReference() {
    CategoryCubit cubit;
    prepare(cubit);
    const QString file = QString::fromLatin1(
        UsbFile::encode("recipeset", UsbFile::demoPassword, smallMenu()).toBase64());
    QList<bool> loading;
    connect(&cubit, &CubitBase::stateChanged, this,
            [&] { loading.append(cubit.state().isLoading); });

    const auto decoded = QCoro::waitFor(cubit.decodeRecipesUsbFile(file, UsbFile::demoPassword));

    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    QCOMPARE(loading, (QList<bool>{true, false}));
    QCOMPARE(outline(cubit.state().resources.items), referenceOutline()); // not kept yet
    // decodeRecipesUsbFile() only returns the decoded menu. The reference rows change with this
    // call, which flattens the tree into the same five rows as a download of it.
    cubit.loadUsbFileData(decoded.value);
    QCOMPARE(outline(cubit.state().resources.items),
             (QStringList{"C Bakery#10", "  R Bread#2/2", "  C Sweet#11", "    R Croissant#1/1",
                          "R Toast#4/4"}));
    const QList<FakeRequest> posts = backend().requestsTo("POST", "/Ovens/usbrecipeset");
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts.first().queryValue("password"), std::optional<QString>("1234"));
}

void TestCategoryBackend::usbMenuFileWithTheWrongPassword() {
    CategoryCubit cubit;
    prepare(cubit);
    const CategoryCubitState before = cubit.state();
    const QString file = QString::fromLatin1(
        UsbFile::encode("recipeset", UsbFile::demoPassword, smallMenu()).toBase64());
    // The password shows neither in the log line nor in the error.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Error: (?!.*4321).*; Trace: CategoryCubit."
                                            "decodeRecipesUsbFile$"));

    // The pattern above does not match a line with 4321 anywhere after "Error: ". Such a line
    // would leave the expected message missing, and that fails the test.
    const auto decoded = QCoro::waitFor(cubit.decodeRecipesUsbFile(file, "4321"));

    QVERIFY(!decoded.ok());
    QVERIFY2(!decoded.error.contains("4321"), qPrintable(decoded.error));
    // The back-end's answer travels with the result, so a caller can tell a wrong password from
    // other failures by its code.
    QCOMPARE(decoded.errorBody->value("message").toString(), QString("INVALIDPASSWORD"));
    // Apart from the error message nothing may change; both menus stay as prepare() left them.
    CategoryCubitState expected = before;
    expected.errorMessage = decoded.error;
    QCOMPARE(cubit.state(), expected);
}
