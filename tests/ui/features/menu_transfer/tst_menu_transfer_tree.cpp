#include "tst_menu_transfer_tree.h"

#include "core/data/convertors/record_bounds.h"

void TestMenuTransferTree::treeIsLoadedAndBrowsed() {
    QVERIFY(openPage());
    download();
    chooseRevision(2);
    QCOMPARE(tableModel().chosenRow(), 2);
    QCOMPARE(cubit().state().selectedRecipeHistory->version, QString("Summer 2024"));
    QVERIFY(tree().isVisibleTo(&hierarchy()));
    QVERIFY(!hierarchy().emptyLabel()->isVisibleTo(&hierarchy()));
    QCOMPARE(backend().requestsTo("GET", "/RecipeListHistory/3").size(), 1);
    // The top level, recipes before categories, everything closed.
    const QStringList top{"004 Cheese toast", "016 Apple pie", "017 Waffle",
                          "Bakery",           "Snacks",        "Breakfast"};
    QCOMPARE(shownRows(tree()), top);
    QVERIFY(tree().expandButtonRect(rowLabelled(treeModel(), "004 Cheese toast")).isEmpty());

    tapExpand("Bakery");
    const QStringList bakeryOpen{"004 Cheese toast", "016 Apple pie", "017 Waffle", "Bakery",
                                 "  002 Baguette",   "  005 Pretzel", "  Sweet",    "  Savoury",
                                 "Snacks",           "Breakfast"};
    QCOMPARE(shownRows(tree()), bakeryOpen);
    tapExpand("Sweet");
    QCOMPARE(shownRows(tree()).mid(6, 4),
             QStringList({"  Sweet", "    001 Croissant", "    006 Pain au chocolat",
                          "    007 Cinnamon roll"}));
    QCOMPARE(hierarchy().expansion().listedNodes(*cubit().state().hierarchyRoot).size(),
             shownRows(tree()).size());
    // Closing Bakery closes Sweet with it: opened again, Sweet is closed.
    tapExpand("Bakery");
    QCOMPARE(shownRows(tree()), top);
    tapExpand("Bakery");
    QCOMPARE(shownRows(tree()), bakeryOpen);
    // The keyboard opens and closes through the same rule.
    tree().setCurrentIndex(rowLabelled(treeModel(), "Snacks"));
    QTest::keyClick(&tree(), Qt::Key_Right);
    QCOMPARE(shownRows(tree()).mid(8, 4),
             QStringList({"Snacks", "  003 Pizza Margherita", "  010 Pizza Salami", "  Hot dogs"}));
    QTest::keyClick(&tree(), Qt::Key_Left);
    QCOMPARE(shownRows(tree()), bakeryOpen);

    // Choosing a row and unchoosing it.
    const QModelIndex sweet = rowLabelled(treeModel(), "Sweet");
    tapTreeRow("Sweet");
    QCOMPARE(hierarchy().chosenNode(), treeModel().nodeAt(sweet)->deviceUuid);
    QVERIFY(sweet.data(HierarchyTreeModel::isChosenRole).toBool());
    QVERIFY(cubit().state().selectedHierarchyNode);
    QCOMPARE(cubit().state().selectedHierarchyNode->deviceUuid,
             treeModel().nodeAt(sweet)->deviceUuid);
    // A tap on the expand button is no choice.
    tapExpand("Sweet");
    QCOMPARE(hierarchy().chosenNode(), treeModel().nodeAt(sweet)->deviceUuid);
    tapTreeRow("Sweet");
    QVERIFY(!hierarchy().chosenNode());
    QVERIFY(!sweet.data(HierarchyTreeModel::isChosenRole).toBool());
    QVERIFY(!cubit().state().selectedHierarchyNode);
}

// Names, numbers, pictures and transparencies a back-end should not send: the rows stay one
// line high, pictures that cannot be or should not be decoded are left out, opacity stays
// between 0 and 1.
void TestMenuTransferTree::hostileTreeRowsShowSafely() {
    // As long as a name is kept.
    const QString longName(record_bounds::longestName, QLatin1Char('N'));
    Recipe longRecipe = recipe(1, longName, 123456789);
    longRecipe.imageData = QStringLiteral("not base64 at all!");
    longRecipe.transparency = 500;
    Recipe bomb = recipe(2, "Bomb", -4);
    // A picture whose header claims ten billion pixels.
    bomb.imageData = QString::fromLatin1(QByteArray("P6\n100000 100000\n255\n\0\0\0").toBase64());
    bomb.transparency = -50;
    history::RecipeCategory folder = category(3, longName, {recipe(4, "Inside", 4)});
    folder.imageData = picture(1);
    folder.transparency = 40;
    history::RecipeHierarchy menu;
    menu.recipesRoot = {longRecipe, bomb};
    menu.recipeCategories = {folder};
    scriptRevisions({revision(9, "Hostile")});
    scriptTree(9, menu);
    QVERIFY(openPage());
    download();
    chooseRevision(0);

    const QModelIndex longRow = treeModel().index(0, 0);
    const QModelIndex bombRow = treeModel().index(1, 0);
    const QModelIndex folderRow = treeModel().index(2, 0);
    QCOMPARE(longRow.data().toString(), QString("123456789 ") + longName);
    QCOMPARE(bombRow.data().toString(), QString("-004 Bomb"));
    QVERIFY(longRow.data(HierarchyTreeModel::pictureRole).value<QImage>().isNull());
    QVERIFY(bombRow.data(HierarchyTreeModel::pictureRole).value<QImage>().isNull());
    QCOMPARE(longRow.data(HierarchyTreeModel::opacityRole).toDouble(), 1.0);
    QCOMPARE(bombRow.data(HierarchyTreeModel::opacityRole).toDouble(), 0.0);
    const auto folderPicture = folderRow.data(HierarchyTreeModel::pictureRole).value<QImage>();
    QVERIFY(!folderPicture.isNull());
    QVERIFY(folderPicture.width() <= HierarchyTreeModel::pictureSize.width());
    QVERIFY(folderPicture.height() <= HierarchyTreeModel::pictureSize.height());
    QCOMPARE(folderRow.data(HierarchyTreeModel::opacityRole).toDouble(), 0.4);
    // Every row keeps its height and the tree its width: the long names are cut, not wrapped.
    const int rowHeight = tree().visualRect(longRow).height();
    QCOMPARE(tree().visualRect(folderRow).height(), rowHeight);
    QVERIFY(tree().visualRect(longRow).width() <= tree().viewport()->width());
    QVERIFY(screenshot::save(m_page.get(), "menu_transfer_hostile_tree"));
}

void TestMenuTransferTree::choosingTheSameRevisionLoadsItsTreeAgain() {
    QVERIFY(openPage());
    download();
    chooseRevision(0);
    chooseRevision(0);
    QCOMPARE(backend().requestsTo("GET", "/RecipeListHistory/1").size(), 2);
    // Each load brings fresh identities, so the tree is a new one.
    QCOMPARE(shownRows(tree()), QStringList{"Bakery"});
}

void TestMenuTransferTree::laterChoiceWinsOverASlowerTree() {
    scriptRevisions({revision(1, "Slow"), revision(2, "Quick")});
    scriptTree(1, wideMenu(1, 0), 800);
    scriptTree(2, wideMenu(0, 2), 0);
    QVERIFY(openPage());
    download();
    const QRect first = history().tableView()->visualRect(tableModel().index(0, 0));
    QTest::mouseClick(history().tableView()->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_COMPARE(backend().requestsTo("GET", "/RecipeListHistory/1").size(), 1);
    // A second choice while the first tree still loads: the modal dialog keeps a person's
    // hand from the table, not a second way in such as the keyboard or a script.
    cubit().selectRecipeHistory(tableModel().revisionAt(1));
    QTRY_COMPARE(backend().requestsTo("GET", "/RecipeListHistory/2").size(), 1);
    QTRY_COMPARE(shownRows(tree()), QStringList({"C1", "C2"}));
    // The slower answer arrives and is dropped.
    QTest::qWait(1200);
    QVERIFY(!cubit().state().isLoading);
    QCOMPARE(shownRows(tree()), QStringList({"C1", "C2"}));
    QCOMPARE(tableModel().chosenRow(), 1);
    // Each choice opened its dialog; both end with the outcome of the last load.
    const QList<MenuTransferDownloadDialog*> dialogs =
        m_page->findChildren<MenuTransferDownloadDialog*>();
    QCOMPARE(dialogs.size(), 2);
    for (MenuTransferDownloadDialog* dialog : dialogs) {
        QCOMPARE(dialog->content()->variant(), DialogContent::Variant::success);
        QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    }
    QTRY_VERIFY(!m_page->findChild<MenuTransferDownloadDialog*>());
}

void TestMenuTransferTree::previewButtonsFollowTheChosenRow() {
    QVERIFY(openPage());
    download();
    chooseRevision(2);
    QVERIFY(!hierarchy().ovenPreviewButton()->isEnabled());
    QVERIFY(!hierarchy().previewButton()->isEnabled());
    tapTreeRow(treeModel().index(0, 0).data().toString());
    QVERIFY(hierarchy().ovenPreviewButton()->isEnabled());
    QVERIFY(hierarchy().previewButton()->isEnabled());
    // A new download leaves the tree but takes the choice.
    download();
    QVERIFY(tree().isVisibleTo(&hierarchy()));
    QVERIFY(!hierarchy().chosenNode());
    QVERIFY(!hierarchy().ovenPreviewButton()->isEnabled());
    QVERIFY(!hierarchy().previewButton()->isEnabled());
    tapTreeRow(treeModel().index(0, 0).data().toString());
    QVERIFY(hierarchy().previewButton()->isEnabled());
    // Loading the tree again takes it as well.
    chooseRevision(2);
    QVERIFY(!hierarchy().previewButton()->isEnabled());
}

void TestMenuTransferTree::previewShowsTheChosenNode() {
    history::RecipeHierarchy menu = wideMenu(1, 1, 1);
    menu.recipeCategories[0].imageData = picture(1);
    menu.recipesRoot[0].imageData = picture(3);
    menu.recipesRoot[0].recipeSteps = {RecipeStep{.id = 5,
                                                  .stepNumber = 1,
                                                  .cookingTime = 90,
                                                  .microwavePower = 600,
                                                  .fanSpeed = 2,
                                                  .convectionOven = 220,
                                                  .sequence = 1}};
    scriptRevisions({revision(7, "Autumn")});
    scriptTree(7, menu);
    QVERIFY(openPage());
    download();
    chooseRevision(0);
    tapTreeRow("C1");
    QTest::mouseClick(hierarchy().previewButton(), Qt::LeftButton);
    PreviewDialog* preview = nullptr;
    QTRY_VERIFY((preview = m_page->findChild<PreviewDialog*>()) && preview->isVisible());
    QVERIFY(preview->categoryContent());
    QVERIFY(!preview->recipeContent());
    QVERIFY(screenshot::save(preview, "menu_transfer_preview_category"));
    QTest::mouseClick(preview->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_page->findChild<PreviewDialog*>());

    tapTreeRow("001 R1");
    QTest::mouseClick(hierarchy().previewButton(), Qt::LeftButton);
    QTRY_VERIFY((preview = m_page->findChild<PreviewDialog*>()) && preview->isVisible());
    QVERIFY(!preview->categoryContent());
    QVERIFY(preview->recipeContent());
    // Under the recipe its oven preview, with its one step and nothing to edit.
    auto* oven = qobject_cast<RecipeOvenPreview*>(preview->ovenPreview());
    QVERIFY(oven);
    QCOMPARE(oven->inputs().recipe.name, QString("R1"));
    QCOMPARE(oven->inputs().selectedStep->cookingTime, 90);
    QVERIFY(!oven->inputs().isEditingEnabled);
    // The body's height follows its width over a few turns of the event loop.
    QTest::qWait(300);
    QVERIFY(screenshot::save(preview, "menu_transfer_preview_recipe"));
    QTest::mouseClick(preview->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_page->findChild<PreviewDialog*>());
}

void TestMenuTransferTree::selectionsDoNotResetTheModels() {
    QVERIFY(openPage());
    download();
    chooseRevision(2);
    QSignalSpy tableResets(&tableModel(), &QAbstractItemModel::modelReset);
    QSignalSpy treeResets(&treeModel(), &QAbstractItemModel::modelReset);
    QSignalSpy chosenRows(&tableModel(), &QAbstractItemModel::dataChanged);
    tapTreeRow(treeModel().index(0, 0).data().toString());
    tapTreeRow(treeModel().index(1, 0).data().toString());
    cubit().selectRecipeHistory(tableModel().revisionAt(0));
    QTRY_COMPARE(tableModel().chosenRow(), 0);
    QCOMPARE(tableResets.size(), 0);
    // The chosen revision moved: its old and its new row changed, nothing else.
    QCOMPARE(chosenRows.size(), 2);
    closeFinishedDialog<MenuTransferDownloadDialog>();
    // The tree of the newly chosen revision is a new tree, the list the same list.
    QCOMPARE(treeResets.size(), 1);
    QCOMPARE(tableResets.size(), 0);
}

void TestMenuTransferTree::modelsPassTheTester() {
    HierarchyTreeModel tree;
    QAbstractItemModelTester treeTester(&tree,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    history::RecipeHierarchy menu = sixRowMenu();
    menu.recipeCategories[0].imageData = picture(3);
    HierarchyNode root = treeOf(menu);
    tree.setRoot(root);
    QCOMPARE(tree.rowCount(), 3);
    const QModelIndex c = tree.index(2, 0);
    QCOMPARE(c.data().toString(), QString("C"));
    QCOMPARE(tree.rowCount(c), 2);
    QCOMPARE(tree.index(1, 0, c).data().toString(), QString("S"));
    QCOMPARE(tree.index(0, 0, tree.index(1, 0, c)).data().toString(), QString("1234 s1"));
    QCOMPARE(tree.parent(tree.index(1, 0, c)), c);
    QVERIFY(c.data(HierarchyTreeModel::isExpandableRole).toBool());
    QVERIFY(!tree.index(0, 0).data(HierarchyTreeModel::isExpandableRole).toBool());
    QVERIFY(!c.data(HierarchyTreeModel::pictureRole).value<QImage>().isNull());
    QVERIFY(c.data(HierarchyTreeModel::pictureRole).value<QImage>().width() <=
            HierarchyTreeModel::pictureSize.width());
    const QString firstTreesUuid = tree.nodeAt(c)->deviceUuid;
    tree.setChosen(firstTreesUuid);
    QVERIFY(c.data(HierarchyTreeModel::isChosenRole).toBool());
    QCOMPARE(tree.indexOf(firstTreesUuid), c);
    // An equal copy of the state's tree is the same tree; a tree loaded again is not.
    QSignalSpy resets(&tree, &QAbstractItemModel::modelReset);
    tree.setRoot(std::optional(root));
    QCOMPARE(resets.size(), 0);
    tree.setRoot(treeOf(menu));
    QCOMPARE(resets.size(), 1);
    QVERIFY(!tree.index(2, 0).data(HierarchyTreeModel::isChosenRole).toBool());
    // Uuids are looked up in the tree shown: the old tree's name no row of the new one.
    QVERIFY(!tree.indexOf(firstTreesUuid).isValid());
    const QModelIndex s1 = tree.index(0, 0, tree.index(1, 0, tree.index(2, 0)));
    QCOMPARE(tree.indexOf(tree.nodeAt(s1)->deviceUuid), s1);
    tree.setRoot(std::nullopt);
    QCOMPARE(tree.rowCount(), 0);
    QVERIFY(!tree.hasTree());
    // An index of another model names no node.
    HierarchyTreeModel other;
    other.setRoot(treeOf(menu));
    QVERIFY(!tree.nodeAt(other.index(0, 0)));

    HistoryTableModel table;
    QAbstractItemModelTester tableTester(&table,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<RecipeHistory> revisions{revision(1, "a"), revision(2, "b"), revision(1, "c")};
    table.setRevisions(revisions);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 4);
    table.setChosen(revision(1, "c"));
    QCOMPARE(table.chosenRow(), 2);
    table.setChosen(revision(2, "b"));
    QCOMPARE(table.chosenRow(), 1);
    table.setChosen(revision(9, "gone"));
    QCOMPARE(table.chosenRow(), -1);
    table.setRevisions({});
    QCOMPARE(table.rowCount(), 0);
}
