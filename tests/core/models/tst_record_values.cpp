/*
 * Tests records as plain values: comparing and hashing them, looking up steps, decoding pictures,
 * converting between related types and writing JSON and readable text. The inputs are records read
 * from JSON fixtures, often copied and changed in one place, or small ones built with designated
 * initialisers. Conversions go two ways, through the from... functions of the menu types and
 * through JSON text that one type writes and another reads. Test functions with a _data partner
 * run once for each row it adds, and no test depends on what another leaves behind.
 */
#include "fixture_reader.h"

#include "core/data/models/authenticated_user/authenticated_user.h"
#include "core/data/models/category/category_model.h"
#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/category/recipe_category.h"
#include "core/data/models/category/recipe_hierarchy.h"
#include "core/data/models/category/recipe_model.h"
#include "core/data/models/category_changes/category_changes.h"
#include "core/data/models/oven/oven.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_category/recipe_category.h"
#include "core/data/models/recipe_changes/recipe_changes.h"
#include "core/data/models/recipe_hierarchy/recipe_hierarchy.h"
#include "core/data/models/user/user.h"
#include "core/data/models/user_event/user_event.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <type_traits>

namespace {

// Runs fromJson anew at each call, so two calls give two separately built records. The comparison
// of equality and hash relies on that.
Recipe fixtureRecipe() {
    return Recipe::fromJson(fixtureObject("recipe.json", "recipe")).value();
}

// Sets just the two fields that the step tests look at; the others keep their defaults. The
// parameters come in the opposite order to the fields.
RecipeStep stepNumbered(qint64 stepNumber, qint64 id) {
    return RecipeStep{.id = id, .stepNumber = stepNumber};
}

// Converting the way the menu editor does: write one record as JSON text, read the other.
template <typename Target, typename Source>
JsonResult<Target> readAs(const Source& source) {
    // Only the key names link the two types, so a field survives if both use the same key. A text
    // that held no object would become an empty one here, and a required key missing from it would
    // show as a refusal of Target.
    return Target::fromJson(QJsonDocument::fromJson(source.toJson().toJsonText()).object());
}

using EventFactory = UserEvent (*)(qint64);

} // namespace

Q_DECLARE_METATYPE(EventFactory)

class TestRecordValues : public QObject {
    Q_OBJECT
private slots:
    void equalityAndHashCoverEveryField() {
        const Recipe recipe = fixtureRecipe();
        const Recipe sameRead = fixtureRecipe();
        QCOMPARE(sameRead, recipe);
        // Equal records must hash equally. The changed copies below are compared only with !=
        // because different records may share a hash.
        QCOMPARE(qHash(sameRead), qHash(recipe));

        Recipe otherIdentity = recipe;
        otherIdentity.deviceUuid = "another";
        QVERIFY(otherIdentity != recipe);

        Recipe reordered = recipe;
        // The same steps in another order make a different recipe. The fixture needs at least two
        // steps that differ, otherwise the swap would change nothing.
        std::swap(reordered.recipeSteps[0], reordered.recipeSteps[1]);
        QVERIFY(reordered != recipe);

        Recipe deepChange = recipe;
        // The change lies inside an optional record and then inside a list, so the comparison has
        // to descend through both.
        deepChange.recipeCategory->recipeSubCategories[0].name = "Savoury";
        QVERIFY(deepChange != recipe);

        const Oven oven = Oven::fromJson(fixtureObject("oven.json", "oven")).value();
        Oven otherSettings = oven;
        QCOMPARE(otherSettings, oven);
        // This also shows that a copy has settings of its own. If both ovens shared them, the
        // change would reach each of them and they would still compare equal.
        otherSettings.ovenSettings->loudness += 1;
        QVERIFY(otherSettings != oven);
    }

    void getStepGivesTheFirstMatch_data() {
        QTest::addColumn<QList<RecipeStep>>("steps");
        QTest::addColumn<qint64>("stepNumber");
        // An expected id of -1 means that no step is found, so no step in these rows may have that
        // id.
        QTest::addColumn<qint64>("expectedId");
        const QList<RecipeStep> ordered{stepNumbered(1, 10), stepNumbered(2, 20),
                                        stepNumbered(3, 30)};
        QTest::newRow("second") << ordered << qint64(2) << qint64(20);
        QTest::newRow("none") << ordered << qint64(4) << qint64(-1);
        // Both steps carry number 2, and 21 is expected because it belongs to the one that comes
        // first in the list.
        QTest::newRow("first of two") << QList<RecipeStep>{stepNumbered(2, 21), stepNumbered(2, 22)}
                                      << qint64(2) << qint64(21);
    }

    void getStepGivesTheFirstMatch() {
        QFETCH(QList<RecipeStep>, steps);
        QFETCH(qint64, stepNumber);
        QFETCH(qint64, expectedId);
        const Recipe recipe{.recipeSteps = steps};
        const auto step = recipe.getStep(stepNumber);
        QCOMPARE(step ? step->id : -1, expectedId);
    }

    void decodedImageIsNoneForMissingOrInvalidBase64_data() {
        QTest::addColumn<std::optional<QString>>("imageData");
        QTest::addColumn<std::optional<QByteArray>>("expected");
        QTest::newRow("absent") << std::optional<QString>() << std::optional<QByteArray>();
        // An empty text gives no picture, just as an absent one does, and not an empty array of
        // bytes. Callers therefore have one case for "no picture".
        QTest::newRow("empty") << std::optional<QString>("") << std::optional<QByteArray>();
        QTest::newRow("valid") << std::optional<QString>("aGVsbG8=")
                               << std::optional<QByteArray>("hello");
        QTest::newRow("invalid characters")
            << std::optional<QString>("!!not base64!!") << std::optional<QByteArray>();
        // The euro sign has no place in Latin-1, so the text cannot be turned into bytes one for
        // one. It must give none and not the result of decoding around that character.
        QTest::newRow("outside Latin-1") << std::optional<QString>(QStringLiteral("aGVs\u20acbG8="))
                                         << std::optional<QByteArray>();
        // The part up to the first equals sign would decode on its own, but characters follow the
        // padding, so the whole text is refused.
        QTest::newRow("bad padding")
            << std::optional<QString>("aGVsbG8=A=") << std::optional<QByteArray>();
    }

    void decodedImageIsNoneForMissingOrInvalidBase64() {
        QFETCH(std::optional<QString>, imageData);
        QFETCH(std::optional<QByteArray>, expected);
        // The three types each offer decodedImage, and every row runs against all of them so that
        // their rules cannot drift apart.
        QCOMPARE(Recipe{.imageData = imageData}.decodedImage(), expected);
        QCOMPARE(history::RecipeCategory{.imageData = imageData}.decodedImage(), expected);
        QCOMPARE(menu::CategoryModel{.imageData = imageData}.decodedImage(), expected);
    }

    void theTwoRecipeCategoryFamiliesStayApart() {
        // Checked while compiling: making one name an alias of the other type would stop the
        // build.
        static_assert(!std::is_same_v<history::RecipeCategory, menu::RecipeCategory>);
        static_assert(!std::is_same_v<history::RecipeHierarchy, menu::RecipeHierarchy>);
        const QJsonObject menuJson = fixtureObject("menu.json", "hierarchy")
                                         .value("recipeCategories")
                                         .toArray()
                                         .at(0)
                                         .toObject();
        const auto asMenu = menu::RecipeCategory::fromJson(menuJson);
        // QVERIFY2 leaves the function when it fails, so the lines that open the result are
        // reached only with a record in it.
        QVERIFY2(asMenu, qPrintable(asMenu.error()));
        QCOMPARE(asMenu->recipeSubCategories.size(), 1);
        QCOMPARE(asMenu->recipes.size(), 1);
        QCOMPARE(asMenu->imageZoom, 80);

        // The history family reads the same object into its own fields.
        const auto asHistory = history::RecipeCategory::fromJson(menuJson);
        QVERIFY2(asHistory, qPrintable(asHistory.error()));
        // The history family holds the index as an optional, so the expected value is wrapped as
        // well; the menu family has a plain number.
        QCOMPARE(asHistory->indexNumber, std::optional<qint64>(1));
        QCOMPARE(asHistory->recipeSubCategories[0].name, QString("Hot"));

        // A history category has no indexNumber, which the menu family requires.
        const QJsonObject historyCategory =
            fixtureObject("recipe.json", "recipe").value("recipeCategory").toObject();
        const QJsonObject historyJson =
            historyCategory.value("recipeSubCategories").toArray().at(0).toObject();
        // One object, two outcomes: the history family does without the index and the menu family
        // refuses, naming the key it misses. Giving the menu field a default would break this.
        QVERIFY(history::RecipeCategory::fromJson(historyJson));
        QVERIFY(menu::RecipeCategory::fromJson(historyJson).error().contains("indexNumber"));
    }

    void menuPayloadsConvertFromTheTree() {
        const auto tree =
            menu::RecipeHierarchy::fromJson(fixtureObject("menu.json", "hierarchy")).value();
        // A reference into tree, not a copy, so tree has to outlive it.
        const menu::RecipeCategory& snacks = tree.recipeCategories[0];
        const menu::CategoryModel payload = menu::CategoryModel::fromRecipeCategory(snacks);
        // The zoom is not carried over: the tree has 80 and the payload 50. The checks after it
        // cover fields that are copied.
        QCOMPARE(snacks.imageZoom, 80);
        QCOMPARE(payload.imageZoom, 50);
        QCOMPARE(payload.transparency, snacks.transparency);
        QCOMPARE(payload.indexNumber, snacks.indexNumber);
        QCOMPARE(payload.image, snacks.image);
        QCOMPARE(menu::CategoryModel::fromRecipeSubcategory(snacks.recipeSubCategories[0]).id, 21);

        // A copy, so the steps put in below do not change the tree.
        menu::RecipeChild child = tree.recipesRoot[0];
        child.recipeSteps = {stepNumbered(1, 1), stepNumbered(2, 2), stepNumbered(3, 3)};
        child.recipeSteps[1].deviceUuid = "dropped";
        const menu::RecipeModel model = menu::RecipeModel::fromRecipeChild(child);
        QCOMPARE(model.recipeSteps.size(), 3);
        // The second step must equal what StepModel::fromRecipeStep makes of it alone, and the
        // third must keep id 3. Together with the size this fixes that steps are converted one by
        // one and stay in order.
        QCOMPARE(model.recipeSteps[1], menu::StepModel::fromRecipeStep(child.recipeSteps[1]));
        QCOMPARE(model.recipeSteps[2].id, 3);
        QCOMPARE(model.indexNumber, child.indexNumber);
        QCOMPARE(model.name, child.name);
    }

    void recordsCrossReadThroughJsonText() {
        const auto row = menu::HierarchyItem::fromJson(fixtureObject("menu.json", "recipeRow"));
        const menu::RecipeModel model = row->recipe.value();

        const auto recipe = readAs<Recipe>(model);
        QVERIFY2(recipe, qPrintable(recipe.error()));
        // RecipeModel gives no value for these fields, so reading it as a Recipe must succeed
        // without them and leave the texts empty and the optionals unset.
        QCOMPARE(recipe->deviceUuid, QString());
        QVERIFY(!recipe->recipeCategory && !recipe->recipeCategoryId);
        QCOMPARE(recipe->recipeSteps[0].deviceUuid, QString());
        QCOMPARE(recipe->recipeSteps[0].cookingTime, model.recipeSteps[0].cookingTime);

        const auto back = readAs<menu::RecipeModel>(*recipe);
        QVERIFY2(back, qPrintable(back.error()));
        menu::RecipeModel expected = model;
        // The index is the one field lost on the way, because it does not survive the step through
        // Recipe and comes back as 0. Everything else must match the model that was sent out.
        expected.indexNumber = 0;
        QCOMPARE(*back, expected);

        const menu::CategoryModel payload =
            menu::HierarchyItem::fromJson(fixtureObject("menu.json", "categoryRow"))
                ->category.value();
        const auto category = readAs<history::RecipeCategory>(payload);
        QVERIFY2(category, qPrintable(category.error()));
        QCOMPARE(category->indexNumber, std::optional<qint64>(payload.indexNumber));
        QVERIFY(category->recipes.isEmpty() && category->recipeSubCategories.isEmpty());
        QVERIFY(!category->recipeCategoryId);

        // Clearing the index tests the way back without one. CategoryModel then falls back to 0,
        // unlike menu::RecipeCategory, which refuses an object without the key.
        history::RecipeCategory withoutIndex = *category;
        withoutIndex.indexNumber = std::nullopt;
        const auto payloadBack = readAs<menu::CategoryModel>(withoutIndex);
        QVERIFY2(payloadBack, qPrintable(payloadBack.error()));
        QVERIFY(!payloadBack->image);
        // The history category brings no zoom along, so the payload gets 50, the same value that
        // fromRecipeCategory gives.
        QCOMPARE(payloadBack->imageZoom, 50);
        QCOMPARE(payloadBack->indexNumber, 0);
        QCOMPARE(payloadBack->transparency, payload.transparency);
    }

    void rowKeysAndLabels_data() {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("recipeNumber");
        QTest::addColumn<QString>("uniqueId");
        QTest::addColumn<QString>("uniqueName");
        // The id text joins id and name and ignores the recipe number. The label puts the number
        // first, filled up to three digits: 5 becomes 005, 1234 stays whole, and -5 becomes -005
        // with the sign before the zeros.
        QTest::newRow("recipe 5") << qint64(1) << qint64(3) << qint64(5) << "3 Soup"
                                  << "005 Soup";
        QTest::newRow("recipe 1234") << qint64(1) << qint64(12) << qint64(1234) << "12 Soup"
                                     << "1234 Soup";
        QTest::newRow("negative") << qint64(1) << qint64(1) << qint64(-5) << "1 Soup"
                                  << "-005 Soup";
        // With type 0 the label is the name alone, even though the row has a recipe number of 5.
        QTest::newRow("category") << qint64(0) << qint64(3) << qint64(5) << "3 Soup"
                                  << "Soup";
    }

    void rowKeysAndLabels() {
        QFETCH(qint64, type);
        QFETCH(qint64, id);
        QFETCH(qint64, recipeNumber);
        QFETCH(QString, uniqueId);
        QFETCH(QString, uniqueName);
        const menu::HierarchyItem row{
            .name = "Soup", .id = id, .recipeNumber = recipeNumber, .type = type};
        QCOMPARE(row.uniqueId(), uniqueId);
        QCOMPARE(row.uniqueName(), uniqueName);
    }

    void userEventFactories_data() {
        // The factories are passed as pointers, so one test body serves them all and a swapped
        // event number shows under the name of its factory.
        QTest::addColumn<EventFactory>("factory");
        QTest::addColumn<qint64>("eventType");
        QTest::newRow("sendSettingsStarted") << &UserEvent::sendSettingsStarted << qint64(1);
        QTest::newRow("sendSettingsSuccess") << &UserEvent::sendSettingsSuccess << qint64(2);
        QTest::newRow("sendSettingsError") << &UserEvent::sendSettingsError << qint64(3);
        // The numbers go from 3 to 5, so they cannot be had by counting the factories.
        QTest::newRow("sendRecipesStarted") << &UserEvent::sendRecipesStarted << qint64(5);
        QTest::newRow("sendRecipesSuccess") << &UserEvent::sendRecipesSuccess << qint64(6);
        QTest::newRow("sendRecipesError") << &UserEvent::sendRecipesError << qint64(7);
    }

    void userEventFactories() {
        QFETCH(EventFactory, factory);
        QFETCH(qint64, eventType);
        // The argument 9 must end up as the oven's id and the event's own id must stay unset. The
        // extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(factory(9), (UserEvent{.eventType = eventType, .ovenId = 9, .id = std::nullopt}));
    }

    void uploadBodiesWriteEmptyLists() {
        // Empty lists are written as [] and not left out. Comparing the whole text also fixes the
        // order of the keys and that no spaces are written.
        QCOMPARE(RecipeChanges{}.toJson().toJsonText(),
                 QByteArray(R"({"revisionName":"","recipes":[],"deleteIds":[]})"));
        const RecipeChanges changes{.revisionName = "r1", .recipes = {}, .deleteIds = {4, 9}};
        QCOMPARE(changes.toJson().toJsonObject().value("deleteIds").toArray(), (QJsonArray{4, 9}));
        QCOMPARE(menu::CategoryChanges{.revisionName = "Spring"}.toJson().toJsonText(),
                 QByteArray(R"({"revisionName":"Spring","menu":[]})"));
    }

    void textFormsNameEveryFieldButSecrets() {
        const User user = User::fromJson(fixtureObject("organisation.json", "user")).value();
        const QString text = user.toString();
        QVERIFY2(text.startsWith("User(id: 8, userName: anna, userRoleId: 1, "), qPrintable(text));
        // Three stars stand for a password that is set and null for one that is not, so the text
        // tells the two apart without giving the password away. The check after it needs a fixture
        // user with a password.
        QVERIFY2(text.contains("password: ***"), qPrintable(text));
        QVERIFY(!text.contains(*user.password));
        QVERIFY(text.contains("userRole: Role(id: 1, name: Administrator)"));
        User withoutPassword = user;
        withoutPassword.password = std::nullopt;
        QVERIFY(withoutPassword.toString().contains("password: null"));

        const AuthenticatedUser login{.username = "anna", .token = "t0ken", .localId = 3};
        // The whole text is compared, so a field added to it or moved within it has to be changed
        // here too. An empty list shows as [], an unset optional as null.
        QCOMPARE(login.toString(),
                 QString("AuthenticatedUser(username: anna, token: ***, permissions: [], "
                         "localId: 3, storeId: null, retailChainId: null, regionId: null)"));

        QVERIFY(fixtureRecipe().toString().startsWith("Recipe(id: 41, name: Croissant, "));
        // Records with nothing filled in must be printable too, with zeros for numbers and null
        // for unset optionals.
        QVERIFY(RecipeStep{}.toString().startsWith("RecipeStep(id: 0, stepNumber: 0"));
        QVERIFY(Recipe{}.toString().endsWith("image: null, imageData: null)"));
    }
};

// Defines main for these tests. The other test source does the same, so the two cannot be linked
// into one program.
QTEST_GUILESS_MAIN(TestRecordValues)
#include "tst_record_values.moc"
