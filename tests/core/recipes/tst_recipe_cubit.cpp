/*
 * Tests the recipe editor's state holder against a fake backend: downloads, uploads, local edits,
 * selection, numbering, deletion and the merge of local changes into the server's list. Many tests
 * put the cubit into a known state with drive(), call its methods and compare the state that
 * results, sometimes as a whole with just the error text copied over. The backend answers from its
 * own collection unless a test scripts an answer for a method and path. Transfers are coroutines:
 * a test that does not wait for one at once can act while it is still running.
 */
#include "../features/driven_holder.h"
#include "backend_test_case.h"
#include "core/features/auth/utils/lock_toggle.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/cubit/state/upload_merge.h"
#include "core/features/recipes/utils/recipe_utils.h"
#include "recipe_samples.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Registers the types that data columns carry: RecipeAction directly, Recipe as the element of the
// QList<Recipe> columns.
Q_DECLARE_METATYPE(Recipe)
Q_DECLARE_METATYPE(RecipeAction)

namespace {
using HeldCubit = DrivenHolder<RecipeCubit>;

// A step with every value cleared, its sequence included, as the later steps look once an edit has
// emptied the recipe.
const QString zeroStep = QStringLiteral("0/0/0/0/0/0/0");
// Several tests rely on the first line: 60 seconds becomes 61 by one step up, fan speed 100 can
// only go down, and microwave and buzzer are already 0.
const QStringList timedSteps{"60/0/100/200/0/0/1", "45/0/100/180/0/0/1", "15/0/100/0/2/0/1"};

// The id decides the deviceUuid and the number decides the name, so they can differ:
// serverRecipe(4, 999) is "uuid-4", has steps "uuid-4-s1" to "uuid-4-s3" and is named "Recipe
// 999".
Recipe serverRecipe(qint64 id, qint64 number) {
    return samples::recipe(timedSteps, QStringLiteral("uuid-%1").arg(id), id, number);
}

// "2=edited" is recipe 2 (uuid-2) named "edited"; recipes 1 to 3 are on the server, named "server".
Recipe namedRecipe(const QString& entry) {
    const QStringList parts = entry.split('=');
    // The part before the sign serves as both id and number, so "2=edited" and "2=x" are two
    // versions of one recipe with the same deviceUuid.
    Recipe recipe = serverRecipe(parts.first().toLongLong(), parts.first().toLongLong());
    recipe.name = parts.last();
    return recipe;
}

QList<Recipe> namedRecipes(const QStringList& entries) {
    QList<Recipe> recipes;
    for (const QString& entry : entries)
        recipes.append(namedRecipe(entry));
    return recipes;
}

// A list that counts every read of its entries, by at() or by iteration.
template <typename T>
class CountingList {
public:
    // Offers just what a range-based for loop needs: dereference, increment and comparison.
    class const_iterator {
    public:
        const_iterator(typename QList<T>::const_iterator at, qsizetype* reads)
            : m_at(at)
            , m_reads(reads) {}
        const T& operator*() const {
            // Counts the dereference and not the increment, so a pass over n entries that reads
            // each once adds n, and reading an entry twice adds 2.
            ++*m_reads;
            return *m_at;
        }
        const_iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }

    private:
        typename QList<T>::const_iterator m_at;
        // A pointer, because the count is shared by all iterators and lists of one measurement,
        // and because operator* is const yet has to raise it.
        qsizetype* m_reads;
    };

    // The counter belongs to the caller and must outlive the list and its iterators. Several lists
    // may share one counter, which then holds their total.
    CountingList(QList<T> items, qsizetype* reads)
        : m_items(std::move(items))
        , m_reads(reads) {}

    // Asking for the size reads no entry and is therefore not counted.
    qsizetype size() const { return m_items.size(); }
    const T& at(qsizetype index) const {
        ++*m_reads;
        return m_items.at(index);
    }
    const_iterator begin() const { return const_iterator(m_items.cbegin(), m_reads); }
    const_iterator end() const { return const_iterator(m_items.cend(), m_reads); }

private:
    QList<T> m_items;
    qsizetype* m_reads;
};

// The lists an upload merges: the server's, the local changes and the deleted ids.
struct MergeInput {
    QList<Recipe> server;
    QList<Recipe> changes;
    QList<qint64> deleted;
};

// That many server recipes, and changes of the shape: "none", "every recipe edited" (last
// first), "only new recipes", "every recipe edited twice" or "half deleted, a tenth new".
MergeInput mergeInput(const QString& shape, qint64 count) {
    MergeInput input;
    for (qint64 id = 1; id <= count; ++id)
        input.server.append(serverRecipe(id, id));
    // Builds a version of a recipe that differs from the server's in its name alone, so id and
    // deviceUuid still match.
    const auto edited = [](qint64 id, const QString& name) {
        Recipe recipe = serverRecipe(id, id);
        recipe.name = name;
        return recipe;
    };
    if (shape == "every recipe edited" || shape == "every recipe edited twice") {
        // Runs backwards so that the changes stand in the opposite order to the server's list and
        // the two cannot simply be walked side by side.
        for (qint64 id = count; id >= 1; --id)
            input.changes.append(edited(id, "first"));
    }
    if (shape == "every recipe edited twice") {
        // Added after the "first" versions, so "second" is the last change of each recipe. With a
        // count of 200 this makes 400 changes.
        for (qint64 id = 1; id <= count; ++id)
            input.changes.append(edited(id, "second"));
    }
    if (shape == "only new recipes") {
        // These ids start above the server's: for a count of 200 they are 201 to 400, so no change
        // matches a server recipe.
        for (qint64 id = count + 1; id <= 2 * count; ++id)
            input.changes.append(edited(id, "new"));
    }
    if (shape == "half deleted, a tenth new") {
        // Deletes the odd ids. For a count of 200 that is 100 deletions, and the loop below adds
        // 20 new recipes, 201 to 220.
        for (qint64 id = 1; id <= count; id += 2)
            input.deleted.append(id);
        for (qint64 id = count + 1; id <= count + count / 10; ++id)
            input.changes.append(edited(id, "new"));
    }
    return input;
}

// The reads of the three lists by the merge that an upload and an export use.
qsizetype mergeReads(const MergeInput& input, QList<Recipe>* after = nullptr) {
    // Declared before the counting lists, which keep its address while the merge runs.
    qsizetype reads = 0;
    QList<Recipe> merged = upload_merge::recipesAfterUpload(
        CountingList<Recipe>(input.server, &reads), CountingList<Recipe>(input.changes, &reads),
        CountingList<qint64>(input.deleted, &reads));
    if (after)
        *after = std::move(merged);
    return reads;
}

// Gathers the deviceUuids of recipes and steps. A set drops duplicates, so its size reaches the
// number of recipes plus steps only when all of them differ: 4 recipes of 3 steps give 4 + 12 =
// 16.
QSet<QString> uuidsOf(const QList<Recipe>& recipes) {
    QSet<QString> uuids;
    for (const Recipe& recipe : recipes) {
        uuids.insert(recipe.deviceUuid);
        for (const RecipeStep& step : recipe.recipeSteps)
            uuids.insert(step.deviceUuid);
    }
    return uuids;
}

QList<qint64> numbersOf(const QList<Recipe>& recipes) {
    QList<qint64> numbers;
    for (const Recipe& recipe : recipes)
        numbers.append(recipe.number);
    return numbers;
}

// Keeps the order of the array. A missing id reads as 0, the same value that a recipe not yet
// stored on the server is sent with.
QList<qint64> idsOf(const QJsonArray& recipes) {
    QList<qint64> ids;
    for (const QJsonValue& recipe : recipes)
        ids.append(recipe.toObject().value("id").toInteger());
    return ids;
}

// Logs in a user who holds exactly these permissions; a default AuthCubitState stands for nobody
// logged in.
AuthCubitState loggedIn(const QStringList& permissions) {
    return AuthCubitState{.user =
                              AuthenticatedUser{.username = "chef", .permissions = permissions}};
}

// A state with server recipes 1 and 2, recipe 1 edited locally and selected, a check and a
// filter: the things a download or an upload may replace.
RecipeCubitState editingState() {
    Recipe edited = serverRecipe(1, 1);
    edited.name = "Edited";
    // The text "OLD" lets a test tell a message that was kept from one that was cleared or
    // replaced. The constraints stay empty even though a recipe is selected, because a state built
    // by hand has not been through the validator.
    return RecipeCubitState{.selectedRecipe = edited,
                            .selectedStep = edited.recipeSteps.first(),
                            .recipes = QList<Recipe>{serverRecipe(1, 1), serverRecipe(2, 2)},
                            .errorMessage = "OLD",
                            .recipeNameFilter = "Cro",
                            .checkedItems = {"uuid-2"},
                            .changes = RecipeChanges{.recipes = {edited}}};
}
} // namespace

// Tests that need a cubit build their own, so no editor state passes from one slot to the next.
// Those that use a HeldCubit can set any state directly, while those with a plain RecipeCubit
// reach theirs through its public calls.
class TestRecipeCubit : public BackendTestCase {
    Q_OBJECT
public:
    TestRecipeCubit()
        : BackendTestCase(Login::Stored) {}

private slots:
    void initialStateWritesEveryField();
    void downloadReplacesTheListAndDropsTheLocalState();
    void failedDownloadKeepsTheList();
    void hostileAnswersAreRefusedWhileRead_data();
    void hostileAnswersAreRefusedWhileRead();
    void refreshKeepsEditsMadeWhileItRan();
    void uploadPostsTheChangesAsANamedRevision();
    void uploadRefusedAtTheRecipeLimitKeepsEverything();
    void uploadFailureWithoutMessageKeepsTheChanges();
    void uploadWhileATransferRunsIsRefused_data();
    void uploadWhileATransferRunsIsRefused();
    void answersOvertakenByALogOutChangeNothing_data();
    void answersOvertakenByALogOutChangeNothing();
    void newRecipesAreNumberedAfterTheHighest_data();
    void newRecipesAreNumberedAfterTheHighest();
    void noRecipeIsCreatedWhenEveryNumberIsTaken();
    void noRecipeIsCreatedPastAsManyAsTheOvenNumbers();
    void pendingTitleEditCountsAsUnsaved();
    void lockNeedsThePermission_data();
    void lockNeedsThePermission();
    void selectionFollowsTheDeviceUuid();
    void stepEditRecordsTheRecipeEvenWithoutAChange();
    void stepEditRepairsTheSelectedRecipe();
    void stepEditThatChangesNothingEmitsNothing_data();
    void stepEditThatChangesNothingEmitsNothing();
    void stepEditsReplaceInPlaceOnALongChangeList();
    void titleEditIsRecordedOnlyByApplyChanges();
    void deleteCheckedRecipesRecordsServerIdsOnly();
    void resetChangesSelectsTheServerVersion();
    void resetChangesRemovesALocalOnlyRecipe();
    void importAndTheListsWithChanges();
    void uploadKeepsTheLastChangeOfEachRecipe_data();
    void uploadKeepsTheLastChangeOfEachRecipe();
    void uploadMergeReadsTheListsLinearly_data();
    void uploadMergeReadsTheListsLinearly();
    void stateJsonNamesTheConstraints();
    void nameFilterMatchesTheLabel_data();
    void nameFilterMatchesTheLabel();
};

void TestRecipeCubit::initialStateWritesEveryField() {
    // Compares the exact text, which fixes the spelling and order of the keys, the nulls for
    // absent values and the empty lists. The state's pendingTitlePicture does not appear in it.
    QCOMPARE(RecipeCubit().state().toJson().toJsonText(),
             QByteArray(R"({"selectedRecipe":null,"selectedStep":null,"recipes":[],)"
                        R"("errorMessage":null,"recipeNameFilter":null,"isLoading":false,)"
                        R"("isEditingEnabled":false,"checkedItems":[],"constraints":[],)"
                        R"("changes":{"revisionName":"","recipes":[],"deleteIds":[]}})"));
}

void TestRecipeCubit::downloadReplacesTheListAndDropsTheLocalState() {
    HeldCubit cubit;
    RecipeCubitState start = editingState();
    // Editing is switched on to show that a download drops the edits but leaves the lock as it
    // was.
    start.isEditingEnabled = true;
    cubit.drive(start);
    QList<std::optional<QString>> errorsWhileLoading;
    // Notes the error message of each state emitted while loading. The single empty entry expected
    // below means that one such state is emitted and that "OLD" is gone from it before the answer
    // arrives.
    connect(&cubit, &CubitBase::stateChanged, this, [&] {
        if (cubit.state().isLoading)
            errorsWhileLoading.append(cubit.state().errorMessage);
    });

    QCoro::waitFor(cubit.getRecipes());

    const RecipeCubitState& state = cubit.state();
    QCOMPARE(errorsWhileLoading, (QList<std::optional<QString>>{std::nullopt}));
    // The scripted state had recipes 1 and 2; these four come from the backend's own collection.
    QCOMPARE(numbersOf(*state.recipes), (QList<qint64>{1, 2, 3, 4}));
    QCOMPARE(state.recipes->at(2).name, QString("Pizza Margherita"));
    QCOMPARE(uuidsOf(*state.recipes).size(), 4 * 4); // every recipe and step has its own
    // A missing deviceUuid would read as an empty string, and selection, checks and local edits
    // all find their recipe by this value.
    QVERIFY(!uuidsOf(*state.recipes).contains(QString()));
    QCOMPARE(state.changes, RecipeChanges{});
    QCOMPARE(state.selectedRecipe, std::nullopt);
    QCOMPARE(state.selectedStep, std::nullopt);
    QCOMPARE(state.recipeNameFilter, std::nullopt);
    QVERIFY(state.checkedItems.isEmpty());
    QCOMPARE(state.errorMessage, std::nullopt);
    QCOMPARE(state.isLoading, false);
    QCOMPARE(state.isEditingEnabled, true);
    // One download makes one request, with no second call to complete the recipes.
    QCOMPARE(backend().requestsTo("GET", "/Recipes/complete").size(), 1);
}

void TestRecipeCubit::hostileAnswersAreRefusedWhileRead_data() {
    QTest::addColumn<QByteArray>("answer"); // the download's body
    QTest::addColumn<QString>("why");       // what the error names
    const QByteArray recipe = serverRecipe(1, 1).toJsonText();
    // Builds an answer of two recipes, a good one and a copy with one field replaced. The bad one
    // is second, so the error has to name index [1] and the reader has to get past a valid entry
    // first.
    const auto with = [&recipe](const QString& key, const QJsonValue& value) {
        QJsonObject changed = QJsonDocument::fromJson(recipe).object();
        changed.insert(key, value);
        return '[' + recipe + ',' + QJsonDocument(changed).toJson(QJsonDocument::Compact) + ']';
    };
    // 20 * 1024 * 1024 is 20,971,520 characters where 256 are allowed.
    QTest::newRow("a name of 20 MB") << with("name", QString(qsizetype(20) * 1024 * 1024, 'n'))
                                     << R"([1]: Recipe: "name" is longer than 256 characters)";
    // 1024 * 1024 + 1 is 1,048,577 characters, one more than the limit, so this row tests the
    // exact boundary.
    QTest::newRow("a picture past 1 MB")
        << with("imageData", QString(1024 * 1024 + 1, 'A'))
        << R"([1]: Recipe: "imageData" is longer than 1048576 characters)";
    QTest::newRow("number -5") << with("number", -5) << R"([1]: Recipe: "number" is -5)";
    QTest::newRow("number 99999") << with("number", 99999) << R"([1]: Recipe: "number" is 99999)";
    const QJsonArray steps = QJsonDocument::fromJson(recipe).object()["recipeSteps"].toArray();
    // The recipe is valid except that its third step is left out; a recipe needs exactly three.
    QTest::newRow("two steps") << with("recipeSteps", QJsonArray{steps.at(0), steps.at(1)})
                               << R"([1]: Recipe: "recipeSteps" holds 2 steps instead of 3)";
    // Each entry is valid on its own, so the only ground for refusal is the length: 1000 entries,
    // one past the bound of 999.
    QTest::newRow("1000 recipes") << '[' + QByteArrayList(1000, recipe).join(',') + ']'
                                  << "the list holds more than 999 entries";
    // The read stops at the first recipe past the bound, whatever follows it.
    QByteArrayList many(999, recipe);
    // The 199,001 entries added here are plain zeros and not recipes. The expected error still
    // speaks of the length, which shows that none of them was read as a recipe.
    many.append(QByteArrayList(200'000 - 999, "0"));
    QTest::newRow("200,000 recipes")
        << '[' + many.join(',') + ']' << "the list holds more than 999 entries";
}

// What the editor cannot hold is refused as the answer is read, and nothing changes.
void TestRecipeCubit::hostileAnswersAreRefusedWhileRead() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, why);
    HeldCubit cubit;
    const RecipeCubitState start = editingState();
    cubit.drive(start);
    backend().script("GET", "/Recipes/complete",
                     FakeResponse::raw(200, answer, "application/json"));

    QCoro::waitFor(cubit.getRecipes());

    RecipeCubitState expected = start;
    // The message is copied from the result because its full wording is not fixed here. The
    // comparison at the end then covers everything else: list, edits, selection, checks, filter
    // and a loading flag that is off again.
    expected.errorMessage = cubit.state().errorMessage;
    // The first operand keeps contains() from being called on an absent message.
    QVERIFY2(expected.errorMessage && expected.errorMessage->contains(why),
             qPrintable(expected.errorMessage.value_or(QString())));
    QCOMPARE(cubit.state(), expected);
}

// The download a menu upload starts unasked: edits made while it was on its way stay.
void TestRecipeCubit::refreshKeepsEditsMadeWhileItRan() {
    HeldCubit cubit;
    cubit.drive(RecipeCubitState{.recipes = QList<Recipe>{serverRecipe(1, 1)}});
    // The task is started but not awaited, so the selection and the edit below take place between
    // the request and its answer.
    QCoro::Task<> refresh = cubit.refreshRecipes();
    cubit.selectRecipe("uuid-1");
    // Lowers the fan of step 1 from 100 to 90, which records recipe 1 as a local change.
    cubit.updateSelectedStep(SetFanSpeed{FanSpeedOptionValue::decrement});
    QCoro::waitFor(std::move(refresh));
    QCOMPARE(cubit.state().changes.recipes.size(), 1);
    QCOMPARE(cubit.state().selectedRecipe->deviceUuid, QString("uuid-1"));
    // The backend would have delivered four recipes. The list still holds one, so the downloaded
    // list was dropped as a whole and not merged with the edit.
    QCOMPARE(numbersOf(*cubit.state().recipes), QList<qint64>{1});
    QVERIFY(!cubit.state().isLoading);

    // Without edits it takes the list as a download does.
    cubit.drive(RecipeCubitState{.recipes = QList<Recipe>{serverRecipe(1, 1)}});
    QCoro::waitFor(cubit.refreshRecipes());
    // The state driven above has no changes, so this time the four recipes replace the list.
    QCOMPARE(numbersOf(*cubit.state().recipes), (QList<qint64>{1, 2, 3, 4}));
}

void TestRecipeCubit::failedDownloadKeepsTheList() {
    HeldCubit cubit;
    const RecipeCubitState start = editingState();
    cubit.drive(start);
    // The body carries no message, so the error has to be built from the status code, which the
    // check below looks for.
    backend().script("GET", "/Recipes/complete", FakeResponse::json(500, QJsonObject()));

    QCoro::waitFor(cubit.getRecipes());

    RecipeCubitState expected = start;
    expected.errorMessage = cubit.state().errorMessage;
    QVERIFY(expected.errorMessage && expected.errorMessage->contains("500"));
    QCOMPARE(cubit.state(), expected);
}

void TestRecipeCubit::uploadPostsTheChangesAsANamedRevision() {
    RecipeCubit cubit;
    QCoro::waitFor(cubit.getRecipes());
    // A copy, since the upload replaces the list in the state and the old deviceUuids are needed
    // for the comparison at the end.
    const QList<Recipe> downloaded = *cubit.state().recipes;
    cubit.selectRecipe(downloaded[0].deviceUuid);
    // Selecting a recipe also selects its first step, so this edit lands there and records recipe
    // 1 as changed.
    cubit.updateSelectedStep(SetBuzzer{1});
    cubit.createLocalRecipe();
    // A created recipe becomes the selected one. Its deviceUuid is noted now, because the next
    // creation moves the selection on.
    const QString keptNew = cubit.state().selectedRecipe->deviceUuid;
    cubit.createLocalRecipe();
    cubit.registerRecipeCheck(downloaded[1].deviceUuid);
    // Checks the second new recipe, which is the selected one at this point. Together with the
    // server recipe above, this covers both kinds of deletion.
    cubit.registerRecipeCheck(cubit.state().selectedRecipe->deviceUuid);
    // The server recipe leaves id 2 in deleteIds, while the new one just disappears from the
    // changes because the server never knew it.
    cubit.deleteCheckedRecipes();
    QCOMPARE(cubit.state().changesCount(), 3); // recipe 1, one new recipe, one deletion

    QCoro::waitFor(cubit.createChanges("Spring menu"));

    const QList<FakeRequest> posts = backend().requestsTo("POST", "/Recipes");
    QCOMPARE(posts.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(posts[0].body).object();
    QCOMPARE(body.value("revisionName").toString(), QString("Spring menu"));
    const QJsonArray sent = body.value("recipes").toArray();
    // Recipe 1 goes out under its own id. The new recipe has none yet and is sent with 0.
    QCOMPARE(idsOf(sent), (QList<qint64>{1, 0}));
    QCOMPARE(sent[0].toObject().value("recipeSteps").toArray()[0].toObject().value("buzzer"),
             QJsonValue(1));
    // The downloaded recipes end at number 4, so the first one created gets 5.
    QCOMPARE(sent[1].toObject().value("number"), QJsonValue(5));
    QCOMPARE(sent[1].toObject().value("deviceUuid").toString(), keptNew);
    QCOMPARE(body.value("deleteIds").toArray(), QJsonArray({2}));

    const RecipeCubitState& state = cubit.state();
    // Four downloaded, one deleted and one added make four again.
    QCOMPARE(state.recipes->size(), 4);
    // The id 5 was given by the backend; the recipe was sent with 0.
    QCOMPARE(state.recipes->last().id, 5);
    QCOMPARE(state.recipes->first().recipeSteps.first().buzzer, 1);
    // The recipes that come back from an upload carry new deviceUuids, the created one included. A
    // uuid kept from before the upload therefore finds nothing afterwards.
    QVERIFY(!uuidsOf(*state.recipes).intersects(uuidsOf(downloaded) | QSet<QString>{keptNew}));
    QCOMPARE(state.changes, RecipeChanges{});
    QVERIFY(state.checkedItems.isEmpty());
    QCOMPARE(state.selectedRecipe, std::nullopt);
    QCOMPARE(state.isLoading, false);
    QCOMPARE(state.errorMessage, std::nullopt);
}

void TestRecipeCubit::uploadRefusedAtTheRecipeLimitKeepsEverything() {
    QJsonArray full;
    // One hundred stored recipes fill the backend, so an upload with one more is refused.
    for (qint64 id = 1; id <= 100; ++id)
        full.append(QJsonValue(serverRecipe(id, id).toJson().toJsonObject()));
    backend().setCollection("Recipes", full);
    RecipeCubit cubit;
    QCoro::waitFor(cubit.getRecipes());
    cubit.createLocalRecipe();
    // Taken after the creation, so the comparison also covers the new recipe, its selection and
    // its constraints, all of which must survive the refusal.
    const RecipeCubitState before = cubit.state();

    QCoro::waitFor(cubit.createChanges("One too many"));

    RecipeCubitState expected = before;
    expected.errorMessage = "RECIPEANDCATEGORYLIMITERROR";
    QCOMPARE(cubit.state(), expected);
    // The backend still holds its hundred recipes, so nothing of the refused upload was stored.
    QCOMPARE(backend().collection("Recipes").size(), 100);
}

void TestRecipeCubit::uploadFailureWithoutMessageKeepsTheChanges() {
    HeldCubit cubit;
    const RecipeCubitState start = editingState();
    cubit.drive(start);
    // The answer has no body at all, so the status code is the only thing the error can report.
    backend().script("POST", "/Recipes", FakeResponse::empty(503));

    QCoro::waitFor(cubit.createChanges("x"));

    RecipeCubitState expected = start;
    // As with a failed download, only the message may differ. The edit, the selection and the
    // check stay, so the user can try the upload again.
    expected.errorMessage = cubit.state().errorMessage;
    QVERIFY(expected.errorMessage && expected.errorMessage->contains("503"));
    QCOMPARE(cubit.state(), expected);
}

void TestRecipeCubit::uploadWhileATransferRunsIsRefused_data() {
    QTest::addColumn<bool>("whileUploading"); // else while downloading
    QTest::newRow("while an upload runs") << true;
    QTest::newRow("while a download runs") << false;
}

// A refused upload sends nothing and says so in errorMessage, so that its dialog shows an
// error rather than a success; once the running call has ended, an upload goes out again.
void TestRecipeCubit::uploadWhileATransferRunsIsRefused() {
    QFETCH(bool, whileUploading);
    HeldCubit cubit;
    cubit.drive(editingState());
    // The delays keep the first transfer running while the second upload is attempted. Both paths
    // are scripted because the row decides which of them runs first.
    backend().script("POST", "/Recipes", FakeResponse::json(200, QJsonArray()).withDelay(100));
    backend().script("GET", "/Recipes/complete",
                     FakeResponse::json(200, QJsonArray()).withDelay(100));

    // Started without waiting. The loading flag has to be set before the call first suspends, or a
    // second call could slip in; the next line checks that.
    auto running = whileUploading ? cubit.createChanges("first") : cubit.getRecipes();
    QVERIFY(cubit.state().isLoading);
    // Returns while the first transfer is still under way, since a refused upload has no answer to
    // wait for.
    QCoro::waitFor(cubit.createChanges("second"));
    QCOMPARE(cubit.state().errorMessage, QString(RecipeCubit::transferRunningError));
    // The refused call must leave the loading flag alone, because it belongs to the transfer that
    // is still running.
    QVERIFY(cubit.state().isLoading);
    QCoro::waitFor(running);

    const QList<FakeRequest> posts = backend().requestsTo("POST", "/Recipes");
    // Only the first upload reached the backend. When a download was running, no upload was sent
    // at all.
    QCOMPARE(posts.size(), whileUploading ? 1 : 0);
    if (whileUploading)
        QVERIFY(posts[0].body.contains(R"("revisionName":"first")"));
    QCOMPARE(cubit.state().isLoading, false);
    // Empty in both rows: a finished upload has stored the changes, and a download drops them.
    QCOMPARE(cubit.state().changes, RecipeChanges{});

    // Once the call has ended, the next upload goes out.
    QCoro::waitFor(cubit.createChanges("third"));
    // One more request than before, although there were no changes left to send: an upload without
    // changes is still posted.
    QCOMPARE(backend().requestsTo("POST", "/Recipes").size(), whileUploading ? 2 : 1);
    QCOMPARE(cubit.state().errorMessage, std::nullopt);
}

void TestRecipeCubit::answersOvertakenByALogOutChangeNothing_data() {
    QTest::addColumn<QString>("call");
    for (const char* call : {"download", "refresh", "upload"})
        QTest::newRow(call) << QString(call);
}

// A download, the refresh a menu upload starts, or an upload still on its way at log-out
// answers the user before: the next user's state stays the initial one, and an upload of the
// next user is not refused as running.
void TestRecipeCubit::answersOvertakenByALogOutChangeNothing() {
    QFETCH(QString, call);
    HeldCubit cubit;
    cubit.drive(editingState());
    // Recipe 7 is in neither the driven state nor the initial one, so an answer that was wrongly
    // accepted would show in the comparison.
    const QJsonArray answer{serverRecipe(7, 7).toJson().toJsonObject()};
    backend().script("POST", "/Recipes", FakeResponse::json(200, answer).withDelay(100));
    backend().script("GET", "/Recipes/complete", FakeResponse::json(200, answer).withDelay(100));
    QCoro::Task<> late = call == "download"  ? cubit.getRecipes()
                         : call == "refresh" ? cubit.refreshRecipes()
                                             : cubit.createChanges("before the log-out");
    QVERIFY(cubit.state().isLoading);

    // Resets the cubit while the answer is still on its way, as a log-out does.
    cubit.resetEditing();
    // Waits until the late answer has been handled. Comparing the state before that would prove
    // nothing about it.
    QCoro::waitFor(std::move(late));
    QCOMPARE(cubit.state(), RecipeCubitState{});

    // Would be refused as running if the call from before the reset still counted as a transfer.
    QCoro::waitFor(cubit.createChanges("after the log-in"));
    QCOMPARE(cubit.state().errorMessage, std::nullopt);
    const QList<FakeRequest> posts = backend().requestsTo("POST", "/Recipes");
    QVERIFY(!posts.isEmpty());
    // The last request is examined because the "upload" row has already posted once before the
    // log-out.
    QVERIFY(posts.last().body.contains(R"("revisionName":"after the log-in")"));
}

void TestRecipeCubit::newRecipesAreNumberedAfterTheHighest_data() {
    QTest::addColumn<QList<Recipe>>("server");
    QTest::addColumn<QList<Recipe>>("local");
    QTest::addColumn<int>("creations");
    QTest::addColumn<QList<qint64>>("numbers"); // of the created recipes

    // Same id and deviceUuid as server recipe 3 but number 20, so it counts as that recipe's local
    // version. The highest number is then 20 and the next one 21.
    Recipe renumbered = serverRecipe(3, 3);
    renumbered.number = 20;
    QTest::newRow("no recipes") << QList<Recipe>{} << QList<Recipe>{} << 1 << QList<qint64>{1};
    QTest::newRow("gaps are not filled") << QList<Recipe>{serverRecipe(3, 3), serverRecipe(7, 7)}
                                         << QList<Recipe>{} << 1 << QList<qint64>{8};
    // The second creation has to count the first: 7 is the highest, then 8, so the numbers are 8
    // and 9.
    QTest::newRow("twice in a row") << QList<Recipe>{serverRecipe(3, 3), serverRecipe(7, 7)}
                                    << QList<Recipe>{} << 2 << QList<qint64>{8, 9};
    QTest::newRow("the local version counts")
        << QList<Recipe>{serverRecipe(3, 3)} << QList<Recipe>{renumbered} << 1 << QList<qint64>{21};
    // The oven shows three digits: past 999 the smallest free number is taken.
    QTest::newRow("after 998 comes 999")
        << QList<Recipe>{serverRecipe(1, 998)} << QList<Recipe>{} << 2 << QList<qint64>{999, 1};
    // With 999 taken there is no higher number left. 1 and 2 are in use, so 3 is the smallest free
    // one, and 4 follows once 3 is taken.
    QTest::newRow("past 999 the smallest free number")
        << QList<Recipe>{serverRecipe(1, 1), serverRecipe(2, 2), serverRecipe(4, 999)}
        << QList<Recipe>{} << 2 << QList<qint64>{3, 4};
    // 5000 lies outside 1 to 999, so counting on from it is impossible. 1 is taken, which leaves
    // 2.
    QTest::newRow("a number beyond three digits")
        << QList<Recipe>{serverRecipe(1, 5000), serverRecipe(2, 1)} << QList<Recipe>{} << 1
        << QList<qint64>{2};
    // Neither -5 nor 0 is a number the oven shows, so numbering starts at 1 as in an empty list.
    QTest::newRow("numbers below one") << QList<Recipe>{serverRecipe(1, -5), serverRecipe(2, 0)}
                                       << QList<Recipe>{} << 1 << QList<qint64>{1};
}

void TestRecipeCubit::newRecipesAreNumberedAfterTheHighest() {
    QFETCH(QList<Recipe>, server);
    QFETCH(QList<Recipe>, local);
    QFETCH(int, creations);
    QFETCH(QList<qint64>, numbers);
    HeldCubit cubit;
    cubit.drive(RecipeCubitState{.recipes = server, .changes = RecipeChanges{.recipes = local}});

    for (int i = 0; i < creations; ++i)
        QVERIFY(cubit.createLocalRecipe());

    const RecipeCubitState& state = cubit.state();
    // New recipes are appended to the changes. Skipping the local ones the row started with leaves
    // just those created here.
    const QList<Recipe> created = state.changes.recipes.mid(local.size());
    QCOMPARE(numbersOf(created), numbers);
    QCOMPARE(state.changesCount(), local.size() + creations);
    // The last recipe created is the selected one, with its first step selected, ready for
    // editing.
    QCOMPARE(state.selectedRecipe, created.last());
    QCOMPARE(state.selectedStep, created.last().getStep(1));
    QCOMPARE(samples::stepLines(created.last()), samples::newRecipeLines());
    QCOMPARE(state.constraints.size(), 8); // the validator's result for an empty recipe
}

void TestRecipeCubit::noRecipeIsCreatedWhenEveryNumberIsTaken() {
    QList<Recipe> server;
    for (qint64 number = 1; number <= 999; ++number)
        server.append(serverRecipe(number, number));
    HeldCubit cubit;
    const RecipeCubitState start{.recipes = server};
    cubit.drive(start);
    // Created after drive(), so it counts only what the refused creation emits, which must be
    // nothing.
    QSignalSpy changes(&cubit, &CubitBase::stateChanged);

    QVERIFY(!cubit.createLocalRecipe());

    QCOMPARE(changes.size(), 0);
    QCOMPARE(cubit.state(), start);
    QCOMPARE(RecipeUtils::nextRecipeNumber(server), std::nullopt);
    // Index 499 holds number 500, so removing it leaves 500 as the only free number.
    server.removeAt(499);
    QCOMPARE(RecipeUtils::nextRecipeNumber(server), 500);
}

// Numbers may be free while the list holds as many recipes as the oven numbers (two imports of
// one file): no more are created, so that the list still exports and imports back.
void TestRecipeCubit::noRecipeIsCreatedPastAsManyAsTheOvenNumbers() {
    QList<Recipe> server;
    for (qint64 number = 1; number <= 500; ++number)
        server.append(serverRecipe(number, number));
    QList<Recipe> imported;
    // The ids 1001 to 1499 make these separate recipes that reuse the numbers 1 to 499. Together
    // with the 500 above there are 999 recipes, yet only 500 numbers are in use.
    for (qint64 number = 1; number <= 499; ++number)
        imported.append(serverRecipe(1000 + number, number));
    HeldCubit cubit;
    const RecipeCubitState start{.recipes = server, .changes = RecipeChanges{.recipes = imported}};
    cubit.drive(start);
    // Shows that a number is still free, so the refusal below comes from the count of recipes and
    // not from the numbering.
    QCOMPARE(RecipeUtils::nextRecipeNumber(start.recipesWithChanges()), 501);
    QSignalSpy changes(&cubit, &CubitBase::stateChanged);

    QVERIFY(!cubit.createLocalRecipe());

    QCOMPARE(changes.size(), 0);
    QCOMPARE(cubit.state(), start);
}

// What Apply has not recorded yet counts as unsaved, once, and only for the recipe it was
// made on: a typed title or a picked picture. Another selection forgets the picture.
void TestRecipeCubit::pendingTitleEditCountsAsUnsaved() {
    HeldCubit cubit;
    cubit.drive(RecipeCubitState{.recipes = QList<Recipe>{serverRecipe(1, 1), serverRecipe(2, 2)}});
    cubit.selectRecipe("uuid-1");
    QVERIFY(!cubit.state().hasPendingTitleEdit());
    QVERIFY(!cubit.state().hasUnsavedChanges());

    // Changes the selected copy only. Nothing is recorded, so changesCount() stays 0 while
    // unsavedChangesCount() is already 1.
    cubit.updateSelectedRecipe(SetRecipeName{"Typed"});
    QVERIFY(cubit.state().hasPendingTitleEdit());
    QCOMPARE(cubit.state().changesCount(), 0);
    QCOMPARE(cubit.state().unsavedChangesCount(), 1);
    // Moves the edit from pending to recorded. The total stays at 1, since the same recipe is
    // counted before and after.
    cubit.applyChanges();
    QVERIFY(!cubit.state().hasPendingTitleEdit());
    QCOMPARE(cubit.state().unsavedChangesCount(), 1);
    // A further edit of a recorded recipe is pending, yet no second change.
    cubit.updateSelectedRecipe(SetRecipeColor{"Red"});
    QVERIFY(cubit.state().hasPendingTitleEdit());
    QCOMPARE(cubit.state().unsavedChangesCount(), 1);

    cubit.selectRecipe("uuid-2");
    cubit.setTitlePicturePending(true);
    QVERIFY(cubit.state().hasPendingTitleEdit());
    // One for the recorded change of recipe 1 and one for the picture pending on recipe 2.
    QCOMPARE(cubit.state().unsavedChangesCount(), 2);
    cubit.selectRecipe("uuid-1");
    QVERIFY(!cubit.state().pendingTitlePicture);
    // Coming back to the recipe does not bring the picture back: the flag was dropped when the
    // selection left it, and only recipe 1 still counts.
    cubit.selectRecipe("uuid-2");
    QVERIFY(!cubit.state().hasPendingTitleEdit());
    QCOMPARE(cubit.state().unsavedChangesCount(), 1);

    // Without a selected recipe there is nothing to hold a picture for.
    cubit.clearSelectedRecipe();
    cubit.setTitlePicturePending(true);
    QVERIFY(!cubit.state().pendingTitlePicture);
}

void TestRecipeCubit::lockNeedsThePermission_data() {
    QTest::addColumn<AuthCubitState>("auth");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("permitted") << loggedIn({"recipe.screen.view", "recipe.screen.lockToggle"})
                               << true;
    QTest::newRow("other permissions") << loggedIn({"recipe.screen.view"}) << false;
    // Permission names are compared exactly, so the same words in other capitals grant nothing.
    QTest::newRow("case matters") << loggedIn({"Recipe.Screen.LockToggle"}) << false;
    QTest::newRow("nobody logged in") << AuthCubitState{} << false;
}

void TestRecipeCubit::lockNeedsThePermission() {
    QFETCH(AuthCubitState, auth);
    QFETCH(bool, toggles);
    RecipeCubit cubit;
    // Both presses go through the same permission check, so an unlocked editor needs the
    // permission to be locked again too.
    const auto pressLock = [&] {
        toggleEditingIfPermitted(cubit, auth, QStringLiteral("recipe.screen.lockToggle"));
    };
    pressLock();
    QCOMPARE(cubit.state().isEditingEnabled, toggles);
    pressLock();
    // Off in each row: with the permission the second press undoes the first, and without it
    // neither press has any effect.
    QCOMPARE(cubit.state().isEditingEnabled, false);
}

void TestRecipeCubit::selectionFollowsTheDeviceUuid() {
    HeldCubit cubit;
    cubit.selectStep("uuid-1-s2");
    QCOMPARE(cubit.state(), RecipeCubitState{}); // no recipe selected: nothing happens

    cubit.drive(editingState());
    cubit.selectRecipe("uuid-2");
    QCOMPARE(cubit.state().selectedRecipe, serverRecipe(2, 2));
    // Selecting a recipe always brings its first step with it, so a step edit has a target
    // straight away.
    QCOMPARE(cubit.state().selectedStep->deviceUuid, QString("uuid-2-s1"));
    // The constraints are computed anew on selection; the driven state had none.
    QCOMPARE(cubit.state().constraints, RecipeValidator().validate(serverRecipe(2, 2)));

    cubit.selectRecipe("uuid-1"); // the local version wins
    QCOMPARE(cubit.state().selectedRecipe->name, QString("Edited"));
    cubit.selectStep("uuid-1-s3");
    QCOMPARE(cubit.state().selectedStep->stepNumber, 3);
    cubit.selectStep("no such step");
    // An unknown deviceUuid clears the step selection rather than leaving the previous step
    // selected.
    QCOMPARE(cubit.state().selectedStep, std::nullopt);

    // An empty deviceUuid matches no recipe and clears recipe, step and constraints together.
    cubit.selectRecipe(QString());
    QCOMPARE(cubit.state().selectedRecipe, std::nullopt);
    QCOMPARE(cubit.state().selectedStep, std::nullopt);
    QVERIFY(cubit.state().constraints.isEmpty());

    cubit.selectRecipe("uuid-2");
    cubit.clearSelectedRecipe();
    QCOMPARE(cubit.state().selectedRecipe, std::nullopt);
    QCOMPARE(cubit.state().selectedStep, std::nullopt);
}

void TestRecipeCubit::stepEditRecordsTheRecipeEvenWithoutAChange() {
    HeldCubit cubit;
    Recipe recipe = serverRecipe(2, 2);
    // Step 1 has 60 seconds of cooking time but is taken out of the sequence, which gives the edit
    // below something to repair.
    recipe.recipeSteps[0].sequence = 0;
    cubit.drive(RecipeCubitState{.recipes = QList<Recipe>{recipe}});
    cubit.selectRecipe("uuid-2");

    // The bell leaves the step's values as they are, yet the edit still records the recipe and
    // puts the step back into the sequence.
    cubit.updateSelectedStep(SetCookingTimer{CookingTimerOptionValue::bell});

    QCOMPARE(cubit.state().changesCount(), 1);
    QCOMPARE(cubit.state().changes.recipes.first(), *cubit.state().selectedRecipe);
    QCOMPARE(cubit.state().selectedStep->sequence, 1);
    // The same step is held in the selected recipe, in the selected step and in the recorded
    // change. An edit has to update all of them, or the editor and the upload would disagree.
    QCOMPARE(cubit.state().selectedRecipe->recipeSteps.first(), *cubit.state().selectedStep);
}

void TestRecipeCubit::stepEditRepairsTheSelectedRecipe() {
    HeldCubit cubit;
    cubit.drive(RecipeCubitState{.recipes = QList<Recipe>{serverRecipe(1, 1)}});
    cubit.updateSelectedStep(SetGrill{1});
    QCOMPARE(cubit.state().changesCount(), 0); // nothing selected: nothing happens

    cubit.selectRecipe("uuid-1");
    // Turns step 1 from "60/0/100/200/0/0/1" into zeros with sequence 1, and empties steps 2 and
    // 3, their sequence included. One edit can therefore change steps that were not selected.
    cubit.updateSelectedStep(SetConvection{ConvectionOptionValue::off});

    const RecipeCubitState& state = cubit.state();
    QCOMPARE(samples::stepLines(*state.selectedRecipe),
             (QStringList{"0/0/0/0/0/0/1", zeroStep, zeroStep}));
    QCOMPARE(state.selectedStep, state.selectedRecipe->getStep(1));
    // The constraints must describe the recipe after the repair, not the one that was edited.
    QCOMPARE(state.constraints, RecipeValidator().validate(*state.selectedRecipe));
    QCOMPARE(state.changes.recipes, QList<Recipe>{*state.selectedRecipe});
}

void TestRecipeCubit::stepEditThatChangesNothingEmitsNothing_data() {
    QTest::addColumn<RecipeAction>("action");
    // Wrapped in RecipeAction because QTest requires a value streamed into a row to have exactly
    // the type of its column.
    QTest::newRow("bell") << RecipeAction(SetCookingTimer{CookingTimerOptionValue::bell});
    // The first step already runs at fan speed 100, the highest value, so a further increment
    // leaves it there.
    QTest::newRow("fan up at 100") << RecipeAction(SetFanSpeed{FanSpeedOptionValue::increment});
    QTest::newRow("same power") << RecipeAction(SetMicrowavePower{0});
    QTest::newRow("same buzzer") << RecipeAction(SetBuzzer{0});
}

// A step command that leaves the recorded recipe as it is gives no new state; the first one
// still records the recipe.
void TestRecipeCubit::stepEditThatChangesNothingEmitsNothing() {
    QFETCH(RecipeAction, action);
    HeldCubit cubit;
    QList<Recipe> server;
    for (qint64 id = 1; id <= 40; ++id)
        server.append(serverRecipe(id, id));
    // The server list is used as the change list as well, so recipe 7 is already recorded and the
    // action has nothing to add.
    cubit.drive(RecipeCubitState{.recipes = server, .changes = RecipeChanges{.recipes = server}});
    cubit.selectRecipe("uuid-7");
    QSignalSpy emitted(&cubit, &CubitBase::stateChanged);

    cubit.updateSelectedStep(action);
    cubit.updateSelectedStep(action);

    QCOMPARE(emitted.count(), 0);
    QCOMPARE(cubit.state().changes, (RecipeChanges{.recipes = server}));

    cubit.drive(RecipeCubitState{.recipes = server});
    cubit.selectRecipe("uuid-7");
    // Drops the signals of drive() and selectRecipe(), so that only the two edits below are
    // counted.
    emitted.clear();
    cubit.updateSelectedStep(action);
    cubit.updateSelectedStep(action);
    // The first edit records the recipe although its values stay the same; the second finds it
    // recorded and emits nothing.
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(cubit.state().changes.recipes, QList<Recipe>{server.at(6)});
}

// Every recipe changed, one of them twice (an import may bring a deviceUuid again): edits go
// to the first local version of their recipe, in its place, also after a reset removed one
// before it; the changes write what the upload record of the same recipes writes.
void TestRecipeCubit::stepEditsReplaceInPlaceOnALongChangeList() {
    HeldCubit cubit;
    QList<Recipe> server;
    for (qint64 id = 1; id <= 300; ++id)
        server.append(serverRecipe(id, id));
    // Index 149 holds recipe 150. The copy keeps "uuid-150" and goes to the end of the changes, at
    // index 300, so two entries share one deviceUuid.
    Recipe again = server.at(149);
    again.name = "Imported again";
    QList<Recipe> expected = server + QList<Recipe>{again};
    cubit.drive(RecipeCubitState{.recipes = server, .changes = RecipeChanges{.recipes = expected}});

    cubit.selectRecipe("uuid-150");
    cubit.updateSelectedStep(SetFanSpeed{FanSpeedOptionValue::decrement});
    QCOMPARE(cubit.state().selectedRecipe->recipeSteps.first().fanSpeed, 90);
    // Only the entry at index 149 is replaced. The renamed copy at the end has to stay as it was.
    expected[149] = *cubit.state().selectedRecipe;
    QCOMPARE(cubit.state().changes.recipes, expected);

    cubit.selectRecipe("uuid-20");
    // Removes recipe 20 from the changes at index 19, which moves each entry behind it forward by
    // one.
    cubit.resetChanges();
    expected.removeAt(19);
    cubit.selectRecipe("uuid-290");
    cubit.updateSelectedStep(SetCookingTimer{CookingTimerOptionValue::seconds1});
    // Recipe 290 stood at index 289 and is now at 288. A position remembered from before the
    // removal would overwrite recipe 291 instead.
    expected[288] = *cubit.state().selectedRecipe;
    QCOMPARE(cubit.state().changes.recipes, expected);
    QCOMPARE(cubit.state().changes.recipes.at(288).recipeSteps.first().cookingTime, 61);

    const RecipeChanges record{.revisionName = "", .recipes = expected, .deleteIds = {}};
    QCOMPARE(cubit.state().changes.toJson().toJsonText(), record.toJson().toJsonText());
    // Both versions of recipe 150 count as one, and recipe 20 is back in its server version, which
    // makes 300.
    QCOMPARE(cubit.getRecipesWithChanges().size(), 300);
}

void TestRecipeCubit::titleEditIsRecordedOnlyByApplyChanges() {
    HeldCubit cubit;
    cubit.drive(RecipeCubitState{.recipes = QList<Recipe>{serverRecipe(1, 1)}});
    cubit.selectRecipe("uuid-1");
    // Kept for comparison: a new name has no influence on which oven settings are allowed.
    const RecipeConstraintSet constraints = cubit.state().constraints;

    cubit.updateSelectedRecipe(SetRecipeName{"Focaccia"});
    QCOMPARE(cubit.state().selectedRecipe->name, QString("Focaccia"));
    QCOMPARE(cubit.state().changesCount(), 0);
    QCOMPARE(cubit.state().constraints, constraints);

    cubit.applyChanges();
    cubit.updateSelectedRecipe(SetRecipeNumber{9});
    cubit.applyChanges();
    // The second apply replaces the first record of the recipe instead of adding another, and it
    // keeps the name applied before.
    QCOMPARE(cubit.state().changesCount(), 1);
    QCOMPARE(cubit.state().changes.recipes.first().name, QString("Focaccia"));
    QCOMPARE(cubit.state().changes.recipes.first().number, 9);
}

void TestRecipeCubit::deleteCheckedRecipesRecordsServerIdsOnly() {
    HeldCubit cubit;
    RecipeCubitState start = editingState(); // recipe 1 changed locally, recipe 2 checked
    // The id 0 marks a recipe the server does not have, so deleting it must leave no entry in
    // deleteIds.
    const Recipe fresh = samples::recipe(samples::newRecipeLines(), "new", 0, 3);
    start.changes.recipes.append(fresh);
    // An earlier deletion and a revision name are already there, to show that both survive.
    start.changes.deleteIds = {9};
    start.changes.revisionName = "kept";
    // Replaces the check on recipe 2, so that recipe must remain in the list.
    start.checkedItems = {"uuid-1", "new"};
    cubit.drive(start);

    cubit.deleteCheckedRecipes();

    const RecipeCubitState& state = cubit.state();
    QCOMPARE(*state.recipes, QList<Recipe>{serverRecipe(2, 2)});
    // Both changed recipes are gone. Recipe 1 adds its id after the 9 already recorded, while the
    // new recipe adds nothing.
    QCOMPARE(state.changes,
             (RecipeChanges{.revisionName = "kept", .recipes = {}, .deleteIds = {9, 1}}));
    QVERIFY(state.checkedItems.isEmpty());
    // Recipe 1 was selected and is now deleted, so the selection may not keep pointing to it.
    QCOMPARE(state.selectedRecipe, std::nullopt);
    QCOMPARE(state.errorMessage, start.errorMessage);
    QCOMPARE(state.recipeNameFilter, start.recipeNameFilter);
}

void TestRecipeCubit::resetChangesSelectsTheServerVersion() {
    HeldCubit cubit;
    cubit.drive(editingState());
    cubit.selectRecipe("uuid-1");
    // Clears the whole recipe, so the values below can only match if the reset really goes back to
    // the server's version.
    cubit.updateSelectedStep(SetConvection{ConvectionOptionValue::off});

    cubit.resetChanges();

    const RecipeCubitState& state = cubit.state();
    QCOMPARE(state.selectedRecipe, serverRecipe(1, 1));
    QCOMPARE(state.selectedStep, serverRecipe(1, 1).getStep(1));
    // The reset also has to recompute the constraints, which were those of the emptied recipe.
    QCOMPARE(state.constraints, RecipeValidator().validate(serverRecipe(1, 1)));
    QCOMPARE(state.changesCount(), 0);
}

void TestRecipeCubit::resetChangesRemovesALocalOnlyRecipe() {
    RecipeCubit cubit;
    cubit.createLocalRecipe();
    cubit.updateSelectedStep(SetGrill{2});

    cubit.resetChanges();

    QCOMPARE(cubit.state().changesCount(), 0);
    // A recipe that exists only locally has no server version to return to, so the reset removes
    // it and clears the selection.
    QCOMPARE(cubit.state().selectedRecipe, std::nullopt);
    QCOMPARE(cubit.state().selectedStep, std::nullopt);
    QVERIFY(cubit.state().constraints.isEmpty());
    QVERIFY(cubit.state().recipesWithChanges().isEmpty());
}

void TestRecipeCubit::importAndTheListsWithChanges() {
    HeldCubit cubit;
    RecipeCubitState start{.recipes = QList<Recipe>{serverRecipe(1, 1), serverRecipe(2, 2)}};
    // Recipe 2 is marked for deletion but still in the server list, which makes the two lists
    // below differ.
    start.changes = RecipeChanges{.revisionName = "draft", .deleteIds = {2}};
    cubit.drive(start);
    Recipe edited = serverRecipe(1, 1);
    edited.name = "Edited";
    const Recipe unknownOnServer = serverRecipe(7, 7);
    const Recipe imported = samples::recipe(timedSteps, "imported", 0, 12);

    cubit.importFileRecipes({edited, unknownOnServer, imported});

    const RecipeCubitState& state = cubit.state();
    QCOMPARE(state.changes.revisionName, QString("draft"));
    QCOMPARE(state.changes.deleteIds, QList<qint64>{2});
    // Three imported recipes and one deletion.
    QCOMPARE(state.changesCount(), 4);
    // The list shown: server recipes in their local version, then the ones not yet stored.
    QCOMPARE(state.recipesWithChanges(), (QList<Recipe>{edited, serverRecipe(2, 2), imported}));
    // What an upload would leave: without the deleted one, with every change.
    QCOMPARE(cubit.getRecipesWithChanges(), (QList<Recipe>{edited, unknownOnServer, imported}));
}

void TestRecipeCubit::uploadKeepsTheLastChangeOfEachRecipe_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QList<qint64>>("deleted");
    QTest::addColumn<QStringList>("after");
    const QStringList untouched{"1=server", "2=server", "3=server"};
    QTest::newRow("no change") << QStringList{} << QList<qint64>{} << untouched;
    QTest::newRow("edits stand in the server's order")
        << QStringList{"3=c", "1=a"} << QList<qint64>{} << QStringList{"1=a", "2=server", "3=c"};
    QTest::newRow("the last edit of a recipe wins")
        << QStringList{"2=x", "1=a", "2=y"} << QList<qint64>{}
        << QStringList{"1=a", "2=y", "3=server"};
    // Recipe 5 comes before 4 because its first change does, but its content is the last one, "r".
    QTest::newRow("new recipes follow where they first come, in their last version")
        << QStringList{"5=p", "1=a", "4=q", "5=r"} << QList<qint64>{}
        << QStringList{"1=a", "2=server", "3=server", "5=r", "4=q"};
    QTest::newRow("a deleted recipe is left out")
        << QStringList{"4=n"} << QList<qint64>{2} << QStringList{"1=server", "3=server", "4=n"};
}

void TestRecipeCubit::uploadKeepsTheLastChangeOfEachRecipe() {
    QFETCH(QStringList, changes);
    QFETCH(QList<qint64>, deleted);
    QFETCH(QStringList, after);
    // The merge depends only on the state, so no cubit and no backend call are needed.
    RecipeCubitState state{.recipes = namedRecipes({"1=server", "2=server", "3=server"})};
    state.changes = RecipeChanges{.recipes = namedRecipes(changes), .deleteIds = deleted};
    QCOMPARE(state.recipesAfterUpload(), namedRecipes(after));
}

void TestRecipeCubit::uploadMergeReadsTheListsLinearly_data() {
    QTest::addColumn<QString>("shape");
    for (const char* shape : {"none", "every recipe edited", "only new recipes",
                              "every recipe edited twice", "half deleted, a tenth new"})
        QTest::newRow(shape) << QString::fromLatin1(shape);
}

// Counted rather than timed: twice the recipes take at most twice the reads, where a search of
// one list for each entry of another would take four times as many.
void TestRecipeCubit::uploadMergeReadsTheListsLinearly() {
    QFETCH(QString, shape);
    const MergeInput small = mergeInput(shape, 200);
    const MergeInput large = mergeInput(shape, 400);
    QList<Recipe> after;
    const qsizetype smallReads = mergeReads(small);
    const qsizetype largeReads = mergeReads(large, &after);

    RecipeCubitState state{.recipes = large.server};
    state.changes = RecipeChanges{.recipes = large.changes, .deleteIds = large.deleted};
    // Ties the measurement to the real upload: the merge run on counting lists gives the same
    // recipes as the state's own method.
    QCOMPARE(after, state.recipesAfterUpload());
    // Without this lower bound a count that stayed at 0 would pass the check below, since 0 is not
    // more than twice 0.
    QVERIFY(smallReads >= small.server.size());
    // All parts of the input double with the count: for the last shape 100 deletions become 200
    // and 20 new recipes become 40.
    QVERIFY2(largeReads <= 2 * smallReads,
             qPrintable(QStringLiteral("%1 reads, then %2").arg(smallReads).arg(largeReads)));
}

void TestRecipeCubit::stateJsonNamesTheConstraints() {
    HeldCubit cubit;
    cubit.drive(RecipeCubitState{.recipes = QList<Recipe>{serverRecipe(1, 1)}});
    cubit.selectRecipe("uuid-1");
    const QJsonObject json = cubit.state().toJson().toJsonObject();
    // Constraints are written by name and not as numbers, so renaming one changes the JSON text.
    QVERIFY(json.value("constraints").toArray().contains(QJsonValue("disableFanStep2Off")));
    QCOMPARE(json.value("constraints").toArray().size(), cubit.state().constraints.size());
}

void TestRecipeCubit::nameFilterMatchesTheLabel_data() {
    QTest::addColumn<std::optional<QString>>("filter");
    QTest::addColumn<QList<qint64>>("numbers");
    QTest::newRow("none") << std::optional<QString>() << QList<qint64>{7, 70, 107, 8, 9};
    QTest::newRow("empty") << std::optional<QString>("") << QList<qint64>{7, 70, 107, 8, 9};
    QTest::newRow("any case") << std::optional<QString>("PIZ") << QList<qint64>{8, 9};
    // Only the label "007 Recipe 7" contains "007"; the labels of 70 and 107 start with "070" and
    // "107".
    QTest::newRow("leading zeros") << std::optional<QString>("007") << QList<qint64>{7};
    // Found in the labels 007, 070 and 107, and for number 9 in the name "pizza 07". The recipes
    // keep their original order.
    QTest::newRow("number or name") << std::optional<QString>("07") << QList<qint64>{7, 70, 107, 9};
}

void TestRecipeCubit::nameFilterMatchesTheLabel() {
    QFETCH(std::optional<QString>, filter);
    QFETCH(QList<qint64>, numbers);
    QList<Recipe> recipes{serverRecipe(1, 7), serverRecipe(2, 70), serverRecipe(3, 107),
                          serverRecipe(4, 8), serverRecipe(5, 9)};
    recipes[3].name = "Pizza";
    // The name holds "07" while the label starts with "009", so this recipe can match that filter
    // by its name alone.
    recipes[4].name = "pizza 07";
    QCOMPARE(RecipeUtils::recipeLabel(recipes[0]), QString("007 Recipe 7"));
    QCOMPARE(numbersOf(RecipeUtils::filterByName(recipes, filter)), numbers);
}

// Runs the tests with a QCoreApplication, which provides the event loop the awaited transfers need
// without requiring a display.
QTEST_GUILESS_MAIN(TestRecipeCubit)
#include "tst_recipe_cubit.moc"
