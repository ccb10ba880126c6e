/*
 * Exercises the paged, column-by-column menu preview by driving a navigator and comparing the
 * columns it returns. Tests build a menu tree, wrap it in a source shared with an
 * OvenPreviewNavigator, then call nextPage, previousPage, open and back. The navigator keeps the
 * open levels and each level's page between calls, so the order of calls within a test matters,
 * while a column is a copy that must be fetched again after a change. Levels count from 0 at the
 * top and pages from 1. The last test skips the navigator and questions the source itself.
 */
#include "tst_oven_preview.h"

#include "core/features/menu_transfer/utils/hierarchy_preview_source.h"
#include "core/shared/oven_preview/oven_preview_navigator.h"
#include "history_samples.h"

#include <QTest>

#include <limits>
#include <memory>

using namespace history_samples;

namespace {
// Keeps order and duplicates, so one comparison checks which entries a page holds, how many, and
// in what sequence.
QStringList namesOf(const QList<OvenPreviewEntry>& entries) {
    QStringList names;
    for (const OvenPreviewEntry& entry : entries)
        names.append(entry.name);
    return names;
}

OvenPreviewNavigator previewOf(const history::RecipeHierarchy& menu) {
    return OvenPreviewNavigator(std::make_shared<HierarchyPreviewSource>(treeOf(menu)));
}

// Searches only the page held in the given column and returns the first match. A name that is
// absent gives a default entry instead of failing the test, so a column fetched before a page
// change can miss an entry silently.
OvenPreviewEntry entryNamed(const OvenPreviewColumn& column, const QString& name) {
    for (const OvenPreviewEntry& entry : column.entries) {
        if (entry.name == name)
            return entry;
    }
    return {};
}

// A source whose entries a test can change while the preview is open.
class ListSource : public OvenPreviewSource {
public:
    // Read afresh on each call to entries(), so a change made by the test reaches an open
    // navigator at its next query.
    QList<OvenPreviewEntry> top;
    QList<OvenPreviewEntry> entries(qint64 depth, const std::optional<QString>&) const override {
        // The parent key is ignored: every depth but 0 is empty.
        return depth == 0 ? top : QList<OvenPreviewEntry>{};
    }
};
} // namespace

// Three recipes and two categories make five entries, recipes first. At four a page that is 4 + 1:
// two pages, the second with three empty slots.
void TestOvenPreview::topLevelPagesFourEntriesAtATime() {
    OvenPreviewNavigator preview = previewOf(wideMenu(3, 2));

    OvenPreviewColumn first = preview.column(0);
    QCOMPARE(namesOf(first.entries), (QStringList{"R1", "R2", "R3", "C1"}));
    QCOMPARE(first.emptySlots, 0);
    QCOMPARE(first.header, std::nullopt);
    QVERIFY(first.hasInvisibleSlot);
    QCOMPARE(first.pageCount, 2);
    QCOMPARE(first.currentPage, 1);

    preview.nextPage(0);
    OvenPreviewColumn second = preview.column(0);
    QCOMPARE(namesOf(second.entries), (QStringList{"C2"}));
    QCOMPARE(second.emptySlots, 3);
    QCOMPARE(second.currentPage, 2);

    preview.nextPage(0); // stops at the last page
    QCOMPARE(preview.column(0), second);
    preview.previousPage(0);
    preview.previousPage(0); // and at the first
    QCOMPARE(preview.column(0), first);
}

void TestOvenPreview::onlyCategoriesOpenAndTheirChildrenComeFromTheirFirstPage() {
    // Bakery holds five recipes and two subcategories: seven children on two pages.
    history::RecipeHierarchy menu = wideMenu(1, 0);
    // Five recipes plus two subcategories split into pages of 4 and 3, so both subcategories land
    // on page 2, behind b5.
    QList<Recipe> bakeryRecipes;
    for (int index = 1; index <= 5; ++index)
        bakeryRecipes.append(recipe(100 + index, QStringLiteral("b%1").arg(index), index));
    menu.recipeCategories = {
        category(1, "Bakery", bakeryRecipes,
                 {category(2, "Sweet", {recipe(7, "croissant", 7)}), category(3, "Savoury", {})}),
        category(4, "Snacks", {recipe(8, "pizza", 8)}),
    };
    OvenPreviewNavigator preview = previewOf(menu);

    const OvenPreviewColumn top = preview.column(0);
    QVERIFY(!entryNamed(top, "R1").isCategory);
    // Opening a recipe is ignored, so the level count stays at 1.
    preview.open(0, entryNamed(top, "R1"));
    QCOMPARE(preview.levelCount(), 1);

    preview.open(0, entryNamed(top, "Bakery"));
    QCOMPARE(preview.levelCount(), 2);
    OvenPreviewColumn bakery = preview.column(1);
    QCOMPARE(bakery.header->name, QString("Bakery"));
    QVERIFY(!bakery.hasInvisibleSlot);
    QCOMPARE(namesOf(bakery.entries), (QStringList{"b1", "b2", "b3", "b4"}));
    preview.nextPage(1);
    // The earlier copy still shows page 1, where "Sweet" is absent; the open below needs this
    // fresh one.
    bakery = preview.column(1);
    QCOMPARE(namesOf(bakery.entries), (QStringList{"b5", "Sweet", "Savoury"}));
    QCOMPARE(bakery.pageCount, 2);

    preview.open(1, entryNamed(bakery, "Sweet"));
    QCOMPARE(namesOf(preview.column(2).entries), (QStringList{"croissant"}));

    // Another top-level category closes both deeper levels and starts on its first page.
    preview.open(0, entryNamed(top, "Snacks"));
    // Three levels were open before this call. Level 1 is replaced by Snacks and level 2 is
    // dropped, leaving two.
    QCOMPARE(preview.levelCount(), 2);
    QCOMPARE(namesOf(preview.column(1).entries), (QStringList{"pizza"}));
    // Level 1 stood on page 2 while it showed Bakery, so a page number carried over would show up
    // here.
    QCOMPARE(preview.column(1).currentPage, 1);
}

// Both categories share the number 5 and the name, and differ only in their children, so neither
// value can serve as the key. Opening the second twin first exposes a lookup that stops at the
// first match.
void TestOvenPreview::categoriesOfOneNameOpenTheirOwnChildren() {
    history::RecipeHierarchy menu = wideMenu(0, 0);
    menu.recipeCategories = {category(5, "Twin", {recipe(1, "first", 1)}),
                             category(5, "Twin", {recipe(2, "second", 2)})};
    OvenPreviewNavigator preview = previewOf(menu);
    const QList<OvenPreviewEntry> twins = preview.column(0).entries;
    QCOMPARE(namesOf(twins), (QStringList{"Twin", "Twin"}));

    preview.open(0, twins[1]);
    QCOMPARE(namesOf(preview.column(1).entries), (QStringList{"second"}));
    preview.open(0, twins[0]);
    QCOMPARE(namesOf(preview.column(1).entries), (QStringList{"first"}));
}

void TestOvenPreview::emptyRevisionShowsOnePageOfEmptySlots() {
    OvenPreviewNavigator preview = previewOf(wideMenu(0, 0));
    const OvenPreviewColumn column = preview.column(0);
    QVERIFY(column.entries.isEmpty());
    // No entries still count as one page, not zero, and paging either way stays on it.
    QCOMPARE(column.emptySlots, 4);
    QCOMPARE(column.pageCount, 1);
    QCOMPARE(column.currentPage, 1);
    preview.nextPage(0);
    preview.previousPage(0);
    QCOMPARE(preview.column(0), column);
}

void TestOvenPreview::backClosesDeeperLevelsAndKeepsTheUpperPage() {
    // Four recipes fill page 1 exactly, which pushes both categories to page 2.
    OvenPreviewNavigator preview = previewOf(wideMenu(4, 2, 3));
    preview.nextPage(0);
    const OvenPreviewColumn secondPage = preview.column(0);
    QCOMPARE(namesOf(secondPage.entries), (QStringList{"C1", "C2"}));
    preview.open(0, secondPage.entries[0]);

    preview.back(0); // the top level has no way back
    QCOMPARE(preview.levelCount(), 2);
    preview.back(1);
    QCOMPARE(preview.levelCount(), 1);
    // Closing level 1 leaves level 0 on page 2, where the category was opened.
    QCOMPARE(preview.column(0), secondPage);
}

void TestOvenPreview::deepestLevelOpensNothing() {
    // Stored trees may be deeper than the oven's three levels; the third column is the last.
    OvenPreviewNavigator preview(
        std::make_shared<HierarchyPreviewSource>(HierarchyNode::fromRecipeHierarchy(
            history::RecipeHierarchy::fromJson(nestedMenuJson(4)).value())));
    preview.open(0, preview.column(0).entries[0]);
    preview.open(1, entryNamed(preview.column(1), "L2"));
    const OvenPreviewColumn deepest = preview.column(2);
    QCOMPARE(namesOf(deepest.entries), (QStringList{"r2", "L3"}));
    // An entry in the third column is reported as no category even if the tree goes on below it,
    // so the open that follows adds no level.
    QVERIFY(!entryNamed(deepest, "L3").isCategory);

    preview.open(2, entryNamed(deepest, "L3"));
    QCOMPARE(preview.levelCount(), 3);
}

void TestOvenPreview::pagesAreNotReclampedWhenTheSourceShrinks() {
    auto source = std::make_shared<ListSource>();
    // Nine entries make pages of 4, 4 and 1, so two steps forward reach page 3 with a single
    // entry.
    for (int index = 0; index < 9; ++index)
        source->top.append(OvenPreviewEntry{.key = QString::number(index), .name = "e"});
    OvenPreviewNavigator preview(source);
    preview.nextPage(0);
    preview.nextPage(0);
    QCOMPARE(preview.column(0).currentPage, 3);
    QCOMPARE(preview.column(0).entries.size(), 1);

    source->top.resize(2);
    const OvenPreviewColumn shrunk = preview.column(0);
    // The stored page survives the shrink: page 3 of 1 lies past the end and shows four empty
    // slots.
    QCOMPARE(shrunk.currentPage, 3);
    QCOMPARE(shrunk.pageCount, 1);
    QVERIFY(shrunk.entries.isEmpty());
    QCOMPARE(shrunk.emptySlots, 4);
    // From page 3 the step is capped at the page count of 1, so going forward here lands on page
    // 1.
    preview.nextPage(0); // the next page is the last existing one
    QCOMPARE(preview.column(0).currentPage, 1);

    source->top.clear();
    preview.nextPage(0);
    QCOMPARE(preview.column(0).currentPage, 1);
}

void TestOvenPreview::entriesShowNamePictureAndOpacity() {
    history::RecipeHierarchy menu = wideMenu(0, 0);
    Recipe pictured = recipe(1, "Pictured", 42);
    pictured.imageData = QStringLiteral("QUJD"); // "ABC"
    pictured.transparency = 35;
    Recipe broken = recipe(2, "Broken picture", 43);
    // The space and the exclamation mark lie outside the base64 alphabet. The picture must come
    // out as missing, not as bytes decoded from the remaining characters.
    broken.imageData = QStringLiteral("not base64!");
    // Transparency is a percentage turned into a fraction: 35 gives 0.35 and 80 gives 0.8, while
    // 250 is capped at 1.0.
    broken.transparency = 250;
    history::RecipeCategory bakery = category(3, "Bakery", {});
    bakery.transparency = 80;
    // Set so that the missing nameColor checked below proves the category's colour is not passed
    // on.
    bakery.color = QStringLiteral("Yellow");
    menu.recipesRoot = {pictured, broken};
    menu.recipeCategories = {bakery};

    const QList<OvenPreviewEntry> entries = previewOf(menu).column(0).entries;
    QCOMPARE(namesOf(entries), (QStringList{"Pictured", "Broken picture", "Bakery"}));
    QCOMPARE(entries[0].picture, std::optional<QByteArray>("ABC"));
    QCOMPARE(entries[0].opacity, 0.35);
    QCOMPARE(entries[1].picture, std::nullopt);
    QCOMPARE(entries[1].opacity, 1.0);
    QCOMPARE(entries[2].opacity, 0.8);
    QVERIFY(entries[2].isCategory && !entries[0].isCategory);
    for (const OvenPreviewEntry& entry : entries)
        QCOMPARE(entry.nameColor, std::nullopt); // the normal text colour, not the category's
}

// The source read directly, as the navigator never asks it: a whole level below the top, keys
// of no node, depths far off the tree.
void TestOvenPreview::sourceListsLevelsAndChildrenByKey_data() {
    QTest::addColumn<qint64>("depth");
    // Rows name the parent because its key is known only once the test has built the tree.
    QTest::addColumn<QString>("parent"); // a node's name, "" for none, "?" for a key of no node
    QTest::addColumn<QStringList>("names");
    QTest::newRow("top level") << qint64(0) << "" << QStringList{"R1", "C1", "C2"};
    QTest::newRow("a level below the top, across its categories")
        << qint64(1) << "" << QStringList{"C1.1", "C1.2", "C2.1", "C2.2"};
    QTest::newRow("the children of one category")
        << qint64(1) << "C2" << QStringList{"C2.1", "C2.2"};
    // C2's children sit at depth 1. Key and depth must agree, otherwise the list is empty.
    QTest::newRow("children at another depth than asked") << qint64(2) << "C2" << QStringList{};
    QTest::newRow("a recipe has no children") << qint64(1) << "R1" << QStringList{};
    QTest::newRow("a key of no node") << qint64(1) << "?" << QStringList{};
    QTest::newRow("below the tree") << qint64(7) << "" << QStringList{};
    // Adding one to this depth would overflow, and counting up to it would not finish in practice.
    QTest::newRow("the farthest depth")
        << std::numeric_limits<qint64>::max() << "" << QStringList{};
    QTest::newRow("above the root") << qint64(-2) << "" << QStringList{};
}

void TestOvenPreview::sourceListsLevelsAndChildrenByKey() {
    QFETCH(qint64, depth);
    QFETCH(QString, parent);
    QFETCH(QStringList, names);
    const HierarchyNode root = treeOf(wideMenu(1, 2, 2));
    const HierarchyPreviewSource source(root);
    // Stays unset for an empty parent, which asks for the whole level instead of one node's
    // children.
    std::optional<QString> key;
    if (parent == "?")
        key = QStringLiteral("no such node");
    else if (!parent.isEmpty())
        key = nodeNamed(root, parent).deviceUuid;
    QCOMPARE(namesOf(source.entries(depth, key)), names);
    // Asked again, from what was made the first time.
    QCOMPARE(namesOf(source.entries(depth, key)), names);
}
