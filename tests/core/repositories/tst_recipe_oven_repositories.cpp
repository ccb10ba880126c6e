/*
 * Runs the recipe, menu, history and oven repositories against a fake back-end and checks both
 * what they send and what they make of the answers. A table with one entry per repository call
 * goes to the inherited test case, once for requests and once for failures; the slots cover what
 * does not fit that table, such as fresh uuids, odd payloads and password encoding. A slot first
 * scripts or fills the back-end where it needs to, then waits for a repository call to finish,
 * then compares the result and the recorded requests. The expected ids and counts rest on the demo
 * data being unchanged when a slot starts.
 */
#include "call_summary.h"
#include "core/data/repositories/category_repository/category_repository.h"
#include "core/data/repositories/menu_transfer_repository/menu_transfer_repository.h"
#include "core/data/repositories/oven_repository/oven_repository.h"
#include "core/data/repositories/recipes_repository/recipes_repository.h"
#include "log_capture.h"
#include "operation_checks.h"
#include "repository_test_case.h"
#include "usb_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <QUuid>

// Both types serve as QTest columns, which are stored and fetched by meta-type.
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(Call)

namespace {
// op() writes this token into each Operation, so it has to be the one the fixture stores.
const QByteArray sampleToken = BackendFixture::storedToken;
// The shift binds tighter than the bitwise or, so this is 4294967296 + 3 = 4294967299. Cut to 32
// bits it would become 3, the id of a demo oven, and the address would show it.
constexpr qint64 largeId = qint64(1) << 32 | 3;
// Shared by the three oven writes, so id, ovenSettings and storeName are listed for createOne too,
// although newOven() sets none of them.
const QStringList ovenKeys{"name",         "serialNumber",     "ip",       "id", "storeId",
                           "ovenSettings", "installationDate", "storeName"};
// The query strings written out in operations() and the password in roundTripsTheDemoUsbFiles must
// agree with this value.
const QString usbPassword = QString::fromLatin1(UsbFile::demoPassword);

// The demo settings: 220 and 250 in Celsius, 425 and 475 in Fahrenheit.
OvenSettings settingsOf(qint64 ovenId, qint64 temperatureUnit = 0) {
    // The settings record gets the same id as its oven. Any unit other than 0 picks the Fahrenheit
    // pair. roundTripsTheDemoUsbFiles compares the whole struct with what the back-end holds for
    // oven 3, so a changed field here breaks that test.
    return OvenSettings{.id = ovenId,
                        .ovenId = ovenId,
                        .preheatTemperature = temperatureUnit == 0 ? 220 : 425,
                        .lowestCookingTemperature = temperatureUnit == 0 ? 250 : 475,
                        .loudness = 2,
                        .lengthOfBeep = 2,
                        .pitchOfBeep = 2,
                        .preheatedBeep = 1,
                        .doorAlarm = 1,
                        .pitchOfBeepClean = 3,
                        .memoryNumberDigit = 2,
                        .lcdBrightness = 1,
                        .homeSettings = 0,
                        .temperatureUnit = temperatureUnit,
                        .callForCavityCleaning = 1,
                        .firstLanguage = 5,
                        .secondLanguage = 4};
}

// Has no id because the back-end assigns it. The store is given by storeId alone;
// keepsOvenWritesOnTheBackend expects the matching storeName to come back.
Oven newOven() {
    return Oven{.name = "Pastry oven",
                .serialNumber = "KMV-2405-0300",
                .ip = "192.168.10.23",
                .storeId = 1,
                .installationDate = QDateTime::fromMSecsSinceEpoch(1714521600000)};
}

// Carries the id and serial number of demo oven 1. Its settings use unit 1, which
// keepsOvenWritesOnTheBackend reads back after saving.
Oven existingOven() {
    return Oven{.name = "Front counter",
                .serialNumber = "KMV-2301-0001",
                .ip = "192.168.10.21",
                .id = 1,
                .storeId = 1,
                .ovenSettings = settingsOf(1, 1),
                .installationDate = QDateTime::fromMSecsSinceEpoch(1704096000000),
                .storeName = "Hamburg Centre"};
}

// The id is what counts here: it ends up in the delete address as /Ovens/3, and
// deletesNoOvenWithoutId takes it away.
Oven thirdOven() {
    return Oven{
        .name = "Snack bar", .serialNumber = "KMV-2302-0107", .ip = "192.168.20.31", .id = 3};
}

// One recipe to add and one to delete. createLocal(4) gives the new recipe the number 5 and the id
// 0. After the upload the four demo recipes have lost id 1 and gained the new one, so four remain.
RecipeChanges changes() {
    return RecipeChanges{.revisionName = "Evening",
                         .recipes = {RecipesRepository::createLocal(4)},
                         .deleteIds = {1}};
}

// A flat list in which the recipe names its category twice, by parentId 30 and by the parent text
// "30 Drinks", which is id and name joined. The category has to stay first, since
// turnsAnUploadIntoARevision removes the first item to leave the recipe without its category.
menu::CategoryChanges revision() {
    using menu::HierarchyItem;
    // Each item fills only the model that goes with its type. Id and name stand in both the item
    // and the model and have to be changed together.
    const HierarchyItem category{
        .name = "Drinks",
        .id = 30,
        .type = HierarchyItem::categoryType,
        .depth = 0,
        .category =
            menu::CategoryModel{.id = 30, .name = "Drinks", .color = "Teal", .categoryLevel = 1}};
    // Depth 1 is one below the category's 0. The same step shows in outline(), where Tea is
    // indented two blanks further than Drinks.
    const HierarchyItem recipe{
        .name = "Tea",
        .id = 5,
        .recipeNumber = 5,
        .parent = "30 Drinks",
        .type = HierarchyItem::recipeType,
        .depth = 1,
        .recipe = menu::RecipeModel{.id = 5,
                                    .name = "Tea",
                                    .number = 5,
                                    .imageZoom = 50,
                                    .transparency = 100,
                                    .color = "Green",
                                    .recipeSteps = {menu::StepModel{
                                        .stepNumber = 1, .cookingTime = 30, .sequence = 1}}},
        .indexNumber = 1,
        .parentId = 30};
    return menu::CategoryChanges{.revisionName = "Summer menu", .menu = {category, recipe}};
}

// Encodes the content under the password and turns the bytes into base64, the text that the two
// decode calls are given. Base64 is pure ASCII, so the Latin-1 conversion loses nothing.
QString usbFile(const QString& kind, const QString& password, const QJsonObject& content) {
    return QString::fromLatin1(UsbFile::encode(kind, password, content).toBase64());
}

// Both arrays are empty but present. An answer without recipeCategories is not accepted as a menu,
// as decodesTheUsbMenuOnStatus200Only shows.
QJsonObject emptyMenu() {
    return QJsonObject{{"recipesRoot", QJsonArray()}, {"recipeCategories", QJsonArray()}};
}

// The password goes into the encoding of the file, so decoding with a different one is refused.
// keepsTheUsbPasswordWholeAndUnlogged relies on that.
QString menuUsbFile(const QString& password = usbPassword) {
    return usbFile("recipeset", password, emptyMenu());
}

QString settingsUsbFile(const QString& password = usbPassword) {
    return usbFile("systemdata", password, settingsOf(1).toJson().toJsonObject());
}

// Fills Operation in the order of its members, which differs from the parameter order: query comes
// last here so that it can be left out. An entry that has a query must therefore spell out
// listPayload as well.
Operation op(QString name, Call call, QByteArray method, QString path, QStringList bodyKeys,
             FailureRule rule, bool listPayload = false, QByteArray query = {}) {
    return Operation{std::move(name),  std::move(call), std::move(method),   std::move(path),
                     std::move(query), sampleToken,     std::move(bodyKeys), rule,
                     listPayload};
}

// A row gives name, call, method, path, body keys and failure rule, then optionally whether the
// payload is a list and the query. Both hooks of the test class return this list, so a new row
// needs a correct request description and a correct failure rule.
QList<Operation> operations() {
    using R = FailureRule;
    // The second argument of calls such as getRecipeSet(1, 7) is the connection id. It is kept on
    // the client and handed back in the result, so the expected query is id=1 alone.
    return {
        op("recipes getAll", REPOSITORY_CALL(RecipesRepository, getAll()), "GET",
           "/Recipes/complete", {}, R::Wrapped, true),
        op("recipes createChanges", REPOSITORY_CALL(RecipesRepository, createChanges(changes())),
           "POST", "/Recipes", {"revisionName", "recipes", "deleteIds"}, R::WrappedWithBody, true),
        op("menu getAll", REPOSITORY_CALL(CategoryRepository, getAll()), "GET",
           "/Recipes/hierarchy", {}, R::Direct),
        op("menu createRevision", REPOSITORY_CALL(CategoryRepository, createRevision(revision())),
           "POST", "/Recipes/hierarchy", {"revisionName", "menu"}, R::Direct),
        op("menu decodeUsbFile",
           REPOSITORY_CALL(CategoryRepository, decodeUsbFile(menuUsbFile(), usbPassword)), "POST",
           "/Ovens/usbrecipeset", {textBody}, R::Direct, false, "password=1234"),
        op("history getHistory", REPOSITORY_CALL(MenuTransferRepository, getHistory()), "GET",
           "/RecipeListHistory", {}, R::Wrapped, true),
        op("history getHierarchy", REPOSITORY_CALL(MenuTransferRepository, getHierarchy(2)), "GET",
           "/RecipeListHistory/2", {}, R::Wrapped),
        op("ovens getAll", REPOSITORY_CALL(OvenRepository, getAll()), "GET", "/Ovens", {},
           R::Wrapped, true),
        op("ovens getOvenSettings", REPOSITORY_CALL(OvenRepository, getOvenSettings(1)), "GET",
           "/Ovens/1/settings", {}, R::Direct),
        op("ovens createOne", REPOSITORY_CALL(OvenRepository, createOne(newOven())), "POST",
           "/Ovens/settings", ovenKeys, R::Wrapped),
        op("ovens updateOne", REPOSITORY_CALL(OvenRepository, updateOne(existingOven())), "PUT",
           "/Ovens/settings", ovenKeys, R::Wrapped),
        op("ovens deleteOne", REPOSITORY_CALL(OvenRepository, deleteOne(thirdOven())), "DELETE",
           "/Ovens/3", {}, R::Wrapped),
        op("ovens saveSettings", REPOSITORY_CALL(OvenRepository, saveSettings(existingOven())),
           "PUT", "/Ovens/settings", ovenKeys, R::WrappedWithBody),
        op("ovens getRecipeSet", REPOSITORY_CALL(OvenRepository, getRecipeSet(1, 7)), "GET",
           "/Ovens/recipesetpayload", {}, R::Direct, false, "id=1"),
        op("ovens getSystemSettings", REPOSITORY_CALL(OvenRepository, getSystemSettings(1, 7)),
           "GET", "/Ovens/systemdatapayload", {}, R::Direct, false, "id=1"),
        op("ovens getRecipeSetUsbFile", REPOSITORY_CALL(OvenRepository, getRecipeSetUsbFile(1, 7)),
           "GET", "/Ovens/usbrecipeset", {}, R::Direct, false, "id=1"),
        op("ovens getSettingsUsbFile", REPOSITORY_CALL(OvenRepository, getSettingsUsbFile(1, 7)),
           "GET", "/Ovens/usbsystemdata", {}, R::Direct, false, "id=1"),
        op("ovens decodeSettingsUsbFile",
           REPOSITORY_CALL(OvenRepository, decodeSettingsUsbFile(settingsUsbFile(), usbPassword)),
           "POST", "/Ovens/usbsystemdata", {textBody}, R::WrappedWithBody, false, "password=1234"),
    };
}

// Spins an event loop until the coroutine has finished and returns its result, which lets the
// slots read as plain sequential code. The task is forwarded because QCoro tasks can be moved but
// not copied.
template <typename Task>
auto await(Task&& task) {
    return QCoro::waitFor(std::forward<Task>(task));
}

// A result without data becomes an empty list instead of ending the test, so callers compare the
// size or the content. The local repository outlives the call because await returns only once it
// is over.
QList<Recipe> downloadRecipes() {
    RecipesRepository repository;
    return await(repository.getAll()).data.value_or(QList<Recipe>());
}

// Every device identity of the recipes and their steps, which must all be fresh.
QStringList identities(const QList<Recipe>& recipes) {
    // Each recipe adds its own uuid and then those of its steps: four recipes with three steps
    // each give 4 + 12 = 16 entries.
    QStringList uuids;
    for (const Recipe& recipe : recipes) {
        uuids.append(recipe.deviceUuid);
        for (const RecipeStep& step : recipe.recipeSteps)
            uuids.append(step.deviceUuid);
    }
    return uuids;
}

// Text that is no uuid parses to the null uuid, whose version is not Random, so an empty identity
// fails in the loop. The set then drops duplicates, and equal sizes mean that all differ. An empty
// list passes, so the number of recipes needs a check of its own.
bool allRandomAndDistinct(const QStringList& uuids) {
    for (const QString& uuid : uuids) {
        if (QUuid::fromString(uuid).version() != QUuid::Random)
            return false;
    }
    return QSet<QString>(uuids.begin(), uuids.end()).size() == uuids.size();
}

// Works on its own copy, so the caller's recipes keep their uuids. With these cleared, two
// downloads of the same recipes can be compared as a whole.
QList<Recipe> withoutIdentities(QList<Recipe> recipes) {
    for (Recipe& recipe : recipes) {
        recipe.deviceUuid.clear();
        for (RecipeStep& step : recipe.recipeSteps)
            step.deviceUuid.clear();
    }
    return recipes;
}

// Asks the back-end anew on each call and so sees what other repositories have written. A result
// without data gives an empty list, which also satisfies a check that an oven is gone; a size
// check beside it rules that out.
QList<Oven> allOvens() {
    OvenRepository repository;
    return await(repository.getAll()).data.value_or(QList<Oven>());
}

// A node without content is the root. Otherwise a recipe wins over a category, and one of the two
// has to be set because the category is read without a further test.
QString nodeName(const HierarchyNode& node) {
    if (!node.content)
        return "root";
    return node.content->recipe ? node.content->recipe->name : node.content->category->name;
}

// The tree as indented names, one line per node in pre-order.
QStringList outline(const HierarchyNode& node) {
    // The root has depth -1 and gets (-1 + 1) * 2 = 0 blanks, an item at depth 0 gets 2 and one at
    // depth 1 gets 4.
    QStringList lines;
    for (const HierarchyNode& each : node.preorderTraversal())
        lines.append(QString(int(each.depth + 1) * 2, ' ') + nodeName(each));
    return lines;
}
} // namespace

// QTest runs each private slot, and runs it once per row if a slot of the same name ending in
// _data fills a table for it.
class TestRecipeOvenRepositories : public RepositoryTestCase {
    Q_OBJECT

protected:
    QList<Operation> requestOperations() const override { return operations(); }
    QList<Operation> failureOperations() const override { return operations(); }

private slots:
    // The two lists must be equal apart from their uuids. These are then checked together, 2 * (4
    // + 4 * 3) = 32 values, so that a uuid kept from the first download would turn up as a
    // duplicate.
    void givesFreshIdentitiesOnEveryDownload() {
        const QList<Recipe> first = downloadRecipes();
        const QList<Recipe> second = downloadRecipes();
        QCOMPARE(first.size(), 4);
        for (const Recipe& recipe : first)
            QCOMPARE(recipe.recipeSteps.size(), 3);
        QCOMPARE(withoutIdentities(first), withoutIdentities(second));
        QVERIFY(allRandomAndDistinct(identities(first) + identities(second)));
    }

    // The upload answers with the complete new list and not just with the changed recipe: id 1 is
    // gone, and the recipe sent with id 0 comes back as 5.
    void uploadsChangesAndGivesFreshIdentities() {
        RecipesRepository repository;
        const auto uploaded = await(repository.createChanges(changes()));
        QVERIFY2(uploaded.isSuccess(), qPrintable(uploaded.message.value_or("")));
        QStringList names;
        for (const Recipe& recipe : *uploaded.data)
            names.append(QString::number(recipe.id) + ' ' + recipe.name);
        QCOMPARE(names, (QStringList{"2 Baguette", "3 Pizza Margherita", "4 Cheese toast",
                                     "5 New recipe"}));
        QVERIFY(allRandomAndDistinct(identities(*uploaded.data)));
        QVERIFY(!identities(*uploaded.data).contains(changes().recipes.first().deviceUuid));
        // The created recipe is the last one. createLocal gives its steps only a number, a
        // sequence and a uuid, so an id above 0 comes from the back-end.
        for (const RecipeStep& step : uploaded.data->last().recipeSteps)
            QVERIFY(step.id > 0);
        // A separate download has to match the answer to the upload, which shows that the changes
        // were stored and not merely echoed.
        QCOMPARE(withoutIdentities(downloadRecipes()), withoutIdentities(*uploaded.data));
    }

    void passesTheRecipeLimitCodeOn() {
        QJsonArray full;
        // createLocal(id - 1) yields the number id, so ids and numbers both run from 1 to 100. The
        // id has to be set by hand because createLocal leaves it at 0.
        for (qint64 id = 1; id <= 100; ++id) {
            Recipe recipe = RecipesRepository::createLocal(id - 1);
            recipe.id = id;
            full.append(recipe.toJson().toJsonObject());
        }
        backend().setCollection("Recipes", full);
        RecipesRepository repository;
        // This would be recipe 101. The refusal must keep the back-end's code in errorBody, and
        // data must hold an empty list rather than nothing, as it is read without a test below.
        const auto result = await(repository.createChanges(RecipeChanges{
            .revisionName = "More", .recipes = {RecipesRepository::createLocal(100)}}));
        QVERIFY(!result.isSuccess());
        QCOMPARE(result.errorBody->value("message"), QJsonValue("RECIPEANDCATEGORYLIMITERROR"));
        QCOMPARE(result.data->size(), 0);
        // Still 100, so nothing of the refused upload was stored.
        QCOMPARE(downloadRecipes().size(), 100);
    }

    void createsLocalRecipes_data() {
        QTest::addColumn<qint64>("largest");
        // With no recipes the largest number is 0, and the first recipe gets number 1.
        QTest::newRow("none yet") << qint64(0);
        QTest::newRow("41") << qint64(41);
    }
    // Two recipes made from the same number must not share a uuid, which makes 2 * (1 + 3) = 8
    // distinct values. Everything else follows from the argument alone.
    void createsLocalRecipes() {
        QFETCH(qint64, largest);
        const Recipe recipe = RecipesRepository::createLocal(largest);
        const Recipe other = RecipesRepository::createLocal(largest);
        QCOMPARE(recipe.number, largest + 1);
        QVERIFY(allRandomAndDistinct(identities({recipe, other})));
        // Sets only two fields, so the comparison also requires the remaining fields of each step
        // to have their defaults.
        const auto step = [](qint64 number, qint64 sequence) {
            return RecipeStep{.stepNumber = number, .sequence = sequence};
        };
        QCOMPARE(withoutIdentities({recipe}).first(),
                 (Recipe{.id = 0,
                         .name = "New recipe",
                         .number = largest + 1,
                         .color = "Blue",
                         .transparency = 100,
                         .imageZoom = 0,
                         .recipeSteps = {step(1, 1), step(2, 0), step(3, 0)}}));
        // The new recipe exists only locally until createChanges uploads it.
        QVERIFY(backend().requests().isEmpty());
    }

    void sendsLargeIdsInTheAddress_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("oven delete")
            << REPOSITORY_CALL(OvenRepository, deleteOne(Oven{.id = largeId}))
            << QByteArray("DELETE") << "/Ovens/4294967299";
        QTest::newRow("oven settings") << REPOSITORY_CALL(OvenRepository, getOvenSettings(largeId))
                                       << QByteArray("GET") << "/Ovens/4294967299/settings";
        QTest::newRow("history menu")
            << REPOSITORY_CALL(MenuTransferRepository, getHierarchy(largeId)) << QByteArray("GET")
            << "/RecipeListHistory/4294967299";
    }
    void sendsLargeIdsInTheAddress() {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        run(call);
        QCOMPARE(backend().requestsTo(method, path).size(), 1);
        // Together with the line above, this rules out a further request to another address.
        QCOMPARE(backend().requests().size(), 1);
    }

    // Without an id there is no address to delete, so the repository has to report that itself and
    // send nothing.
    void deletesNoOvenWithoutId() {
        Oven oven = thirdOven();
        oven.id.reset();
        OvenRepository repository;
        const auto result = await(repository.deleteOne(oven));
        QCOMPARE(result.message, std::optional<QString>("No available oven id"));
        QVERIFY(backend().requests().isEmpty());
    }

    // Each case runs for both kinds of payload, as both are read by the same rules. A missing body
    // counts as an empty list, with status 200 as well as 204, while a body of the wrong shape is
    // an error.
    void readsTransferPayloads_data() {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QStringList>("payload");
        QTest::addColumn<QString>("error"); // empty: success
        for (const bool settings : {false, true}) {
            const char* kind = settings ? "settings" : "recipe set";
            QTest::addRow("%s, no body", kind)
                << settings << FakeResponse::empty(200) << QStringList() << "";
            QTest::addRow("%s, 204", kind)
                << settings << FakeResponse::empty(204) << QStringList() << "";
            QTest::addRow("%s, texts", kind)
                << settings << FakeResponse::json(200, QJsonArray{"QUJD", "REVG"})
                << QStringList{"QUJD", "REVG"} << "";
            // The position in the message counts from 0, so [1] is the second element. One bad
            // element fails the whole answer, including the valid text before it.
            QTest::addRow("%s, a number", kind)
                << settings << FakeResponse::json(200, QJsonArray{"QUJD", 1}) << QStringList()
                << "The answer of the back-end could not be read: [1] must be a text";
            QTest::addRow("%s, an object", kind)
                << settings << FakeResponse::json(200, QJsonObject()) << QStringList()
                << "The answer of the back-end could not be read: expected a JSON array";
        }
    }
    void readsTransferPayloads() {
        QFETCH(bool, settings);
        QFETCH(FakeResponse, answer);
        QFETCH(QStringList, payload);
        QFETCH(QString, error);
        // The script has to be in place before the call, as it replaces the demo answer for this
        // address.
        backend().script("GET", settings ? "/Ovens/systemdatapayload" : "/Ovens/recipesetpayload",
                         answer);
        OvenRepository repository;
        const auto result =
            await(settings ? repository.getSystemSettings(2, 41) : repository.getRecipeSet(2, 41));
        QCOMPARE(result.error, error);
        // The value is read on success only; in the error rows the payload column is just a
        // filler. The 41 is not part of the answer, so the repository must have carried it over
        // from the call.
        if (error.isEmpty())
            QCOMPARE(*result.value, (FileDownloadResult{.payload = payload, .connectionId = 41}));
    }

    void servesTheDemoPayloads() {
        OvenRepository recipes;
        const auto recipeSet = await(recipes.getRecipeSet(1, 3));
        // One heading that names the oven by its serial number, then 15 further texts.
        QCOMPARE(recipeSet.value->payload.size(), 1 + 15);
        QCOMPARE(recipeSet.value->payload.first(), QString("RECIPESET KMV-2301-0001"));
        OvenRepository settings;
        const auto settingsSet = await(settings.getSystemSettings(3, 4));
        QCOMPARE(settingsSet.value->payload.size(), 2);
        // The second text is the base64 form of a JSON object with the settings. Oven 3 works in
        // Fahrenheit, hence unit 1.
        const QJsonObject sent =
            QJsonDocument::fromJson(
                QByteArray::fromBase64(settingsSet.value->payload.at(1).toLatin1()))
                .object();
        QCOMPARE(sent.value("temperatureUnit"), QJsonValue(1));
        OvenRepository unknown;
        // The demo data has three ovens, so id 9 is unknown and the status must show up in the
        // error.
        QVERIFY(await(unknown.getRecipeSet(9, 5)).error.contains("404"));
    }

    // The body becomes the file content as it is, without JSON decoding: a JSON string keeps its
    // quotes and has 6 characters where the plain text has 4. No body gives an empty content and
    // still counts as success.
    void readsUsbFilesUnchanged_data() {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("content");
        for (const bool settings : {false, true}) {
            const char* kind = settings ? "settings" : "menu";
            QTest::addRow("%s, no body", kind) << settings << FakeResponse::empty(200) << "";
            QTest::addRow("%s, JSON string", kind)
                << settings << FakeResponse::json(200, "QUJD") << "\"QUJD\"";
            QTest::addRow("%s, text", kind) << settings << FakeResponse::raw(200, "QUJD") << "QUJD";
        }
    }
    void readsUsbFilesUnchanged() {
        QFETCH(bool, settings);
        QFETCH(FakeResponse, answer);
        QFETCH(QString, content);
        backend().script("GET", settings ? "/Ovens/usbsystemdata" : "/Ovens/usbrecipeset", answer);
        OvenRepository repository;
        const auto result = await(settings ? repository.getSettingsUsbFile(1, 12)
                                           : repository.getRecipeSetUsbFile(1, 12));
        QVERIFY(result.ok());
        QCOMPARE(*result.value,
                 (UsbFileDownloadResult{.fileContent = content, .connectionId = 12}));
    }

    void roundTripsTheDemoUsbFiles() {
        OvenRepository downloader;
        const QString menuFile = await(downloader.getRecipeSetUsbFile(1, 1)).value->fileContent;
        // The demo back-end answers with a JSON string, and the repository leaves the quotes on.
        // They are cut off with mid before the text is sent back for decoding, here and for the
        // settings below.
        QVERIFY(menuFile.startsWith('"') && menuFile.endsWith('"'));
        CategoryRepository decoder;
        const auto menu =
            await(decoder.decodeUsbFile(menuFile.mid(1, menuFile.size() - 2), "1234"));
        QVERIFY2(menu.ok(), qPrintable(menu.error));
        QCOMPARE(menu.value->recipeCategories.size(), 3);

        OvenRepository settingsDownloader;
        const QString settingsFile =
            await(settingsDownloader.getSettingsUsbFile(3, 1)).value->fileContent;
        OvenRepository settingsDecoder;
        const auto settings = await(settingsDecoder.decodeSettingsUsbFile(
            settingsFile.mid(1, settingsFile.size() - 2), "1234"));
        // Compares all fields at once. Oven 3 has unit 1, so settingsOf supplies 425 and 475.
        QCOMPARE(settings.data, std::optional<OvenSettings>(settingsOf(3, 1)));
    }

    // Success and a menu are two separate things: 201 and 204 succeed without a value, even if the
    // body holds a menu, so a caller has to test the value as well as ok(). With status 200 a
    // complete menu is required, and a missing body or key is a failure.
    void decodesTheUsbMenuOnStatus200Only_data() {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("hasMenu");
        QTest::newRow("200 with a menu") << FakeResponse::json(200, emptyMenu()) << true << true;
        QTest::newRow("201 with a menu") << FakeResponse::json(201, emptyMenu()) << true << false;
        QTest::newRow("204") << FakeResponse::empty(204) << true << false;
        QTest::newRow("200 without body") << FakeResponse::empty(200) << false << false;
        QTest::newRow("200 without categories")
            << FakeResponse::json(200, QJsonObject{{"recipesRoot", QJsonArray()}}) << false
            << false;
        QTest::newRow("400") << FakeResponse::json(400, QJsonObject{{"message", "INVALIDFILE"}})
                             << false << false;
    }
    void decodesTheUsbMenuOnStatus200Only() {
        QFETCH(FakeResponse, answer);
        QFETCH(bool, ok);
        QFETCH(bool, hasMenu);
        backend().script("POST", "/Ovens/usbrecipeset", answer);
        CategoryRepository repository;
        // File text and password are arbitrary because the answer is scripted.
        const auto result = await(repository.decodeUsbFile("QUJD", "pw"));
        QCOMPARE(result.ok(), ok);
        QCOMPARE(result.value.has_value(), hasMenu);
    }

    void needsABodyForDirectReads_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("path");
        QTest::newRow("menu") << REPOSITORY_CALL(CategoryRepository, getAll())
                              << "/Recipes/hierarchy";
        QTest::newRow("oven settings")
            << REPOSITORY_CALL(OvenRepository, getOvenSettings(2)) << "/Ovens/2/settings";
    }
    // Unlike the transfer payloads, where a missing body means an empty list, a menu or an oven's
    // settings have no empty form. Status 200 without a body must therefore fail.
    void needsABodyForDirectReads() {
        QFETCH(Call, call);
        QFETCH(QString, path);
        backend().script("GET", path, FakeResponse::empty(200));
        const CallSummary result = run(call);
        QVERIFY(!result.success);
        QCOMPARE(result.message,
                 QString("The answer of the back-end could not be read: the answer has no body"));
    }

    // These characters have a meaning of their own in a query: a plus can be read as a blank, an
    // ampersand starts the next parameter and a hash starts the fragment. The %2B in the last row
    // would turn into a plus if the password were decoded once too often.
    void keepsTheUsbPasswordWholeAndUnlogged_data() {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("password");
        for (const bool settings : {false, true}) {
            const char* kind = settings ? "settings" : "menu";
            QTest::addRow("%s, plus", kind) << settings << "Zq+9";
            QTest::addRow("%s, ampersand", kind) << settings << "Zq&9=1";
            QTest::addRow("%s, hash", kind) << settings << "Zq#9";
            QTest::addRow("%s, blank", kind) << settings << "Zq 9";
            QTest::addRow("%s, all of them", kind) << settings << "Zq+&# 9%2B";
        }
    }
    void keepsTheUsbPasswordWholeAndUnlogged() {
        QFETCH(bool, settings);
        QFETCH(QString, password);
        const QString path = settings ? "/Ovens/usbsystemdata" : "/Ovens/usbrecipeset";
        // The file is always encoded with the password of the row, so a different typed one is
        // refused. summarize brings the two result types to the one type that both branches must
        // share.
        const auto decode = [&](const QString& typed) {
            CategoryRepository menu;
            OvenRepository oven;
            return settings ? summarize(await(
                                  oven.decodeSettingsUsbFile(settingsUsbFile(password), typed)))
                            : summarize(await(menu.decodeUsbFile(menuUsbFile(password), typed)));
        };
        const CallSummary decoded = decode(password);
        QVERIFY2(decoded.success, qPrintable(decoded.message));
        QVERIFY(decoded.hasPayload);
        // The last request is the decode just made. Its password is checked both decoded and as
        // sent: Zq+9 has to travel as password=Zq%2B9.
        const FakeRequest request = backend().requestsTo("POST", path).last();
        QCOMPARE(request.queryValue("password"), std::optional<QString>(password));
        QCOMPARE(request.rawQuery, "password=" + QUrl::toPercentEncoding(password));
        QVERIFY(!request.body.contains(password.toUtf8()));

        LogCapture log;
        // The wrong password starts with the right one, in plain and in percent-encoded form.
        // Searching for the right one below therefore also finds a leak of the typed one.
        const CallSummary refused = decode(password + "x");
        QVERIFY(!refused.success);
        QCOMPARE(refused.errorBody.has_value(), true);
        const QString logged = (log.everything() << refused.message).join('\n');
        // Demands that the address was logged with nothing after "password=". Without this, an
        // empty log would pass the search below. The path is escaped because of its question mark,
        // and the multiline option lets $ match at the end of each log line.
        const QRegularExpression withoutValue(QRegularExpression::escape(path + "?password=") +
                                                  "($|\\s)",
                                              QRegularExpression::MultilineOption);
        QVERIFY2(logged.contains(withoutValue), qPrintable(logged));
        for (const QByteArray& form : {password.toUtf8(), QUrl::toPercentEncoding(password)})
            QVERIFY2(!logged.contains(QString::fromUtf8(form)), qPrintable(logged));
    }

    void readsTheStoredRevisionAsATree() {
        MenuTransferRepository repository;
        const auto result = await(repository.getHierarchy(2));
        QVERIFY2(result.isSuccess(), qPrintable(result.message.value_or("")));
        // Recipes may stand beside categories at the top level, as Cheese toast does, and
        // categories may be nested, as Sweet is in Bakery.
        QCOMPARE(outline(*result.data),
                 (QStringList{"root", "  Cheese toast", "  Bakery", "    Baguette", "    Sweet",
                              "      Croissant", "  Snacks", "    Pizza Margherita"}));
        MenuTransferRepository unknown;
        // There are three demo revisions, so 9 is an unknown id.
        QVERIFY(await(unknown.getHierarchy(9)).message->contains("404"));
    }

    void turnsAnUploadIntoARevision() {
        CategoryRepository uploader;
        const auto uploaded = await(uploader.createRevision(revision()));
        QVERIFY2(uploaded.ok(), qPrintable(uploaded.error));

        MenuTransferRepository history;
        const auto revisions = await(history.getHistory());
        QCOMPARE(revisions.data->size(), 4); // the three demo revisions and this one
        // New revisions are added at the end of the history. The id assigned to this one is needed
        // to read its tree below.
        const RecipeHistory latest = revisions.data->last();
        QCOMPARE(latest.version, QString("Summer menu"));
        QCOMPARE(latest.recipeCount, qint64(1));
        QCOMPARE(latest.categoryCount, qint64(1));
        MenuTransferRepository tree;
        QCOMPARE(outline(*await(tree.getHierarchy(latest.id)).data),
                 (QStringList{"root", "  Drinks", "    Tea"}));

        CategoryRepository reader;
        const auto current = await(reader.getAll());
        // The upload replaces the current menu instead of adding to it, so Drinks is the only
        // category left, and Tea refers to it by id 30.
        QCOMPARE(current.value->recipeCategories.size(), 1);
        QCOMPARE(current.value->recipeCategories.first().recipes.first().recipeCategoryId,
                 std::optional<qint64>(30));

        menu::CategoryChanges orphan = revision();
        // Without the category, Tea still has parentId 30 but nothing in the upload carries that
        // id, and the back-end refuses the whole revision.
        orphan.menu.removeFirst();
        CategoryRepository refused;
        const auto rejected = await(refused.createRevision(orphan));
        QCOMPARE(rejected.errorBody->value("message"), QJsonValue("INVALIDDATA"));
    }

    void keepsOvenWritesOnTheBackend() {
        OvenRepository creator;
        const auto created = await(creator.createOne(newOven()));
        QVERIFY2(created.isSuccess(), qPrintable(created.message.value_or("")));
        // The three demo ovens come first, so the new one gets id 4. Its settings are created
        // along with it and point to the same id, and the store name is looked up from storeId 1.
        QCOMPARE(created.data->id, std::optional<qint64>(4));
        QCOMPARE(created.data->ovenSettings->ovenId, qint64(4));
        QCOMPARE(created.data->storeName, std::optional<QString>("Hamburg Centre"));
        QVERIFY(allOvens().contains(*created.data));

        // The saved unit is read back through another repository, so the value has to come from
        // the back-end.
        OvenRepository saver;
        QVERIFY(await(saver.saveSettings(existingOven())).isSuccess());
        OvenRepository reader;
        QCOMPARE(await(reader.getOvenSettings(1)).value->ovenSettings->temperatureUnit, qint64(1));

        OvenRepository deleter;
        QVERIFY(await(deleter.deleteOne(*created.data)).isSuccess());
        QVERIFY(!allOvens().contains(*created.data));
        // Back to the three demo ovens. This also shows that the check above did not pass on an
        // empty list.
        QCOMPARE(allOvens().size(), 3);
    }
};

// Creates a QCoreApplication without a GUI, whose event loop await depends on. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRecipeOvenRepositories)
#include "tst_recipe_oven_repositories.moc"
