/*
 * Checks the history side of the page: listing the revisions, choosing one and making it the
 * latest. Most tests download the list, choose a row so that its tree loads, open the lock and
 * press Use Revision, then compare the dialog, the cubit's state and the requests the fake
 * back-end received. Failing answers are scripted just before the step they are meant for, so that
 * the steps before it still succeed. Where nothing may be sent, the test looks for the absence of
 * requests.
 */
#include "tst_menu_transfer_history.h"

#include "core/features/auth/utils/authentication_flows.h"
#include "core/l10n/app_localizations.h"

void TestMenuTransferHistory::enteringAsksNothing_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("desktop") << desktopSize;
    QTest::newRow("mobile") << mobileSize;
}

void TestMenuTransferHistory::enteringAsksNothing() {
    QFETCH(QSize, size);
    // Drops what was asked before the page opened, so that the check below sees the page's own
    // requests alone.
    backend().clearRequests();
    QVERIFY(openPage(size));
    QCOMPARE(m_page->view()->isMobileLayout(), size == mobileSize);
    // There is no event to wait for when nothing should happen, so a late request gets 200 ms to
    // turn up.
    QTest::qWait(200);
    QVERIFY(backend().requests().isEmpty());
    // Visibility is asked relative to the section, so the answer does not depend on whether the
    // section itself is on screen.
    QVERIFY(history().emptyLabel()->isVisibleTo(&history()));
    QCOMPARE(history().emptyLabel()->text(), QString("No available history items"));
    // The column titles stay above an empty table, while the tree view below is hidden altogether.
    QVERIFY(history().tableView()->horizontalHeader()->isVisibleTo(&history()));
    QCOMPARE(tableModel().headerData(0, Qt::Horizontal).toString(), QString("Date/Time"));
    QCOMPARE(tableModel().headerData(3, Qt::Horizontal).toString(), QString("Version"));
    QVERIFY(hierarchy().emptyLabel()->isVisibleTo(&hierarchy()));
    QCOMPARE(hierarchy().emptyLabel()->text(), QString("No available categories"));
    QVERIFY(!hierarchy().treeView()->isVisibleTo(&hierarchy()));
    QVERIFY(!m_page->view()->sections().historyFooter->useRevisionButton()->isEnabled());
    // The header: the title, the closed lock, and the subtitle on the desktop only.
    MenuTransferPageHeader& header = *m_page->view()->sections().header;
    QCOMPARE(header.titleLabel()->text(), QString("History"));
    QVERIFY(header.lock());
    QCOMPARE(header.subtitleLabel()->isVisibleTo(&header), size == desktopSize);
}

void TestMenuTransferHistory::downloadListsTheRevisionsInOrder() {
    QVERIFY(openPage());
    QTest::mouseClick(hierarchy().downloadButton(), Qt::LeftButton);
    // The dialog opens while the list loads and follows it to its end.
    auto* dialog = m_page->findChild<MenuTransferDownloadDialog*>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleLabel()->text(), QString("DOWNLOAD"));
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::loading);
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Downloading"));
    // The same dialog object moves on from loading to success, so the pointer found above stays
    // good for the checks that follow.
    QVERIFY(finishedDialog<MenuTransferDownloadDialog>());
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::success);
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Download Complete"));
    closeFinishedDialog<MenuTransferDownloadDialog>();

    // Counts are filled up to three digits: 1 category shows as 001 and 16 recipes as 016.
    QCOMPARE(tableRows(tableModel()),
             QStringList({"2024-02-01 08:30:00 | 001 | 002 | Opening menu",
                          "2024-03-15 07:45:00 | 003 | 004 | Spring menu",
                          "2024-06-21 13:05:09 | 006 | 016 | Summer 2024"}));
    QVERIFY(!history().emptyLabel()->isVisibleTo(&history()));
    QCOMPARE(backend().requestsTo("GET", "/RecipeListHistory").size(), 1);
    // Nothing was chosen, so no tree was asked for.
    QCOMPARE(tableModel().chosenRow(), -1);
    QVERIFY(hierarchy().emptyLabel()->isVisibleTo(&hierarchy()));
}

void TestMenuTransferHistory::rowTextsOfHostileAndOddRevisions() {
    const QString longVersion(5000, QLatin1Char('V'));
    RecipeHistory afternoon = revision(1, "Afternoon");
    afternoon.categoryCount = 7;
    // Four digits, to show that the padding to three is a minimum: 7 becomes 007, but 1234 is not
    // cut.
    afternoon.recipeCount = 1234;
    RecipeHistory unreadable = revision(2, longVersion);
    // Text that is no date has to appear as it came, instead of an empty cell or a lost row.
    unreadable.timestampUTC = "yesterday at noon";
    RecipeHistory local = revision(3, "Local");
    // One millisecond before the new year: the fraction must be cut and not rounded, or the row
    // would show 2025-01-01 00:00:00.
    local.timestampUTC = "2024-12-31T23:59:59.999";
    scriptRevisions({afternoon, unreadable, local});
    QVERIFY(openPage());
    download();
    QCOMPARE(tableRow(tableModel(), 0), QString("2024-06-21 13:05:09 | 007 | 1234 | Afternoon"));
    QCOMPARE(tableRow(tableModel(), 1), QString("yesterday at noon | 002 | 004 | ") + longVersion);
    QCOMPARE(tableRow(tableModel(), 2), QString("2024-12-31 23:59:59 | 002 | 004 | Local"));
    // A cut version shows its start again as a tip of bounded length.
    const QString tip =
        tableModel().index(1, HistoryTableModel::VersionColumn).data(Qt::ToolTipRole).toString();
    // The version has 5000 characters, so the tip must begin like it but stop at 256 at the
    // latest.
    QVERIFY(tip.startsWith("VVVV"));
    QVERIFY(tip.size() <= 256);
    QVERIFY(screenshot::save(m_page.get(), "menu_transfer_hostile_rows"));
}

void TestMenuTransferHistory::failedDownloadKeepsTheTable() {
    QVERIFY(openPage());
    download();
    // Scripted after the first download, which has to succeed and fill the table with the three
    // rows checked at the end.
    backend().script("GET", "/RecipeListHistory", FakeResponse::raw(500, "Server unavailable"));
    QTest::mouseClick(hierarchy().downloadButton(), Qt::LeftButton);
    auto* dialog = finishedDialog<MenuTransferDownloadDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::error);
    QVERIFY(dialog->content()->textLabel()->text().startsWith("Error: "));
    // The error stays in the state while the dialog is open. Closing the dialog is what clears it,
    // so both sides of that step are checked.
    QVERIFY(cubit().state().errorMessage);
    closeFinishedDialog<MenuTransferDownloadDialog>();
    // Closing cleared the error; the table shows what it showed.
    QVERIFY(!cubit().state().errorMessage);
    QCOMPARE(tableModel().rowCount(), 3);
}

// The footer's button sends what the back-end holds for the oven, not the chosen revision;
// its first step is the information dialog, before any request.
void TestMenuTransferHistory::footerSendsTheCurrentOvensRecipeSet() {
    QVERIFY(openPage());
    auto* send = m_page->view()->sections().footer->findChild<SendRecipeSetButton*>();
    QVERIFY(send);
    QVERIFY(send->isVisible() && send->isEnabled());
    QCOMPARE(send->label(), QString("Send to Oven"));
    // Opening the page is over by now; from here on, a request could come only from the button.
    backend().clearRequests();
    QTest::mouseClick(send, Qt::LeftButton);
    OvenCommunicationInitializeInformationDialog* information = nullptr;
    // The inner parentheses hold an assignment that is repeated on each try, until the dialog has
    // been created.
    QTRY_VERIFY((information = m_page->findChild<OvenCommunicationInitializeInformationDialog*>()));
    QTRY_VERIFY(information->isVisible());
    QVERIFY(backend().requests().isEmpty());
    // Turned down rather than confirmed, so the test ends before anything goes to the oven.
    information->reject();
    QTRY_VERIFY(!information->isVisible());
}

void TestMenuTransferHistory::useRevisionPostsTheTreeAsRows() {
    // Id 7 links the two answers: the list names the revision, and choosing its row asks for
    // /RecipeListHistory/7.
    scriptRevisions({revision(7, "Autumn")});
    scriptTree(7, wideMenu(1, 1, 1));
    QVERIFY(openPage());
    download();
    chooseRevision(0);
    QTest::mouseClick(m_page->view()->sections().header->lock(), Qt::LeftButton);
    QVERIFY(cubit().state().isEditingEnabled);
    StyledOutlinedIconButton* useRevision =
        m_page->view()->sections().historyFooter->useRevisionButton();
    QVERIFY(useRevision->isEnabled());
    QTest::mouseClick(useRevision, Qt::LeftButton);
    // Taken without waiting, because the texts of the loading state can be read only before the
    // answer arrives.
    auto* dialog = m_page->findChild<MenuTransferSuccessDialog*>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleLabel()->text(), QString("SAVING CHANGES"));
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Updating..."));
    QVERIFY(finishedDialog<MenuTransferSuccessDialog>());
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::success);
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Revision set as latest"));

    const QList<FakeRequest> posts = backend().requestsTo("POST", "/Recipes/hierarchy");
    QCOMPARE(posts.size(), 1);
    // The tree goes out flat, parents before children. R1 and C1 are top level, with depth 0 and
    // parentId -1; C1.1 lies in C1, so it has depth 1, parentId 1 and parent "C1". Type 0 marks a
    // category and 1 a recipe, and the object of the other kind is null. indexNumber runs on
    // through the rows as 0, 1, 2. The comparison is on the raw text, so the order of the keys
    // counts too.
    QCOMPARE(
        bodyText(posts.first().body),
        QString(
            R"({"revisionName":"Autumn","menu":[)"
            R"({"name":"R1","id":1,"recipeNumber":1,"parent":"","type":1,"depth":0,)"
            R"("category":null,"recipe":{"id":1,"name":"R1","number":1,"image":null,)"
            R"("imageZoom":0,"transparency":100,"color":"Blue","imageData":null,)"
            R"("recipeSteps":[],"indexNumber":0},"indexNumber":0,"parentId":-1,"imageData":null},)"
            R"({"name":"C1","id":1,"recipeNumber":0,"parent":"","type":0,"depth":0,)"
            R"("category":{"id":1,"name":"C1","image":null,"color":"Red","categoryLevel":1,)"
            R"("imageZoom":50,"transparency":100,"imageData":null,"indexNumber":1},)"
            R"("recipe":null,"indexNumber":1,"parentId":-1,"imageData":null},)"
            R"({"name":"C1.1","id":1000,"recipeNumber":0,"parent":"C1","type":1,"depth":1,)"
            R"("category":null,"recipe":{"id":1000,"name":"C1.1","number":0,"image":null,)"
            R"("imageZoom":0,"transparency":100,"color":"Blue","imageData":null,)"
            R"("recipeSteps":[],"indexNumber":2},"indexNumber":2,"parentId":1,"imageData":null}]})"));
    closeFinishedDialog<MenuTransferSuccessDialog>();
    // The list is not reloaded: the new revision shows after the next download.
    QCOMPARE(backend().requestsTo("GET", "/RecipeListHistory").size(), 1);
}

void TestMenuTransferHistory::useRevisionNeedsTheOpenLock_data() {
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<bool>("opens");
    QTest::newRow("with the lock permission") << QStringList{lockPermission} << true;
    // A similar name for another page must not open this lock: the permission has to match as a
    // whole.
    QTest::newRow("another page's permission") << QStringList{"recipe.screen.lockToggle"} << false;
    QTest::newRow("no permission") << QStringList{} << false;
}

void TestMenuTransferHistory::useRevisionNeedsTheOpenLock() {
    QFETCH(QStringList, permissions);
    QFETCH(bool, opens);
    // Replaces the user from setUp before the page is built, so the page starts with the
    // permissions of this row.
    logIn(permissions);
    QVERIFY(openPage());
    StyledOutlinedIconButton* useRevision =
        m_page->view()->sections().historyFooter->useRevisionButton();
    LockIconSwitcher* lock = m_page->view()->sections().header->lock();
    // Open lock, no tree: still nothing to use.
    QTest::mouseClick(lock, Qt::LeftButton);
    // Without the permission the click has no effect, and both the state and the icon stay closed.
    QCOMPARE(cubit().state().isEditingEnabled, opens);
    QCOMPARE(lock->showsOpenLock(), opens);
    QVERIFY(!useRevision->isEnabled());
    download();
    chooseRevision(0);
    // Now a tree is loaded in all three cases, so the lock alone decides whether the button is
    // enabled.
    QCOMPARE(useRevision->isEnabled(), opens);
    // Closing the lock again takes the button away although the tree is still there. All three
    // cases thus reach the last click with a disabled button, which must open no dialog and send
    // nothing.
    if (opens) {
        QTest::mouseClick(lock, Qt::LeftButton);
        QVERIFY(!useRevision->isEnabled());
    }
    QTest::mouseClick(useRevision, Qt::LeftButton);
    QTest::qWait(100);
    QVERIFY(!m_page->findChild<MenuTransferSuccessDialog*>());
    QVERIFY(backend().requestsTo("POST", "/Recipes/hierarchy").isEmpty());
}

void TestMenuTransferHistory::failedUseRevisionShowsTheError() {
    QVERIFY(openPage());
    download();
    chooseRevision(0);
    // Kept from before the failure, to show at the end that neither the rows nor their expansion
    // changed.
    const QStringList shown = shownRows(tree());
    backend().script("POST", "/Recipes/hierarchy", FakeResponse::raw(500, "Database is read-only"));
    MenuTransferSuccessDialog* dialog = unlockAndUseRevision();
    QVERIFY(dialog);
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::error);
    QVERIFY(dialog->content()->textLabel()->text().startsWith("Error: "));
    // The error box settles its scroll bar over a few turns of the event loop.
    QTest::qWait(300);
    QVERIFY(screenshot::save(dialog, "menu_transfer_use_revision_error"));
    closeFinishedDialog<MenuTransferSuccessDialog>();
    QVERIFY(!cubit().state().errorMessage);
    QCOMPARE(shownRows(tree()), shown);
}

void TestMenuTransferHistory::treeOfAnEarlierLogInIsRefusedInTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    // One run per supported language, so a language that lacks the message or shows another one
    // fails under its own code.
    for (const QString& code : AppLocalizations::supportedLanguageCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestMenuTransferHistory::treeOfAnEarlierLogInIsRefusedInTheChosenLanguage() {
    QFETCH(QString, language);
    // Set before the page is built, so that the page comes up in this language; setUp puts English
    // back for the next test.
    QLocale::setDefault(QLocale(language));
    const AppLocalizations& texts = *lookupAppLocalizations(language);
    QVERIFY(openPage());
    download();
    chooseRevision(0);
    // A log-out and the next log-in, while the page and its tree stay.
    AuthenticationFlows::clearEditableState(*m_scope);
    // The same user with the same permission: the lock still opens and the button works, so the
    // refusal can come only from the tree being older than this log-in.
    logIn({lockPermission});
    MenuTransferSuccessDialog* dialog = unlockAndUseRevision();
    QVERIFY(dialog);
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::error);
    const QString shown = dialog->content()->textLabel()->text();
    // Compares the end alone, since the dialog puts a lead-in before the message, like the "Error:
    // " of the other failures.
    QVERIFY2(shown.endsWith(texts.revisionLoadedBeforeLogin()), qPrintable(shown));
    QTest::qWait(300);
    // The language code in the name keeps the runs from overwriting each other's picture.
    QVERIFY(screenshot::save(dialog, "menu_transfer_tree_of_an_earlier_login_" + language));
    closeFinishedDialog<MenuTransferSuccessDialog>();
    // The refusal is made on this side: the old tree must not reach the back-end at all, not even
    // to be rejected there.
    QVERIFY(backend().requestsTo("POST", "/Recipes/hierarchy").isEmpty());
}
