/*
 * Tests the tree that HierarchyNode builds from a menu: its order, depths, parent links and uuids,
 * the full and the partly opened walks, and its JSON form. Most tests start from fixtureTree and
 * name nodes by label, which keeps the expected lists readable although the uuids are random. The
 * walks by value return copies, while the walks by address return pointers into the tree under
 * test.
 */
#include "fixture_reader.h"

#include "core/data/models/hierarchy_node/hierarchy_node.h"

#include <QJsonArray>
#include <QTest>
#include <QUuid>

namespace {

// The menu holds recipes A and B and category C; C holds recipe c1 and subcategory S, and S holds
// recipe s1. Each call makes new uuids, so nodes of two calls never compare equal.
HierarchyNode fixtureTree() {
    const auto hierarchy =
        history::RecipeHierarchy::fromJson(fixtureObject("history_hierarchy.json"));
    return HierarchyNode::fromRecipeHierarchy(hierarchy.value());
}

// Only the root has no content. Other nodes hold either a recipe or a category, so without a
// recipe the category can be read.
QString labelOf(const HierarchyNode& node) {
    if (!node.content)
        return QStringLiteral("root");
    return node.content->recipe ? node.content->recipe->name : node.content->category->name;
}

QStringList labelsOf(const QList<HierarchyNode>& nodes) {
    QStringList labels;
    for (const HierarchyNode& node : nodes)
        labels.append(labelOf(node));
    return labels;
}

// Gives a copy of the first match in preorder. The copy keeps its uuid and so still stands for the
// node in a set; an unknown label gives a default node.
HierarchyNode nodeLabelled(const HierarchyNode& root, const QString& label) {
    for (const HierarchyNode& node : root.preorderTraversal()) {
        if (labelOf(node) == label)
            return node;
    }
    return {};
}

} // namespace

class TestHierarchyNode : public QObject {
    Q_OBJECT
private slots:
    void buildsRecipesBeforeCategoriesAtEveryLevel() {
        const HierarchyNode root = fixtureTree();
        const QList<HierarchyNode> nodes = root.preorderTraversal();
        // The indexes used below follow from this order: 0 root, 1 A, 2 B, 3 C, 4 c1, 5 S, 6 s1.
        QCOMPARE(labelsOf(nodes), (QStringList{"root", "A", "B", "C", "c1", "S", "s1"}));
        QList<qint64> depths;
        for (const HierarchyNode& node : nodes)
            depths.append(node.depth);
        // The root sits at -1 so that top-level entries start at depth 0.
        QCOMPARE(depths, (QList<qint64>{-1, 0, 0, 0, 1, 1, 2}));

        QVERIFY(!root.parentDeviceUuid && !root.content);
        QCOMPARE(nodes[1].parentDeviceUuid, std::optional<QString>(root.deviceUuid));
        QCOMPARE(nodes[4].parentDeviceUuid, std::optional<QString>(nodes[3].deviceUuid));
        QCOMPARE(nodes[5].parentDeviceUuid, std::optional<QString>(nodes[3].deviceUuid));
        QCOMPARE(nodes[6].parentDeviceUuid, std::optional<QString>(nodes[5].deviceUuid));
        for (const HierarchyNode& node : nodes) {
            // The order number stays 0 for every node, so the order of siblings is known only from
            // their place in the children list.
            QCOMPARE(node.orderNumber, 0);
            QCOMPARE(QUuid::fromString(node.deviceUuid).version(), QUuid::Random);
            // The root is skipped for having no content; for the others, != on the two flags
            // demands exactly one payload.
            if (node.content)
                QVERIFY(node.content->recipe.has_value() != node.content->category.has_value());
        }
        // The category node keeps its whole category, recipes and subcategories included.
        QCOMPARE(nodes[3].content->category->recipeSubCategories.size(), 1);
    }

    void emptyMenuGivesABareRoot() {
        const HierarchyNode root = HierarchyNode::fromRecipeHierarchy({});
        QCOMPARE(root.depth, -1);
        QVERIFY(root.children.isEmpty());
        QCOMPARE(root.preorderTraversal().size(), 1);
    }

    // Each row gives the labels of the opened nodes, the flag, and the labels the walk must list.
    void expandableTraversalOpensOnlyExpandedNodes_data() {
        QTest::addColumn<QStringList>("expanded");
        QTest::addColumn<bool>("fullyExpanded");
        QTest::addColumn<QStringList>("shown");
        // The flag opens the root without its being in the set, and goes no further: C is listed
        // but stays closed.
        QTest::newRow("flag opens the first level")
            << QStringList{} << true << QStringList{"root", "A", "B", "C"};
        QTest::newRow("C open") << QStringList{"C"} << true
                                << QStringList{"root", "A", "B", "C", "c1", "S"};
        // S is in the set, but the walk never gets below the closed C and so does not reach it.
        QTest::newRow("S open below closed C")
            << QStringList{"S"} << true << QStringList{"root", "A", "B", "C"};
        QTest::newRow("C and S open")
            << QStringList{"C", "S"} << true << QStringList{"root", "A", "B", "C", "c1", "S", "s1"};
        QTest::newRow("without the flag") << QStringList{} << false << QStringList{"root"};
        // Having the root in the set does the same as the flag.
        QTest::newRow("root in the set")
            << QStringList{"root"} << false << QStringList{"root", "A", "B", "C"};
    }

    void expandableTraversalOpensOnlyExpandedNodes() {
        QFETCH(QStringList, expanded);
        QFETCH(bool, fullyExpanded);
        QFETCH(QStringList, shown);
        const HierarchyNode root = fixtureTree();
        // The nodes must be looked up in the same tree that is walked, since nodes of another tree
        // have other uuids and would open nothing.
        QSet<HierarchyNode> expandedNodes;
        for (const QString& label : expanded)
            expandedNodes.insert(nodeLabelled(root, label));
        QCOMPARE(labelsOf(root.expandablePreorderTraversal(expandedNodes, fullyExpanded)), shown);
    }

    // The walks by address list the tree's own nodes, in the order of the walks by value.
    void addressWalksPointIntoTheTree() {
        // The lists below hold addresses inside this tree, so it has to outlive them and stay
        // unchanged.
        const HierarchyNode root = fixtureTree();
        const QList<const HierarchyNode*> nodes = root.preorderNodes();
        QCOMPARE(nodes.size(), root.preorderTraversal().size());
        QCOMPARE(nodes.at(0), &root);
        QCOMPARE(nodes.at(3), &root.children.at(2));
        // The path goes from the root to C at 2, to S at 1 after c1, and to s1 at 0.
        QCOMPARE(nodes.at(6), &root.children.at(2).children.at(1).children.at(0));
        QCOMPARE(labelOf(*nodes.at(6)), QString("s1"));

        // A predicate takes the place of the set of opened nodes here.
        const auto isC = [](const HierarchyNode& node) { return labelOf(node) == "C"; };
        const QList<const HierarchyNode*> shown = root.expandablePreorderNodesWhere(isC, true);
        // Lists root, A, B, C, c1 and S. s1 stays hidden because S is closed, and as it comes last
        // in the full walk, S has index 5 in both lists.
        QCOMPARE(shown.size(), 6);
        QCOMPARE(shown.at(5), nodes.at(5));
    }

    // More nodes than one batch of random bytes makes uuids for.
    void bigTreeKeepsDistinctUuidsAndParentLinks() {
        history::RecipeHierarchy menu;
        history::RecipeCategory soups{.id = 1, .name = QStringLiteral("Soups")};
        for (qint64 id = 1; id <= 300; ++id) {
            menu.recipesRoot.append(Recipe{.id = id, .name = QStringLiteral("Top")});
            soups.recipes.append(Recipe{.id = 1000 + id, .name = QStringLiteral("Soup")});
        }
        menu.recipeCategories.append(soups);
        const HierarchyNode root = HierarchyNode::fromRecipeHierarchy(menu);
        QSet<QString> uuids;
        for (const HierarchyNode* node : root.preorderNodes()) {
            uuids.insert(node->deviceUuid);
            QCOMPARE(QUuid::fromString(node->deviceUuid).version(), QUuid::Random);
            // Version and variant are fixed bits within random bytes, so they are checked on every
            // node and not just on the first.
            QCOMPARE(QUuid::fromString(node->deviceUuid).variant(), QUuid::DCE);
            for (const HierarchyNode& child : node->children) {
                QCOMPARE(child.parentDeviceUuid, std::optional<QString>(node->deviceUuid));
                QCOMPARE(child.depth, node->depth + 1);
            }
        }
        // The root, 300 top-level recipes, one category and its 300 recipes: 602 nodes, and as
        // many different uuids.
        QCOMPARE(uuids.size(), 1 + 300 + 1 + 300);
    }

    void treesBuiltTwiceShareNoNode() {
        const HierarchyNode first = fixtureTree();
        const HierarchyNode second = fixtureTree();
        QVERIFY(first != second);
        QSet<QString> uuids;
        QSet<HierarchyNode> expandedOfFirst;
        for (const HierarchyNode& node : first.preorderTraversal()) {
            uuids.insert(node.deviceUuid);
            // Every node of the first tree counts as opened, which would show the whole tree if
            // equal labels were enough.
            expandedOfFirst.insert(node);
        }
        for (const HierarchyNode& node : second.preorderTraversal())
            uuids.insert(node.deviceUuid);
        // Seven nodes in each tree and no uuid in common.
        QCOMPARE(uuids.size(), 14);
        // No node of the second tree is in the set, not even its root, so the walk stops there.
        QCOMPARE(labelsOf(second.expandablePreorderTraversal(expandedOfFirst)),
                 QStringList{"root"});
        // A copy must hash like its original, or a set could not find it.
        QCOMPARE(qHash(first), qHash(HierarchyNode(first)));
    }

    void writesEveryFieldWithNulls() {
        const HierarchyNode root = fixtureTree();
        const QJsonObject json = root.toJson().toJsonObject();
        // The key order is read from the ordered object, because QJsonObject sorts its keys and
        // would lose it.
        QCOMPARE(root.toJson().keys(), (QStringList{"orderNumber", "depth", "deviceUuid",
                                                    "parentDeviceUuid", "children", "content"}));
        // The -1 is what a missing key would give, which tells it apart from a written 0.
        QCOMPARE(json.value("orderNumber").toInteger(-1), 0);
        // isNull is false for a missing key, so this also proves that the key is written.
        QVERIFY(json.value("parentDeviceUuid").isNull());
        QVERIFY(json.value("content").isNull());

        const QJsonObject recipeNode = json.value("children").toArray().at(0).toObject();
        QCOMPARE(recipeNode.value("orderNumber").toInteger(-1), 0);
        QCOMPARE(recipeNode.value("children").toArray(), QJsonArray());
        const QJsonObject content = recipeNode.value("content").toObject();
        QCOMPARE(content.value("recipe").toObject().value("name").toString(), QString("A"));
        QVERIFY(content.value("category").isNull());
    }
};

// Needs no GUI application. The class is defined in this source file, so its moc output has to be
// included below.
QTEST_GUILESS_MAIN(TestHierarchyNode)
#include "tst_hierarchy_node.moc"
