/*
 * Drives a CategoryCubit through its public calls and compares the state it holds afterwards. That
 * state has two menu lists: the reference (resources, passed as true), which rows are copied from,
 * and the working menu (false), which is edited. Most tests start from the sample lists that
 * prepare loads, look rows up by name and write expected lists as outline text, where indentation
 * is depth and the numbers follow the hash sign. Row positions given to drops and hovers count the
 * shown rows, so they depend on what was expanded or collapsed before. The data-driven tests pair
 * a _data method, which lists the cases, with a method that runs once per case.
 */
#include "tst_category_cubit.h"

#include "../features/driven_holder.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/category/utils/category_errors.h"
#include "core/features/category/utils/row_list_diff.h"
#include "menu_samples.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using menu::CategoryModel;
using menu::HierarchyItem;
using namespace menu_samples;
namespace errors = category_errors;

namespace {
// The working outline with lines put in at a position.
QStringList inserted(qsizetype position, const QStringList& lines) {
    // The outline is built anew for each call, so the cases cannot affect one another. Positions
    // run from 0 to 6; position 6 is past the last of the six rows and appends.
    QStringList rows = workingOutline();
    // Adding i keeps the lines in the order given; inserting them all at the same position would
    // reverse them.
    for (qsizetype i = 0; i < lines.size(); ++i)
        rows.insert(position + i, lines.at(i));
    return rows;
}

// Checks rows of the reference list, found by name. The order of the names is the order of
// checking, which need not be the order of the list.
void check(CategoryCubit& cubit, const QStringList& names) {
    for (const QString& name : names)
        cubit.setChecked(row(cubit, name, true), true, true);
}

// Row ids differ even between rows with equal names and numbers, so comparing ids shows which row
// is still there, where comparing names could not.
QList<MenuRowId> idsOf(const QList<MenuRow>& rows) {
    QList<MenuRowId> ids;
    for (const MenuRow& row : rows)
        ids.append(row.rowId);
    return ids;
}

// Names alone leave out depth and numbers; tests that care about those compare the outline
// instead.
QStringList namesOf(const QList<MenuRow>& rows) {
    QStringList names;
    for (const MenuRow& row : rows)
        names.append(row.item->name);
    return names;
}

// Stands in for the answer of the category dialog. Everything but the name is fixed, so comparing
// a stored category with a second call of this helper shows that each of these fields was taken
// over.
CategoryModel dialogCategory(const QString& name) {
    return CategoryModel{.name = name, .color = "Teal", .imageZoom = 120, .imageData = "SlBH"};
}
} // namespace

// Each case names the checked and dragged reference rows, the shown position dropped on, and the
// selections in both lists. An empty dragged name means the add button, for which the drop value
// -1 is not used. An empty error means the copy succeeds, and depth -1 means the refusal carries
// no payload.
void TestCategoryCubit::addToCategory_data() {
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<int>("drop");
    QTest::addColumn<QString>("workingSelection");
    QTest::addColumn<QString>("referenceSelection");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QStringList>("rows");
    const QStringList none;
    const QStringList three{"Bakery", "Bread", "Sweet", "Croissant"};
    const QString ok;
    // Shown working rows: 0 Pizza, 1 Margherita, 2 Veggie, 3 Funghi, 4 Calzone, 5 Pasta, and
    // the placeholder at 6.

    QTest::newRow("nothing chosen")
        << none << "" << -1 << ""
        << "" << QString(errors::pleaseSelectAtLeastAnItemFromTheReferenceList) << -1
        << workingOutline();
    // A drop onto a category makes the copy its first child, directly below it. The number does
    // not come from the reference: Bread gets 3, the next after Calzone's 2.
    QTest::newRow("recipe onto a top-level category")
        << QStringList{"Bread"} << "Bread" << 0 << ""
        << "" << ok << -1 << inserted(1, {"  R Bread#3/3"});
    // Only checked rows are copied. Bakery arrives without Bread, Sweet or the rest, so this
    // single row fits at depth 1.
    QTest::newRow("category onto a top-level category, alone")
        << QStringList{"Bakery"} << "Bakery" << 0 << ""
        << "" << ok << -1 << inserted(1, {"  C Bakery#3"});
    // Row 2 is Veggie at depth 1, so a category inside it would land at depth 2, where only
    // recipes may be.
    QTest::newRow("category onto a subcategory")
        << QStringList{"Bakery"} << "Bakery" << 2 << ""
        << "" << QString(errors::cantAddACategoryAsTheChildOfSubcategory) << -1 << workingOutline();
    // A recipe as target is a neighbour, not a parent: the copy follows Funghi and takes its
    // depth, 2, so it stays inside Veggie.
    QTest::newRow("recipe beside a recipe of depth 2")
        << QStringList{"Bread"} << "Bread" << 3 << ""
        << "" << ok << -1 << inserted(4, {"    R Bread#3/3"});
    // The same limit as for a drop on the subcategory, but reached as a neighbour of Funghi and
    // reported with its own key.
    QTest::newRow("category onto depth 2")
        << QStringList{"Bakery"} << "Bakery" << 3 << ""
        << "" << QString(errors::depthLevelTwoError) << -1 << workingOutline();
    // Beside Margherita the category lands at depth 1, which still leaves depth 2 free for its
    // recipes.
    QTest::newRow("category beside a recipe of depth 1")
        << QStringList{"Bakery"} << "Bakery" << 1 << ""
        << "" << ok << -1 << inserted(2, {"  C Bakery#3"});
    // The copy goes in at row 3, above Funghi, because new children come first.
    QTest::newRow("recipe into a subcategory")
        << QStringList{"Bread"} << "Bread" << 2 << ""
        << "" << ok << -1 << inserted(3, {"    R Bread#3/3"});
    // Row 6 is past the shown rows, so there is no target row; without a selection the copy goes
    // to the end of the top level.
    QTest::newRow("placeholder without a selection")
        << QStringList{"Bread"} << "Bread" << 6 << ""
        << "" << ok << -1 << inserted(6, {"R Bread#3/3"});
    // The selection decides the place but not the depth. Funghi lies in Pizza's subtree, so the
    // copy goes behind that whole subtree, at row 4, and at the top level.
    QTest::newRow("placeholder, selection deep in a subtree")
        << QStringList{"Bread"} << "Bread" << 6 << "Funghi"
        << "" << ok << -1 << inserted(4, {"R Bread#3/3"});
    // A selected category is not entered here, unlike in a drop on it: the copy follows Pizza's
    // last descendant at depth 0.
    QTest::newRow("placeholder, selected top-level category")
        << QStringList{"Bread"} << "Bread" << 6 << "Pizza"
        << "" << ok << -1 << inserted(4, {"R Bread#3/3"});
    QTest::newRow("onto a top-level recipe") << QStringList{"Bread"} << "Bread" << 4 << ""
                                             << "" << ok << -1 << inserted(5, {"R Bread#3/3"});
    // Toast is the row being dragged, yet only Tea is copied: the dragged row counts only when
    // nothing is checked.
    QTest::newRow("checked rows win over the dragged one")
        << QStringList{"Tea"} << "Toast" << 0 << ""
        << "" << ok << -1 << inserted(1, {"  R Tea#3/3"});
    // With no checks the dragged row itself is the source. Pasta at row 5 is a category, so Toast
    // becomes its child at depth 1.
    QTest::newRow("dragged row without checks") << none << "Toast" << 5 << ""
                                                << "" << ok << -1 << inserted(6, {"  R Toast#3/3"});
    // Without a drop, the selected working row is the target and, as nothing is checked, the
    // selected reference row is the source.
    QTest::newRow("add button, both selections")
        << none << "" << -1 << "Pasta"
        << "Toast" << ok << -1 << inserted(6, {"  R Toast#3/3"});
    // No target and no selection in the working menu means the end of the top level, as for the
    // placeholder.
    QTest::newRow("add button, no working selection")
        << none << "" << -1 << ""
        << "Tea" << ok << -1 << inserted(6, {"R Tea#3/3"});
    // The checked rows stay together in list order behind Margherita and are numbered in turn, 3
    // and then 4.
    QTest::newRow("add button, batch after a selected recipe in a subtree")
        << QStringList{"Tea", "Toast"} << "" << -1 << "Margherita"
        << "" << ok << -1 << inserted(2, {"  R Tea#3/3", "  R Toast#4/4"});
    // Bakery, Sweet and Croissant span depths 0 to 2. Under Pizza each would move down one, which
    // puts Sweet, a category, at depth 2 and Croissant at depth 3.
    QTest::newRow("three levels onto a top-level category")
        << three << "Bakery" << 0 << ""
        << "" << QString(errors::cantAddHierarchyToSelectedCategoryError) << -1 << workingOutline();
    // This refusal carries a payload, and it is not the target's depth. In this case and the next
    // two it equals 3 minus that depth: 2 for Margherita and Veggie at depth 1, and 1 for Funghi
    // at depth 2.
    QTest::newRow("three levels beside a recipe of depth 1")
        << three << "Bakery" << 1 << ""
        << "" << QString(errors::maximumHierarchyDepthError) << 2 << workingOutline();
    QTest::newRow("three levels into a subcategory")
        << three << "Bakery" << 2 << ""
        << "" << QString(errors::maximumHierarchyDepthError) << 2 << workingOutline();
    QTest::newRow("three levels at depth 2")
        << three << "Bakery" << 3 << ""
        << "" << QString(errors::maximumHierarchyDepthError) << 1 << workingOutline();
    // The first checked category, Drinks, would fit with its Tea. The refusal comes from Sweet
    // further down, so the whole batch has to be examined and not just its first category; nothing
    // is copied in part.
    QTest::newRow("subcategory behind a plain category, onto a top-level category")
        << QStringList{"Drinks", "Tea", "Bakery", "Sweet", "Croissant"} << "Drinks" << 0 << ""
        << "" << QString(errors::cantAddHierarchyToSelectedCategoryError) << -1 << workingOutline();
    // No Croissant is checked here, so no row would go below depth 2. Sweet alone is the reason:
    // beside Margherita it would be a category at depth 2.
    QTest::newRow("subcategory behind a plain category, beside a recipe of depth 1")
        << QStringList{"Drinks", "Tea", "Bakery", "Sweet"} << "Drinks" << 1 << ""
        << "" << QString(errors::cantAddHierarchyToSelectedCategoryError) << -1 << workingOutline();
    // Drinks would sit at depth 2 inside Veggie and Tea at depth 3. A batch is refused here with a
    // different key than a single category dropped on the same row.
    QTest::newRow("categories into a subcategory")
        << QStringList{"Drinks", "Tea"} << "Drinks" << 2 << ""
        << "" << QString(errors::depthLevelOneError) << -1 << workingOutline();
    // Two plain categories without any recipes are refused beside Funghi, since the depth rule is
    // about categories and not only about how many levels a batch has.
    QTest::newRow("categories at depth 2")
        << QStringList{"Drinks", "Snacks"} << "Drinks" << 3 << ""
        << "" << QString(errors::depthLevelTwoError) << -1 << workingOutline();
    // Recipes from different reference categories, Drinks and Snacks, lose those parents and
    // become neighbours in the target. This case and the next three repeat it for each kind of
    // target.
    QTest::newRow("recipes into a subcategory")
        << QStringList{"Tea", "Chips"} << "Tea" << 2 << ""
        << "" << ok << -1 << inserted(3, {"    R Tea#3/3", "    R Chips#4/4"});
    QTest::newRow("recipes beside a recipe of depth 2")
        << QStringList{"Tea", "Chips"} << "Tea" << 3 << ""
        << "" << ok << -1 << inserted(4, {"    R Tea#3/3", "    R Chips#4/4"});
    QTest::newRow("recipes under a top-level category")
        << QStringList{"Tea", "Chips"} << "Tea" << 0 << ""
        << "" << ok << -1 << inserted(1, {"  R Tea#3/3", "  R Chips#4/4"});
    QTest::newRow("recipes onto a top-level recipe")
        << QStringList{"Tea", "Chips"} << "Tea" << 4 << ""
        << "" << ok << -1 << inserted(5, {"R Tea#3/3", "R Chips#4/4"});
    // Dragging Tea moves the whole checked batch. Drinks lands at depth 1 and keeps Tea below it
    // at depth 2, the deepest level allowed.
    QTest::newRow("category with its recipe under a top-level category")
        << QStringList{"Drinks", "Tea"} << "Tea" << 0 << ""
        << "" << ok << -1 << inserted(1, {"  C Drinks#3", "    R Tea#3/3"});
    QTest::newRow("category with its recipe beside a recipe of depth 1")
        << QStringList{"Drinks", "Tea"} << "Tea" << 1 << ""
        << "" << ok << -1 << inserted(2, {"  C Drinks#3", "    R Tea#3/3"});
    // Categories and recipes are numbered separately: Drinks and Tea both get 3, and Toast gets 4
    // as the second recipe. Toast returns to depth 0 because it is outside Drinks in the
    // reference.
    QTest::newRow("batch at the top level")
        << QStringList{"Drinks", "Tea", "Toast"} << "Toast" << 6 << ""
        << "" << ok << -1 << inserted(6, {"C Drinks#3", "  R Tea#3/3", "R Toast#4/4"});
    // The same batch that is refused everywhere else fits here, since it keeps its own depths 0 to
    // 2. Muffin is left out because it is not checked.
    QTest::newRow("three levels at the top level")
        << three << "Sweet" << 6 << ""
        << "" << ok << -1
        << inserted(6, {"C Bakery#3", "  R Bread#3/3", "  C Sweet#4", "    R Croissant#4/4"});
    // Sweet, the parent of Croissant, is not copied. Croissant is attached to the nearest checked
    // category above it, Bakery, and moves up from depth 2 to 1.
    QTest::newRow("recipe under its category when the subcategory is unchecked")
        << QStringList{"Bakery", "Croissant"} << "Bakery" << 6 << ""
        << "" << ok << -1 << inserted(6, {"C Bakery#3", "  R Croissant#3/3"});
}

// Runs one case: the setup is made in the same way for all, then either the add button or a drop
// is used. A refusal is compared with the whole earlier state, a success field by field.
void TestCategoryCubit::addToCategory() {
    QFETCH(QStringList, checked);
    QFETCH(QString, dragged);
    QFETCH(int, drop);
    QFETCH(QString, workingSelection);
    QFETCH(QString, referenceSelection);
    QFETCH(QString, error);
    QFETCH(int, depth);
    QFETCH(QStringList, rows);
    CategoryCubit cubit;
    prepare(cubit);
    check(cubit, checked);
    if (!workingSelection.isEmpty())
        cubit.setSelected(row(cubit, workingSelection, false), false);
    if (!referenceSelection.isEmpty())
        cubit.setSelected(row(cubit, referenceSelection, true), true);
    // A hovered row is set first so that its removal can be seen; both a refused and a successful
    // copy must clear it.
    cubit.setDragToDestination(1);
    // Copied here, after the setup and before the call, so that it holds the checks, the
    // selections and the hovered row.
    const CategoryCubitState before = cubit.state();

    if (dragged.isEmpty())
        cubit.addToCategory();
    else
        cubit.addToCategory(QList<MenuRow>{row(cubit, dragged, true)}, drop);

    const CategoryCubitState& after = cubit.state();
    QCOMPARE(outline(after.working.items), rows);
    QCOMPARE(after.dragDropDestination, std::nullopt);
    if (!error.isEmpty()) {
        // Starting from the earlier state and changing just three fields shows that a refusal
        // leaves both lists, the checks and the selections as they were, so the user can try
        // another target.
        CategoryCubitState refused = before;
        refused.dialogErrorMessage = error;
        // The payload is compared as well: -1 stands for none, otherwise it must hold exactly one
        // entry, depth.
        refused.errorPayload =
            depth < 0 ? std::nullopt : std::optional<QVariantMap>({{"depth", depth}});
        refused.dragDropDestination.reset();
        QCOMPARE(after, refused);
        return;
    }
    // The outline shows order, depth and numbers; this also checks the copied rows against the
    // rules for a well-formed menu.
    QCOMPARE(shapeProblem(after.working.items), QString());
    QCOMPARE(outline(cubit.getVisibleItems(false)), rows); // the copies are shown
    QCOMPARE(after.working.selectedItem, before.working.selectedItem);
    QCOMPARE(after.working.checkedItems, before.working.checkedItems);
    QCOMPARE(after.resources.items, before.resources.items);
    QCOMPARE(after.resources.expandedItems, before.resources.expandedItems);
    // The source choice is used up by a successful copy, while the working selection and checks
    // compared above survive it. A second press of the button therefore does not copy the same
    // rows again.
    QVERIFY(after.resources.checkedItems.isEmpty());
    QCOMPARE(after.resources.selectedItem, std::nullopt);
    QCOMPARE(after.dialogErrorMessage, std::nullopt);
}

// Whatever is checked and wherever it is dropped, the menu keeps at most three levels and no
// category at depth 2.
void TestCategoryCubit::noDropEverBreaksTheDepthRules() {
    // These mix whole branches, categories with gaps below them, lone categories and plain
    // recipes, so that both accepted and refused combinations occur.
    const QList<QStringList> selections{
        {"Bakery", "Bread", "Sweet", "Croissant", "Muffin"},
        {"Drinks", "Tea", "Bakery", "Sweet"},
        {"Drinks", "Tea", "Bakery", "Sweet", "Croissant"},
        {"Sweet", "Croissant", "Snacks"},
        {"Bakery", "Croissant", "Drinks"},
        {"Sweet"},
        {"Bakery"},
        {"Toast", "Muffin"},
    };
    // Counts the copies that went through. Refusing everything would also keep the menu in shape,
    // so the final check demands more than 20 successes from the 8 times 7 combinations.
    int placed = 0;
    for (const QStringList& selection : selections) {
        // Rows 0 to 5 are the shown working rows and 6 is the placeholder. Each combination gets a
        // new cubit, because an earlier copy would shift the rows.
        for (int drop = 0; drop <= 6; ++drop) {
            CategoryCubit cubit;
            prepare(cubit);
            check(cubit, selection);
            cubit.addToCategory(QList<MenuRow>{row(cubit, selection.first(), true)}, drop);
            const QString problem = shapeProblem(cubit.state().working.items);
            QVERIFY2(problem.isEmpty(), qPrintable(selection.join(',') + " onto " +
                                                   QString::number(drop) + ": " + problem));
            placed += cubit.state().dialogErrorMessage ? 0 : 1;
        }
    }
    QVERIFY(placed > 20);
}

void TestCategoryCubit::aTargetOfNoKnownTypeIsOutOfRange() {
    DrivenHolder<CategoryCubit> cubit;
    prepare(cubit);
    CategoryCubitState odd = cubit.state();
    // The item is copied, changed and put back into the copied state, so the cubit sees the odd
    // type only once drive hands that state over.
    HierarchyItem margherita = *odd.working.items[1].item; // at depth 1
    margherita.type = 4;
    odd.working.items[1].item = margherita;
    cubit.drive(odd);
    check(cubit, {"Tea"});

    cubit.addToCategory(QList<MenuRow>{row(cubit, "Tea", true)}, 1);

    QCOMPARE(cubit.state().dialogErrorMessage, QString(errors::depthOutOfRangeError));
    // Here the payload is the depth of the target row itself, 1 for Margherita.
    QCOMPARE(cubit.state().errorPayload, (QVariantMap{{"depth", 1}}));
    // The refusal leaves the working menu as it was driven in, odd row included.
    QCOMPARE(cubit.state().working, odd.working);
}

void TestCategoryCubit::dropOnACollapsedCategoryOpensIt() {
    CategoryCubit cubit;
    prepare(cubit);
    // With Pizza closed, three rows are shown and row 0 is still Pizza, so the drop below goes
    // onto the closed category.
    cubit.setExpanded(row(cubit, "Pizza", false), false, false);
    QCOMPARE(namesOf(cubit.getVisibleItems(false)), (QStringList{"Pizza", "Calzone", "Pasta"}));
    check(cubit, {"Tea"});

    cubit.addToCategory(QList<MenuRow>{row(cubit, "Tea", true)}, 0);

    QCOMPARE(namesOf(cubit.getVisibleItems(false)),
             (QStringList{"Pizza", "Tea", "Margherita", "Veggie", "Calzone", "Pasta"}));
    QVERIFY(cubit.isExpanded(row(cubit, "Pizza", false), false));
    // Collapsing Pizza also closed Veggie. Opening Pizza for the new child does not open Veggie
    // again, so Funghi stays hidden.
    QVERIFY(!cubit.isExpanded(row(cubit, "Veggie", false), false));
}

void TestCategoryCubit::copiedCategoriesOpenAsTheirChildrenShow() {
    CategoryCubit cubit;
    prepare(cubit);
    check(cubit, {"Drinks", "Snacks", "Chips"});
    cubit.addToCategory(); // no working selection: the top level, at the end

    // Tea was not checked, so Drinks is copied without a child, yet in this batch it is marked as
    // expanded just like Snacks, whose Chips are shown.
    QVERIFY(cubit.isExpanded(row(cubit, "Drinks", false), false));
    QVERIFY(cubit.isExpanded(row(cubit, "Snacks", false), false));
    QCOMPARE(namesOf(cubit.getVisibleItems(false)).mid(6),
             (QStringList{"Drinks", "Snacks", "Chips"}));

    // One category alone comes without children and stays closed.
    check(cubit, {"Bakery"});
    // The first copy cleared the reference checks, so this one contains Bakery alone.
    cubit.addToCategory();
    QVERIFY(!cubit.isExpanded(row(cubit, "Bakery", false), false));
}

void TestCategoryCubit::hoveringNamesTheShownRow() {
    CategoryCubit cubit;
    prepare(cubit);
    cubit.setExpanded(row(cubit, "Veggie", false), false, false);
    QSignalSpy emitted(&cubit, &CubitBase::stateChanged);

    cubit.setDragToDestination(3); // Funghi is hidden, so 3 is Calzone
    QCOMPARE(cubit.state().dragDropDestination, row(cubit, "Calzone", false));
    cubit.setDragToDestination(5); // the placeholder
    QCOMPARE(cubit.state().dragDropDestination, std::nullopt);
    cubit.setDragToDestination(0);
    cubit.clearDragToDestination();
    QCOMPARE(cubit.state().dragDropDestination, std::nullopt);
    // Three hovers and one clearing give four signals; moving onto the placeholder counts, since
    // it takes the hovered row away.
    QCOMPARE(emitted.count(), 4);
    // A negative position is outside the shown rows and yields no row.
    QCOMPARE(cubit.getDragToDestination(-1), std::nullopt);

    // A drop on the placeholder finds no target row.
    check(cubit, {"Tea"});
    cubit.addToCategory(QList<MenuRow>{row(cubit, "Tea", true)}, 5);
    // With Veggie closed there are five shown rows, so 5 is the placeholder although the list
    // holds six. The copy must still go behind all six, at the top level.
    QCOMPARE(cubit.state().working.items.last().item->name, QString("Tea"));
    QCOMPARE(cubit.state().working.items.last().item->depth, 0);
}

// A category and a recipe with the same id and name, or the same recipe twice, share their
// key "<id> <name>"; checks, selection, expansion and copies still tell them apart.
void TestCategoryCubit::rowsSharingAKeyStayApart() {
    CategoryCubit cubit;
    QVERIFY(cubit
                .setResources(
                    fromOutline({"C Pizza#5", "  R Salami#7/7", "R Pizza#5/5", "R Pizza#5/5"}))
                .ok());
    const QList<MenuRow> rows = cubit.state().resources.items;
    // Makes sure that the sample really has the clash: the category and the recipe share the key
    // "5 Pizza".
    QCOMPARE(rows[0].item->uniqueId(), rows[2].item->uniqueId());

    // Check, selection and expansion are put on different rows of the clashing group, so a lookup
    // by key would show up on a wrong row below.
    cubit.setChecked(rows[2], true, true);
    cubit.setSelected(rows[3], true);
    cubit.setExpanded(rows[2], true, true);
    QVERIFY(!cubit.isChecked(rows[0], true));
    QVERIFY(!cubit.isChecked(rows[3], true));
    QVERIFY(!cubit.isSelected(rows[2], true));
    QVERIFY(!cubit.isExpanded(rows[0], true));
    QCOMPARE(cubit.flattenCheckedList(), QList<MenuRow>{rows[2]});

    cubit.addToCategory();
    // The checked row is copied and not the selected one, and numbering in an empty working menu
    // starts at 0.
    QCOMPARE(outline(cubit.state().working.items), (QStringList{"R Pizza#0/0"}));

    // The same recipe twice in the working menu: deleting one keeps the other.
    cubit.useReferenceRecipe();
    const QList<MenuRow> working = cubit.state().working.items;
    // Row 3 is the second of two equal recipes. Deleting by key would take row 2 with it, which
    // the comparison of row ids would reveal.
    cubit.setChecked(working[3], true, false);
    cubit.deleteCategory(cubit.getWorkingDataForDelete());
    QCOMPARE(idsOf(cubit.state().working.items), idsOf(working.mid(0, 3)));
}

void TestCategoryCubit::collapseClearsWhatItHides() {
    CategoryCubit cubit;
    prepare(cubit);
    const MenuRow bakery = row(cubit, "Bakery", true);
    cubit.setExpanded(bakery, true, true);
    cubit.setExpanded(row(cubit, "Sweet", true), true, true);
    QCOMPARE(namesOf(cubit.getVisibleItems(true)),
             (QStringList{"Drinks", "Bakery", "Bread", "Sweet", "Croissant", "Muffin", "Toast",
                          "Snacks"}));
    // Bakery and Toast stay shown when Bakery closes, Croissant and Bread do not. Only the first
    // two may keep their checks; otherwise a later copy would include rows the user can no longer
    // see.
    check(cubit, {"Bakery", "Croissant", "Bread", "Toast"});
    cubit.setSelected(row(cubit, "Muffin", true), true);

    cubit.setExpanded(bakery, false, true);

    const CategoryRecipeState& reference = cubit.state().resources;
    QCOMPARE(namesOf(cubit.getVisibleItems(true)),
             (QStringList{"Drinks", "Bakery", "Toast", "Snacks"}));
    QCOMPARE(reference.checkedItems,
             (QSet<MenuRowId>{bakery.rowId, row(cubit, "Toast", true).rowId}));
    // Sweet was expanded inside Bakery and is closed along with it, so no hidden row stays marked
    // as expanded.
    QVERIFY(reference.expandedItems.isEmpty());
    QCOMPARE(reference.selectedItem, std::nullopt);

    // Expanding again shows only the direct children.
    cubit.setExpanded(bakery, true, true);
    QCOMPARE(namesOf(cubit.getVisibleItems(true)),
             (QStringList{"Drinks", "Bakery", "Bread", "Sweet", "Toast", "Snacks"}));
}

void TestCategoryCubit::collapseOfASubcategoryHidesOnlyItsRecipes() {
    CategoryCubit cubit;
    prepare(cubit);
    // Margherita is a neighbour of Veggie and Funghi its child, so the collapse must drop the
    // check on Funghi while the selection and check on Margherita stay.
    cubit.setSelected(row(cubit, "Margherita", false), false);
    cubit.setChecked(row(cubit, "Funghi", false), true, false);
    cubit.setChecked(row(cubit, "Margherita", false), true, false);

    cubit.setExpanded(row(cubit, "Veggie", false), false, false);

    QCOMPARE(namesOf(cubit.getVisibleItems(false)),
             (QStringList{"Pizza", "Margherita", "Veggie", "Calzone", "Pasta"}));
    QCOMPARE(cubit.state().working.checkedItems,
             QSet<MenuRowId>{row(cubit, "Margherita", false).rowId});
    QVERIFY(cubit.isSelected(row(cubit, "Margherita", false), false));
    QVERIFY(cubit.isExpanded(row(cubit, "Pizza", false), false));
}

void TestCategoryCubit::selectionAndListQueries() {
    CategoryCubit cubit;
    prepare(cubit);
    // The position is where a new row would go: without a selection it is 6, the end of the list.
    QCOMPARE(cubit.selectedWorkingPosition(), 6);
    QVERIFY(!cubit.hasSelectedWorkingData());

    const MenuRow calzone = row(cubit, "Calzone", false);
    cubit.setSelected(calzone, false);
    QVERIFY(cubit.isSelected(calzone, false));
    QVERIFY(cubit.hasSelectedWorkingData());
    // With a selection it is the index after the selected row: Calzone has index 4, which gives 5.
    // Children are not skipped, as Pizza gives 1 below.
    QCOMPARE(cubit.selectedWorkingPosition(), 5);
    QCOMPARE(cubit.selectedWorkingPosition(row(cubit, "Pizza", false)), 1);
    cubit.setSelected(row(cubit, "Pasta", false), false);
    QVERIFY(!cubit.isSelected(calzone, false));
    // Selecting the row that is already selected takes the selection away, so a caller must not
    // repeat the call to make sure of it.
    cubit.setSelected(row(cubit, "Pasta", false), false);
    QVERIFY(!cubit.hasSelectedWorkingData());

    // Top-level rows show with an empty visible set; the order queries follow the list.
    QCOMPARE(namesOf(cubit.getVisibleItems(true)),
             (QStringList{"Drinks", "Bakery", "Toast", "Snacks"}));
    QCOMPARE(namesOf(cubit.getRootItems()), (QStringList{"Drinks", "Bakery", "Toast", "Snacks"}));
    QVERIFY(CategoryCubit::isRootItem(row(cubit, "Toast", true)));
    // This query is narrower than getRootItems, which lists Bakery: the top-level recipe Toast
    // passes, the top-level category does not.
    QVERIFY(!CategoryCubit::isRootItem(row(cubit, "Bakery", true)));
    QVERIFY(!CategoryCubit::isRootItem(row(cubit, "Bread", true)));
    // Despite its name, the call returns the direct children of the given row; Croissant and
    // Muffin, one level further down, are not included.
    QCOMPARE(namesOf(CategoryCubit::getAncestorsList(row(cubit, "Bakery", true).rowId,
                                                     cubit.state().resources.items)),
             (QStringList{"Bread", "Sweet"}));
    // The names are checked out of list order, and Muffin while it is hidden, so the sorted result
    // must come from the list and not from the order of checking.
    check(cubit, {"Snacks", "Drinks", "Muffin"});
    QCOMPARE(cubit.sortCheckedList(true),
             (QList<MenuRowId>{row(cubit, "Drinks", true).rowId, row(cubit, "Muffin", true).rowId,
                               row(cubit, "Snacks", true).rowId}));
    QCOMPARE(cubit.sortVisibleList(), idsOf(cubit.state().working.items));
    cubit.setChecked(row(cubit, "Drinks", true), false, true);
    QVERIFY(!cubit.isChecked(row(cubit, "Drinks", true), true));
    QVERIFY(!cubit.isWorkingDataEmpty());
    QVERIFY(!cubit.isResourcesDataEmpty());
}

// An empty key means that the dialog may open. The refusals depend on where the new category would
// land: inside Veggie or beside Funghi would both be depth 2.
void TestCategoryCubit::newCategoryRefusals_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("key");
    QTest::newRow("nothing selected") << "" << QString() << QString();
    QTest::newRow("top-level category") << "Pizza" << QString() << QString();
    QTest::newRow("top-level recipe") << "Calzone" << QString() << QString();
    QTest::newRow("recipe of depth 1") << "Margherita" << QString() << QString();
    QTest::newRow("subcategory") << "Veggie"
                                 << "Can't add a category to a sub category."
                                 << QString(errors::cantAddACategoryToASubcategory);
    QTest::newRow("depth 2") << "Funghi"
                             << "Can't add a category at depth 2."
                             << QString(errors::cantAddACategoryAtDepthTwo);
}

void TestCategoryCubit::newCategoryRefusals() {
    QFETCH(QString, selection);
    QFETCH(QString, message);
    QFETCH(QString, key);
    CategoryCubit cubit;
    prepare(cubit);
    if (!selection.isEmpty())
        cubit.setSelected(row(cubit, selection, false), false);
    // Set so that the refusal can be seen to clear the hovered row.
    cubit.setDragToDestination(0);
    const CategoryRecipeState working = cubit.state().working;

    cubit.addNewCategory();

    if (key.isEmpty()) {
        QCOMPARE(cubit.state().currentAction, CategoryAction::newCategory);
        // In the accepted cases only the action is raised; the category itself is added later,
        // when the dialog answers through addCategoryToWorking.
        QCOMPARE(cubit.state().errorMessage, std::nullopt);
        return;
    }
    QCOMPARE(cubit.state().currentAction, CategoryAction::none);
    // A refusal is stored twice: as readable text and as the key for the dialog.
    QCOMPARE(cubit.state().errorMessage, message);
    QCOMPARE(cubit.state().dialogErrorMessage, key);
    QCOMPARE(cubit.state().dragDropDestination, std::nullopt);
    // Nor does the dialog's answer get in if the selection changed meanwhile.
    cubit.addCategoryToWorking(dialogCategory("Sauces"));
    QCOMPARE(cubit.state().working, working);
}

// The column shown lists the visible rows afterwards. The menu starts fully closed here, so rows
// below Pizza appear only if adding the category opened it.
void TestCategoryCubit::newCategoryPlacement_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("first child of a top-level category")
        << "Pizza" << inserted(1, {"  C Sauces#3"})
        << QStringList{"Pizza", "Sauces", "Margherita", "Veggie", "Calzone", "Pasta"};
    QTest::newRow("appended without a selection")
        << "" << inserted(6, {"C Sauces#3"}) << QStringList{"Pizza", "Calzone", "Pasta", "Sauces"};
    QTest::newRow("beside a recipe of depth 1")
        << "Margherita" << inserted(2, {"  C Sauces#3"})
        << QStringList{"Pizza", "Margherita", "Sauces", "Veggie", "Calzone", "Pasta"};
    QTest::newRow("beside a top-level recipe")
        << "Calzone" << inserted(5, {"C Sauces#3"})
        << QStringList{"Pizza", "Calzone", "Sauces", "Pasta"};
}

void TestCategoryCubit::newCategoryPlacement() {
    QFETCH(QString, selection);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, shown);
    CategoryCubit cubit;
    // The working outline is loaded as the reference and then copied over, which gives the usual
    // menu with nothing expanded, instead of the opened one from prepare.
    QVERIFY(cubit.setResources(fromOutline(workingOutline())).ok());
    cubit.useReferenceRecipe();
    if (!selection.isEmpty()) {
        // Margherita is selected although it is hidden; the new category must then open Pizza, or
        // it would be added out of sight.
        cubit.setSelected(row(cubit, selection, false), false);
        cubit.setChecked(row(cubit, "Calzone", false), true, false);
    }
    const CategoryCubitState before = cubit.state();

    cubit.addCategoryToWorking(dialogCategory("Sauces"));

    const CategoryCubitState& after = cubit.state();
    QCOMPARE(outline(after.working.items), rows);
    QCOMPARE(namesOf(cubit.getVisibleItems(false)), shown);
    QCOMPARE(shapeProblem(after.working.items), QString());
    const MenuRow added = row(cubit, "Sauces", false);
    QCOMPARE(added.item->category, dialogCategory("Sauces"));
    // The image is kept on the item as well as inside its category, and both must hold it.
    QCOMPARE(added.item->imageData, std::optional<QString>("SlBH"));
    // These two values are the same wherever the category lands, even when it becomes a child of
    // Pizza.
    QCOMPARE(added.item->indexNumber, 0);
    QCOMPARE(added.item->parentId, -1);
    QCOMPARE(after.working.selectedItem, before.working.selectedItem);
    QCOMPARE(after.working.checkedItems, before.working.checkedItems);
}

void TestCategoryCubit::renameMovesTheChildrenAndClearsTheChoice() {
    CategoryCubit cubit;
    prepare(cubit);
    const MenuRow veggie = row(cubit, "Veggie", false);
    // A check on an unrelated row shows that renaming clears the choice in the whole working list
    // and not just on the renamed row.
    cubit.setChecked(row(cubit, "Calzone", false), true, false);
    cubit.setSelected(veggie, false);
    cubit.editCategory();
    QCOMPARE(cubit.state().currentAction, CategoryAction::editCategory);

    cubit.updateCategory(dialogCategory("Greens"));

    const CategoryRecipeState& working = cubit.state().working;
    const MenuRow greens = row(cubit, "Greens", false);
    // The row id and the number 1 survive the rename, but the key changes because it contains the
    // name.
    QCOMPARE(greens.rowId, veggie.rowId);
    QCOMPARE(greens.item->uniqueId(), QString("1 Greens"));
    QCOMPARE(greens.item->depth, 1);
    QCOMPARE(greens.item->parent, QString("0 Pizza"));
    QCOMPARE(greens.item->category, dialogCategory("Greens"));
    // Children refer to their parent by that key, so Funghi has to move from "1 Veggie" to "1
    // Greens"; otherwise it would point to a parent that no longer exists.
    QCOMPARE(row(cubit, "Funghi", false).item->parent, QString("1 Greens"));
    QCOMPARE(shapeProblem(working.items), QString());
    // Expansion is held by row id, so the renamed category stays open and Funghi stays shown.
    QVERIFY(cubit.isExpanded(greens, false));
    QCOMPARE(namesOf(cubit.getVisibleItems(false)),
             (QStringList{"Pizza", "Margherita", "Greens", "Funghi", "Calzone", "Pasta"}));
    QCOMPARE(working.selectedItem, std::nullopt);
    QVERIFY(working.checkedItems.isEmpty());
}

void TestCategoryCubit::editCategoryAsksOnlyForACategory() {
    CategoryCubit cubit;
    prepare(cubit);
    QSignalSpy emitted(&cubit, &CubitBase::stateChanged);
    // Nothing is selected yet, so this call neither starts the action nor sends a signal.
    cubit.editCategory();
    cubit.setSelected(row(cubit, "Funghi", false), false);
    cubit.editCategory();
    // The answer of the dialog is ignored too while the selected row is a recipe.
    cubit.updateCategory(dialogCategory("Greens"));
    QCOMPARE(emitted.count(), 1); // only the selection
    QCOMPARE(cubit.state().currentAction, CategoryAction::none);
    QCOMPARE(outline(cubit.state().working.items), workingOutline());
}

void TestCategoryCubit::deleteRemovesEachSubtreeOnce() {
    CategoryCubit cubit;
    prepare(cubit);
    check(cubit, {"Bread"}); // reference checks stay
    // Funghi lies inside Pizza, so its row is covered twice: by its own check and by its
    // category's subtree. Pasta is checked as a separate branch.
    for (const QString& name : QStringList{"Funghi", "Pizza", "Pasta"})
        cubit.setChecked(row(cubit, name, false), true, false);
    // Calzone is selected but not checked. It must not be offered for deletion, because checks
    // take precedence over the selection.
    cubit.setSelected(row(cubit, "Calzone", false), false);

    const QList<MenuRowId> offered = cubit.getWorkingDataForDelete();
    // The ids come in list order, not in the order of checking, and a child is listed even when
    // its category is.
    QCOMPARE(offered,
             (QList<MenuRowId>{row(cubit, "Pizza", false).rowId, row(cubit, "Funghi", false).rowId,
                               row(cubit, "Pasta", false).rowId}));
    cubit.deleteCategory(offered);

    const CategoryRecipeState& working = cubit.state().working;
    QCOMPARE(outline(working.items), QStringList{"R Calzone#2/2"});
    QCOMPARE(working.visibleItems, QSet<MenuRowId>{working.items.first().rowId});
    QVERIFY(working.expandedItems.isEmpty());
    QVERIFY(working.checkedItems.isEmpty());
    // Calzone itself survives, but deleting clears the selection all the same.
    QCOMPARE(working.selectedItem, std::nullopt);
    QCOMPARE(cubit.state().resources.checkedItems.size(), 1);

    // A selected subcategory goes with its recipes.
    prepare(cubit);
    // Without checks the selected row is what gets offered for deletion.
    cubit.setSelected(row(cubit, "Veggie", false), false);
    cubit.deleteCategory(cubit.getWorkingDataForDelete());
    QCOMPARE(namesOf(cubit.state().working.items),
             (QStringList{"Pizza", "Margherita", "Calzone", "Pasta"}));
}

void TestCategoryCubit::deleteWithoutChoiceOffersNothing() {
    CategoryCubit cubit;
    prepare(cubit);
    QVERIFY(cubit.getWorkingDataForDelete().isEmpty());
}

void TestCategoryCubit::importedRowsThatFormNoMenuChangeNothing() {
    CategoryCubit cubit;
    prepare(cubit);
    cubit.setSelected(row(cubit, "Tea", true), true);
    const CategoryCubitState before = cubit.state();
    QSignalSpy emitted(&cubit, &CubitBase::stateChanged);

    // Bread names the parent "7 Elsewhere", which belongs to no row of this list.
    const Outcome<void> refused =
        cubit.setResources({category(1, "Bakery"), recipe(2, 2, "Bread", 1, "7 Elsewhere")});

    QVERIFY(!refused.ok());
    QVERIFY2(refused.error.contains("Menu row 2"), qPrintable(refused.error));
    // The list is checked before anything is stored: no signal is sent, and the old reference with
    // its selection on Tea stays.
    QCOMPARE(emitted.count(), 0);
    QCOMPARE(cubit.state(), before);
}

void TestCategoryCubit::referenceCopyAndNewList() {
    CategoryCubit cubit;
    prepare(cubit);
    cubit.setDragToDestination(0);
    // Bakery is opened in the reference to show that the copy does not take over what is expanded
    // there.
    cubit.setExpanded(row(cubit, "Bakery", true), true, true);

    cubit.useReferenceRecipe();

    const CategoryCubitState& state = cubit.state();
    QCOMPARE(outline(state.working.items), referenceOutline());
    QCOMPARE(shapeProblem(state.working.items), QString());
    for (qsizetype i = 0; i < state.working.items.size(); ++i) {
        // The content is equal, numbers included, unlike in addToCategory, which gives out new
        // ones. The row ids must differ, or a row of one list could be taken for its twin in the
        // other.
        QCOMPARE(*state.working.items[i].item, *state.resources.items[i].item);
        QVERIFY(state.working.items[i].rowId != state.resources.items[i].rowId);
    }
    QCOMPARE(namesOf(cubit.getVisibleItems(false)),
             (QStringList{"Drinks", "Bakery", "Toast", "Snacks"}));
    QVERIFY(state.working.expandedItems.isEmpty());
    // Copying the reference leaves the hovered row alone, whereas createList clears it together
    // with the working menu.
    QVERIFY(state.dragDropDestination.has_value());

    cubit.createList();
    QVERIFY(cubit.isWorkingDataEmpty());
    QCOMPARE(cubit.state().working, CategoryRecipeState{});
    QCOMPARE(cubit.state().dragDropDestination, std::nullopt);
    QCOMPARE(outline(cubit.state().resources.items), referenceOutline());
}

void TestCategoryCubit::noRowsFromAUsbFile() {
    CategoryCubit cubit;
    prepare(cubit);
    // An action is under way, so the comparison below can show that a failed load does not end it.
    cubit.preview();
    const CategoryCubitState before = cubit.state();

    const Outcome<void> none = cubit.loadUsbFileData(std::nullopt);

    QCOMPARE(none.error,
             QString("No data could be returned from this file. Password might be incorrect"));
    // Only the message and its key may change; the reference, the working menu and the current
    // action stay.
    CategoryCubitState expected = before;
    expected.errorMessage = "No data could be returned from this file. Password might be incorrect";
    expected.dialogErrorMessage = "noDataReturnedFromThisFile";
    QCOMPARE(cubit.state(), expected);

    QVERIFY(cubit.loadUsbFileData(fromOutline({"C Soups#1", "  R Tomato#2/2"})).ok());
    QCOMPARE(outline(cubit.state().resources.items), (QStringList{"C Soups#1", "  R Tomato#2/2"}));
    QCOMPARE(namesOf(cubit.getVisibleItems(true)), QStringList{"Soups"});
    // A successful load clears the earlier error and ends the action, and it replaces only the
    // reference.
    QCOMPARE(cubit.state().errorMessage, std::nullopt);
    QCOMPARE(cubit.state().currentAction, CategoryAction::none);
    QCOMPARE(cubit.state().working, before.working);
}

void TestCategoryCubit::errorsAndActions() {
    CategoryCubit cubit;
    QSignalSpy emitted(&cubit, &CubitBase::stateChanged);
    cubit.setError(QString(errors::maximumHierarchyDepthError), QVariantMap{{"depth", 2}});
    // Repeating an equal error changes nothing and sends no signal.
    cubit.setError(QString(errors::maximumHierarchyDepthError), QVariantMap{{"depth", 2}});
    QCOMPARE(emitted.count(), 1);
    cubit.clearError();
    QCOMPARE(cubit.state().dialogErrorMessage, std::nullopt);
    // Clearing the error removes the key but leaves the payload, so a payload alone does not mean
    // that an error is present.
    QCOMPARE(cubit.state().errorPayload, (QVariantMap{{"depth", 2}}));
    cubit.setError(QString(errors::depthLevelOneError));
    // A new error without a payload drops the old one, so the depth of an earlier refusal cannot
    // be shown with it.
    QCOMPARE(cubit.state().errorPayload, std::nullopt);

    cubit.preview();
    cubit.preview();
    QCOMPARE(cubit.state().currentAction, CategoryAction::preview);
    cubit.previewOven();
    QCOMPARE(cubit.state().currentAction, CategoryAction::ovenPreview);
    cubit.clearAction();
    QCOMPARE(cubit.state().currentAction, CategoryAction::none);
    // Six signals for eight calls: two for setting errors, one for clearing, one for each kind of
    // preview and one for clearing the action. The repeated error and the repeated preview send
    // none.
    QCOMPARE(emitted.count(), 6);

    cubit.toggleEditing();
    QVERIFY(cubit.state().isEditingEnabled);
    prepare(cubit);
    cubit.resetEditing();
    // The reset goes back to the default state, which empties both menus and turns editing off as
    // well.
    QCOMPARE(cubit.state(), CategoryCubitState{});
}

void TestCategoryCubit::previewsReadTheSelection() {
    CategoryCubit cubit;
    prepare(cubit);
    // Without a selection there is nothing to preview.
    QCOMPARE(cubit.previewRecipe(), std::nullopt);

    cubit.setSelected(row(cubit, "Funghi", false), false);
    const std::optional<Recipe> recipe = cubit.previewRecipe();
    QVERIFY(recipe.has_value());
    QCOMPARE(recipe->name, QString("Funghi"));
    QCOMPARE(recipe->number, 1);
    QCOMPARE(recipe->imageZoom, 60);
    QCOMPARE(recipe->recipeSteps.size(), 1);
    QCOMPARE(recipe->recipeSteps.first().cookingTime, 60);
    QCOMPARE(recipe->deviceUuid, QString());
    // A selected recipe gives no category preview, and a selected category gives no recipe preview
    // further below.
    QCOMPARE(cubit.previewCategory(), std::nullopt);

    cubit.setSelected(row(cubit, "Veggie", false), false);
    const auto category = cubit.previewCategory();
    QVERIFY(category.has_value());
    QCOMPARE(category->name, QString("Veggie"));
    QCOMPARE(category->color, QString("Red"));
    QCOMPARE(cubit.previewRecipe(), std::nullopt);

    // The oven preview lists every working row of a level, expanded or not.
    cubit.setExpanded(row(cubit, "Pizza", false), false, false);
    QCOMPARE(namesOf(cubit.ovenPreviewEntries(std::nullopt)),
             (QStringList{"Pizza", "Calzone", "Pasta"}));
    // Only direct children are listed: Funghi appears under Veggie, not under Pizza.
    QCOMPARE(namesOf(cubit.ovenPreviewEntries(row(cubit, "Pizza", false))),
             (QStringList{"Margherita", "Veggie"}));
    QCOMPARE(namesOf(cubit.ovenPreviewEntries(row(cubit, "Veggie", false))), QStringList{"Funghi"});
}

// Each change of the working menu reaches a list model as one block of shown rows to remove
// and to insert; applied to the rows shown before, it gives the rows shown after.
void TestCategoryCubit::aListModelFollowsEachChangeAsOneBlock() {
    // The numbers refer to shown rows: where the block starts, how many of the old rows go and the
    // names of the new ones.
    struct Step {
        const char* name;
        std::function<void(CategoryCubit&)> change;
        qsizetype first;
        qsizetype removed;
        QStringList inserted;
    };
    // Returns the change instead of making it, and looks the row up when the step runs, because
    // earlier steps have altered the list by then.
    const auto expand = [](const char* name, bool open) {
        return
            [=](CategoryCubit& cubit) { cubit.setExpanded(row(cubit, name, false), open, false); };
    };
    // The steps build on each other, so each position holds only after the ones before it.
    // Checking Calzone changes no shown row, which gives an empty block at 5, the number of rows
    // shown.
    const QList<Step> steps{
        {"collapse a subcategory", expand("Veggie", false), 3, 1, {}},
        {"collapse a category", expand("Pizza", false), 1, 2, {}},
        {"expand it again", expand("Pizza", true), 1, 0, {"Margherita", "Veggie"}},
        {"check a row",
         [](CategoryCubit& cubit) { cubit.setChecked(row(cubit, "Calzone", false), true, false); },
         5,
         0,
         {}},
        {"drop recipes onto the closed subcategory",
         [](CategoryCubit& cubit) {
             // Veggie is closed at row 2. The drop opens it, so Funghi comes into view behind the
             // two copies and belongs to the same block.
             check(cubit, {"Tea", "Chips"});
             cubit.addToCategory(QList<MenuRow>{row(cubit, "Tea", true)}, 2);
         },
         3,
         0,
         {"Tea", "Chips", "Funghi"}},
        {"rename the subcategory",
         [](CategoryCubit& cubit) {
             // The block covers the renamed category and its three children, since their parent
             // key changes too; Calzone and Pasta behind them are untouched.
             cubit.setSelected(row(cubit, "Veggie", false), false);
             cubit.updateCategory(dialogCategory("Greens"));
         },
         2,
         4,
         {"Greens", "Tea", "Chips", "Funghi"}},
        {"delete the top-level category",
         [](CategoryCubit& cubit) { cubit.deleteCategory({row(cubit, "Pizza", false).rowId}); },
         0,
         6,
         {}},
        {"replace the whole list",
         [](CategoryCubit& cubit) { cubit.useReferenceRecipe(); },
         0,
         2,
         {"Drinks", "Bakery", "Toast", "Snacks"}},
    };
    CategoryCubit cubit;
    prepare(cubit);
    for (const Step& step : steps) {
        // A copy, because the step changes the state that the cubit holds.
        const CategoryRecipeState before = cubit.state().working;
        step.change(cubit);
        const CategoryRecipeState& after = cubit.state().working;

        const RowListDiff diff = RowListDiff::between(before, after);

        QList<MenuRow> followed = before.visibleRows();
        // The old rows go first and the new ones are put in afterwards, the same order a list
        // model has to follow.
        followed.remove(diff.first, diff.removed);
        diff.insertInto(followed);
        // Compares whole rows and not only names, so a block that missed a changed child would
        // fail here; the step name tells which one it was.
        QVERIFY2(followed == after.visibleRows(), step.name);
        QVERIFY2(diff.first == step.first, step.name);
        QVERIFY2(diff.removed == step.removed, step.name);
        QVERIFY2(namesOf(diff.inserted) == step.inserted, step.name);
    }
}
