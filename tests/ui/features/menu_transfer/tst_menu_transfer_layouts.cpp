/*
 * Drives the menu transfer page by mouse at desktop and phone size, and checks the oven preview,
 * the phone's panels and what survives a resize or a return to the page. A typical case scripts
 * the back-end's answers, opens the page, downloads the list, chooses a revision and then works in
 * the tree; the order matters, because the table rows come from the download and the tree from the
 * choice. Waits stand where the page reacts over the event loop. The picture cases run the same
 * path per size and language and save screenshots along the way.
 */
#include "tst_menu_transfer_layouts.h"

void TestMenuTransferLayouts::ovenPreviewPagesAndOpensCategories() {
    // Three recipes and two categories make five top-level tiles, one more than a page of four
    // holds, so the second category lands alone on page 2. The five children of the first category
    // overflow a page in the same way.
    history::RecipeHierarchy menu = wideMenu(3, 2, 5);
    menu.recipeCategories[0].imageData = picture(2);
    menu.recipeCategories[0].transparency = 50;
    // Two categories of the same name and id, each with children of its own.
    menu.recipeCategories[1].name = "C1";
    menu.recipeCategories[1].id = menu.recipeCategories[0].id;
    // With equal names and ids, the children are what tells the two categories apart: a preview
    // that looked a category up by name or id could open the wrong one, and the tiles "C1.1" or
    // "Other" would show it.
    menu.recipeCategories[1].recipes = {recipe(77, "Other", 77)};
    scriptRevisions({revision(7, "Autumn")});
    scriptTree(7, menu);
    QVERIFY(openPage());
    download();
    chooseRevision(0);
    // The preview button needs a chosen row. A top-level recipe is enough: the preview still
    // starts with the whole top level, not with that recipe alone.
    tapTreeRow("001 R1");
    OvenPreviewDialog* preview = openOvenPreview();
    QVERIFY(preview);
    OvenPreviewDialogContent& content = *preview->content();
    QCOMPARE(content.columns().size(), 1);
    QCOMPARE(tileNames(*content.columns().at(0)), QStringList({"R1", "R2", "R3", "C1"}));
    QCOMPARE(pageText(*content.columns().at(0)), QString("1 / 2"));
    QVERIFY(!content.columns().at(0)->headerItem());
    QVERIFY(content.columns().at(0)->items().at(3)->isTappable());
    QVERIFY(!content.columns().at(0)->items().at(0)->isTappable());
    QVERIFY(content.columns().at(0)->items().at(3)->hasPicture());
    QVERIFY(screenshot::save(preview, "menu_transfer_oven_preview_desktop"));

    // A recipe opens nothing.
    QTest::mouseClick(content.columns().at(0)->items().at(0), Qt::LeftButton);
    QTRY_COMPARE(content.columns().size(), 1);
    QTest::mouseClick(content.columns().at(0)->pageIndicator()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE(pageText(*content.columns().at(0)), QString("2 / 2"));
    // The last page keeps its four slots; tiles without a name are read as "-".
    QCOMPARE(tileNames(*content.columns().at(0)), QStringList({"C1", "-", "-", "-"}));
    QTest::mouseClick(content.columns().at(0)->pageIndicator()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE(pageText(*content.columns().at(0)), QString("2 / 2"));

    // The second "C1" opens its own child.
    QTest::mouseClick(content.columns().at(0)->items().at(0), Qt::LeftButton);
    QTRY_COMPARE(content.columns().size(), 2);
    QCOMPARE(tileNames(*content.columns().at(1)), QStringList({"Other", "-", "-", "-"}));
    QCOMPARE(content.columns().at(1)->headerItem()->name(), QString("C1"));
    QCOMPARE(pageText(*content.columns().at(1)), QString("1 / 1"));
    // Back on the first page of the top level, the first "C1" opens its five from page 1.
    QTest::mouseClick(content.columns().at(0)->pageIndicator()->previousButton(), Qt::LeftButton);
    QTRY_COMPARE(pageText(*content.columns().at(0)), QString("1 / 2"));
    // Turning the page of the top level leaves the level opened beside it in place.
    QCOMPARE(content.columns().size(), 2);
    QTest::mouseClick(content.columns().at(0)->items().at(3), Qt::LeftButton);
    // The wait is on the tiles and not on the number of columns, which is two before and after
    // this tap.
    QTRY_COMPARE(tileNames(*content.columns().at(1)),
                 QStringList({"C1.1", "C1.2", "C1.3", "C1.4"}));
    QCOMPARE(pageText(*content.columns().at(1)), QString("1 / 2"));
    // The two open levels share the row; the closed third keeps its room.
    QCOMPARE(content.columns().at(0)->width(), content.columns().at(1)->width());
    QVERIFY(content.columns().at(1)->geometry().right() <
            content.width() - OvenPreviewDialogContent::closedLevelWidth);
    QVERIFY(screenshot::save(preview, "menu_transfer_oven_preview_opened"));
    // The header goes back and the top level keeps its page.
    QTest::mouseClick(content.columns().at(1)->headerItem(), Qt::LeftButton);
    QTRY_COMPARE(content.columns().size(), 1);
    QCOMPARE(pageText(*content.columns().at(0)), QString("1 / 2"));

    QTest::mouseClick(preview->okButton(), Qt::LeftButton);
    // A hidden dialog would still be found as a child of the page, so this waits until it is
    // really gone; otherwise the next search could return the old one.
    QTRY_VERIFY(!m_page->findChild<OvenPreviewDialog*>());
    // Previewing changes nothing of the holder, and opens from the start again.
    QVERIFY(cubit().state().selectedHierarchyNode);
    preview = openOvenPreview();
    QVERIFY(preview);
    QCOMPARE(pageText(*preview->content()->columns().at(0)), QString("1 / 2"));
    QTest::mouseClick(preview->titleBar()->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_page->findChild<OvenPreviewDialog*>());
}

void TestMenuTransferLayouts::ovenPreviewOnAPhoneShowsTheDeepestLevel() {
    scriptRevisions({revision(7, "Autumn")});
    scriptTree(7, wideMenu(1, 1, 6));
    QVERIFY(openPage(mobileSize));
    MenuTransferPageMobileLayout& layout = *m_page->view()->mobileLayout();
    // chooseRevision clicks at the place of a table cell, so the history panel is opened before
    // it. The category panel is opened again below, before the tree row is tapped.
    QTest::mouseClick(layout.historyTile()->header(), Qt::LeftButton);
    download();
    chooseRevision(0);
    QTest::mouseClick(layout.categoryTile()->header(), Qt::LeftButton);
    tapTreeRow("001 R1");
    OvenPreviewDialog* preview = openOvenPreview();
    QVERIFY(preview);
    // On the phone the dialog covers the whole window instead of floating over it.
    QCOMPARE(preview->geometry(), m_page->window()->geometry());
    OvenPreviewDialogContent& content = *preview->content();
    QCOMPARE(content.columns().size(), 1);
    QCOMPARE(content.columns().at(0)->width(), 252);
    QCOMPARE(tileNames(*content.columns().at(0)), QStringList({"R1", "C1", "-", "-"}));
    QTest::mouseClick(content.columns().at(0)->items().at(1), Qt::LeftButton);
    // Only the level opened is shown, with its way back.
    QTRY_COMPARE(content.columns().at(0)->depth(), 1);
    // The number of columns stays at one on the way down and back, so the depth is what tells the
    // levels apart: 0 for the top level, 1 inside "C1".
    QCOMPARE(content.columns().size(), 1);
    QCOMPARE(tileNames(*content.columns().at(0)), QStringList({"C1.1", "C1.2", "C1.3", "C1.4"}));
    QCOMPARE(pageText(*content.columns().at(0)), QString("1 / 2"));
    QVERIFY(screenshot::save(preview, "menu_transfer_oven_preview_mobile"));
    QTest::mouseClick(content.columns().at(0)->headerItem(), Qt::LeftButton);
    QTRY_COMPARE(content.columns().at(0)->depth(), 0);
    QTest::mouseClick(preview->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_page->findChild<OvenPreviewDialog*>());
}

// The categories are open at the start. Tapping the other header swaps the two panels, while
// tapping the header of the open one closes it and opens nothing in its place, so openPanel() can
// be empty.
void TestMenuTransferLayouts::mobilePanelsOpenOneAtATime() {
    QVERIFY(openPage(mobileSize));
    MenuTransferPageMobileLayout& layout = *m_page->view()->mobileLayout();
    QCOMPARE(layout.openPanel(), std::optional(MenuTransferExpansionTileKey::categoryList));
    QVERIFY(layout.categoryTile()->isExpanded());
    QVERIFY(!layout.historyTile()->isExpanded());
    QTest::mouseClick(layout.historyTile()->header(), Qt::LeftButton);
    QCOMPARE(layout.openPanel(), std::optional(MenuTransferExpansionTileKey::historyList));
    QVERIFY(!layout.categoryTile()->isExpanded());
    QVERIFY(layout.historyTile()->isExpanded());
    QTest::mouseClick(layout.historyTile()->header(), Qt::LeftButton);
    QVERIFY(!layout.openPanel());
    QVERIFY(!layout.historyTile()->isExpanded());
    QTest::mouseClick(layout.categoryTile()->header(), Qt::LeftButton);
    QVERIFY(layout.categoryTile()->isExpanded());
    // An open panel leaves 135 of the column's height to the rest.
    const int column = layout.findChild<QWidget*>("menuTransferScroll")->height();
    // In a column 600 high, for example, the body may take at most 465.
    QVERIFY(layout.categoryTile()->body()->height() <=
            column - MenuTransferPageMobileLayout::reservedHeight);
}

void TestMenuTransferLayouts::closedPanelStillLoadsTheTree() {
    QVERIFY(openPage(mobileSize));
    MenuTransferPageMobileLayout& layout = *m_page->view()->mobileLayout();
    QTest::mouseClick(layout.historyTile()->header(), Qt::LeftButton);
    // The precondition of the test: the section that shows the tree is hidden while the revision
    // is chosen, so the load cannot depend on its being visible.
    QVERIFY(!hierarchy().isVisible());
    download();
    chooseRevision(1);
    // Row 1 holds the revision with id 2, and the id, not the row, goes into the path.
    QCOMPARE(backend().requestsTo("GET", "/RecipeListHistory/2").size(), 1);
    QTest::mouseClick(layout.categoryTile()->header(), Qt::LeftButton);
    QVERIFY(tree().isVisible());
    QCOMPARE(shownRows(tree()), QStringList({"004 Cheese toast", "Bakery", "Snacks"}));
}

void TestMenuTransferLayouts::layoutChangeKeepsTheTree() {
    QVERIFY(openPage());
    download();
    chooseRevision(2);
    // Takes the first top-level row that can be opened, so the test does not hang on a name in the
    // sample menu.
    const QModelIndex category = [&] {
        for (int row = 0; row < treeModel().rowCount(); ++row) {
            if (treeModel().index(row, 0).data(HierarchyTreeModel::isExpandableRole).toBool())
                return treeModel().index(row, 0);
        }
        return QModelIndex();
    }();
    tapExpand(category.data().toString());
    tapTreeRow(category.data().toString());
    // The lines carry the indentation and the children of open rows, so comparing them after the
    // resize checks what is open as well as the labels.
    const QStringList shown = shownRows(tree());
    // Measured before the resize, because the cell font changes with the layout.
    const QFontMetrics desktopCells(history().tableView()->cellFont());
    m_page->resize(mobileSize);
    QTRY_VERIFY(m_page->view()->isMobileLayout());
    QCOMPARE(tree().indentation(), HierarchyTreeView::mobileIndentation);
    // The table's text shrinks on a phone, so that the versions keep room beside the counts.
    const QFontMetrics mobileCells(history().tableView()->cellFont());
    QVERIFY(mobileCells.horizontalAdvance("Opening") < desktopCells.horizontalAdvance("Opening"));
    QCOMPARE(shownRows(tree()), shown);
    QVERIFY(hierarchy().chosenNode());
    m_page->resize(desktopSize);
    QTRY_VERIFY(!m_page->view()->isMobileLayout());
    QCOMPARE(tree().indentation(), HierarchyTreeView::desktopIndentation);
    QCOMPARE(shownRows(tree()), shown);
}

// The holder outlives the page: a page opened again shows its list and tree, with nothing
// open or chosen in the tree; the page that went away no longer loads trees.
void TestMenuTransferLayouts::returningShowsTheLastListAndTree() {
    QVERIFY(openPage());
    download();
    chooseRevision(2);
    tapExpand("Bakery");
    tapTreeRow("Bakery");
    QVERIFY(hierarchy().chosenNode());
    const QStringList list = tableRows(tableModel());
    m_page.reset();

    backend().clearRequests();
    // With the page gone, the choice changes the holder's state and nothing more: it is the page
    // that turns a choice into a request for the tree.
    cubit().selectRecipeHistory(cubit().state().recipeHistories->at(1));
    // A request that must not come cannot be waited for, so the test gives it a fixed time to show
    // up.
    QTest::qWait(200);
    QVERIFY(backend().requests().isEmpty());

    QVERIFY(openPage());
    QVERIFY(!m_page->findChild<MenuTransferDownloadDialog*>());
    QCOMPARE(tableRows(tableModel()), list);
    // The marked row is the one chosen while no page was open. The tree below is still that of the
    // revision in row 2, the last one loaded, since coming back asks for nothing.
    QCOMPARE(tableModel().chosenRow(), 1);
    QCOMPARE(shownRows(tree()), QStringList({"004 Cheese toast", "016 Apple pie", "017 Waffle",
                                             "Bakery", "Snacks", "Breakfast"}));
    QVERIFY(!hierarchy().chosenNode());
    QVERIFY(backend().requests().isEmpty());
}

void TestMenuTransferLayouts::pictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QTest::newRow("desktop") << desktopSize << "en";
    QTest::newRow("mobile") << mobileSize << "en";
    // German has the longest texts of the page.
    QTest::newRow("desktop, German") << desktopSize << "de";
    QTest::newRow("mobile, German") << mobileSize << "de";
    // Swedish has the longest preview labels.
    QTest::newRow("desktop, Swedish") << desktopSize << "sv";
    QTest::newRow("mobile, Swedish") << mobileSize << "sv";
}

void TestMenuTransferLayouts::pictures() {
    QFETCH(QSize, size);
    QFETCH(QString, language);
    // The suffix keeps the pictures of the data rows apart: the phone in German gives "mobile_de",
    // the desktop in English plain "desktop".
    const QString layout = QString(size == desktopSize ? "desktop" : "mobile") +
                           (language == "en" ? QString() : "_" + language);
    // Set before the page is built, so that its texts are made in this language from the start.
    QLocale::setDefault(QLocale(language));
    QVERIFY(openPage(size));
    QVERIFY(screenshot::save(m_page.get(), "menu_transfer_empty_" + layout));
    const auto picture = [this](const QString& name) {
        QTRY_VERIFY(fadesEnded(*m_page));
        QVERIFY(screenshot::save(m_page.get(), name));
    };
    QTest::mouseClick(hierarchy().downloadButton(), Qt::LeftButton);
    auto* dialog = finishedDialog<MenuTransferDownloadDialog>();
    QVERIFY(dialog);
    QVERIFY(screenshot::save(dialog, "menu_transfer_download_dialog_" + layout));
    closeFinishedDialog<MenuTransferDownloadDialog>();
    if (size == mobileSize)
        QTest::mouseClick(m_page->view()->mobileLayout()->historyTile()->header(), Qt::LeftButton);
    chooseRevision(2);
    picture("menu_transfer_history_" + layout);
    // A button's label shows whole, on two lines in the phone's narrow buttons.
    const auto showsItsLabelWhole = [](const QPushButton* button) {
        for (const QLabel* label : button->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(button))
                continue;
            QVERIFY(button->rect().contains(label->geometry()));
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(label->text()));
            QVERIFY2(label->width() >= label->minimumSizeHint().width() || label->wordWrap(),
                     qPrintable(label->text()));
        }
    };
    showsItsLabelWhole(m_page->view()->sections().historyFooter->useRevisionButton());
    if (size == mobileSize)
        QTest::mouseClick(m_page->view()->mobileLayout()->categoryTile()->header(), Qt::LeftButton);
    for (int row = 0; row < treeModel().rowCount(); ++row) {
        const QModelIndex index = treeModel().index(row, 0);
        if (index.data(HierarchyTreeModel::isExpandableRole).toBool()) {
            tapExpand(index.data().toString());
            break;
        }
    }
    // Counts top-level rows of the model, not lines on the screen, so the category opened just
    // before does not shift it.
    tapTreeRow(treeModel().index(1, 0).data().toString());
    QTest::mouseClick(m_page->view()->sections().header->lock(), Qt::LeftButton);
    picture("menu_transfer_tree_" + layout);
    showsItsLabelWhole(hierarchy().ovenPreviewButton());
    showsItsLabelWhole(hierarchy().previewButton());
}
