/*
 * Drives the two lists of the menu page, the reference menu and the working menu, through their
 * widgets and checks the outcome in the cubit's state and in the roles of the list models. Each
 * test builds its own CategoryWorld and checks problem() before anything else, so no test depends
 * on rows left by another. The usual order is download() to fill the reference list, unlock() to
 * allow changes, and useReference() to copy the reference menu into the working list. Input comes
 * as taps on parts of a row, as drag events sent by hand, or as direct calls to the cubit. In
 * those calls the last flag names the list: true for the reference list, false for the working
 * list.
 */
#include "tst_category_lists.h"

#include "category_world.h"
#include "core/features/category/cubit/category_cubit.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/features/category/view/category_page.h"
#include "ui/features/category/view/category_page_desktop_layout.h"
#include "ui/features/category/view/category_page_footer.h"
#include "ui/features/category/view/category_page_header.h"
#include "ui/features/category/view/category_page_mobile_layout.h"
#include "ui/features/category/view/category_view.h"
#include "ui/features/category/view/widgets/category_list_screen.h"
#include "ui/features/category/view/widgets/hierarchy_drag_widget.h"
#include "ui/features/category/view/widgets/hierarchy_empty_drop_area.h"
#include "ui/features/category/view/widgets/hierarchy_list_model.h"
#include "ui/features/category/view/widgets/hierarchy_list_view.h"
#include "ui/features/category/view/widgets/hierarchy_mime_data.h"
#include "ui/features/category/view/widgets/recipe_reference_list_screen.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/asset_icon_button.h"
#include "ui/shared/widgets/atoms/content_button.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"
#include "ui/shared/widgets/molecules/page_header.h"

#include <QAbstractItemModelTester>
#include <QDrag>
#include <QPainter>
#include <QSignalSpy>

namespace {
using Part = HierarchyItemDelegate::Part;
// GET requests to this path are looked up in the fake backend to show that entering the page
// fetches no menu.
constexpr auto menuPath = "/Recipes/hierarchy";

// Gives a point in viewport coordinates, as the drag events need it. The list is scrolled first,
// because visualRect() of a row out of view lies outside the viewport. A point taken earlier for
// another row may be stale after this call.
QPoint centreOf(HierarchyListView* list, int position) {
    list->scrollTo(list->model()->index(position, 0));
    return list->visualRect(list->model()->index(position, 0)).center();
}

// Reads the names from the items and not from the display text, which can carry a number before
// the name, as in "004 Cheese toast".
QStringList shownNames(const HierarchyListView* list) {
    QStringList names;
    for (const MenuRow& row : list->hierarchyModel()->shownRows())
        names.append(row.item->name);
    return names;
}

// The working rows with their depths, in list order: "Bakery/0".
QStringList workingRows(CategoryCubit& cubit) {
    // The depth is part of the text, so a row that lands in the right place at the wrong level
    // still fails: "Apple pie/1" beside Sweet differs from "Apple pie/2" inside it.
    QStringList rows;
    for (const MenuRow& row : cubit.state().working.items)
        rows.append(QStringLiteral("%1/%2").arg(row.item->name).arg(row.item->depth));
    return rows;
}

// Prepares the drag of a shown row without running it; the tests then pass its mime data to events
// of their own. The drag member is null when no drag may start, as while the page is locked. The
// mime data belongs to the QDrag, so the result must outlive the events that use it.
HierarchyListView::PreparedDrag dragOf(CategoryWorld& world, const QString& name) {
    const int position = CategoryWorld::positionOf(world.referenceList(), name);
    return world.referenceList()->createDrag(position);
}
} // namespace

// The theme is set on the application, so once is enough for all the pages built afterwards.
void TestCategoryLists::initTestCase() {
    AppThemes::apply(*qApp);
}

// The default locale holds for the whole process. It is put back after each test, also after a
// failed one, because the texts expected here are English.
void TestCategoryLists::cleanup() {
    QLocale::setDefault(QLocale(QLocale::English));
}

void TestCategoryLists::enteringShowsEmptyListsAndLoadsNothing() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.workingScreen()->showsEmptyArea());
    QVERIFY(world.referenceScreen()->showsEmptyLabel());
    QCOMPARE(world.workingScreen()->emptyArea()->text(), "Add or drop any item in here");
    QCOMPARE(world.referenceScreen()->emptyLabel()->text(), "No reference items");
    // Lets the event loop run for a moment, so that a request sent shortly after entering would
    // have reached the backend before the requests are looked up.
    QTest::qWait(50);
    QVERIFY(world.fixture().backend().requestsTo("GET", menuPath).isEmpty());
}

// An expansion and a collapse change the list by one block of rows; the list is never reset,
// so the view keeps its place.
void TestCategoryLists::listFollowsTheStateInBlocks() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    HierarchyListModel* model = world.referenceList()->hierarchyModel();
    // The tester checks the rules of the item model at each change and reports a breach as a test
    // failure. It and the spies are attached before the download, so the first filling of the list
    // is watched as well.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QVERIFY(world.download());
    QCOMPARE(shownNames(world.referenceList()),
             QStringList({"Bakery", "Snacks", "Cheese toast", "Breakfast", "Apple pie"}));

    // Drops the insertions of the download, so that the count below belongs to the expansion
    // alone. The other two spies keep their records: the download must have caused neither a
    // removal nor a reset.
    inserted.clear();
    // A copy of the row, which stays valid while the list changes and serves for both the
    // expansion and the collapse.
    const MenuRow bakery = *CategoryWorld::rowAt(world.referenceList(), 0);
    world.cubit().setExpanded(bakery, true, true);
    QCOMPARE(inserted.size(), 1);
    // The signal carries the parent, the first and the last new row, both ends included: 1 to 4
    // are the four rows right below Bakery at position 0.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 4); // Baguette, Pretzel, Sweet, Savoury
    world.cubit().setExpanded(bakery, false, true);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 1);
    QCOMPARE(removed.at(0).at(2).toInt(), 4);
    QCOMPARE(resets.size(), 0);
}

void TestCategoryLists::rowTapsCheckExpandAndSelect() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    HierarchyListView* list = world.referenceList();
    // Opening Bakery moves the rows below it: until it is closed again, position 1 is Baguette and
    // position 2 is Pretzel.
    CategoryWorld::tap(list, 0, Part::expandButton);
    QCOMPARE(shownNames(list).mid(0, 3), QStringList({"Bakery", "Baguette", "Pretzel"}));
    QVERIFY(list->model()->index(0, 0).data(HierarchyListModel::ExpandedRole).toBool());

    CategoryWorld::tap(list, 1, Part::checkBox);
    const MenuRow baguette = *CategoryWorld::rowAt(list, 1);
    // The cubit shows that the tap reached the state, the model's role that the state came back to
    // the list.
    QVERIFY(world.cubit().isChecked(baguette, true));
    QVERIFY(list->model()->index(1, 0).data(HierarchyListModel::CheckedRole).toBool());

    CategoryWorld::tap(list, 2, Part::body);
    QVERIFY(world.cubit().isSelected(*CategoryWorld::rowAt(list, 2), true));
    // A second tap on the selected row clears the selection.
    CategoryWorld::tap(list, 2, Part::body);
    QVERIFY(!world.cubit().state().resources.selectedItem);

    // Collapsing hides the children and drops their checks.
    CategoryWorld::tap(list, 0, Part::expandButton);
    // Nine rows were shown, five of the top level and four of Bakery, so five remain. Position 2
    // is then Cheese toast instead of Pretzel, and that is the recipe whose arrow is looked for
    // below.
    QCOMPARE(list->model()->rowCount(), 5);
    QVERIFY(world.cubit().state().resources.checkedItems.isEmpty());
    // A recipe has no arrow.
    QVERIFY(list->partRect(2, Part::expandButton).isEmpty());
}

void TestCategoryLists::rowsShowLabelAndPicture() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    const QAbstractItemModel* model = world.referenceList()->model();
    const int cheeseToast = CategoryWorld::positionOf(world.referenceList(), "Cheese toast");
    // The label of this recipe has a number before its name, while the category Bakery shows its
    // name alone. Rows are looked up by the plain name in either case.
    QCOMPARE(model->index(cheeseToast, 0).data().toString(), "004 Cheese toast");
    QCOMPARE(model->index(0, 0).data().toString(), "Bakery");
    // Bakery has a title picture, decoded once into a thumbnail.
    const QImage thumbnail =
        model->index(0, 0).data(HierarchyListModel::ThumbnailRole).value<QImage>();
    // Must be checked apart from the width: a null image has width 0 and would pass the limit of
    // 350.
    QVERIFY(!thumbnail.isNull());
    QVERIFY(thumbnail.width() <= 350);
    QVERIFY(model->index(cheeseToast, 0)
                .data(HierarchyListModel::ThumbnailRole)
                .value<QImage>()
                .isNull());
}

// Apple pie (a top-level recipe of the reference menu) dropped at each kind of position of a
// working menu that copies the reference menu, with Bakery opened.
void TestCategoryLists::dropAtEachPosition_data() {
    // The expected rows are a prefix of the working menu, so each must reach as far as the place
    // of the drop. A row appended at the end can't be seen that way, so the placeholder case lists
    // only Bakery and has a check of its own in the test.
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");            // a row's name, "placeholder" or "empty"
    QTest::addColumn<QStringList>("expectedStart"); // the working rows from the first on
    QTest::addColumn<QString>("expectedError");

    // The new row goes straight after Bakery, ahead of the existing children, so Baguette moves
    // from position 1 to 2.
    QTest::newRow("onto a top-level category: its first child")
        << "Apple pie"
        << "Bakery" << QStringList({"Bakery/0", "Apple pie/1", "Baguette/1"}) << QString();
    QTest::newRow("onto a recipe of depth 1: beside it")
        << "Apple pie"
        << "Pretzel"
        << QStringList({"Bakery/0", "Baguette/1", "Pretzel/1", "Apple pie/1", "Sweet/1"})
        << QString();
    // Sweet has depth 1, so its new child gets depth 2. Dropped on Pretzel, also of depth 1, the
    // same recipe stays at depth 1, because a recipe takes no children.
    QTest::newRow("onto a subcategory: its first recipe")
        << "Apple pie"
        << "Sweet" << QStringList({"Bakery/0", "Baguette/1", "Pretzel/1", "Sweet/1", "Apple pie/2"})
        << QString();
    // The prefix is the unchanged start of the menu. That nothing was added further down either is
    // shown by the row count.
    QTest::newRow("a category onto a subcategory: refused")
        << "Breakfast"
        << "Sweet" << QStringList({"Bakery/0", "Baguette/1"})
        << "Can't add a category as the child of another subcategory.";
    QTest::newRow("onto the placeholder: appended at the top level")
        << "Apple pie"
        << "placeholder" << QStringList({"Bakery/0"}) << QString();
    QTest::newRow("onto the empty list") << "Apple pie"
                                         << "empty" << QStringList({"Apple pie/0"}) << QString();
}

void TestCategoryLists::dropAtEachPosition() {
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(QStringList, expectedStart);
    QFETCH(QString, expectedError);
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    HierarchyListView* working = world.workingList();
    // The empty case leaves out useReference(), since the area for the first drop is shown only as
    // long as the working list has no rows.
    if (target == "empty") {
        QVERIFY(world.workingScreen()->showsEmptyArea());
    } else {
        world.useReference();
        // Bakery must be open, as Pretzel and Sweet have no position in the list to drop on while
        // it is closed.
        world.cubit().setExpanded(*CategoryWorld::rowAt(working, 0), true, false);
    }
    // Counted after the copy and the opening, so that a later difference comes from the drop
    // alone.
    const qsizetype rowsBefore = world.cubit().state().working.items.size();

    HierarchyListView::PreparedDrag drag = dragOf(world, dragged);
    QVERIFY(drag.drag);
    if (target == "empty") {
        HierarchyEmptyDropArea* area = world.workingScreen()->emptyArea();
        const QPoint centre = area->rect().center();
        // The empty area is a widget of its own, so it gets its events here directly. Enter goes
        // before the drop, the order in which Qt delivers them, and must already be accepted.
        QDragEnterEvent enter(centre, Qt::CopyAction, drag.drag->mimeData(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(area, &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY(area->isHovered());
        QDropEvent drop(QPointF(centre), Qt::CopyAction, drag.drag->mimeData(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(area, &drop);
    } else {
        // The placeholder stands for no item and has no name to look up, so the model gives its
        // position.
        const int position = target == "placeholder" ? working->hierarchyModel()->placeholderRow()
                                                     : CategoryWorld::positionOf(working, target);
        QVERIFY(position >= 0);
        // The last argument ends the hover with a drop; with false the drag stays over the row.
        dragOver(working, drag.drag->mimeData(), centreOf(working, position), true);
    }
    // Holds for refused drops too: -1 means that no row is marked, and the cubit must have given
    // up its destination as well.
    QCOMPARE(working->hierarchyModel()->dropTarget(), -1);
    QVERIFY(!world.cubit().state().dragDropDestination);

    const QStringList rows = workingRows(world.cubit());
    QCOMPARE(rows.mid(0, expectedStart.size()), expectedStart);
    if (!expectedError.isEmpty()) {
        QCOMPARE(world.cubit().state().working.items.size(), rowsBefore);
        // The dialog opens while events are processed, so the test polls for it. After the click
        // it polls again, until the message has left the state.
        QTRY_VERIFY(world.visible<GenericDialog>());
        QCOMPARE(world.visible<GenericDialog>()->messageLabel()->text(), expectedError);
        QTest::mouseClick(world.visible<GenericDialog>()->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(!world.cubit().state().dialogErrorMessage);
        return;
    }
    // One dragged recipe adds exactly one row, wherever it was dropped.
    QCOMPARE(world.cubit().state().working.items.size(), rowsBefore + 1);
    if (target == "placeholder")
        QCOMPARE(rows.last(), "Apple pie/0");
    QVERIFY(!world.visible<GenericDialog>());
}

void TestCategoryLists::hoverMarksTheDropPositionUntilLeft() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    world.useReference();
    HierarchyListView* working = world.workingList();
    HierarchyListModel* model = working->hierarchyModel();
    HierarchyListView::PreparedDrag drag = dragOf(world, "Apple pie");
    QVERIFY(drag.drag);

    dragOver(working, drag.drag->mimeData(), centreOf(working, 1), false);
    // The mark is kept in two places: the model holds the position that is drawn, the cubit the
    // row that would take the drop. Bakery is closed here, so position 1 is Snacks.
    QCOMPARE(model->dropTarget(), 1);
    QVERIFY(model->index(1, 0).data(HierarchyListModel::DropTargetRole).toBool());
    QCOMPARE(world.cubit().state().dragDropDestination->item->name, "Snacks");

    // The placeholder position has no row: no destination, yet it is marked.
    dragOver(working, drag.drag->mimeData(), centreOf(working, model->placeholderRow()), false);
    QCOMPARE(model->dropTarget(), model->placeholderRow());
    QVERIFY(!world.cubit().state().dragDropDestination);

    // Hovers over a real row again before leaving. Over the placeholder the destination is already
    // empty, so the check after the leave event would prove nothing.
    dragOver(working, drag.drag->mimeData(), centreOf(working, 2), false);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(working->viewport(), &leave);
    QCOMPARE(model->dropTarget(), -1);
    QVERIFY(!world.cubit().state().dragDropDestination);
    // Hovering must not change the menu: the working list still has as many rows as the reference
    // menu it was copied from.
    QCOMPARE(world.cubit().state().working.items.size(),
             world.cubit().state().resources.items.size());
}

void TestCategoryLists::dragCarriesTheBatchOrTheRowAlone() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    HierarchyListView* reference = world.referenceList();

    // Nothing checked: the row alone, which fades while dragged.
    HierarchyListView::PreparedDrag single = dragOf(world, "Snacks");
    QVERIFY(single.drag);
    // rowsOf() returns an optional, which is empty for mime data that holds no rows of this
    // program, so it is checked before its content is read.
    const std::optional<QList<MenuRow>> one = HierarchyMimeData::rowsOf(single.drag->mimeData());
    QVERIFY(one);
    QCOMPARE(one->size(), 1);
    QCOMPARE(one->first().item->name, "Snacks");
    // The row to fade is named by its rowId and not by its position in the list.
    QCOMPARE(single.fadedRow, one->first().rowId);
    QVERIFY(single.drag->mimeData()->hasFormat(HierarchyMimeData::mimeType));
    QVERIFY(!single.drag->pixmap().isNull());

    // Snacks and Breakfast checked: either carries both, with the counts as its title.
    for (const QString& name : {QStringLiteral("Snacks"), QStringLiteral("Breakfast")}) {
        CategoryWorld::tap(reference, CategoryWorld::positionOf(reference, name), Part::checkBox);
    }
    HierarchyListView::PreparedDrag batch = dragOf(world, "Breakfast");
    const std::optional<QList<MenuRow>> both = HierarchyMimeData::rowsOf(batch.drag->mimeData());
    QVERIFY(both);
    QCOMPARE(both->size(), 2);
    // A batch names no row to fade, unlike the drag of a single row.
    QVERIFY(!batch.fadedRow);
    // The widget is built either from a title or from a row. With a title alone it shows no arrow;
    // built from the category Snacks, further down, it shows the name and the arrow.
    HierarchyDragWidget batchLook(std::nullopt, QStringLiteral("2 categories"), Qt::blue);
    QCOMPARE(batchLook.title(), "2 categories");
    QVERIFY(!batchLook.showsExpandArrow());
    // A row outside the batch still goes alone.
    HierarchyListView::PreparedDrag outside = dragOf(world, "Apple pie");
    QCOMPARE(HierarchyMimeData::rowsOf(outside.drag->mimeData())->size(), 1);
    QVERIFY(outside.fadedRow);

    HierarchyDragWidget rowLook(one->first(), std::nullopt, Qt::blue);
    QCOMPARE(rowLook.title(), "Snacks");
    QVERIFY(rowLook.showsExpandArrow());
}

void TestCategoryLists::foreignAndLockedDropsAreRefused() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    world.useReference();
    HierarchyListView* working = world.workingList();
    const qsizetype rows = world.cubit().state().working.items.size();

    // The private type from another program carries no rows of this one.
    QMimeData foreign;
    // The format's name matches, but there are no rows behind it, so accepting a drag by its
    // format alone would fail here.
    foreign.setData(HierarchyMimeData::mimeType, "1");
    QDragEnterEvent enter(centreOf(working, 0), Qt::CopyAction, &foreign, Qt::LeftButton, {});
    QCoreApplication::sendEvent(working->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    // Goes on to a drop although the enter event was refused, so the drop must turn the data away
    // as well.
    dragOver(working, &foreign, centreOf(working, 0), true);
    QCOMPARE(world.cubit().state().working.items.size(), rows);

    // Locked: no drag starts and nothing is taken.
    HierarchyListView::PreparedDrag drag = dragOf(world, "Apple pie");
    // The drag was prepared while the page was unlocked, so it holds real rows. What keeps them
    // out of the list below is the lock at the time of the drop.
    world.cubit().toggleEditing();
    QVERIFY(!dragOf(world, "Apple pie").drag);
    dragOver(working, drag.drag->mimeData(), centreOf(working, 0), true);
    QCOMPARE(world.cubit().state().working.items.size(), rows);
}

void TestCategoryLists::lockHidesAndDisables_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("editing");
    QTest::newRow("desktop locked") << CategoryWorld::desktopSize << false;
    QTest::newRow("desktop unlocked") << CategoryWorld::desktopSize << true;
    QTest::newRow("mobile locked") << CategoryWorld::mobileSize << false;
    QTest::newRow("mobile unlocked") << CategoryWorld::mobileSize << true;
}

void TestCategoryLists::lockHidesAndDisables() {
    QFETCH(QSize, size);
    QFETCH(bool, editing);
    // The size decides whether the page shows its desktop or its mobile layout.
    CategoryWorld world(size);
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    world.useReference();
    world.cubit().setSelected(*CategoryWorld::rowAt(world.workingList(), 0), false);
    // Locks only after the list is filled and a row is selected, because the button that takes
    // over the reference menu is disabled while locked. The runs of one size then differ in
    // nothing but the lock, and each control can be compared with the flag.
    if (!editing)
        world.cubit().toggleEditing();

    CategoryListScreen* working = world.workingScreen();
    RecipeReferenceListScreen* reference = world.referenceScreen();
    // Changing controls follow the lock.
    QCOMPARE(working->createListButton()->isEnabled(), editing);
    QCOMPARE(working->newCategoryButton()->isEnabled(), editing);
    QCOMPARE(working->ovenPreviewButton()->isEnabled(), editing);
    QCOMPARE(working->previewButton()->isEnabled(), editing);
    QCOMPARE(reference->useReferenceButton()->isEnabled(), editing);
    QCOMPARE(reference->addToCategoryButton()->isEnabled(), editing);
    CategoryView* view = world.page().view();
    CategoryPageFooter* footer = world.footer();
    QCOMPARE(footer->uploadButton()->isEnabled(), editing);
    // The edit and delete icons and the check boxes are there only while unlocked.
    QCOMPARE(working->editButton()->isVisibleTo(working), editing);
    QCOMPARE(working->deleteButton()->isVisibleTo(working), editing);
    // An unticked row gives a valid false. An invalid value means that the row has no check box at
    // all.
    for (HierarchyListView* list : {world.workingList(), world.referenceList()})
        QCOMPARE(list->model()->index(0, 0).data(HierarchyListModel::CheckedRole).isValid(),
                 editing);
    // True in just one of the four runs, the unlocked desktop.
    QCOMPARE(world.referenceList()->rowsDraggable(), editing && !world.isMobile());
    // Downloading stays possible, and so does looking through the lists.
    QVERIFY(reference->downloadButton()->isEnabled());
    CategoryWorld::tap(world.workingList(), 1, Part::expandButton);
    QVERIFY(world.cubit().isExpanded(*CategoryWorld::rowAt(world.workingList(), 1), false));
    // The header with its button and padlock is reached through the desktop layout, so the mobile
    // runs leave it out.
    if (!world.isMobile()) {
        CategoryPageHeader* header = view->desktopLayout()->header();
        QVERIFY(header->createNewButton());
        QCOMPARE(header->createNewButton()->isEnabled(), editing);
        QCOMPARE(header->header()->lock()->showsOpenLock(), editing);
    }
}

void TestCategoryLists::padlockTogglesEditing() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    CategoryPageHeader* header = world.page().view()->desktopLayout()->header();
    // A new page starts locked, which is why the tests that change a menu call unlock() first.
    QVERIFY(!world.cubit().state().isEditingEnabled);
    // Clicks the padlock itself instead of calling toggleEditing(), so the connection from the
    // widget to the cubit is tested too.
    QTest::mouseClick(header->header()->lock(), Qt::LeftButton);
    QVERIFY(world.cubit().state().isEditingEnabled);
    QVERIFY(header->header()->lock()->showsOpenLock());
    QTest::mouseClick(header->header()->lock(), Qt::LeftButton);
    QVERIFY(!world.cubit().state().isEditingEnabled);
}

void TestCategoryLists::mobilePanelsOpenOneAtATime() {
    CategoryWorld world(CategoryWorld::mobileSize);
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.isMobile());
    QVERIFY(world.download());
    world.unlock();
    CategoryPageMobileLayout* layout = world.page().view()->mobileLayout();
    // openPanel() holds one key or none, so two panels can't be open at once. The tiles are
    // compared with it, because they are what the user sees.
    QCOMPARE(layout->openPanel(), CategoryExpansionTileKey::referenceList);
    QVERIFY(layout->referenceTile()->isExpanded());
    QVERIFY(!layout->categoryTile()->isExpanded());

    // Tapping the open panel's title closes it: none is open then.
    QTest::mouseClick(layout->referenceTile()->header(), Qt::LeftButton);
    QVERIFY(!layout->openPanel());
    QVERIFY(!layout->referenceTile()->isExpanded());
    QTest::mouseClick(layout->referenceTile()->header(), Qt::LeftButton);
    QVERIFY(layout->referenceTile()->isExpanded());

    // Nothing is dragged on a phone; "Add to Category" brings the category list up.
    QVERIFY(!world.referenceList()->rowsDraggable());
    QVERIFY(!world.workingList()->acceptsRowDrops());
    // The button adds the ticked rows, so one must be ticked first.
    CategoryWorld::tap(world.referenceList(), 0, Part::checkBox);
    QTest::mouseClick(world.referenceScreen()->addToCategoryButton(), Qt::LeftButton);
    QCOMPARE(layout->openPanel(), CategoryExpansionTileKey::categoryList);
    QVERIFY(layout->categoryTile()->isExpanded());
    QVERIFY(!layout->referenceTile()->isExpanded());
    // The working list was empty before, so its one row is the Bakery just added.
    QCOMPARE(world.workingList()->model()->rowCount(), 1);
    QCOMPARE(categoryExpansionTileKeyName(CategoryExpansionTileKey::categoryList),
             "CategoryExpansionTileKey.categoryList");
}

void TestCategoryLists::pictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("dragging");
    // The tag of each row becomes part of the picture's file name, as in
    // category_page_desktop_drag, so renaming a row renames its picture. There is no mobile row
    // with a drag, since nothing is dragged on a phone.
    QTest::newRow("desktop_unlocked") << CategoryWorld::desktopSize << true << false;
    QTest::newRow("desktop_locked") << CategoryWorld::desktopSize << false << false;
    QTest::newRow("desktop_drag") << CategoryWorld::desktopSize << true << true;
    QTest::newRow("mobile_unlocked") << CategoryWorld::mobileSize << true << false;
    QTest::newRow("mobile_locked") << CategoryWorld::mobileSize << false << false;
}

void TestCategoryLists::pictures() {
    QFETCH(QSize, size);
    QFETCH(bool, editing);
    QFETCH(bool, dragging);
    CategoryWorld world(size);
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    world.useReference();
    HierarchyListView* working = world.workingList();
    HierarchyListView* reference = world.referenceList();
    // Both first categories are opened before the positions below are used: position 2 of the
    // working list is then Pretzel and position 1 of the reference list Baguette. With Bakery
    // closed they would be Cheese toast and Snacks.
    world.cubit().setExpanded(*CategoryWorld::rowAt(working, 0), true, false);
    world.cubit().setExpanded(*CategoryWorld::rowAt(reference, 0), true, true);
    world.cubit().setSelected(*CategoryWorld::rowAt(working, 2), false);
    world.cubit().setChecked(*CategoryWorld::rowAt(reference, 1), true, true);
    // On the phone the category list's panel starts closed, so the working list would be missing
    // from the picture.
    if (world.isMobile())
        world.page().view()->mobileLayout()->handleOnExpansionChanged(
            CategoryExpansionTileKey::categoryList);
    // Locks last, with rows already open, selected and ticked. The locked picture thus shows that
    // the check boxes go while the open category and the selection stay.
    if (!editing)
        world.cubit().toggleEditing();
    // After the opened panel's fade-in.
    QTest::qWait(300);

    // What the picture shows: the working list with its first category open and its third
    // row selected, the reference list's second row ticked (no check boxes while locked), and
    // on the phone only the category list's panel open.
    QVERIFY(working->isVisible());
    QCOMPARE(reference->isVisible(), !world.isMobile());
    if (world.isMobile())
        QCOMPARE(world.page().view()->mobileLayout()->openPanel(),
                 CategoryExpansionTileKey::categoryList);
    const QAbstractItemModel* workingRows = working->model();
    QVERIFY(workingRows->index(0, 0).data(HierarchyListModel::ExpandedRole).toBool());
    QVERIFY(workingRows->index(2, 0).data(HierarchyListModel::SelectedRole).toBool());
    QVERIFY(!workingRows->index(1, 0).data(HierarchyListModel::SelectedRole).toBool());
    // With Bakery open, five of the nine rows shown are top-level ones. Comparing the two counts
    // proves that children are shown without fixing either number.
    int topLevel = 0;
    for (const MenuRow& row : working->hierarchyModel()->shownRows())
        topLevel += row.isTopLevel() ? 1 : 0;
    QVERIFY(topLevel > 0);
    QVERIFY(working->hierarchyModel()->shownRows().size() > topLevel); // the children shown
    // While locked the value is invalid, and toBool() of an invalid value is false, so both checks
    // can be compared with the same flag.
    const QVariant ticked = reference->model()->index(1, 0).data(HierarchyListModel::CheckedRole);
    QCOMPARE(ticked.isValid(), editing);
    QCOMPARE(ticked.toBool(), editing);
    QCOMPARE(working->visualRect(workingRows->index(0, 0)).isEmpty(), false);
    QCOMPARE(world.footer()->uploadButton()->isEnabled(), editing);
    // Both lists hold the demo menu, its first category open; the rows that show stand whole
    // in their list, one row height each, across its width.
    QCOMPARE(world.window().size(), size);
    // The count of the working list serves here too, as both lists hold the same menu.
    QVERIFY(reference->model()->rowCount() > topLevel);
    QCOMPARE(CategoryWorld::rowAt(reference, 0)->item->name,
             CategoryWorld::rowAt(working, 0)->item->name);
    QVERIFY(!CategoryWorld::rowAt(working, 0)->item->name.isEmpty());
    for (HierarchyListView* list : {working, reference}) {
        if (!list->isVisible())
            continue;
        // Two rows must fit, because the loop below asks for the first two to stand whole in the
        // viewport.
        QVERIFY(list->viewport()->height() >= 2 * HierarchyItemDelegate::rowHeight);
        for (int position = 0; position < 2; ++position) {
            const QRect shown = list->visualRect(list->model()->index(position, 0));
            QCOMPARE(shown.height(), HierarchyItemDelegate::rowHeight);
            QVERIFY2(list->viewport()->rect().contains(shown),
                     qPrintable(QString("row %1 at %2,%3 %4x%5 in %6x%7")
                                    .arg(position)
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(list->viewport()->width())
                                    .arg(list->viewport()->height())));
            // A row may be narrower than the viewport by up to a quarter. The product is formed
            // before the division, so a viewport of 350 asks for at least 262.
            QVERIFY(shown.width() >= list->viewport()->width() * 3 / 4);
        }
    }

    QString name = QStringLiteral("category_page_%1").arg(QTest::currentDataTag());
    if (!dragging) {
        QVERIFY(screenshot::save(&world.window(), name));
        return;
    }
    // During a drag: the dragged row faded in the reference list, the drop position outlined
    // in the working list and the drag's look at the pointer.
    const int applePie = CategoryWorld::positionOf(reference, "Apple pie");
    HierarchyListView::PreparedDrag drag = reference->createDrag(applePie);
    // The prepared drag only names the row to fade. As it is never run here, the test hands that
    // row to the model itself.
    reference->hierarchyModel()->setFadedRow(drag.fadedRow);
    // With Bakery open, position 4 is Savoury. The point is kept because the drag's picture is
    // painted at the same place later.
    const QPoint over = centreOf(working, 4);
    // Without a drop, so that the mark on the row is still there when the window is grabbed.
    dragOver(working, drag.drag->mimeData(), over, false);
    QVERIFY(reference->model()->index(applePie, 0).data(HierarchyListModel::FadedRole).toBool());
    QVERIFY(!reference->model()->index(0, 0).data(HierarchyListModel::FadedRole).toBool());
    const int target = working->hierarchyModel()->dropTarget();
    QVERIFY(target >= 0);
    QVERIFY(working->model()->index(target, 0).data(HierarchyListModel::DropTargetRole).toBool());
    QVERIFY(!drag.drag->pixmap().isNull());
    // The grab holds the window's widgets alone. A drag's pixmap is no part of them, so it is
    // painted in by hand below.
    QPixmap picture = world.window().grab();
    // On a screen with a higher pixel ratio the picture has more pixels than the window's size, so
    // the size is compared independently of the device.
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    QPainter painter(&picture);
    // The point is in viewport coordinates and is mapped to the window that was grabbed. The upper
    // left corner of the drag's pixmap lands on it.
    painter.drawPixmap(working->viewport()->mapTo(&world.window(), over), drag.drag->pixmap());
    // Ended by hand, since the painter would otherwise stay active on the picture while it is
    // being read for saving.
    painter.end();
    QVERIFY(screenshot::saveImage(picture.toImage(), name));
}
