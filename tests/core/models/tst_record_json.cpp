/*
 * Checks that the data records survive the trip from JSON to C++ and back: which values are read,
 * which are refused and with what text, and in which order the keys are written. Several tests are
 * tables: Qt Test runs the function ending in _data first, then calls the test of the same name
 * once per row. In those with a JsonCheck column, the row carries a pointer to a template
 * instantiated for one record type, so one test body serves unrelated types. A check turns a
 * failed read into its error text, which then shows up in the failed comparison. The class holds
 * no data, so the tests do not depend on each other's order.
 */
#include "fixture_reader.h"

#include "core/data/convertors/json_record_reading.h"
#include "core/data/models/authenticated_user/authenticated_user.h"
#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/category/recipe_hierarchy.h"
#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/oven/oven.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_category/recipe_category.h"
#include "core/data/models/recipe_hierarchy/recipe_hierarchy.h"
#include "core/data/models/recipe_history/recipe_history.h"
#include "core/data/models/region/region.h"
#include "core/data/models/retail_chain/retail_chain.h"
#include "core/data/models/store/store.h"
#include "core/data/models/user/user.h"
#include "core/data/models/user_event/user_event.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// Each check gives the empty text on success, otherwise what went wrong.
using JsonCheck = QString (*)(const QJsonObject&);

// Read, write back, read again: the written object equals the fixture, and the second
// read equals the first, with the same hash. The text written from the field list is the
// text of the written object.
template <typename Record>
QString roundTrip(const QJsonObject& fixture) {
    const auto first = Record::fromJson(fixture);
    if (!first)
        return QStringLiteral("read failed: ") + first.error();
    const QJsonObject written = first->toJson().toJsonObject();
    // QJsonObject comparison ignores key order but counts a null key as present. The fixture must
    // therefore hold each key the record writes, nulls included, and no others; a new field in a
    // record needs a new key in its fixture.
    if (written != fixture)
        return QStringLiteral("written differs: ") + QJsonDocument(written).toJson();
    // Compares two ways of producing text, straight from the record and through the toJson()
    // value, byte by byte. This catches a difference in key order or number format that the object
    // comparison above cannot see.
    if (first->toJsonText() != first->toJson().toJsonText())
        return QStringLiteral("text differs: ") + first->toJsonText();
    const auto second = Record::fromJson(written);
    if (!second || !(*second == *first))
        return QStringLiteral("read of the written JSON differs");
    // Equal records must have equal hashes, or a QHash or QSet would fail to find a record that
    // was read a second time.
    if (qHash(*second) != qHash(*first))
        return QStringLiteral("hash differs");
    return {};
}

// Gives an empty text when the read succeeds. A row that expects an error then fails, because an
// empty text does not start with the expected message.
template <typename Record>
QString readError(const QJsonObject& json) {
    const auto record = Record::fromJson(json);
    return record ? QString() : record.error();
}

// Takes the keys from the toJson() value and not from a QJsonObject, which sorts its keys and
// would lose the field order under test. A failed read gives the error text, which cannot match a
// key list.
template <typename Record>
QString writtenKeys(const QJsonObject& json) {
    const auto record = Record::fromJson(json);
    return record ? record->toJson().keys().join(QLatin1Char(',')) : record.error();
}

// Left open after "id": on purpose. The caller appends the number as raw text and a closing brace,
// so the parser sees the digits exactly as the row spells them and no C++ number type rounds them
// first.
const char* historyJson = R"({"version": "v", "timestampUTC": "t", "recipeCount": 1,
                           "categoryCount": 2, "id": )";

} // namespace

// Makes the function pointer type known to Qt's meta-type system, which carries it through
// addColumn and QFETCH. The macro specialises a Qt template, so it must stand outside the
// anonymous namespace.
Q_DECLARE_METATYPE(JsonCheck)

class TestRecordJson : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a fixture with the roundTrip instance of its type. Nested records are cut out
    // of their parent's fixture and also tested alone, so a fault in RecipeStep, for instance,
    // shows under its own row as well as under Recipe.
    void roundTripKeepsEveryField_data() {
        QTest::addColumn<QJsonObject>("fixture");
        QTest::addColumn<JsonCheck>("check");
        const QJsonObject recipe = fixtureObject("recipe.json", "recipe");
        const QJsonObject history = fixtureObject("history_hierarchy.json");
        const QJsonObject oven = fixtureObject("oven.json", "oven");
        QTest::newRow("Recipe") << recipe << &roundTrip<Recipe>;
        QTest::newRow("RecipeStep")
            << recipe["recipeSteps"].toArray()[0].toObject() << &roundTrip<RecipeStep>;
        QTest::newRow("history::RecipeCategory")
            << recipe["recipeCategory"].toObject() << &roundTrip<history::RecipeCategory>;
        QTest::newRow("history::RecipeHierarchy")
            << history << &roundTrip<history::RecipeHierarchy>;
        QTest::newRow("menu::RecipeHierarchy")
            << fixtureObject("menu.json", "hierarchy") << &roundTrip<menu::RecipeHierarchy>;
        // The same type gets two rows because its two payload keys are filled by different
        // fixtures: this one carries a category object, the next one a recipe object.
        QTest::newRow("menu::HierarchyItem category row")
            << fixtureObject("menu.json", "categoryRow") << &roundTrip<menu::HierarchyItem>;
        QTest::newRow("menu::HierarchyItem recipe row")
            << fixtureObject("menu.json", "recipeRow") << &roundTrip<menu::HierarchyItem>;
        QTest::newRow("Oven") << oven << &roundTrip<Oven>;
        QTest::newRow("OvenSettings")
            << oven["ovenSettings"].toObject() << &roundTrip<OvenSettings>;
        const QJsonObject organisation = fixtureObject("organisation.json");
        QTest::newRow("Store") << organisation["store"].toObject() << &roundTrip<Store>;
        QTest::newRow("Region") << organisation["region"].toObject() << &roundTrip<Region>;
        QTest::newRow("RetailChain")
            << organisation["retailChain"].toObject() << &roundTrip<RetailChain>;
        QTest::newRow("Role") << organisation["role"].toObject() << &roundTrip<Role>;
        QTest::newRow("User") << organisation["user"].toObject() << &roundTrip<User>;
        QTest::newRow("UserEvent") << organisation["userEvent"].toObject() << &roundTrip<UserEvent>;
        QTest::newRow("DashboardExport")
            << organisation["dashboardExport"].toObject() << &roundTrip<DashboardExport>;
        QTest::newRow("RecipeHistory")
            << organisation["recipeHistory"].toObject() << &roundTrip<RecipeHistory>;
    }

    void roundTripKeepsEveryField() {
        QFETCH(QJsonObject, fixture);
        QFETCH(JsonCheck, check);
        // toObject() on an absent key gives an empty object without complaint. Stopping here
        // points at the fixture or its key name instead of at the record's reader.
        QVERIFY(!fixture.isEmpty());
        QCOMPARE(check(fixture), QString());
    }

    // The expected text is the full, comma-joined key list in writing order, typed out by hand so
    // that it does not come from the code under test.
    void writtenKeysFollowFieldOrder_data() {
        QTest::addColumn<QJsonObject>("fixture");
        QTest::addColumn<JsonCheck>("keys");
        QTest::addColumn<QString>("expected");
        const QJsonObject recipe = fixtureObject("recipe.json", "recipe");
        const QJsonObject menu = fixtureObject("menu.json");
        const QJsonObject organisation = fixtureObject("organisation.json");
        QTest::newRow("Recipe") << recipe << &writtenKeys<Recipe>
                                << "id,name,number,color,transparency,imageZoom,deviceUuid,"
                                   "recipeSteps,recipeCategory,recipeCategoryId,image,imageData";
        QTest::newRow("RecipeStep") << recipe["recipeSteps"].toArray()[0].toObject()
                                    << &writtenKeys<RecipeStep>
                                    << "id,stepNumber,cookingTime,microwavePower,fanSpeed,"
                                       "convectionOven,grill,buzzer,sequence,deviceUuid";
        QTest::newRow("history::RecipeCategory")
            << recipe["recipeCategory"].toObject() << &writtenKeys<history::RecipeCategory>
            << "id,name,color,categoryLevel,indexNumber,recipes,recipeSubCategories,"
               "recipeCategoryId,transparency,imageData";
        QTest::newRow("menu::RecipeCategory")
            << menu["hierarchy"]["recipeCategories"][0].toObject()
            << &writtenKeys<menu::RecipeCategory>
            << "id,name,indexNumber,image,color,categoryLevel,imageZoom,transparency,"
               "recipeSubCategories,recipes,imageData";
        // The child is the first element of the hierarchy's root list, so that list must not be
        // empty in the fixture.
        QTest::newRow("menu::RecipeChild")
            << menu["hierarchy"]["recipesRoot"][0].toObject() << &writtenKeys<menu::RecipeChild>
            << "id,name,indexNumber,number,image,imageZoom,transparency,color,imageData,"
               "recipeCategoryId,recipeSteps";
        QTest::newRow("menu::HierarchyItem")
            << menu["recipeRow"].toObject() << &writtenKeys<menu::HierarchyItem>
            << "name,id,recipeNumber,parent,type,depth,category,recipe,indexNumber,parentId,"
               "imageData";
        QTest::newRow("menu::RecipeModel")
            << menu["recipeRow"]["recipe"].toObject() << &writtenKeys<menu::RecipeModel>
            << "id,name,number,image,imageZoom,transparency,color,imageData,recipeSteps,"
               "indexNumber";
        QTest::newRow("menu::CategoryModel")
            << menu["categoryRow"]["category"].toObject()
            << &writtenKeys<
                   menu::
                       CategoryModel> << "id,name,image,color,categoryLevel,imageZoom,transparency,imageData,indexNumber";
        QTest::newRow("Oven") << fixtureObject("oven.json", "oven") << &writtenKeys<Oven>
                              << "name,serialNumber,ip,id,storeId,ovenSettings,"
                                 "installationDate,storeName";
        QTest::newRow("Store")
            << organisation["store"].toObject()
            << &writtenKeys<
                   Store> << "id,name,storeName,retailChainName,country,city,zipCode,address";
        QTest::newRow("User") << organisation["user"].toObject() << &writtenKeys<User>
                              << "id,userName,userRoleId,permissions,password,userRole,storeId,"
                                 "retailChainId,regionId,storeName,retailChainName";
        QTest::newRow("DashboardExport")
            << organisation["dashboardExport"].toObject() << &writtenKeys<DashboardExport>
            << "regionId,regionName,retailChainId,retailChainName,storeId,storeName,location,"
               "ovenDescription,ipAddress,ovenSerialNumber,numberOfAttempts,"
               "lastSuccessfulTransferDate,lastErrorTransferDate,storeUsers,storeDevices";
    }

    void writtenKeysFollowFieldOrder() {
        QFETCH(QJsonObject, fixture);
        QFETCH(JsonCheck, keys);
        QFETCH(QString, expected);
        // The whole list is compared, so adding, dropping, renaming or moving a field of a listed
        // record fails its row. Such a change needs the same edit in the expected text.
        QCOMPARE(keys(fixture), expected);
    }

    // Pins the exact bytes, including the order inside a nested list element, which the key lists
    // above do not reach.
    void jsonTextKeepsNestedOrder() {
        // Designated initialisers must follow the declaration order of the members. The fields
        // left out show their defaults in the text below: transparency 100, imageZoom 0, an empty
        // deviceUuid, and null for the unset optional fields.
        const Recipe recipe{.id = 4,
                            .name = "Bun",
                            .number = 2,
                            .color = "Red",
                            .recipeSteps = {RecipeStep{.id = 1, .stepNumber = 1}}};
        QCOMPARE(
            recipe.toJson().toJsonText(),
            QByteArray(R"({"id":4,"name":"Bun","number":2,"color":"Red","transparency":100,)"
                       R"("imageZoom":0,"deviceUuid":"","recipeSteps":[{"id":1,"stepNumber":1,)"
                       R"("cookingTime":0,"microwavePower":0,"fanSpeed":0,"convectionOven":0,)"
                       R"("grill":0,"buzzer":0,"sequence":0,"deviceUuid":""}],)"
                       R"("recipeCategory":null,"recipeCategoryId":null,"image":null,)"
                       R"("imageData":null})"));
        // The factory receives only the oven id, 9; the event type 7 comes from the factory
        // itself. The unset id is still written, as null.
        QCOMPARE(UserEvent::sendRecipesError(9).toJson().toJsonText(),
                 QByteArray(R"({"eventType":7,"ovenId":9,"id":null})"));
    }

    void authenticatedUserKeysFollowFieldOrder() {
        // The second permission is an empty text on purpose: the list must be written with both
        // entries, not with the empty one filtered out. Of the four ids only storeId is set, so
        // the other three come out as null.
        const AuthenticatedUser user{.username = "anna",
                                     .token = "t0ken",
                                     .permissions = {"users.screen.view", ""},
                                     .storeId = 5};
        QCOMPARE(user.toJson().keys().join(QLatin1Char(',')),
                 QString("username,token,permissions,localId,storeId,retailChainId,regionId"));
        QCOMPARE(user.toJson().toJsonText(),
                 QByteArray(R"({"username":"anna","token":"t0ken","permissions":)"
                            R"(["users.screen.view",""],"localId":null,"storeId":5,)"
                            R"("retailChainId":null,"regionId":null})"));
    }

    // The number column holds the JSON spelling, not a parsed value. In the rows that are not
    // readable, the expected 0 is only filler, since the test looks at it only after a successful
    // read.
    void integerFieldsTruncateTowardZero_data() {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("2.9") << QByteArray("2.9") << true << qint64(2);
        // Truncation and rounding down part ways below zero: -2.9 gives -2, where rounding down
        // would give -3.
        QTest::newRow("-2.9") << QByteArray("-2.9") << true << qint64(-2);
        QTest::newRow("7.9") << QByteArray("7.9") << true << qint64(7);
        QTest::newRow("-2.5") << QByteArray("-2.5") << true << qint64(-2);
        QTest::newRow("-0.4") << QByteArray("-0.4") << true << qint64(0);
        QTest::newRow("1e3") << QByteArray("1e3") << true << qint64(1000);
        QTest::newRow("2^53 + 1 exact")
            << QByteArray("9007199254740993") << true << qint64(9007199254740993LL);
        QTest::newRow("int64 max")
            << QByteArray("9223372036854775807") << true << std::numeric_limits<qint64>::max();
        QTest::newRow("int64 min")
            << QByteArray("-9223372036854775808") << true << std::numeric_limits<qint64>::min();
        // One more than the largest qint64. It must be refused, because converting a double
        // outside the range to an integer is undefined behaviour in C++.
        QTest::newRow("2^63") << QByteArray("9223372036854775808") << false << qint64(0);
        QTest::newRow("1e30") << QByteArray("1e30") << false << qint64(0);
        QTest::newRow("-1e30") << QByteArray("-1e30") << false << qint64(0);
        QTest::newRow("1e308") << QByteArray("1e308") << false << qint64(0);
    }

    void integerFieldsTruncateTowardZero() {
        QFETCH(QByteArray, number);
        QFETCH(bool, readable);
        QFETCH(qint64, expected);
        // The other fields in the prefix are valid, so the outcome depends on the number alone.
        const auto history = RecipeHistory::fromJson(parseObject(historyJson + number + "}"));
        QCOMPARE(history.hasValue(), readable);
        if (readable)
            QCOMPARE(history->id, expected);
        else
            QVERIFY2(history.error().contains("\"id\""), qPrintable(history.error()));
    }

    // The rows fix both the wording and the shape of the messages: the record name, the quoted
    // key, then the reason. For nested data the parent's key and index come first, followed by the
    // child's own message.
    void badInputFailsAndNamesTheKey_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<JsonCheck>("read");
        QTest::addColumn<QString>("error");
        // A step with each key the reader insists on; deviceUuid is absent because it is optional.
        // The list rows put this step at index 0 and expect the error at [1], which also shows
        // that this one reads without it.
        const QByteArray step = R"({"id":1,"stepNumber":1,"cookingTime":1,"microwavePower":1,
            "fanSpeed":1,"convectionOven":1,"grill":1,"buzzer":1,"sequence":1})";
        // Holds the required keys of a recipe and ends in a comma, so each user must append one
        // more key and the closing brace.
        const QByteArray recipeHead = R"({"id":1,"name":"n","number":1,"color":"Blue",)";
        QTest::newRow("missing required text")
            << QByteArray(R"({"id":1,"name":"n","number":1})")
            << &readError<Recipe> << R"(Recipe: "color" is missing)";
        QTest::newRow("null required text")
            << QByteArray(R"({"id":1,"name":null,"number":1,"color":"c"})")
            << &readError<Recipe> << R"(Recipe: "name" is null)";
        QTest::newRow("number for a text")
            << QByteArray(R"({"id":1,"name":5,"number":1,"color":"c"})")
            << &readError<Recipe> << R"(Recipe: "name" must be a string)";
        // A text of digits is not converted: "12" is refused for a numeric field.
        QTest::newRow("text for a number")
            << QByteArray(R"({"id":"12","name":"n"})")
            << &readError<Store> << R"(Store: "id" must be a number)";
        // Optional means that the key may be absent or null. A value of the wrong kind is still an
        // error and does not fall back to the default.
        QTest::newRow("optional of the wrong kind")
            << QByteArray(recipeHead + R"("transparency":"100"})")
            << &readError<Recipe> << R"(Recipe: "transparency" must be a number)";
        QTest::newRow("object for a list")
            << QByteArray(recipeHead + R"("recipeSteps":{}})")
            << &readError<Recipe> << R"(Recipe: "recipeSteps" must be an array)";
        QTest::newRow("list element not an object")
            << QByteArray(recipeHead + R"("recipeSteps":[)" + step + R"(,3]})")
            << &readError<Recipe> << R"(Recipe: "recipeSteps"[1] must be an object)";
        // The message is built from the outside in: the recipe's key, the zero-based index 1, then
        // what the step's own reader said about its missing key.
        QTest::newRow("bad list element")
            << QByteArray(recipeHead + R"("recipeSteps":[)" + step + R"(,{"id":2}]})")
            << &readError<
                   Recipe> << R"(Recipe: "recipeSteps"[1]: RecipeStep: "stepNumber" is missing)";
        // Works on a copy, as step is const and used again below. Renaming the key to x makes
        // sequence absent while the text stays valid JSON; the unknown x does not cause an error
        // itself.
        QTest::newRow("step without sequence")
            << QByteArray(step).replace(R"("sequence":1)", R"("x":1)")
            << &readError<RecipeStep> << R"(RecipeStep: "sequence" is missing)";
        QTest::newRow("nested record")
            << QByteArray(recipeHead + R"("recipeCategory":{"id":1,"name":"c","color":"c"}})")
            << &readError<
                   Recipe> << R"(Recipe: "recipeCategory": RecipeCategory: "categoryLevel" is missing)";
        QTest::newRow("history hierarchy without categories")
            << QByteArray(R"({"recipesRoot":[]})")
            << &readError<
                   history::RecipeHierarchy> << R"(RecipeHierarchy: "recipeCategories" is missing)";
        // A required list may be empty but not null, unlike the optional recipeSteps of a recipe,
        // where null reads as an empty list.
        QTest::newRow("menu hierarchy with null recipes")
            << QByteArray(R"({"recipesRoot":null,"recipeCategories":[]})")
            << &readError<menu::RecipeHierarchy> << R"(RecipeHierarchy: "recipesRoot" is null)";
        QTest::newRow("recipe child without imageZoom")
            << QByteArray(R"({"id":1,"name":"n","indexNumber":1,"number":1,"transparency":1,
                              "color":"c"})")
            << &readError<menu::RecipeChild> << R"(RecipeChild: "imageZoom" is missing)";
        // The fault lies two lists deep, so the expected text shows how the path grows by one key,
        // index and record name per level.
        QTest::newRow("subcategory without indexNumber inside the tree")
            << QByteArray(R"({"recipesRoot":[],"recipeCategories":[{"id":1,"name":"n",
                "indexNumber":0,"color":"c","categoryLevel":1,"recipeSubCategories":[
                {"id":2,"name":"s","color":"c","categoryLevel":2}]}]})")
            << &readError<menu::RecipeHierarchy>
            << R"(RecipeHierarchy: "recipeCategories"[0]: RecipeCategory: )"
               R"("recipeSubCategories"[0]: RecipeSubcategory: "indexNumber" is missing)";
        // The key must be there even for a row that has no parent; an empty text is accepted, as
        // the test of absent optionals shows.
        QTest::newRow("row without parent")
            << QByteArray(R"({"name":"n","id":1,"recipeNumber":0,"type":0,"depth":0})")
            << &readError<menu::HierarchyItem> << R"(HierarchyItem: "parent" is missing)";
        QTest::newRow("step model without sequence")
            << QByteArray(step).replace(R"("sequence":1)", R"("x":1)")
            << &readError<menu::StepModel> << R"(StepModel: "sequence" is missing)";
        QTest::newRow("oven settings missing a key")
            << QByteArray(R"({"name":"o","serialNumber":"s","ip":"1.2.3.4",
                              "ovenSettings":{"id":1}})")
            << &readError<Oven> << R"(Oven: "ovenSettings": OvenSettings: "ovenId" is missing)";
        // Dates are stricter than the ids: an id of 12.7 is truncated to 12, but a date count with
        // a fraction is refused.
        QTest::newRow("installation date with a fraction")
            << QByteArray(R"({"name":"o","serialNumber":"s","ip":"i","installationDate":1.5})")
            << &readError<Oven> << R"(Oven: "installationDate" must be a whole number)";
        // The count still fits a qint64, so it is the check on the date range that refuses it, not
        // the one on the integer range.
        QTest::newRow("installation date out of range")
            << QByteArray(R"({"name":"o","serialNumber":"s","ip":"i",
                              "installationDate":8640000000000001})")
            << &readError<
                   Oven> << R"(Oven: "installationDate" is outside the representable date range)";
        QTest::newRow("installation date as text")
            << QByteArray(R"({"name":"o","serialNumber":"s","ip":"i","installationDate":"x"})")
            << &readError<Oven> << R"(Oven: "installationDate" must be a number)";
        QTest::newRow("dashboard date not ISO-8601")
            << QByteArray(R"({"lastErrorTransferDate":"yesterday"})")
            << &readError<
                   DashboardExport> << R"(DashboardExport: "lastErrorTransferDate" is not an ISO-8601 date and time)";
        QTest::newRow("user event type as text")
            << QByteArray(R"({"eventType":"6","ovenId":1})")
            << &readError<UserEvent> << R"(UserEvent: "eventType" must be a number)";
        QTest::newRow("region without name")
            << QByteArray(R"({"id":1})") << &readError<Region> << R"(Region: "name" is missing)";
        QTest::newRow("retail chain id as text")
            << QByteArray(R"({"id":"1","name":"n"})")
            << &readError<RetailChain> << R"(RetailChain: "id" must be a number)";
        QTest::newRow("user role of the wrong kind")
            << QByteArray(R"({"id":1,"userName":"u","userRoleId":1,"userRole":[]})")
            << &readError<User> << R"(User: "userRole" must be an object)";
    }

    void badInputFailsAndNamesTheKey() {
        QFETCH(QByteArray, json);
        QFETCH(JsonCheck, read);
        QFETCH(QString, error);
        const QString actual = read(parseObject(json));
        // Only the start of the message is compared, so a reader may add detail after it. The
        // second argument prints the full text when the row fails.
        QVERIFY2(actual.startsWith(error), qPrintable(actual));
    }

    // Covers absent and null keys together, since both must lead to the same default, and then
    // checks that unset values are written as null and not left out.
    void absentOptionalsTakeDefaultsAndAreWrittenAsNull() {
        // Three keys are null here, while imageZoom, image and the category keys are absent. The
        // null transparency must give 100, not 0.
        const auto recipe = Recipe::fromJson(parseObject(R"({"id":1,"name":"n","number":2,
            "color":"Blue","transparency":null,"recipeSteps":null,"deviceUuid":null})"));
        QVERIFY2(recipe, qPrintable(recipe.error()));
        QCOMPARE(recipe->transparency, 100);
        QCOMPARE(recipe->imageZoom, 0);
        QCOMPARE(recipe->deviceUuid, QString(""));
        QVERIFY(recipe->recipeSteps.isEmpty());
        QVERIFY(!recipe->recipeCategory && !recipe->recipeCategoryId);
        QVERIFY(!recipe->image && !recipe->imageData);
        const QJsonObject written = recipe->toJson().toJsonObject();
        // All twelve keys are written, however few were read. The null checks below also prove
        // presence, because value() gives an undefined value for an absent key and isNull() is
        // false for that.
        QCOMPARE(written.size(), 12);
        for (const char* key : {"recipeCategory", "recipeCategoryId", "image", "imageData"})
            QVERIFY2(written.value(key).isNull(), key);

        const auto row = menu::HierarchyItem::fromJson(parseObject(
            R"({"name":"n","id":1,"recipeNumber":0,"parent":"","type":0,"depth":0,
                "category":null,"recipe":null})"));
        QVERIFY2(row, qPrintable(row.error()));
        QCOMPARE(row->indexNumber, 0);
        // The default is -1 and not 0, in contrast to indexNumber, so code that reads parentId
        // must expect the negative value.
        QCOMPARE(row->parentId, -1);
        QVERIFY(!row->category && !row->recipe);
        const QJsonObject writtenRow = row->toJson().toJsonObject();
        QCOMPARE(writtenRow.size(), 11);
        QVERIFY(writtenRow.value("category").isNull() && writtenRow.value("recipe").isNull());

        const auto oven = Oven::fromJson(parseObject(R"({"name":"o","serialNumber":"s",
            "ip":"10.0.0.1"})"));
        QVERIFY2(oven, qPrintable(oven.error()));
        QVERIFY(!oven->ovenSettings && !oven->installationDate && !oven->id);
        const QJsonObject writtenOven = oven->toJson().toJsonObject();
        QCOMPARE(writtenOven.size(), 8);
        QVERIFY(writtenOven.value("ovenSettings").isNull());
        QVERIFY(writtenOven.value("installationDate").isNull());

        const auto event = UserEvent::fromJson(parseObject(R"({"eventType":1,"ovenId":2})"));
        QVERIFY(event && !event->id);
        QVERIFY(event->toJson().toJsonObject().value("id").isNull());

        // No field of this record is required: an empty object reads without error and equals a
        // default-constructed one.
        const auto row2 = DashboardExport::fromJson(QJsonObject());
        QVERIFY2(row2, qPrintable(row2.error()));
        QCOMPARE(*row2, DashboardExport{});
    }

    // The same absent keys give different values by type: the history category defaults to
    // transparency 100, the three menu types to zoom 50 and transparency 50. Sharing one default
    // between the families would break a row.
    void categoryDefaultsDependOnTheFamily_data() {
        QTest::addColumn<JsonCheck>("read");
        QTest::addColumn<QString>("expected");
        QTest::newRow("history category")
            << &categoryDefaults<history::RecipeCategory> << "transparency 100";
        QTest::newRow("menu category")
            << &categoryDefaults<menu::RecipeCategory> << "zoom 50 transparency 50";
        QTest::newRow("menu subcategory")
            << &categoryDefaults<menu::RecipeSubcategory> << "zoom 50 transparency 50";
        QTest::newRow("category payload")
            << &categoryDefaults<menu::CategoryModel> << "zoom 50 transparency 50";
    }

    void categoryDefaultsDependOnTheFamily() {
        QFETCH(JsonCheck, read);
        QFETCH(QString, expected);
        // Holds the required keys of all four types but neither imageZoom nor transparency, so the
        // printed numbers can only be defaults.
        QCOMPARE(read(parseObject(R"({"id":1,"name":"n","indexNumber":0,"color":"c",
                                      "categoryLevel":1})")),
                 expected);
    }

    void missingAddressTextsReadAsDash_data() {
        QTest::addColumn<JsonCheck>("read");
        QTest::newRow("Store") << &dashedAddress<Store>;
        QTest::newRow("Region") << &dashedAddress<Region>;
        QTest::newRow("RetailChain") << &dashedAddress<RetailChain>;
    }

    void missingAddressTextsReadAsDash() {
        QFETCH(JsonCheck, read);
        // Country is null and the other three texts are absent; both cases read as a dash. The
        // result has six parts: the id 12.7 cut to 12, the four address texts, and the country as
        // written back, which shows that the dash itself is stored and written, not null.
        QCOMPARE(read(parseObject(R"({"id":12.7,"name":"n","country":null})")),
                 QString("12 - - - - -"));
    }

    void unknownKeysAreIgnored() {
        QJsonObject withExtras = fixtureObject("recipe.json", "recipe");
        const auto plain = Recipe::fromJson(withExtras);
        withExtras.insert("legacyCode", "X-1");
        // A key other records do have, such as the history category, but Recipe does not. It must
        // be ignored just like a wholly unknown one.
        withExtras.insert("indexNumber", 4);
        const auto extended = Recipe::fromJson(withExtras);
        QVERIFY(plain && extended);
        // Extra keys leave no trace in the record, so both reads compare equal, and writing the
        // record back drops them.
        QCOMPARE(*extended, *plain);
        QVERIFY(!extended->toJson().contains("legacyCode"));
    }

    void installationDateIsLocalTimeOfTheEpochCount() {
        const auto oven = Oven::fromJson(parseObject(R"({"name":"o","serialNumber":"s",
            "ip":"i","installationDate":0})"));
        QVERIFY2(oven, qPrintable(oven.error()));
        QCOMPARE(oven->installationDate->timeSpec(), Qt::LocalTime);
        // A count of 0 is a real date, the epoch itself, and must not be taken for an unset one.
        // The default -1 in the next comparison tells a written 0 from a null or absent key.
        QCOMPARE(oven->installationDate->toMSecsSinceEpoch(), 0);
        QCOMPARE(oven->toJson().toJsonObject().value("installationDate").toInteger(-1), 0);
    }

    // A time with a zone is converted to UTC and written with a Z: 11:15 at +02:00 becomes 09:15.
    // A time without one keeps its clock reading and is written without a Z. The fraction has
    // three digits, or six when microseconds are present.
    void dashboardDatesWithAZoneReadAsUtc_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utc");
        QTest::addColumn<QString>("written");
        QTest::newRow("Z") << "2024-03-01T09:15:00Z" << true << "2024-03-01T09:15:00.000Z";
        QTest::newRow("offset") << "2024-03-01T11:15:00+02:00" << true
                                << "2024-03-01T09:15:00.000Z";
        // The seventh digit is cut, not rounded: .1234567 is written as .123456, where rounding
        // would give .123457.
        QTest::newRow("fraction to the microsecond")
            << "2024-03-01T09:15:00.1234567Z" << true << "2024-03-01T09:15:00.123456Z";
        QTest::newRow("no zone") << "2024-03-01T09:15:00" << false << "2024-03-01T09:15:00.000";
    }

    void dashboardDatesWithAZoneReadAsUtc() {
        QFETCH(QString, text);
        QFETCH(bool, utc);
        QFETCH(QString, written);
        QJsonObject json;
        json.insert("lastSuccessfulTransferDate", text);
        const auto row = DashboardExport::fromJson(json);
        QVERIFY2(row, qPrintable(row.error()));
        // The record remembers whether the text named a zone; without this flag, the writer could
        // not tell when to leave out the Z.
        QCOMPARE(row->lastSuccessfulTransferDate->zoned, utc);
        QCOMPARE(row->toJson().toJsonObject().value("lastSuccessfulTransferDate").toString(),
                 written);
    }

    void answerListsReadElementByElement() {
        const QJsonObject recipe = fixtureObject("recipe.json", "recipe");
        // The same recipe twice gives two entries, so the list reader does not merge duplicates.
        const auto recipes = readRecordList<Recipe>(QJsonValue(QJsonArray{recipe, recipe}));
        QVERIFY2(recipes, qPrintable(recipes.error()));
        QCOMPARE(recipes->size(), 2);

        // One bad element fails the whole read, even after a good one. The message starts with the
        // index, as a bare list has no key or record name to put before it.
        const auto broken = readRecordList<Recipe>(QJsonValue(QJsonArray{recipe, QJsonObject()}));
        QCOMPARE(broken.error(), QString(R"([1]: Recipe: "id" is missing)"));
        // The kind of the outer value is checked before its content: a valid recipe is no list,
        // and an empty array is no record.
        QCOMPARE(readRecordList<Recipe>(QJsonValue(recipe)).error(),
                 QString("expected a JSON array"));
        QCOMPARE(readRecord<Oven>(QJsonValue(QJsonArray())).error(),
                 QString("expected a JSON object"));
    }

    // A list holds at most what its reader takes; the first element past it ends the read.
    void answerListsHoldAtMostTheirBound() {
        const QJsonObject recipe = fixtureObject("recipe.json", "recipe");
        const QJsonArray three{recipe, recipe, recipe};
        // The bound is inclusive: three elements with a bound of 3 still read.
        const auto atTheBound = readRecordList<Recipe>(QJsonValue(three), 3);
        QVERIFY2(atTheBound, qPrintable(atTheBound.error()));
        QCOMPARE(atTheBound->size(), 3);
        const auto past = readRecordList<Recipe>(QJsonValue(three), 2);
        QCOMPARE(past.error(), QString("the list holds more than 2 entries"));
        // The kind identifies the failure without parsing the message, so it is checked apart from
        // the wording.
        QCOMPARE(past.failure().reason.kind, JsonReason::Kind::tooMany);
    }

private:
    // Static, so that its address converts to a plain JsonCheck pointer; a pointer to a non-static
    // member would not fit the column.
    template <typename Category>
    static QString categoryDefaults(const QJsonObject& json) {
        const auto category = Category::fromJson(json);
        if (!category)
            return category.error();
        // Chosen at compile time, because a category type without an imageZoom member would not
        // compile in the first branch. The history category writes no such key and is expected to
        // take the second one.
        if constexpr (requires(const Category& c) { c.imageZoom; })
            return QStringLiteral("zoom %1 transparency %2")
                .arg(category->imageZoom)
                .arg(category->transparency);
        else
            return QStringLiteral("transparency %1").arg(category->transparency);
    }

    // Needs a type with id, country, city, zipCode and address members, and joins them with single
    // spaces. The country appears twice, once from the record and once from its written JSON.
    template <typename Record>
    static QString dashedAddress(const QJsonObject& json) {
        const auto record = Record::fromJson(json);
        if (!record)
            return record.error();
        const QJsonObject written = record->toJson().toJsonObject();
        return QStringList{QString::number(record->id),
                           record->country,
                           record->city,
                           record->zipCode,
                           record->address,
                           written.value("country").toString()}
            .join(QLatin1Char(' '));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header; the generated
// code needs the full class before it.
QTEST_GUILESS_MAIN(TestRecordJson)
#include "tst_record_json.moc"
