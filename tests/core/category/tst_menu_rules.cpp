/*
 * Checks the pure rules behind the menu editor: flattening a category tree into rows, linking rows
 * to their parents, giving out free numbers, fitting a selection to the depth limits, error texts
 * and the numbering sent on upload. Most tests come in pairs, where a _data method fills a table
 * and the method of the same name runs once per table row. Menus are written as text outlines that
 * fromOutline turns into items and outline turns back, so a comparison covers order, depth, ids
 * and recipe numbers at once. Parent links are invisible in an outline and are checked through row
 * ids or shapeProblem.
 */
#include "tst_menu_rules.h"

#include "core/features/category/cubit/state/category_recipe_state.h"
#include "core/features/category/utils/category_errors.h"
#include "core/features/category/utils/depth_rules.h"
#include "core/features/category/utils/free_numbers.h"
#include "core/features/category/utils/menu_flattening.h"
#include "core/features/category/utils/menu_numbering.h"
#include "core/features/category/utils/menu_row_linking.h"
#include "core/features/category/utils/menu_upload.h"
#include "core/l10n/app_localizations.h"
#include "menu_samples.h"

#include <QRegularExpression>
#include <QTest>

using menu::HierarchyItem;
using menu::RecipeCategory;
using menu::RecipeChild;
using menu::RecipeHierarchy;
using menu::RecipeSubcategory;
using namespace menu_samples;
// Test tables store their cells by meta type, so these types are declared before addColumn and
// QFETCH name them. The macro specialises a Qt template and therefore stays outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(RecipeHierarchy)
Q_DECLARE_METATYPE(QList<HierarchyItem>)
Q_DECLARE_METATYPE(QList<qint64>)
Q_DECLARE_METATYPE(std::optional<QVariantMap>)

namespace {
// The recipe number repeats the id, which is why child(7, "Toast", 6) shows up as "R Toast#7/7" in
// an outline. The zoom of 60 differs from the 50 that flattening gives categories, so a test can
// tell a kept value from a replaced one.
RecipeChild child(qint64 id, const QString& name, qint64 indexNumber) {
    return RecipeChild{.id = id,
                       .name = name,
                       .indexNumber = indexNumber,
                       .number = id,
                       .imageZoom = 60,
                       .transparency = 90,
                       .color = "Blue"};
}

// Designated initialisers have to follow the order in which the struct declares its fields, so
// reordering RecipeCategory means reordering this too. Both lists are taken by value and moved in,
// which lets the tables pass temporaries.
RecipeCategory treeCategory(qint64 id, const QString& name, qint64 indexNumber,
                            QList<RecipeChild> recipes,
                            QList<RecipeSubcategory> subcategories = {}) {
    return RecipeCategory{.id = id,
                          .name = name,
                          .indexNumber = indexNumber,
                          .color = "Red",
                          .categoryLevel = 1,
                          .recipeSubCategories = std::move(subcategories),
                          .recipes = std::move(recipes)};
}

// A subcategory is given recipes but no further categories, so a tree built from these helpers
// ends with recipes at depth 2.
RecipeSubcategory treeSubcategory(qint64 id, const QString& name, qint64 indexNumber,
                                  QList<RecipeChild> recipes) {
    return RecipeSubcategory{.id = id,
                             .name = name,
                             .indexNumber = indexNumber,
                             .color = "Lime",
                             .categoryLevel = 2,
                             .recipes = std::move(recipes)};
}

// Pins the language, so the tests can compare whole sentences whatever the locale of the machine.
const AppLocalizations& english() {
    return *lookupAppLocalizations(QStringLiteral("en"));
}

// The outline must form a valid menu, because the value is read without checking that linking
// succeeded; refusals are tested through link directly. The id source ends with this call, so a
// test that needs more ids beside these rows has to keep its own MenuRowIds.
QList<MenuRow> linked(const QStringList& lines) {
    MenuRowIds ids;
    return *menu_row_linking::link(fromOutline(lines), ids).value;
}

// The result follows the order of the rows, not of the names: asking for Croissant and Tea still
// returns Tea first if it stands first in the menu. A name that no row has is skipped silently, so
// a typing error in a table shrinks the selection instead of failing.
QList<MenuRow> named(const QList<MenuRow>& rows, const QStringList& names) {
    QList<MenuRow> picked;
    for (const MenuRow& row : rows) {
        if (names.contains(row.item->name))
            picked.append(row);
    }
    return picked;
}

// Being a set, it swallows repeated ids. Tests rely on that: a size equal to the number of rows
// proves that no two rows share an id.
QSet<MenuRowId> idsOf(const QList<MenuRow>& rows) {
    QSet<MenuRowId> ids;
    for (const MenuRow& row : rows)
        ids.insert(row.rowId);
    return ids;
}

// Has to match the text that flattening logs. If the two drift apart, the cases that expect the
// warning fail, but the cases that forbid it would pass without checking anything.
const char* const orderWarning = "index numbers repeat or interleave";
} // namespace

// An outline line has two spaces per depth, C or R for category or recipe, the name, the id after
// # and, for a recipe, its number after the slash. The last column tells whether the index numbers
// must raise the order warning.
void TestMenuRules::flattening_data() {
    QTest::addColumn<RecipeHierarchy>("tree");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("warned");

    // The siblings are given out of order on purpose. Sorted by level and walked depth first, the
    // index numbers read 0, 1, 2, 3, 4, 5, 6 from Soup to Toast, so there is nothing to warn
    // about.
    QTest::newRow("siblings by index number on every level")
        << RecipeHierarchy{.recipesRoot = {child(7, "Toast", 6), child(1, "Soup", 0)},
                           .recipeCategories = {treeCategory(
                               10, "Bakery", 1, {child(5, "Bread", 5), child(2, "Rolls", 2)},
                               {treeSubcategory(11, "Sweet", 3, {child(4, "Croissant", 4)})})}}
        << QStringList{"R Soup#1/1",          "C Bakery#10",   "  R Rolls#2/2", "  C Sweet#11",
                       "    R Croissant#4/4", "  R Bread#5/5", "R Toast#7/7"}
        << false;
    // The numbers put the category's second recipe after the second top-level recipe.
    QTest::newRow("interleaving numbers keep the subtree together")
        << RecipeHierarchy{.recipesRoot = {child(1, "Soup", 0), child(3, "Toast", 3)},
                           .recipeCategories = {treeCategory(
                               10, "Bakery", 1, {child(2, "Bread", 2), child(4, "Rolls", 4)})}}
        << QStringList{"R Soup#1/1", "C Bakery#10", "  R Bread#2/2", "  R Rolls#4/4", "R Toast#3/3"}
        << true;
    // Soup and Bakery both have number 1. The recipe goes before the category, and the repeated
    // number alone is enough for the warning.
    QTest::newRow("a recipe and a category with one number are both kept")
        << RecipeHierarchy{.recipesRoot = {child(1, "Soup", 1)},
                           .recipeCategories = {treeCategory(10, "Bakery", 1,
                                                             {child(2, "Bread", 2)})}}
        << QStringList{"R Soup#1/1", "C Bakery#10", "  R Bread#2/2"} << true;
    // Walked depth first the numbers read 1, 1, 2, 3, 4. The repeat lies between a parent and its
    // child here, and it counts just as it does between siblings.
    QTest::newRow("a recipe with its category's number stays inside it")
        << RecipeHierarchy{.recipeCategories = {treeCategory(
                               10, "Bakery", 1, {child(2, "Bread", 1), child(3, "Rolls", 2)},
                               {treeSubcategory(11, "Sweet", 3, {child(4, "Croissant", 4)})})}}
        << QStringList{"C Bakery#10", "  R Bread#2/2", "  R Rolls#3/3", "  C Sweet#11",
                       "    R Croissant#4/4"}
        << true;
    QTest::newRow("an empty menu") << RecipeHierarchy{} << QStringList{} << false;
}

// Nothing is ever dropped, and parents always name the category that holds the row.
void TestMenuRules::flattening() {
    QFETCH(RecipeHierarchy, tree);
    QFETCH(QStringList, rows);
    QFETCH(bool, warned);
    // Both calls must come before flatten. ignoreMessage also fails the test when the announced
    // warning never arrives, so each case checks the warning in one direction or the other.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(orderWarning));
    else
        QTest::failOnWarning(QRegularExpression(orderWarning));

    const QList<HierarchyItem> flat = menu_flattening::flatten(tree);

    QCOMPARE(outline(flat), rows);
    // Linking the flat rows again shows that the depths and parent keys written by flatten are
    // enough to rebuild the tree.
    MenuRowIds ids;
    const auto linkedRows = menu_row_linking::link(flat, ids);
    QVERIFY2(linkedRows.ok(), qPrintable(linkedRows.error));
    QCOMPARE(outline(*linkedRows.value), rows); // already in tree order
    QCOMPARE(shapeProblem(*linkedRows.value), QString());
}

// Index numbers 7, 8 and 9 from the tree survive in the payloads, while the row's own indexNumber
// stays 0 and its parentId -1. Those two row fields are filled by menu_upload::numberedRows.
void TestMenuRules::flattenedRowsCarryThePayloadsOnly() {
    RecipeCategory bakery = treeCategory(10, "Bakery", 7, {child(2, "Bread", 8)},
                                         {treeSubcategory(11, "Sweet", 9, {})});
    // 80 is chosen to differ from 50, so the check below can see that the zoom was replaced; the
    // transparency and the image must come through as set.
    bakery.imageZoom = 80;
    bakery.transparency = 30;
    bakery.imageData = "QUJD";
    const QList<HierarchyItem> flat =
        menu_flattening::flatten(RecipeHierarchy{.recipeCategories = {bakery}});

    QCOMPARE(flat.size(), 3);
    for (const HierarchyItem& row : flat) {
        QCOMPARE(row.indexNumber, 0);
        QCOMPARE(row.parentId, -1);
        QCOMPARE(row.imageData, std::nullopt);
    }
    // A category gets zoom 50 whatever the tree says: Bakery's 80 is overwritten, and Sweet, for
    // which no zoom was set, gets it too. A recipe keeps its own 60.
    QCOMPARE(flat[0].category->imageZoom, 50);
    QCOMPARE(flat[0].category->transparency, 30);
    QCOMPARE(flat[0].category->imageData, std::optional<QString>("QUJD"));
    QCOMPARE(flat[0].category->indexNumber, 7);
    // The parent key is the category's id, a space and its name, the same form that linking looks
    // up.
    QCOMPARE(flat[1].parent, QString("10 Bakery"));
    QCOMPARE(flat[1].recipe->indexNumber, 8);
    QCOMPARE(flat[1].recipe->imageZoom, 60);
    QCOMPARE(flat[1].category, std::nullopt);
    QCOMPARE(flat[2].category->imageZoom, 50);
    QCOMPARE(flat[2].parent, QString("10 Bakery"));
    QCOMPARE(flat[2].recipe, std::nullopt);
}

// An empty problem means that linking must succeed and give the linked outline. Otherwise the text
// must occur in the error, and the last column is not read.
void TestMenuRules::linking_data() {
    QTest::addColumn<QList<HierarchyItem>>("rows");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("linked");

    QTest::newRow("a menu in tree order")
        << fromOutline(referenceOutline()) << QString() << referenceOutline();
    // Drinks stands between Bakery and its recipe. Linking moves Bread up behind Bakery, so
    // afterwards each subtree is one unbroken block.
    QTest::newRow("a subtree split in two is brought together")
        << QList<HierarchyItem>{category(1, "Bakery"), category(2, "Drinks"),
                                recipe(3, 3, "Bread", 1, "1 Bakery")}
        << QString() << QStringList{"C Bakery#1", "  R Bread#3/3", "C Drinks#2"};
    // The type is overwritten after building, since category() sets a valid one.
    QList<HierarchyItem> badType{category(1, "Bakery")};
    badType[0].type = 3;
    QTest::newRow("an unknown type") << badType << "has the type 3" << QStringList();
    // The row's parent is missing as well, so the expected text also fixes which of the two
    // problems is reported.
    QTest::newRow("too deep") << QList<HierarchyItem>{recipe(1, 1, "Bread", 3, "1 Bakery")}
                              << "has the depth 3" << QStringList();
    // Categories may stand at depth 0 and 1; depth 2 is left to recipes.
    QTest::newRow("a category at depth 2")
        << fromOutline({"C Bakery#1", "  C Sweet#2", "    C Dough#3"}) << "category at depth 2"
        << QStringList();
    QTest::newRow("a parent at the top level")
        << QList<HierarchyItem>{category(1, "Bakery"), recipe(3, 3, "Bread", 0, "1 Bakery")}
        << "names a parent" << QStringList();
    QTest::newRow("an unknown parent")
        << QList<HierarchyItem>{category(1, "Bakery"), recipe(3, 3, "Bread", 1, "9 Nowhere")}
        << "names the parent \"9 Nowhere\"" << QStringList();
    // A child may stand apart from its parent but not before it. Rows are counted from 1 in the
    // message, so the first row is "Menu row 1".
    QTest::newRow("a parent after its child")
        << QList<HierarchyItem>{recipe(3, 3, "Bread", 1, "1 Bakery"), category(1, "Bakery")}
        << "Menu row 1 (\"3 Bread\") names the parent" << QStringList();
    // The key "1 Bakery" does match the first row, but a recipe can't hold children, so the match
    // doesn't count.
    QTest::newRow("a recipe as parent")
        << QList<HierarchyItem>{recipe(1, 1, "Bakery"), recipe(3, 3, "Bread", 1, "1 Bakery")}
        << "names the parent" << QStringList();
    // A row at depth 2 needs a parent at depth 1. Bakery is at depth 0, so a matching key isn't
    // enough.
    QTest::newRow("a parent two levels up")
        << QList<HierarchyItem>{category(1, "Bakery"), recipe(3, 3, "Bread", 2, "1 Bakery")}
        << "names the parent" << QStringList();
    // One row above the limit. The rows are identical, which is allowed in itself, so the count is
    // the only thing to refuse.
    QTest::newRow("more rows than a menu holds")
        << QList<HierarchyItem>(menu_row_linking::maximumRows + 1, recipe(1, 1, "Bread"))
        << "more than 10000 rows" << QStringList();
}

void TestMenuRules::linking() {
    QFETCH(QList<HierarchyItem>, rows);
    QFETCH(QString, problem);
    QFETCH(QStringList, linked);
    MenuRowIds ids;

    const auto result = menu_row_linking::link(rows, ids);

    // A refused menu has no value to compare, hence the early return.
    if (!problem.isEmpty()) {
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(problem), qPrintable(result.error));
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(outline(*result.value), linked);
    QCOMPARE(shapeProblem(*result.value), QString());
    // Outlines don't show row ids, so this separately proves that no row was lost and that each
    // has an id of its own.
    QCOMPARE(idsOf(*result.value).size(), rows.size());
}

// Three rows share the key "5 Pizza": a recipe, a category and the recipe again. Salami must hang
// on the category, so a lookup by key alone, taking the first or the last match, would fail here.
void TestMenuRules::linkingFindsTheCategoryAmongRowsSharingItsKey() {
    const QList<HierarchyItem> rows{recipe(5, 5, "Pizza"), category(5, "Pizza"),
                                    recipe(7, 7, "Salami", 1, "5 Pizza"), recipe(5, 5, "Pizza")};
    MenuRowIds ids;
    const QList<MenuRow> result = *menu_row_linking::link(rows, ids).value;
    QCOMPARE(result[2].parentRowId, result[1].rowId);
    QCOMPARE(idsOf(result).size(), 4); // the same recipe twice is two rows

    // New ids come from the same source, so they can't meet the old ones. The parent links have to
    // be translated along with them, or the copied Salami would still point into the original
    // rows.
    const QList<MenuRow> copies = menu_row_linking::withNewIds(result, ids);
    QVERIFY(!idsOf(copies).intersects(idsOf(result)));
    QCOMPARE(copies[2].parentRowId, copies[1].rowId);
}

// The expected value is the smallest number from 0 upwards that isn't used. Order and repeats
// don't matter, and negative values take no place: with -1 and 0 used, 1 is next.
void TestMenuRules::freeNumbers_data() {
    QTest::addColumn<QList<qint64>>("used");
    QTest::addColumn<qint64>("first");
    QTest::newRow("no values") << QList<qint64>{} << qint64(0);
    QTest::newRow("0 1 2") << QList<qint64>{0, 1, 2} << qint64(3);
    QTest::newRow("1 2") << QList<qint64>{1, 2} << qint64(0);
    QTest::newRow("0 2") << QList<qint64>{0, 2} << qint64(1);
    QTest::newRow("unsorted") << QList<qint64>{4, 0, 3, 1} << qint64(2);
    QTest::newRow("repeated values") << QList<qint64>{0, 0, 1} << qint64(2);
    QTest::newRow("negative values") << QList<qint64>{-1, 0} << qint64(1);
    QTest::newRow("only large values") << QList<qint64>{5, 900} << qint64(0);
}

void TestMenuRules::freeNumbers() {
    QFETCH(QList<qint64>, used);
    QFETCH(qint64, first);
    QCOMPARE(FreeNumbers::firstFree(used), first);
}

// Each number taken counts as used for the next call. With 0, 2, 3 and 5 used, the gaps 1 and 4
// are filled first, then counting goes on from 6.
void TestMenuRules::freeNumbersTakenOneAfterAnother() {
    FreeNumbers numbers({0, 2, 5, 3});
    QList<qint64> taken;
    for (int i = 0; i < 5; ++i)
        taken.append(numbers.take());
    QCOMPARE(taken, (QList<qint64>{1, 4, 6, 7, 8}));
}

// Three separate pools are at work. Category ids 0 and 1 are used, so 2 is free; recipe ids 0, 2
// and 3 leave 1; recipe numbers 1, 2 and 3 leave 0.
void TestMenuRules::numberingKeepsCategoriesAndRecipesApart() {
    const QList<MenuRow> rows =
        linked({"C Bakery#0", "  R Bread#0/1", "C Drinks#1", "  R Tea#2/3", "R Toast#3/2"});
    QCOMPARE(MenuNumbering::findFirstAvailableCategoryId(rows), 2);
    QCOMPARE(MenuNumbering::findFirstAvailableRecipeId(rows), 1);
    QCOMPARE(MenuNumbering::findFirstAvailableRecipeNumber(rows), 0);

    // The category is renumbered first, yet the first recipe still gets number 0, so a category
    // uses up no recipe number. That recipe takes id 1 and number 0, which closes both gaps and
    // sends the second to 4 and 4.
    MenuNumbering numbering(rows);
    QCOMPARE(numbering.renumbered(category(9, "Snacks")).id, 2);
    const HierarchyItem recipeCopy = numbering.renumbered(recipe(9, 9, "Chips"));
    QCOMPARE(recipeCopy.id, 1);
    QCOMPARE(recipeCopy.recipeNumber, 0);
    const HierarchyItem secondCopy = numbering.renumbered(recipe(9, 9, "Chips"));
    QCOMPARE(secondCopy.id, 4);
    QCOMPARE(secondCopy.recipeNumber, 4);
    QCOMPARE(numbering.renumbered(category(9, "Sweets")).recipeNumber, 0);
}

// Counts the levels that the picked rows span, not how deep they lie: Croissant alone gives 1
// although it is at depth 2, and together with a row at depth 1 it gives 2.
void TestMenuRules::depthDelta_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint64>("delta");
    QTest::newRow("none") << QStringList{} << qint64(0);
    QTest::newRow("one row") << QStringList{"Croissant"} << qint64(1);
    QTest::newRow("depths 0 1 2") << QStringList{"Bakery", "Sweet", "Croissant"} << qint64(3);
    QTest::newRow("depths 1 2") << QStringList{"Bread", "Croissant"} << qint64(2);
}

void TestMenuRules::depthDelta() {
    QFETCH(QStringList, names);
    QFETCH(qint64, delta);
    QCOMPARE(depth_rules::getDepthDelta(named(linked(referenceOutline()), names)), delta);
}

void TestMenuRules::categoryWithSubcategory_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("expected");
    QTest::newRow("recipes only") << QStringList{"Tea", "Bread"} << false;
    QTest::newRow("categories with recipes")
        << QStringList{"Drinks", "Tea", "Bakery", "Bread"} << false;
    QTest::newRow("first category holds the subcategory")
        << QStringList{"Bakery", "Sweet", "Snacks"} << true;
    QTest::newRow("a later category holds the subcategory")
        << QStringList{"Drinks", "Tea", "Bakery", "Sweet"} << true;
    // Sweet alone doesn't count, because the category that holds it has to be among the rows too.
    QTest::newRow("subcategory without its category") << QStringList{"Sweet", "Croissant"} << false;
}

// Every category counts, not only the first.
void TestMenuRules::categoryWithSubcategory() {
    QFETCH(QStringList, names);
    QFETCH(bool, expected);
    const QList<MenuRow> rows = named(linked(referenceOutline()), names);
    QCOMPARE(depth_rules::hasCategoryWithSubcategoryInList(rows), expected);
    // Subcategories count as categories here, so Sweet alone gives true. The expectation lists
    // names by hand: a new table row whose only category has another name needs that name added.
    QCOMPARE(depth_rules::hasCategoriesInList(rows),
             names.contains("Drinks") || names.contains("Bakery") || names.contains("Sweet"));
}

// A checked row goes under its nearest checked ancestor, or to the top level if there is none, and
// its depth shrinks to fit. With Bakery and Croissant checked but Sweet left out, Croissant moves
// from depth 2 to depth 1 under Bakery.
void TestMenuRules::flattenedSelection_data() {
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("flat");
    QTest::addColumn<QStringList>("parents");

    QTest::newRow("whole subtree unchanged")
        << QStringList{"Bakery", "Bread", "Sweet", "Croissant"}
        << QStringList{"C Bakery#10", "  R Bread#1/1", "  C Sweet#11", "    R Croissant#2/2"}
        << QStringList{"", "10 Bakery", "10 Bakery", "11 Sweet"};
    QTest::newRow("subcategory without its category moves up")
        << QStringList{"Sweet", "Croissant"} << QStringList{"C Sweet#11", "  R Croissant#2/2"}
        << QStringList{"", "11 Sweet"};
    QTest::newRow("recipe without its subcategory goes under the category")
        << QStringList{"Bakery", "Croissant"} << QStringList{"C Bakery#10", "  R Croissant#2/2"}
        << QStringList{"", "10 Bakery"};
    // The result keeps the menu's order, so Tea comes first although Croissant is named first.
    QTest::newRow("recipe alone goes to the top level")
        << QStringList{"Croissant", "Tea"} << QStringList{"R Tea#5/5", "R Croissant#2/2"}
        << QStringList{"", ""};
    QTest::newRow("nothing checked") << QStringList{} << QStringList{} << QStringList{};
}

void TestMenuRules::flattenedSelection() {
    QFETCH(QStringList, checked);
    QFETCH(QStringList, flat);
    QFETCH(QStringList, parents);
    const CategoryRecipeState reference{.items = linked(referenceOutline())};

    const QList<MenuRow> result =
        depth_rules::flatten(reference, idsOf(named(reference.items, checked)));

    QCOMPARE(outline(result), flat);
    QStringList resultParents;
    // The parent is recorded twice, as a key and as a row id, and both must agree. Looking the id
    // up in the reference works because flatten keeps the original row ids; a top-level row finds
    // no parent there and must have an empty key.
    for (const MenuRow& row : result) {
        resultParents.append(row.item->parent);
        const auto parent = reference.row(row.parentRowId);
        QCOMPARE(parent ? parent->item->uniqueId() : QString(), row.item->parent);
    }
    QCOMPARE(resultParents, parents);
}

// Kinds that don't occur are left out, the order is categories, subcategories, recipes, and each
// count picks its own singular or plural.
void TestMenuRules::dragDescription_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("description");
    QTest::newRow("nothing") << QStringList{} << QString();
    QTest::newRow("one recipe") << QStringList{"Tea"} << "1 recipe";
    QTest::newRow("a category and a recipe")
        << QStringList{"Drinks", "Toast"} << "1 category, 1 recipe";
    QTest::newRow("every kind") << QStringList{"Drinks", "Tea",       "Bakery", "Bread",
                                               "Sweet",  "Croissant", "Muffin", "Chips"}
                                << "2 categories, 1 subcategory, 5 recipes";
}

void TestMenuRules::dragDescription() {
    QFETCH(QStringList, names);
    QFETCH(QString, description);
    QCOMPARE(depth_rules::getDragDropCheckedDescription(english(),
                                                        named(linked(referenceOutline()), names)),
             description);
}

void TestMenuRules::errorTexts_data() {
    using namespace category_errors;
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::optional<QVariantMap>>("payload");
    QTest::addColumn<QString>("text");
    // A missing payload and a payload without "depth" must both print "-" in place of the number.
    const std::optional<QVariantMap> none;
    const std::optional<QVariantMap> two = QVariantMap{{"depth", 2}};

    QTest::newRow("nothing chosen")
        << QString(pleaseSelectAtLeastAnItemFromTheReferenceList) << none
        << "Please select/check at least an item from the Reference list.";
    QTest::newRow("category under subcategory")
        << QString(cantAddACategoryAsTheChildOfSubcategory) << none
        << "Can't add a category as the child of another subcategory.";
    QTest::newRow("depth two") << QString(depthLevelTwoError) << none
                               << "At depth level 2, the only thing you can add are recipes.";
    QTest::newRow("out of range") << QString(depthOutOfRangeError) << two
                                  << "Depth is out ouf range: $2 or no element was built.";
    QTest::newRow("out of range without payload")
        << QString(depthOutOfRangeError) << none
        << "Depth is out ouf range: $- or no element was built.";
    QTest::newRow("maximum depth") << QString(maximumHierarchyDepthError) << two
                                   << "You can add items with a maximum hierarchy depth of 2.";
    QTest::newRow("maximum depth, payload without depth")
        << QString(maximumHierarchyDepthError) << std::optional<QVariantMap>(QVariantMap{})
        << "You can add items with a maximum hierarchy depth of -.";
    QTest::newRow("hierarchy onto category")
        << QString(cantAddHierarchyToSelectedCategoryError) << none
        << "You can't add this hierarchy (category with subcategory) to the selected "
           "category.\nChoose at most a category that has children as recipes.";
    QTest::newRow("depth one")
        << QString(depthLevelOneError) << none
        << "At depth level 1 under a category, the only thing you can add are recipes.";
    QTest::newRow("new category in subcategory") << QString(cantAddACategoryToASubcategory) << none
                                                 << "Can't add a category to a subcategory.";
    QTest::newRow("new category at depth two")
        << QString(cantAddACategoryAtDepthTwo) << none << "Can't add a category at depth 2.";
    QTest::newRow("no data") << QString(noDataReturnedFromThisFile) << none
                             << "No data could be returned from this file. Password might be "
                                "incorrect.";
    // Only keys known as category errors are translated. Other text is returned unchanged, even if
    // the catalogue has an entry for it or a payload comes along.
    QTest::newRow("another catalogue key stays as it is") << "ok" << none << "ok";
    QTest::newRow("any other text") << "Something odd" << two << "Something odd";
}

void TestMenuRules::errorTexts() {
    QFETCH(QString, key);
    QFETCH(std::optional<QVariantMap>, payload);
    QFETCH(QString, text);
    QCOMPARE(category_errors::getLocalizedErrorMessage(english(), key, payload), text);
}

// The index number is the row's position in the whole list, counted from 0 across all depths, and
// parentId is the id of the parent category. Both are written into the row, and the index number
// into its payload as well.
void TestMenuRules::uploadNumbering() {
    QList<MenuRow> rows = linked(
        {"C Bakery#10", "  R Bread#1/7", "  C Sweet#11", "    R Croissant#2/2", "R Toast#4/4"});
    // The payload's number is set to 99 while the row keeps 7, so the result shows which of the
    // two is sent.
    HierarchyItem bread = *rows[1].item;
    bread.recipe->number = 99;
    rows[1].item = bread;
    // A row whose parent id belongs to no row. It gets a row id of its own, so that it isn't taken
    // for Toast, from which it is copied.
    MenuRow orphan = rows[4].movedTo(MenuRowId{12345}, "12345 Gone", 1);
    orphan.rowId = MenuRowId{999};
    rows.append(orphan);

    const QList<HierarchyItem> sent = menu_upload::numberedRows(rows);

    QList<qint64> indexNumbers;
    QList<qint64> parentIds;
    for (const HierarchyItem& row : sent) {
        indexNumbers.append(row.indexNumber);
        parentIds.append(row.parentId);
    }
    QCOMPARE(indexNumbers, (QList<qint64>{0, 1, 2, 3, 4, 5}));
    // Bread and Sweet point to Bakery's 10 and Croissant to Sweet's 11. The last -1 is the row
    // without a parent: it is still sent, with the value of a top-level row.
    QCOMPARE(parentIds, (QList<qint64>{-1, 10, 10, 11, -1, -1}));
    QCOMPARE(sent[0].category->id, 10);
    QCOMPARE(sent[0].category->indexNumber, 0);
    QCOMPARE(sent[2].category->indexNumber, 2);
    QCOMPARE(sent[1].recipe->number, 7); // the row's number wins over the payload's
    QCOMPARE(sent[1].recipe->indexNumber, 1);
    QCOMPARE(sent[3].recipe->id, 2);
    QCOMPARE(sent[1].parent, QString("10 Bakery"));
    QCOMPARE(rows[1].item->indexNumber, 0); // the rows themselves stay as they are
}
