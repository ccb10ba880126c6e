/*
 * Checks how a tree of menu nodes becomes the flat rows of an upload. Most tests build a sample
 * menu, turn it into a tree with treeOf, flatten it with revision_rows::fromTree and compare
 * single columns or whole payloads. The numbering pair works on hand-made rows instead and covers
 * numberedAt alone. The last test ties the two forms together: the body written straight from a
 * tree must equal the text of the record that holds the same rows.
 */
#include "tst_revision_rows.h"

#include "core/data/models/category_changes/category_changes.h"
#include "core/features/menu_transfer/utils/revision_rows.h"
#include "history_samples.h"

#include <QTest>

// Lets whole rows travel through the QTest::addColumn and QFETCH tables of the numbering test.
Q_DECLARE_METATYPE(menu::HierarchyItem)

using menu::HierarchyItem;
using namespace history_samples;

namespace {
// Pulls one member out of every row through a member pointer, so a single QCOMPARE checks that
// member for the whole list and in row order.
template <typename Value>
QList<Value> column(const QList<HierarchyItem>& rows, Value HierarchyItem::*member) {
    QList<Value> values;
    for (const HierarchyItem& row : rows)
        values.append(row.*member);
    return values;
}

// The conversion the reuse stands for: a record written as JSON and read with the other
// record's reader.
template <typename Target, typename Source>
Target readThroughJson(const Source& source) {
    return Target::fromJson(source.toJson().toJsonObject()).value();
}
} // namespace

void TestRevisionRows::sixNodesGiveSixRowsInPreorder() {
    const QList<HierarchyItem> rows = revision_rows::fromTree(treeOf(sixRowMenu()));

    QCOMPARE(column(rows, &HierarchyItem::name), (QList<QString>{"A", "B", "C", "c1", "S", "s1"}));
    // The index runs through the whole list and does not restart under a parent: c1 is the first
    // child of C, yet has index 3.
    QCOMPARE(column(rows, &HierarchyItem::indexNumber), (QList<qint64>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(column(rows, &HierarchyItem::depth), (QList<qint64>{0, 0, 0, 1, 1, 2}));
    // The parent's name alone, not the menu editor's "<id> <name>" key.
    QCOMPARE(column(rows, &HierarchyItem::parent), (QList<QString>{"", "", "", "C", "C", "S"}));
    // Top-level rows take -1 as parent id. c1 and S carry 10, the id of C, and s1 carries 11, the
    // id of S.
    QCOMPARE(column(rows, &HierarchyItem::parentId), (QList<qint64>{-1, -1, -1, 10, 10, 11}));
    // 1 marks a recipe row and 0 a category row, so C and S are the two zeros here and in the
    // recipe numbers below.
    QCOMPARE(column(rows, &HierarchyItem::type), (QList<qint64>{1, 1, 0, 1, 0, 1}));
    QCOMPARE(column(rows, &HierarchyItem::id), (QList<qint64>{1, 2, 10, 3, 11, 4}));
    QCOMPARE(column(rows, &HierarchyItem::recipeNumber), (QList<qint64>{1, 2, 0, 7, 0, 1234}));
    for (const HierarchyItem& row : rows) {
        QCOMPARE(row.imageData, std::nullopt);
        // Together these two checks tie each payload to the row's type: a category row has no
        // recipe, and a recipe row has no category.
        QCOMPARE(row.category.has_value(), row.type == HierarchyItem::categoryType);
        QCOMPARE(row.recipe.has_value(), row.type == HierarchyItem::recipeType);
        // A failed QCOMPARE leaves the test, so by now a row without a recipe is known to have a
        // category to read.
        const qint64 payloadIndex =
            row.recipe ? row.recipe->indexNumber : row.category->indexNumber;
        QCOMPARE(payloadIndex, row.indexNumber);
    }
}

void TestRevisionRows::payloadsAreWhatTheJsonFormsReadAs() {
    const history::RecipeHierarchy menu = sixRowMenu();
    const QList<HierarchyItem> rows = revision_rows::fromTree(treeOf(menu));
    const history::RecipeCategory& top = menu.recipeCategories.first();
    const Recipe& c1 = top.recipes.first();

    menu::CategoryModel category = readThroughJson<menu::CategoryModel>(top);
    category.indexNumber = 2; // the row's position replaces the category's own index
    QCOMPARE(*rows[2].category, category);
    // The picture stays in the category payload; the row's own imageData is empty, as the preorder
    // test checks for the same menu.
    QCOMPARE(rows[2].category->imageData, std::optional<QString>("QUJD"));
    QCOMPARE(rows[2].category->imageZoom, menu::CategoryModel::defaultImageZoom);
    QCOMPARE(rows[2].category->image, std::nullopt);

    menu::RecipeModel recipe = readThroughJson<menu::RecipeModel>(c1);
    // c1 follows A, B and C, so its position is 3, and that replaces the index in the recipe
    // payload.
    recipe.indexNumber = 3;
    QCOMPARE(*rows[3].recipe, recipe);
    QCOMPARE(rows[3].recipe->recipeSteps.size(), 1);
    QCOMPARE(rows[3].recipe->recipeSteps.first().cookingTime, 90);

    menu::CategoryModel subcategory =
        readThroughJson<menu::CategoryModel>(top.recipeSubCategories.first());
    // S comes after c1 because a category's recipes precede its subcategories, which puts it at
    // position 4.
    subcategory.indexNumber = 4;
    QCOMPARE(*rows[4].category, subcategory);
    QCOMPARE(rows[4].category->transparency, 40);
}

void TestRevisionRows::parentIsTheFirstNodeWithTheParentIdentity() {
    // Two categories of one name and id: each child names its own parent's position, and a
    // node whose parent identity is not in the tree counts as top level.
    history::RecipeHierarchy menu = wideMenu(0, 0);
    // Name and id are the same for both parents, so neither could tell them apart; only the node
    // identity links a child to its parent.
    menu.recipeCategories = {
        category(5, "Twin", {recipe(1, "first", 1)}),
        category(5, "Twin", {recipe(2, "second", 2)}),
    };
    HierarchyNode root = treeOf(menu);
    // The second child still sits under the second Twin, but its link now matches no node. Its row
    // therefore gets an empty parent name and -1, which shows that the link decides and not the
    // nesting.
    root.children[1].children[0].parentDeviceUuid = QStringLiteral("not in this tree");

    const QList<HierarchyItem> rows = revision_rows::fromTree(root);

    QCOMPARE(column(rows, &HierarchyItem::name),
             (QList<QString>{"Twin", "first", "Twin", "second"}));
    QCOMPARE(column(rows, &HierarchyItem::parent), (QList<QString>{"", "Twin", "", ""}));
    QCOMPARE(column(rows, &HierarchyItem::parentId), (QList<qint64>{-1, 5, -1, -1}));
}

// The root stands for no menu entry, so a menu without entries gives an empty list and not one
// blank row.
void TestRevisionRows::emptyTreeGivesNoRows() {
    QVERIFY(revision_rows::fromTree(treeOf(wideMenu(0, 0))).isEmpty());
}

// Each expected row is a copy of the input with just the renumbered fields changed, so a change to
// any other field also fails the comparison.
void TestRevisionRows::numberingIsTheUploadsNumbering_data() {
    QTest::addColumn<HierarchyItem>("row");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("parentId");
    QTest::addColumn<HierarchyItem>("numbered");

    // The payload disagrees with the row below on purpose: id 99 against 12, number 5 against 7,
    // index 8 against 40. The result shows which side wins: the row's id and number go into the
    // payload, and position 2 replaces both indexes.
    const menu::RecipeModel recipe{.id = 99, .name = "Pizza", .number = 5, .indexNumber = 8};
    const HierarchyItem recipeRow{.name = "Pizza",
                                  .id = 12,
                                  .recipeNumber = 7,
                                  .parent = "3 Snacks",
                                  .type = HierarchyItem::recipeType,
                                  .depth = 1,
                                  .recipe = recipe,
                                  .indexNumber = 40};
    // The parent text "3 Snacks" is left as it is; numbering sets the parent id but does not touch
    // the parent's name.
    HierarchyItem numberedRecipe = recipeRow;
    numberedRecipe.indexNumber = 2;
    numberedRecipe.parentId = 3;
    numberedRecipe.recipe->id = 12;
    numberedRecipe.recipe->number = 7;
    numberedRecipe.recipe->indexNumber = 2;
    QTest::newRow("recipe row: the row's id and number in the payload")
        << recipeRow << qint64(2) << qint64(3) << numberedRecipe;

    // Starts with parent id 17, so the -1 passed in must overwrite an id that is already there.
    const HierarchyItem categoryRow{.name = "Snacks",
                                    .id = 3,
                                    .category = menu::CategoryModel{.id = 1, .name = "Snacks"},
                                    .parentId = 17};
    HierarchyItem numberedCategory = categoryRow;
    numberedCategory.parentId = -1;
    numberedCategory.category->id = 3;
    QTest::newRow("category row at position 0")
        << categoryRow << qint64(0) << qint64(-1) << numberedCategory;

    // With no payload to update, numbering must change the row's own fields and must not create a
    // recipe.
    const HierarchyItem bare{.name = "No payload", .id = 4, .type = HierarchyItem::recipeType};
    HierarchyItem numberedBare = bare;
    numberedBare.indexNumber = 9;
    QTest::newRow("row without payload") << bare << qint64(9) << qint64(-1) << numberedBare;
}

void TestRevisionRows::numberingIsTheUploadsNumbering() {
    QFETCH(HierarchyItem, row);
    QFETCH(qint64, position);
    QFETCH(qint64, parentId);
    QFETCH(HierarchyItem, numbered);
    QCOMPARE(row.numberedAt(position, parentId), numbered);
}

// Written a row at a time, the body is byte for byte the text of the rows fromTree gives.
void TestRevisionRows::uploadBodyIsTheTextOfTheRows() {
    history::RecipeHierarchy odd = sixRowMenu();
    // Mixes characters that JSON has to escape with others that are written as they are.
    odd.recipesRoot[0].name = QStringLiteral("Quote \" backslash \\ tab \t Ünïcødé \u00e9");
    // Half a surrogate pair has no UTF-8 form, so both ways of writing must treat it alike.
    odd.recipeCategories[0].name = QString(QChar(0xD800)) + QStringLiteral(" lone surrogate");
    HierarchyNode oddTree = treeOf(odd);
    // children[2] is the first category, after the recipes A and B, and its children[0] is c1.
    // Breaking that link makes both writers take the path for a parent that is not found.
    oddTree.children[2].children[0].parentDeviceUuid = QStringLiteral("not in this tree");

    const struct {
        const char* name;
        QString revisionName;
        HierarchyNode root;
    } cases[] = {
        {"six rows", "Summer 2024", treeOf(sixRowMenu())},
        {"no rows", "", treeOf(wideMenu(0, 0))},
        {"a wide tree", "Wide", treeOf(wideMenu(40, 3, 12))},
        {"texts to escape, a parent not in the tree", "Name \"in quotes\"\n", oddTree},
    };
    for (const auto& [name, revisionName, root] : cases) {
        // The reference side builds all rows first and then writes them as one record.
        const menu::CategoryChanges changes{.revisionName = revisionName,
                                            .menu = revision_rows::fromTree(root)};
        // These cases are not a QTest table, so the case name is passed along to show which one
        // failed.
        QVERIFY2(revision_rows::uploadBody(revisionName, root) == changes.toJsonText(), name);
    }
}
