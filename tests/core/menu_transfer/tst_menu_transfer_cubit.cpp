/*
 * Runs the menu transfer cubit against a fake back end and checks the states it emits, the
 * requests it sends and the events it announces. A test usually puts the holder into a known
 * state, scripts the next answer, waits for the coroutine and compares the whole state with a copy
 * of the start in which only the expected fields were changed. Requests without a script are
 * answered from the fake back end's own data. Scripts must be in place before the call that needs
 * them, and logs are attached after the preparation so that they record only the step under test.
 */
#include "../features/driven_holder.h"
#include "backend_test_case.h"
#include "core/data/http/http_error.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/features/menu_transfer/utils/hierarchy_expansion.h"
#include "history_samples.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace history_samples;
using HeldCubit = DrivenHolder<MenuTransferCubit>;

namespace {
// The 7 is the id of the Autumn revision that browsingState and loadRevision choose; the two must
// change together.
const QString revisionPath = QStringLiteral("/RecipeListHistory/7");

// Every state the holder emits, in order.
class StateLog {
public:
    // The connection is tied to m_context, so it ends with the log and the lambda cannot run on a
    // log that is gone. Each state is copied at the moment of its emission.
    explicit StateLog(const MenuTransferCubit& cubit) {
        QObject::connect(&cubit, &CubitBase::stateChanged, &m_context,
                         [this, &cubit] { states.append(cubit.state()); });
    }
    QList<bool> loadingFlags() const {
        QList<bool> flags;
        for (const MenuTransferState& state : states)
            flags.append(state.isLoading);
        return flags;
    }
    QList<MenuTransferState> states;

private:
    // Declared after states and so destroyed before it, which cuts the connection while the list
    // still exists.
    QObject m_context;
};

// A missing list reads as an empty one, so a test that expects ids fails on it instead of reading
// an empty optional.
QList<qint64> idsOf(const std::optional<QList<RecipeHistory>>& revisions) {
    QList<qint64> ids;
    for (const RecipeHistory& revision : revisions.value_or(QList<RecipeHistory>()))
        ids.append(revision.id);
    return ids;
}

QStringList topNamesOf(const std::optional<HierarchyNode>& root) {
    return root ? namesOf(root->children) : QStringList{"no tree"};
}

// Each revision is named after its id, so ids 9 and 2 become v9 and v2, and a test can rebuild the
// expected list with revision().
QJsonArray historyJson(const QList<qint64>& ids) {
    QJsonArray list;
    for (qint64 id : ids)
        list.append(revision(id, QStringLiteral("v%1").arg(id)).toJson().toJsonObject());
    return list;
}

// A state with a tree, a chosen revision and node, and an old error: what a load may keep.
MenuTransferState browsingState() {
    const HierarchyNode tree = treeOf(wideMenu(1, 1));
    // Fills every field but isLoading, so that a field lost or reset by an operation shows up in a
    // comparison of whole states.
    return MenuTransferState{.isEditingEnabled = true,
                             .hierarchyRoot = tree,
                             .recipeHistories = QList<RecipeHistory>{revision(7, "Autumn")},
                             .selectedRecipeHistory = revision(7, "Autumn"),
                             .selectedHierarchyNode = tree.children.first(),
                             .errorMessage = "old error"};
}

// The rows of the six-node revision exactly as the menu upload writes them.
QByteArray sixRowBody(const QString& revisionName) {
    // The body is compared byte for byte, so key order and spacing count. Rows stand in preorder,
    // A, B, C, c1, S, s1, and indexNumber counts them from 0 to 5, replacing the 7 that the sample
    // gives C. A top-level row has an empty parent and parentId -1; s1 names S and its id 11. The
    // device identities of the sample do not appear.
    const QByteArray rows =
        R"([{"name":"A","id":1,"recipeNumber":1,"parent":"","type":1,"depth":0,"category":null,)"
        R"("recipe":{"id":1,"name":"A","number":1,"image":null,"imageZoom":0,"transparency":100,)"
        R"("color":"Blue","imageData":null,"recipeSteps":[],"indexNumber":0},"indexNumber":0,)"
        R"("parentId":-1,"imageData":null},)"
        R"({"name":"B","id":2,"recipeNumber":2,"parent":"","type":1,"depth":0,"category":null,)"
        R"("recipe":{"id":2,"name":"B","number":2,"image":null,"imageZoom":0,"transparency":100,)"
        R"("color":"Blue","imageData":null,"recipeSteps":[],"indexNumber":1},"indexNumber":1,)"
        R"("parentId":-1,"imageData":null},)"
        R"({"name":"C","id":10,"recipeNumber":0,"parent":"","type":0,"depth":0,)"
        R"("category":{"id":10,"name":"C","image":null,"color":"Red","categoryLevel":1,)"
        R"("imageZoom":50,"transparency":100,"imageData":"QUJD","indexNumber":2},"recipe":null,)"
        R"("indexNumber":2,"parentId":-1,"imageData":null},)"
        R"({"name":"c1","id":3,"recipeNumber":7,"parent":"C","type":1,"depth":1,"category":null,)"
        R"("recipe":{"id":3,"name":"c1","number":7,"image":null,"imageZoom":30,"transparency":60,)"
        R"("color":"Blue","imageData":null,"recipeSteps":[{"id":5,"stepNumber":1,)"
        R"("cookingTime":90,"microwavePower":600,"fanSpeed":2,"convectionOven":220,"grill":1,)"
        R"("buzzer":1,"sequence":1}],"indexNumber":3},"indexNumber":3,"parentId":10,)"
        R"("imageData":null},)"
        R"({"name":"S","id":11,"recipeNumber":0,"parent":"C","type":0,"depth":1,)"
        R"("category":{"id":11,"name":"S","image":null,"color":"Red","categoryLevel":2,)"
        R"("imageZoom":50,"transparency":40,"imageData":null,"indexNumber":4},"recipe":null,)"
        R"("indexNumber":4,"parentId":10,"imageData":null},)"
        R"({"name":"s1","id":4,"recipeNumber":1234,"parent":"S","type":1,"depth":2,)"
        R"("category":null,"recipe":{"id":4,"name":"s1","number":1234,"image":null,)"
        R"("imageZoom":0,"transparency":100,"color":"Blue","imageData":null,"recipeSteps":[],)"
        R"("indexNumber":5},"indexNumber":5,"parentId":11,"imageData":null}])";
    // The name is inserted without JSON escaping, so callers must pass one free of quotes,
    // backslashes and control characters.
    return R"({"revisionName":")" + revisionName.toUtf8() + R"(","menu":)" + rows + "}";
}
} // namespace

// Tests that expect no request at all, or exactly one, rely on the request log starting empty for
// each test function.
class TestMenuTransferCubit : public BackendTestCase {
    Q_OBJECT
public:
    TestMenuTransferCubit()
        : BackendTestCase(Login::Stored) {}

private slots:
    void initialStateAndItsForms();
    void historyComesInTheBackEndsOrder();
    void failedHistoryKeepsEverything_data();
    void failedHistoryKeepsEverything();
    void latestHistoryDownloadWins();
    void treeIsLoadedAndBrowsed();
    void choosingAnnouncesAfterTheStateHoldsTheChoice();
    void treeWithoutSelectedRevisionAsksNothing();
    void slowerAnswerForAnEarlierChoiceIsDropped_data();
    void slowerAnswerForAnEarlierChoiceIsDropped();
    void hostileTreeAnswers_data();
    void hostileTreeAnswers();
    void useRevisionPostsTheTreeAsMenuRows();
    void useRevisionWithoutTreeSendsNothing();
    void useRevisionWithoutChosenRevisionSendsAnEmptyName();
    void useRevisionAfterAFailedLoadPostsTheTreeUnderItsOwnName();
    void useRevisionPostsOnlyATreeOfThisLogIn_data();
    void useRevisionPostsOnlyATreeOfThisLogIn();
    void failedUseRevisionKeepsTheTree_data();
    void failedUseRevisionKeepsTheTree();
    void holderGoneWhileLoadingStaysQuiet();
    void lockAndErrorChangeOnlyThemselves();

private:
    // Loads the scripted revision 7 into a fresh holder state.
    void loadRevision(HeldCubit& cubit, const history::RecipeHierarchy& menu);
};

// The choice has to come before getHierarchy, which sends nothing without one. A failing QVERIFY
// in here records the failure but returns only from this helper, so the calling test still goes
// on.
void TestMenuTransferCubit::loadRevision(HeldCubit& cubit, const history::RecipeHierarchy& menu) {
    backend().script("GET", revisionPath, FakeResponse::json(200, jsonOf(menu)));
    cubit.selectRecipeHistory(revision(7, "Autumn"));
    QCoro::waitFor(cubit.getHierarchy());
    QVERIFY(cubit.state().hierarchyRoot);
}

void TestMenuTransferCubit::initialStateAndItsForms() {
    // The text comparison fixes the order of the keys as well as the values. An unset revision
    // list is written as an empty list, while the other unset fields are written as null.
    const MenuTransferState initial = MenuTransferCubit().state();
    QCOMPARE(initial.toJson().toJsonText(),
             QByteArray(R"({"isLoading":false,"isEditingEnabled":false,"hierarchyRoot":null,)"
                        R"("recipeHistories":[],"selectedRecipeHistory":null,)"
                        R"("selectedHierarchyNode":null,"errorMessage":null})"));
    QCOMPARE(initial.toString(),
             QString("MenuTransferState(isLoading: false, isEditingEnabled: false, "
                     "hierarchyRoot: null, recipeHistories: [], selectedRecipeHistory: null, "
                     "selectedHierarchyNode: null, errorMessage: null)"));
    const MenuTransferState browsing = browsingState();
    // Equal states must have equal hashes; the copy is a separate object with the same content.
    QCOMPARE(qHash(browsing), qHash(MenuTransferState(browsing)));
    QVERIFY(browsing.toJson().toJsonText().contains(R"("recipeHistories":[{"id":7,)"));
}

void TestMenuTransferCubit::historyComesInTheBackEndsOrder() {
    HeldCubit cubit;
    // Nothing is scripted here, so this first list is the fake back end's own, with Summer 2024 as
    // its third revision.
    QCoro::waitFor(cubit.getHistory());
    QCOMPARE(idsOf(cubit.state().recipeHistories), (QList<qint64>{1, 2, 3}));
    QCOMPARE(cubit.state().recipeHistories->at(2).version, QString("Summer 2024"));

    const MenuTransferState start = browsingState();
    cubit.drive(start);
    // The ids are in neither rising nor falling order, so any sorting on the way would be noticed.
    backend().script("GET", "/RecipeListHistory", FakeResponse::json(200, historyJson({9, 2, 5})));
    StateLog log(cubit);

    QCoro::waitFor(cubit.getHistory());

    // Loading on, loading off, then the list in an emission of its own.
    QCOMPARE(log.loadingFlags(), (QList<bool>{true, false, false}));
    // When loading goes off, the old list is still in place; only the third emission brings the
    // new one.
    QCOMPARE(log.states[1].recipeHistories, start.recipeHistories);
    MenuTransferState expected = start;
    expected.recipeHistories =
        QList<RecipeHistory>{revision(9, "v9"), revision(2, "v2"), revision(5, "v5")};
    // A successful download clears the old error and the chosen node, but leaves the tree, the
    // chosen revision and the editing flag as they were.
    expected.errorMessage.reset();
    expected.selectedHierarchyNode.reset();
    QVERIFY(cubit.state() == expected);
    QCOMPARE(backend().requestsTo("GET", "/RecipeListHistory").size(), 2);
}

void TestMenuTransferCubit::failedHistoryKeepsEverything_data() {
    QTest::addColumn<FakeResponse>("answer");
    // An empty part is contained in any text, so for rows that give none only the presence of a
    // new message is checked.
    QTest::addColumn<QString>("errorPart");
    QJsonObject withoutVersion = revision(1, "v1").toJson().toJsonObject();
    withoutVersion.remove("version");
    QJsonObject textId = revision(1, "v1").toJson().toJsonObject();
    textId.insert("id", "one");

    QTest::newRow("server error") << FakeResponse::json(500, QJsonObject{{"message", "BOOM"}})
                                  << "500";
    // The first entry is valid and the second is not: one bad revision fails the whole list, and
    // no partial list is shown.
    QTest::newRow("revision without version")
        << FakeResponse::json(200, QJsonArray{historyJson({2}).first(), withoutVersion})
        << "version";
    QTest::newRow("id as text") << FakeResponse::json(200, QJsonArray{textId}) << "id";
    QTest::newRow("object instead of list")
        << FakeResponse::json(200, QJsonObject{{"id", 1}}) << "";
    QTest::newRow("not JSON") << FakeResponse::raw(200, "<html>busy</html>", "text/html") << "";
}

void TestMenuTransferCubit::failedHistoryKeepsEverything() {
    QFETCH(FakeResponse, answer);
    QFETCH(QString, errorPart);
    HeldCubit cubit;
    const MenuTransferState start = browsingState();
    cubit.drive(start);
    backend().script("GET", "/RecipeListHistory", answer);

    QCoro::waitFor(cubit.getHistory());

    const MenuTransferState& state = cubit.state();
    QVERIFY(state.errorMessage && !state.errorMessage->isEmpty());
    QVERIFY2(state.errorMessage->contains(errorPart), qPrintable(*state.errorMessage));
    QVERIFY(*state.errorMessage != "old error");
    // The message is taken over from the actual state because its full wording is not fixed here;
    // everything else must equal the start, including the old list and the chosen node.
    MenuTransferState expected = start;
    expected.errorMessage = state.errorMessage;
    QVERIFY(state == expected);
}

void TestMenuTransferCubit::latestHistoryDownloadWins() {
    HeldCubit cubit;
    backend().script("GET", "/RecipeListHistory",
                     FakeResponse::json(200, historyJson({1})).withDelay(600));
    // The task runs at once up to its first wait, so the slow download is under way while the test
    // continues.
    QCoro::Task<> slow = cubit.getHistory();
    // The second answer is for the same path. Waiting for the first request to arrive makes sure
    // that it is the one that gets the delayed answer.
    QTRY_COMPARE(backend().requestsTo("GET", "/RecipeListHistory").size(), 1);
    backend().script("GET", "/RecipeListHistory", FakeResponse::json(200, historyJson({2, 3})));

    QCoro::waitFor(cubit.getHistory());
    // The later call finishes first and its list is taken, although the earlier one is still
    // waiting.
    QCOMPARE(idsOf(cubit.state().recipeHistories), (QList<qint64>{2, 3}));
    QVERIFY(cubit.state().isLoading); // the earlier download still runs

    QCoro::waitFor(std::move(slow));
    // The late answer with revision 1 has now arrived and must not replace the newer list. With no
    // download left, loading ends.
    QCOMPARE(idsOf(cubit.state().recipeHistories), (QList<qint64>{2, 3}));
    QVERIFY(!cubit.state().isLoading);
}

void TestMenuTransferCubit::treeIsLoadedAndBrowsed() {
    HeldCubit cubit;
    QCoro::waitFor(cubit.getHistory());
    // The third entry has id 3, which is why the tree request below goes to the path ending in 3.
    const RecipeHistory summer = cubit.state().recipeHistories->at(2);
    cubit.selectRecipeHistory(summer);
    StateLog log(cubit);

    QCoro::waitFor(cubit.getHierarchy());

    QCOMPARE(log.loadingFlags(), (QList<bool>{true, false, false}));
    QCOMPARE(backend().requestsTo("GET", "/RecipeListHistory/3").size(), 1);
    const HierarchyNode root = *cubit.state().hierarchyRoot;
    // Top-level nodes have depth 0, as in the posted rows, so the root stands one level above
    // them.
    QCOMPARE(root.depth, -1);
    QCOMPARE(namesOf(root.children),
             (QStringList{"Cheese toast", "Apple pie", "Waffle", "Bakery", "Snacks", "Breakfast"}));
    QCOMPARE(root.preorderTraversal().size(), 1 + 16 + 6);
    QCOMPARE(cubit.state().selectedRecipeHistory, std::optional(summer));

    HierarchyExpansion expansion;
    expansion.expand(root);
    expansion.toggle(nodeNamed(root, "Bakery"));
    // Six rows from position 3: Bakery, its four children now that it is open, and then the next
    // top-level node, Snacks.
    QCOMPARE(namesOf(expansion.listedNodes(root)).mid(3, 6),
             (QStringList{"Bakery", "Baguette", "Pretzel", "Sweet", "Savoury", "Snacks"}));

    // Choosing rows replaces neither list: the models over them need not be rebuilt.
    const RecipeHistory* listedRevisions = cubit.state().recipeHistories->constData();
    // QList shares its data between copies, so an unchanged data address shows that the list was
    // neither rebuilt nor detached.
    const HierarchyNode* listedNodes = cubit.state().hierarchyRoot->children.constData();
    const HierarchyNode sweet = nodeNamed(root, "Sweet");
    cubit.selectHierarchyNode(sweet);
    // Choosing another revision does not load it: the tree and the chosen node stay, as the check
    // on Sweet confirms after switching back.
    cubit.selectRecipeHistory(cubit.state().recipeHistories->at(0));
    QCOMPARE(cubit.state().recipeHistories->constData(), listedRevisions);
    QCOMPARE(cubit.state().hierarchyRoot->children.constData(), listedNodes);
    cubit.selectRecipeHistory(summer);
    QCOMPARE(cubit.state().selectedHierarchyNode, std::optional(sweet));
    cubit.selectHierarchyNode(std::nullopt);
    QCOMPARE(cubit.state().selectedHierarchyNode, std::nullopt);

    // Loading the same revision again brings a tree with fresh identities.
    QCoro::waitFor(cubit.getHierarchy());
    // HierarchyExpansion treats nodes of a newly built tree as closed, so a reload starts
    // collapsed even though the names are the same.
    QVERIFY(cubit.state().hierarchyRoot->deviceUuid != root.deviceUuid);
    QCOMPARE(namesOf(cubit.state().hierarchyRoot->children), namesOf(root.children));
}

void TestMenuTransferCubit::choosingAnnouncesAfterTheStateHoldsTheChoice() {
    HeldCubit cubit;
    const RecipeHistory chosen = revision(2, "Spring");
    QList<MenuTransferEvent> events;
    // The state is read inside the handler, because only its content at the moment of delivery
    // shows whether the choice was stored before the announcement.
    QList<std::optional<RecipeHistory>> selectedAtDelivery;
    connect(&cubit, &MenuTransferCubit::eventAdded, this, [&](const MenuTransferEvent& event) {
        events.append(event);
        selectedAtDelivery.append(cubit.state().selectedRecipeHistory);
    });
    QSignalSpy emitted(&cubit, &CubitBase::stateChanged);

    cubit.selectRecipeHistory(chosen);
    QVERIFY(events.isEmpty()); // delivered in a later turn of the event loop
    QCOMPARE(emitted.count(), 1);
    cubit.selectRecipeHistory(chosen); // no new state, but announced again
    QCOMPARE(emitted.count(), 1);
    // Choosing no node is announced as well, by an event that carries no revision.
    cubit.selectHierarchyNode(std::nullopt);
    // Waiting here runs the event loop, which delivers the three events in the order of the calls:
    // two for the revision and one for the node.
    QTRY_COMPARE(events.size(), 3);

    QCOMPARE(events[0], MenuTransferEvent::withHistoryItem(chosen));
    QCOMPARE(events[1], MenuTransferEvent::withHistoryItem(chosen));
    QCOMPARE(events[2].historyItem, std::nullopt);
    QCOMPARE(selectedAtDelivery[0], std::optional(chosen));
}

void TestMenuTransferCubit::treeWithoutSelectedRevisionAsksNothing() {
    HeldCubit cubit;
    MenuTransferState start = browsingState();
    start.selectedRecipeHistory.reset();
    // With the old error removed, the message found afterwards can only come from this call.
    start.errorMessage.reset();
    cubit.drive(start);

    QCoro::waitFor(cubit.getHierarchy());

    // Only the message is new. The tree on show stays, and loading is off at the end.
    MenuTransferState expected = start;
    expected.errorMessage = "No selected recipe history";
    QVERIFY(cubit.state() == expected);
    QVERIFY(backend().requests().isEmpty());
}

void TestMenuTransferCubit::slowerAnswerForAnEarlierChoiceIsDropped_data() {
    QTest::addColumn<FakeResponse>("earlierAnswer");
    QTest::addColumn<bool>("choiceMovesOn"); // else the same revision is asked for again
    const FakeResponse tree = FakeResponse::json(200, jsonOf(wideMenu(1, 0)));
    const FakeResponse failure = FakeResponse::json(500, QJsonObject{{"message", "SLOW"}});
    QTest::newRow("a tree for an earlier revision") << tree << true;
    QTest::newRow("an error for an earlier revision") << failure << true;
    // Both requests name the same revision, so comparing ids could not tell the outdated answer
    // from the current one; the order of the loads has to count.
    QTest::newRow("an earlier answer for the same revision") << failure << false;
}

void TestMenuTransferCubit::slowerAnswerForAnEarlierChoiceIsDropped() {
    QFETCH(FakeResponse, earlierAnswer);
    QFETCH(bool, choiceMovesOn);
    HeldCubit cubit;
    backend().script("GET", "/RecipeListHistory/1", earlierAnswer.withDelay(600));
    cubit.selectRecipeHistory(revision(1, "Opening menu"));
    QCoro::Task<> earlier = cubit.getHierarchy();
    // The earlier request must have reached the back end before the choice or the script changes,
    // or it might pick up the answer meant for the later one.
    QTRY_COMPARE(backend().requestsTo("GET", "/RecipeListHistory/1").size(), 1);
    if (choiceMovesOn) {
        cubit.selectRecipeHistory(revision(2, "Spring menu"));
    } else {
        backend().script("GET", "/RecipeListHistory/1",
                         FakeResponse::json(200, jsonOf(sixRowMenu())));
    }

    QCoro::waitFor(cubit.getHierarchy());
    const std::optional<HierarchyNode> later = cubit.state().hierarchyRoot;
    // Revision 2 is not scripted, so its names come from the fake back end's own data; the
    // repeated revision 1 answers with the six-row menu.
    const QStringList laterTop = choiceMovesOn ? QStringList{"Cheese toast", "Bakery", "Snacks"}
                                               : QStringList{"A", "B", "C"};
    QCOMPARE(topNamesOf(later), laterTop);
    QVERIFY(cubit.state().isLoading); // until the earlier answer is in

    QCoro::waitFor(std::move(earlier));

    // The whole tree is compared, so even a rebuilt tree with the same names would count as a
    // change. A late failure must not leave an error either.
    QCOMPARE(cubit.state().hierarchyRoot, later);
    QCOMPARE(cubit.state().errorMessage, std::nullopt);
    QVERIFY(!cubit.state().isLoading);
}

void TestMenuTransferCubit::hostileTreeAnswers_data() {
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<int>("nodes"); // without the root; -1: the load fails, 0: no tree
    QJsonObject withoutCategories = jsonOf(wideMenu(1, 0));
    withoutCategories.remove("recipeCategories");
    QJsonObject colourless = jsonOf(wideMenu(1, 1, 1));
    // Copied before the colour is taken out below, so the number in the category list is the only
    // thing wrong with this answer.
    QJsonObject badCategory = colourless;
    QJsonArray recipes = colourless.value("recipesRoot").toArray();
    QJsonObject first = recipes.first().toObject();
    first.remove("color");
    // JSON arrays and objects are read out as copies, so the changed recipe has to be put back
    // into the menu.
    colourless.insert("recipesRoot", QJsonArray{first});
    badCategory.insert("recipeCategories", QJsonArray{42});

    QTest::newRow("20,000 top-level recipes")
        << FakeResponse::json(200, jsonOf(wideMenu(20000, 0))) << 20000;
    // 40 top-level recipes, 40 categories and 40 times 48 recipes inside them add up to 2000.
    QTest::newRow("2,000 nodes in 40 categories")
        << FakeResponse::json(200, jsonOf(wideMenu(40, 40, 48))) << 2000;
    // Each level counts twice, once for the category and once for its recipe. Every level also
    // adds an array and an object to the JSON, so 300 levels nest about 600 deep, which is still
    // read.
    QTest::newRow("categories nested 300 deep")
        << FakeResponse::json(200, nestedMenuJson(300)) << 600;
    // About 1400 nested arrays and objects; reading must end in an ordinary error, with the
    // earlier tree kept.
    QTest::newRow("nested beyond what JSON reading allows")
        << FakeResponse::json(200, nestedMenuJson(700)) << -1;
    QTest::newRow("recipe without colour") << FakeResponse::json(200, colourless) << -1;
    QTest::newRow("no category list") << FakeResponse::json(200, withoutCategories) << -1;
    QTest::newRow("category that is a number") << FakeResponse::json(200, badCategory) << -1;
    QTest::newRow("list instead of a menu") << FakeResponse::json(200, QJsonArray{1, 2}) << -1;
    QTest::newRow("not JSON") << FakeResponse::raw(200, "{\"recipesRoot\": [", "application/json")
                              << -1;
    // An empty body with status 200 is a success without a tree: the old tree goes away and no
    // error is set.
    QTest::newRow("no body") << FakeResponse::empty(200) << 0;
}

void TestMenuTransferCubit::hostileTreeAnswers() {
    QFETCH(FakeResponse, answer);
    QFETCH(int, nodes);
    HeldCubit cubit;
    const MenuTransferState start = browsingState();
    cubit.drive(start);
    backend().script("GET", revisionPath, answer);

    QCoro::waitFor(cubit.getHierarchy());

    const MenuTransferState& state = cubit.state();
    QVERIFY(!state.isLoading);
    if (nodes < 0) {
        QVERIFY(state.errorMessage && *state.errorMessage != "old error");
        // The message may be one character longer than the limit but no more, however large the
        // refused answer was.
        QVERIFY(state.errorMessage->size() <= maximumErrorTextLength + 1);
        MenuTransferState expected = start;
        expected.errorMessage = state.errorMessage;
        QVERIFY(state == expected);
        return;
    }
    QCOMPARE(state.errorMessage, std::nullopt);
    // The chosen node belonged to the replaced tree, so a successful load clears it, whether or
    // not a new tree came.
    QCOMPARE(state.selectedHierarchyNode, std::nullopt);
    if (nodes == 0) {
        QCOMPARE(state.hierarchyRoot, std::nullopt);
        return;
    }
    // The row counts leave out the root, which the traversal puts first.
    QCOMPARE(state.hierarchyRoot->preorderTraversal().size(), nodes + 1);
}

void TestMenuTransferCubit::useRevisionPostsTheTreeAsMenuRows() {
    HeldCubit cubit;
    loadRevision(cubit, sixRowMenu());
    // Taken after the load, so the later comparison shows that using the revision leaves tree,
    // choices and editing flag untouched.
    const MenuTransferState loaded = cubit.state();
    StateLog log(cubit);

    QCoro::waitFor(cubit.useSelectedHierarchy());

    const QList<FakeRequest> posts = backend().requestsTo("POST", "/Recipes/hierarchy");
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts[0].body, sixRowBody("Autumn"));
    // Just two emissions, loading on and off; a post that succeeds brings no further state.
    QCOMPARE(log.loadingFlags(), (QList<bool>{true, false}));
    QVERIFY(cubit.state() == loaded);

    // The back-end took it as its current menu and its newest revision.
    const QJsonObject menu = backend().collection("RecipesHierarchy").first().toObject();
    QCOMPARE(menu.value("recipesRoot").toArray().size(), 2);
    const QJsonObject top = menu.value("recipeCategories").toArray().first().toObject();
    QCOMPARE(top.value("name").toString(), QString("C"));
    QCOMPARE(top.value("recipes").toArray().first().toObject().value("name").toString(),
             QString("c1"));
    const QJsonObject sub = top.value("recipeSubCategories").toArray().first().toObject();
    QCOMPARE(sub.value("recipes").toArray().first().toObject().value("name").toString(),
             QString("s1"));
    // This request is not scripted, so the answer shows what the fake back end recorded from the
    // post.
    QCoro::waitFor(cubit.getHistory());
    const RecipeHistory newest = cubit.state().recipeHistories->last();
    QCOMPARE(newest.version, QString("Autumn"));
    // The recipes A, B, c1 and s1 make four, the categories C and S two.
    QCOMPARE(newest.recipeCount, 4);
    QCOMPARE(newest.categoryCount, 2);
}

void TestMenuTransferCubit::useRevisionWithoutTreeSendsNothing() {
    HeldCubit cubit;
    MenuTransferState start = browsingState();
    // The revision stays chosen, so the missing tree is the only reason for not posting.
    start.hierarchyRoot.reset();
    cubit.drive(start);
    QSignalSpy emitted(&cubit, &CubitBase::stateChanged);

    QCoro::waitFor(cubit.useSelectedHierarchy());

    // Not even the loading flag moves, and the old error stays in place.
    QCOMPARE(emitted.count(), 0);
    QVERIFY(backend().requests().isEmpty());
}

void TestMenuTransferCubit::useRevisionWithoutChosenRevisionSendsAnEmptyName() {
    HeldCubit cubit;
    // The tree is put straight into the state without a load, so no revision name has ever been
    // tied to it.
    cubit.drive(MenuTransferState{.hierarchyRoot = treeOf(sixRowMenu())});

    QCoro::waitFor(cubit.useSelectedHierarchy());

    const QList<FakeRequest> posts = backend().requestsTo("POST", "/Recipes/hierarchy");
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts[0].body, sixRowBody(""));
}

// A failed load of another revision keeps the tree shown before: posted, it is that revision's
// menu and must not go out under the name of the one chosen since.
void TestMenuTransferCubit::useRevisionAfterAFailedLoadPostsTheTreeUnderItsOwnName() {
    HeldCubit cubit;
    loadRevision(cubit, sixRowMenu());
    // The path belongs to revision 8, so choosing Winter and loading it fails while the six-row
    // tree of Autumn remains.
    backend().script("GET", "/RecipeListHistory/8", FakeResponse::json(500, QJsonObject{}));
    cubit.selectRecipeHistory(revision(8, "Winter"));
    QCoro::waitFor(cubit.getHierarchy());
    QVERIFY(cubit.state().errorMessage);
    QCOMPARE(cubit.state().selectedRecipeHistory, revision(8, "Winter"));

    QCoro::waitFor(cubit.useSelectedHierarchy());

    const QList<FakeRequest> posts = backend().requestsTo("POST", "/Recipes/hierarchy");
    QCOMPARE(posts.size(), 1);
    // The name comes from the load that brought the tree, not from the current choice, which is
    // Winter by now.
    QCOMPARE(posts[0].body, sixRowBody("Autumn"));
}

void TestMenuTransferCubit::useRevisionPostsOnlyATreeOfThisLogIn_data() {
    // The text is read by its beginning and end: starting with log-out drops the log-in, ending
    // with load fetches the revision again.
    QTest::addColumn<QString>("before"); // what follows the load before Use Revision
    QTest::addColumn<bool>("posted");
    QTest::newRow("nothing") << "nothing" << true;
    // The tree stays shown; the next log-in may be another store's.
    QTest::newRow("a log-out") << "log-out" << false;
    QTest::newRow("a log-out, then the revision again") << "log-out, load" << true;
}

void TestMenuTransferCubit::useRevisionPostsOnlyATreeOfThisLogIn() {
    QFETCH(QString, before);
    QFETCH(bool, posted);
    HeldCubit cubit;
    loadRevision(cubit, sixRowMenu());
    if (before.startsWith("log-out")) {
        // Locking the editing plays the log-out here. Unlocking it again must not make the old
        // tree postable, although it is still on show.
        cubit.resetEditing();
        cubit.toggleEditing();
        QVERIFY(cubit.state().hierarchyRoot);
    }
    if (before.endsWith("load"))
        loadRevision(cubit, sixRowMenu());
    // Told once the state no longer loads.
    QList<bool> loadingWhenTold;
    QObject::connect(&cubit, &MenuTransferCubit::newestMenuReplaced, &cubit,
                     [&] { loadingWhenTold.append(cubit.state().isLoading); });

    QCoro::waitFor(cubit.useSelectedHierarchy());

    // The signal comes exactly once for a posted tree and not at all for a refused one; the
    // recorded flag shows that loading was already off.
    QCOMPARE(loadingWhenTold, posted ? QList<bool>{false} : QList<bool>{});
    QCOMPARE(backend().requestsTo("POST", "/Recipes/hierarchy").size(), posted ? 1 : 0);
    // A refusal is not silent: nothing is sent, but the user gets an error while the tree stays.
    QCOMPARE(cubit.state().errorMessage.has_value(), !posted);
    QVERIFY(cubit.state().hierarchyRoot);
    QVERIFY(!cubit.state().isLoading);
}

void TestMenuTransferCubit::failedUseRevisionKeepsTheTree_data() {
    QTest::addColumn<QJsonObject>("menu");
    // Without a value nothing is scripted, and the fake back end judges the posted rows itself.
    QTest::addColumn<std::optional<FakeResponse>>("answer");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("server error") << jsonOf(sixRowMenu())
                                  << std::optional(FakeResponse::json(500, QJsonObject{})) << "500";
    // Stored trees may hold more levels than the menu; the back-end refuses such rows.
    QTest::newRow("deeper than the menu's three levels")
        << nestedMenuJson(4) << std::optional<FakeResponse>() << "400";
}

void TestMenuTransferCubit::failedUseRevisionKeepsTheTree() {
    QFETCH(QJsonObject, menu);
    QFETCH(std::optional<FakeResponse>, answer);
    QFETCH(QString, errorPart);
    HeldCubit cubit;
    // The JSON is read into a menu first, because loadRevision takes a menu and writes it as JSON
    // again for the scripted answer.
    loadRevision(cubit, history::RecipeHierarchy::fromJson(menu).value());
    if (answer)
        backend().script("POST", "/Recipes/hierarchy", *answer);
    MenuTransferState loaded = cubit.state();
    StateLog log(cubit);
    QSignalSpy replaced(&cubit, &MenuTransferCubit::newestMenuReplaced);

    QCoro::waitFor(cubit.useSelectedHierarchy());

    // Listeners must not be told of a new menu when the post failed.
    QCOMPARE(replaced.count(), 0);
    QCOMPARE(log.loadingFlags(), (QList<bool>{true, false}));
    const MenuTransferState& state = cubit.state();
    QVERIFY(state.errorMessage);
    QVERIFY2(state.errorMessage->contains(errorPart), qPrintable(*state.errorMessage));
    // Copying the message over leaves every other field to be compared with the state before the
    // post.
    loaded.errorMessage = state.errorMessage;
    QVERIFY(state == loaded);
    // One request only: a failed post is not repeated.
    QCOMPARE(backend().requestsTo("POST", "/Recipes/hierarchy").size(), 1);
}

void TestMenuTransferCubit::holderGoneWhileLoadingStaysQuiet() {
    // Held by a pointer so that the test can destroy the cubit while its download is still
    // running.
    auto cubit = std::make_unique<MenuTransferCubit>();
    backend().script("GET", "/RecipeListHistory",
                     FakeResponse::json(200, historyJson({1})).withDelay(200));
    QCoro::Task<> running = cubit->getHistory();
    // The request has to be on its way before the cubit goes; otherwise the test would not reach
    // the moment it is about.
    QTRY_COMPARE(backend().requests().size(), 1);
    cubit.reset();
    // No check follows, because the result is that the coroutine runs to its end although its
    // cubit no longer exists.
    QCoro::waitFor(std::move(running));
}

void TestMenuTransferCubit::lockAndErrorChangeOnlyThemselves() {
    HeldCubit cubit;
    const MenuTransferState start = browsingState();
    cubit.drive(start);
    QSignalSpy emitted(&cubit, &CubitBase::stateChanged);

    // browsingState starts with editing enabled, so the first toggle locks it.
    cubit.toggleEditing();
    MenuTransferState expected = start;
    expected.isEditingEnabled = false;
    QVERIFY(cubit.state() == expected);
    cubit.resetEditing(); // already locked
    QCOMPARE(emitted.count(), 1);
    cubit.toggleEditing();
    cubit.resetEditing();
    QVERIFY(cubit.state() == expected);
    cubit.clearError();
    expected.errorMessage.reset();
    QVERIFY(cubit.state() == expected);
    cubit.clearError();
    // The four are the first toggle, the second toggle, the reset after it and the first
    // clearError. Locking what is locked and clearing a missing error emit nothing.
    QCOMPARE(emitted.count(), 4);
}

// Supplies a main of its own with a QCoreApplication and no GUI. The class is declared in a source
// file, so the generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TestMenuTransferCubit)
#include "tst_menu_transfer_cubit.moc"
