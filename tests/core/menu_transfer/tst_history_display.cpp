/*
 * Checks how the history page turns stored data into what is shown: revision timestamps and counts
 * as text, the label, picture and opacity of a node, and the rows of a tree with some nodes open.
 * The text tests are driven by data rows. The tree tests build a node tree from a sample menu,
 * open or close nodes found by name, and compare the listed names. HierarchyExpansion holds the
 * open marks between calls, so the order of the toggles matters in each of them.
 */
#include "tst_history_display.h"

#include "core/features/menu_transfer/utils/hierarchy_expansion.h"
#include "core/features/menu_transfer/utils/hierarchy_node_display.h"
#include "core/features/menu_transfer/utils/menu_transfer_texts.h"
#include "history_samples.h"

#include <QTest>

#include <limits>
#include <optional>

using namespace history_samples;

// Three outcomes are covered: a time with a designator or offset is shown in UTC, a time without
// one is kept as written, and text that is no valid timestamp comes back unchanged.
void TestHistoryDisplay::timestampsShowIn24HourForm_data() {
    QTest::addColumn<QString>("timestampUTC");
    QTest::addColumn<QString>("shown");

    QTest::newRow("afternoon stays afternoon") << "2024-06-21T13:05:09.000Z"
                                               << "2024-06-21 13:05:09";
    QTest::newRow("midnight") << "2024-06-21T00:00:00Z"
                              << "2024-06-21 00:00:00";
    QTest::newRow("noon") << "2024-06-21T12:00:00Z"
                          << "2024-06-21 12:00:00";
    QTest::newRow("lower-case designator") << "2024-06-21T23:59:59z"
                                           << "2024-06-21 23:59:59";
    QTest::newRow("offset shown in UTC") << "2024-06-21T13:05:09+02:00"
                                         << "2024-06-21 11:05:09";
    // 01:30 less five hours is 20:30 of the day before, so the day, month and year all change.
    QTest::newRow("offset across midnight") << "2024-01-01T01:30:00+05:00"
                                            << "2023-12-31 20:30:00";
    QTest::newRow("without designator, as written") << "2024-06-21T13:05:09"
                                                    << "2024-06-21 13:05:09";
    // In Europe/Berlin, the zone set in main, clocks jumped from 02:00 to 03:00 that night. A
    // detour through local time could not keep 02:30.
    QTest::newRow("in a daylight-saving gap, as written") << "2024-03-31T02:30:00"
                                                          << "2024-03-31 02:30:00";
    QTest::newRow("blank instead of T") << "2024-06-21 13:05:09"
                                        << "2024-06-21 13:05:09";
    // Rounding would carry into the next second and show 13:05:10.
    QTest::newRow("seven fraction digits are dropped, not rounded")
        << "2024-06-21T13:05:09.9999999Z"
        << "2024-06-21 13:05:09";
    QTest::newRow("no seconds") << "2024-06-21T13:05Z"
                                << "2024-06-21 13:05:00";
    QTest::newRow("date only") << "2024-06-21"
                               << "2024-06-21 00:00:00";
    QTest::newRow("not a date") << "yesterday"
                                << "yesterday";
    QTest::newRow("empty") << ""
                           << "";
    // February 2024 ends on the 29th. The text keeps its T and Z, which shows that it was passed
    // through rather than reformatted.
    QTest::newRow("no such day") << "2024-02-30T10:00:00Z"
                                 << "2024-02-30T10:00:00Z";
    QTest::newRow("leading blank") << " 2024-06-21T13:05:09Z"
                                   << " 2024-06-21T13:05:09Z";
    // The text starts with a valid timestamp, so reading only a prefix would wrongly accept it.
    QTest::newRow("trailing text") << "2024-06-21T13:05:09Zulu"
                                   << "2024-06-21T13:05:09Zulu";
}

void TestHistoryDisplay::timestampsShowIn24HourForm() {
    QFETCH(QString, timestampUTC);
    QFETCH(QString, shown);
    QCOMPARE(menu_transfer_texts::revisionTimestamp(timestampUTC), shown);
}

void TestHistoryDisplay::countsHaveAtLeastThreeDigits_data() {
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << qint64(0) << "000";
    QTest::newRow("7") << qint64(7) << "007";
    QTest::newRow("42") << qint64(42) << "042";
    QTest::newRow("1234") << qint64(1234) << "1234";
    // The sign does not count as a digit: 5 is padded to 005 and the minus goes in front.
    QTest::newRow("negative") << qint64(-5) << "-005";
    // The positive counterpart of this value does not fit in qint64, so padding must not depend on
    // negating the count.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9223372036854775808";
}

void TestHistoryDisplay::countsHaveAtLeastThreeDigits() {
    QFETCH(qint64, count);
    QFETCH(QString, shown);
    QCOMPARE(menu_transfer_texts::revisionCount(count), shown);
}

void TestHistoryDisplay::nodeLabelsAndExpandability() {
    const HierarchyNode root = treeOf(sixRowMenu());
    const HierarchyNode c1 = nodeNamed(root, "c1");
    const HierarchyNode s1 = nodeNamed(root, "s1");
    const HierarchyNode top = nodeNamed(root, "C");
    // A recipe's label is its padded number, a blank and its name; a category shows the name alone
    // and the root nothing.
    QCOMPARE(hierarchy_node_display::label(c1), QString("007 c1"));
    QCOMPARE(hierarchy_node_display::label(s1), QString("1234 s1"));
    QCOMPARE(hierarchy_node_display::label(top), QString("C"));
    QCOMPARE(hierarchy_node_display::label(root), QString());
    QCOMPARE(hierarchy_node_display::picture(top), std::optional<QByteArray>("ABC"));
    // Despite its name, transparency works as a percentage of opacity: 40 gives 0.4 and 60 gives
    // 0.6.
    QCOMPARE(hierarchy_node_display::opacity(nodeNamed(root, "S")), 0.4);
    QCOMPARE(hierarchy_node_display::opacity(c1), 0.6);

    QVERIFY(hierarchy_node_display::isExpandable(top));
    QVERIFY(!hierarchy_node_display::isExpandable(c1));
    QVERIFY(!hierarchy_node_display::isExpandable(root)); // no content
    // The tree is a temporary, which is fine because nodeNamed returns a copy. Being a category is
    // not enough to be expandable; it needs children too.
    const HierarchyNode emptyCategory = nodeNamed(treeOf(wideMenu(0, 1)), "C1");
    QVERIFY(hierarchy_node_display::isCategory(emptyCategory));
    QVERIFY(!hierarchy_node_display::isExpandable(emptyCategory));
}

void TestHistoryDisplay::treeListShowsOpenNodesOnly() {
    const HierarchyNode root = treeOf(sixRowMenu());
    HierarchyExpansion expansion;
    QCOMPARE(namesOf(expansion.listedNodes(root)), (QStringList{"A", "B", "C"}));
    expansion.expand(nodeNamed(root, "S")); // its parent is still closed
    QCOMPARE(namesOf(expansion.listedNodes(root)), (QStringList{"A", "B", "C"}));
    // S was marked open while hidden and the mark was kept, so opening C alone also brings s1 into
    // the list.
    expansion.toggle(nodeNamed(root, "C"));
    QCOMPARE(namesOf(expansion.listedNodes(root)), (QStringList{"A", "B", "C", "c1", "S", "s1"}));
}

void TestHistoryDisplay::collapsingClosesTheWholeSubtree() {
    const HierarchyNode root = treeOf(sixRowMenu());
    HierarchyExpansion expansion;
    expansion.toggle(nodeNamed(root, "C"));
    expansion.toggle(nodeNamed(root, "S"));
    QVERIFY(expansion.isExpanded(nodeNamed(root, "S")));

    // Closing C must also drop the mark of S below it. Otherwise the last list would contain s1 as
    // soon as C is opened again.
    expansion.toggle(nodeNamed(root, "C"));
    QVERIFY(!expansion.isExpanded(nodeNamed(root, "S")));
    expansion.toggle(nodeNamed(root, "C"));
    QCOMPARE(namesOf(expansion.listedNodes(root)), (QStringList{"A", "B", "C", "c1", "S"}));
}

void TestHistoryDisplay::nodesOfANewTreeStartClosed() {
    const history::RecipeHierarchy menu = sixRowMenu();
    const HierarchyNode first = treeOf(menu);
    HierarchyExpansion expansion;
    expansion.toggle(nodeNamed(first, "C"));
    // Both trees come from one menu and share ids and names, so a mark kept under id 10 or the
    // name C would show this C open.
    const HierarchyNode second = treeOf(menu);
    QCOMPARE(namesOf(expansion.listedNodes(second)), (QStringList{"A", "B", "C"}));
}

// The list follows every change, each tree with its own open nodes.
void TestHistoryDisplay::treeListFollowsEveryChange() {
    const history::RecipeHierarchy menu = sixRowMenu();
    const HierarchyNode first = treeOf(menu);
    const HierarchyNode second = treeOf(menu);
    HierarchyExpansion expansion;
    // The rows are listed before and after each change, so a result remembered from an earlier
    // call would be noticed.
    QCOMPARE(namesOf(expansion.listedNodes(first)), (QStringList{"A", "B", "C"}));
    expansion.toggle(nodeNamed(first, "C"));
    QCOMPARE(namesOf(expansion.listedNodes(first)), (QStringList{"A", "B", "C", "c1", "S"}));
    expansion.expand(nodeNamed(first, "S"));
    QCOMPARE(namesOf(expansion.listedNodes(first)), (QStringList{"A", "B", "C", "c1", "S", "s1"}));

    QCOMPARE(namesOf(expansion.listedNodes(second)), (QStringList{"A", "B", "C"}));
    expansion.toggle(nodeNamed(second, "C"));
    QCOMPARE(namesOf(expansion.listedNodes(second)), (QStringList{"A", "B", "C", "c1", "S"}));
    // Back to the first tree: its own nodes are open as they were left.
    QCOMPARE(namesOf(expansion.listedNodes(first)), (QStringList{"A", "B", "C", "c1", "S", "s1"}));

    // Drops the marks of both trees, not just those of the tree listed last.
    expansion.clear();
    QCOMPARE(namesOf(expansion.listedNodes(first)), (QStringList{"A", "B", "C"}));
    QCOMPARE(namesOf(expansion.listedNodes(second)), (QStringList{"A", "B", "C"}));
}

void TestHistoryDisplay::listedNodesAreTheTreesOwn() {
    const HierarchyNode root = treeOf(sixRowMenu());
    HierarchyExpansion expansion;
    expansion.toggle(nodeNamed(root, "C"));
    const QList<const HierarchyNode*> listed = expansion.listedNodes(root);
    // Addresses are compared, not values: the list points into root, which must therefore outlive
    // it. Row 2 is C, row 3 its recipe c1 and row 4 its second child S.
    QCOMPARE(listed.at(2), &root.children.at(2));
    QCOMPARE(listed.at(4), &root.children.at(2).children.at(1));
    // The root itself is never a row, so an empty menu lists nothing.
    QVERIFY(expansion.listedNodes(treeOf(wideMenu(0, 0))).isEmpty());
}

// Numbers of more or fewer than three digits and empty names keep every label the node's own.
void TestHistoryDisplay::labelsOfAWideTree() {
    history::RecipeHierarchy menu = wideMenu(40, 3, 12);
    menu.recipesRoot[0].number = -5;
    menu.recipesRoot[1].number = 123'456'789'012;
    menu.recipesRoot[2].name = QString();
    menu.recipeCategories[1].name = QString();
    const HierarchyNode root = treeOf(menu);
    const QList<const HierarchyNode*> nodes = root.preorderNodes();

    // The root, 40 recipes and three categories with 12 recipes each, 13 nodes per category, make
    // 80.
    QCOMPARE(nodes.size(), 1 + 40 + 3 * 13);
    QCOMPARE(hierarchy_node_display::label(*nodes.at(1)), QString("-005 R1"));
    QCOMPARE(hierarchy_node_display::label(*nodes.at(2)), QString("123456789012 R2"));
    QCOMPARE(hierarchy_node_display::label(*nodes.at(3)), QString("003 "));
    // Node 0 is the root, 1 to 40 are the recipes, 41 is C1 and 42 to 53 its recipes. Node 54 is
    // thus the second category, whose name was emptied.
    QCOMPARE(hierarchy_node_display::label(*nodes.at(1 + 40 + 13)), QString());
    QCOMPARE(hierarchy_node_display::label(*nodes.last()), QString("011 C3.12"));
}
