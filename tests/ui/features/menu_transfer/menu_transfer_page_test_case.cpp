/*
 * Drives the menu transfer page by mouse clicks while the fake back-end answers. The log-in
 * reaches the auth cubit through the local database, then the route table builds the page. The
 * click helpers need a page from openPage, and the dialog helpers wait for an answer, so steps can
 * follow one another without waits of their own.
 */
#include "menu_transfer_page_test_case.h"

void MenuTransferPageTestCase::setUp() {
    // Tests compare English texts, and one that switches the default locale would otherwise pass
    // its language on to the next.
    QLocale::setDefault(QLocale(QLocale::English));
    m_scope = std::make_unique<AppScope>();
    logIn({lockPermission});
}

void MenuTransferPageTestCase::tearDown() {
    // The page was built from the scope, so it goes while the scope still exists.
    m_page.reset();
    m_scope.reset();
}

// Stores a ready user instead of typing a name and password; a second call replaces that user, so
// a test can go on with other permissions. A failed QVERIFY by default leaves just this function,
// and the caller runs on.
void MenuTransferPageTestCase::logIn(const QStringList& permissions) {
    LocalDatabase& database = world().database();
    const AuthenticatedUser user{.username = "store",
                                 .token = QString::fromLatin1(BackendFixture::storedToken),
                                 .permissions = permissions,
                                 .storeId = 1,
                                 .retailChainId = 1};
    const auto record = AuthenticatedUserIsar::fromEntity(user, database.dataProtection());
    QVERIFY(record.ok());
    QVERIFY(database.replaceAuthenticatedUser(*record.value).ok());
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->initializeAuth()));
}

// Returns nullptr if the route gives another kind of page or the window is not exposed in time.
// m_page keeps the ownership, and a further call replaces the page.
MenuTransferPage* MenuTransferPageTestCase::openPage(QSize size) {
    // Built by the route table, with the pieces it hands in.
    AppRouter router(*m_scope);
    m_page.reset(qobject_cast<MenuTransferPage*>(router.createPage("MenuTransferRoute")));
    if (!m_page)
        return nullptr;
    m_page->setAttribute(Qt::WA_StyledBackground);
    m_page->resize(size);
    m_page->show();
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        return nullptr;
    return m_page.get();
}

void MenuTransferPageTestCase::scriptRevisions(const QList<RecipeHistory>& revisions) {
    backend().script("GET", "/RecipeListHistory", FakeResponse::json(200, historyJson(revisions)));
}

void MenuTransferPageTestCase::scriptTree(qint64 id, const history::RecipeHierarchy& menu,
                                          int delayMs) {
    backend().script("GET", QStringLiteral("/RecipeListHistory/%1").arg(id),
                     FakeResponse::json(200, jsonOf(menu)).withDelay(delayMs));
}

void MenuTransferPageTestCase::download() {
    QTest::mouseClick(hierarchy().downloadButton(), Qt::LeftButton);
    closeFinishedDialog<MenuTransferDownloadDialog>();
}

void MenuTransferPageTestCase::chooseRevision(int row) {
    HistoryTableView& table = *history().tableView();
    const QRect cell = table.visualRect(tableModel().index(row, 0));
    QVERIFY(cell.isValid());
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    closeFinishedDialog<MenuTransferDownloadDialog>();
}

// The lock is a toggle: called with the lock already open, this would close it and the button
// would stay disabled. A tree has to be loaded first.
MenuTransferSuccessDialog* MenuTransferPageTestCase::unlockAndUseRevision() {
    QTest::mouseClick(m_page->view()->sections().header->lock(), Qt::LeftButton);
    QTest::mouseClick(m_page->view()->sections().historyFooter->useRevisionButton(),
                      Qt::LeftButton);
    return finishedDialog<MenuTransferSuccessDialog>();
}

// The parents of the row must be expanded, since rowLabelled also finds rows in collapsed
// branches, which have no place on the screen to click.
void MenuTransferPageTestCase::tapTreeRow(const QString& label) {
    const QModelIndex index = rowLabelled(treeModel(), label);
    QVERIFY2(index.isValid(), qPrintable(label));
    const QRect row = tree().visualRect(index);
    // Right of any expand button, on the label.
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, {},
                      QPoint(row.left() + 120, row.top() + 24));
}

void MenuTransferPageTestCase::tapExpand(const QString& label) {
    const QModelIndex index = rowLabelled(treeModel(), label);
    QVERIFY2(index.isValid(), qPrintable(label));
    const QRect button = tree().expandButtonRect(index);
    QVERIFY2(!button.isEmpty(), qPrintable(label + " has no expand button"));
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, button.center());
}

OvenPreviewDialog* MenuTransferPageTestCase::openOvenPreview() {
    QTest::mouseClick(hierarchy().ovenPreviewButton(), Qt::LeftButton);
    OvenPreviewDialog* dialog = nullptr;
    // Waits for visibility alone, whereas finishedDialog also waits for the content to leave its
    // loading state.
    if (!QTest::qWaitFor([&] {
            dialog = m_page->findChild<OvenPreviewDialog*>();
            return dialog && dialog->isVisible();
        }))
        return nullptr;
    return dialog;
}
