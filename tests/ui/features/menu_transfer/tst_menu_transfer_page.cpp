/*
 * Runs the whole menu transfer page, built by the route table over a real scope and log-in,
 * against a scripted back-end. Tests act by mouse, by keyboard or directly on the state holder,
 * and check the widgets, the models, the holder's state and the requests that arrived. Each test
 * starts from a new back-end, scope and log-in; answers of its own must be scripted before the
 * step that asks for them, and then come opening the page, the download, the choice of a revision
 * and the work in the tree. Free functions turn tables, trees and tiles into strings, so that one
 * comparison covers order, labels and what is open.
 */
#include "../../../core/menu_transfer/history_samples.h"
#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/data/local/authenticated_user_isar.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/features/menu_transfer/view/dialogs/menu_transfer_download_dialog.h"
#include "ui/features/menu_transfer/view/dialogs/menu_transfer_success_dialog.h"
#include "ui/features/menu_transfer/view/menu_transfer_page.h"
#include "ui/features/menu_transfer/view/menu_transfer_page_mobile_layout.h"
#include "ui/features/menu_transfer/view/menu_transfer_view.h"
#include "ui/features/menu_transfer/view/widgets/hierarchy_section.h"
#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_model.h"
#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_view.h"
#include "ui/features/menu_transfer/view/widgets/history_section.h"
#include "ui/features/menu_transfer/view/widgets/history_section_footer.h"
#include "ui/features/menu_transfer/view/widgets/history_table_model.h"
#include "ui/features/menu_transfer/view/widgets/history_table_view.h"
#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_footer.h"
#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_header.h"
#include "ui/features/oven_communication/view/dialogs/oven_communication_initialize_information_dialog.h"
#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview.h"
#include "ui/shared/dialogs/dialog_content.h"
#include "ui/shared/dialogs/dialog_title_bar.h"
#include "ui/shared/dialogs/oven_preview_dialog.h"
#include "ui/shared/dialogs/preview_dialog.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_content.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_list_item.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_list_view.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_page_indicator.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace history_samples;

namespace {

// The two sizes fall on either side of the page's switch between its layouts: 1280 wide gives the
// desktop one, 400 wide the phone one. Tests compare against these constants to know which layout
// to expect.
const QSize desktopSize(1280, 800);
const QSize mobileSize(400, 800);
// The permission init() logs in with. Without it a tap on the lock leaves editing off, as
// useRevisionNeedsTheOpenLock checks.
const QString lockPermission = QStringLiteral("menuTransfer.screen.lockToggle");

// Written through the entity's own toJson, so the scripted answer follows the field names the
// entity writes.
QJsonArray historyJson(const QList<RecipeHistory>& revisions) {
    QJsonArray list;
    for (const RecipeHistory& revision : revisions)
        list.append(revision.toJson().toJsonObject());
    return list;
}

// Makes a plain coloured PNG as base64 text, the form in which recipes and categories carry their
// pictures. The seed turns the hue in steps of 70 degrees, wrapped at 360: 1 gives 70, 3 gives 210
// and 6 would give 60. Equal seeds give equal pictures.
QString picture(int seed) {
    QImage image(254, 56, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 70 % 360, 170, 210));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image writes through the buffer straight into bytes, which needs the buffer open for
    // writing.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// The tree list as shown: a row per listed node, indented two blanks per level.
QStringList shownRows(const HierarchyTreeView& view, const QModelIndex& parent = {}) {
    QStringList rows;
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        int depth = 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        // The depth is counted along the parents, so a row directly in a top-level category gets
        // two blanks and a row one category further down gets four.
        rows.append(QString(2 * depth, QLatin1Char(' ')) + index.data().toString());
        // Closed rows add no lines for their children. A comparison of the whole list therefore
        // also fails when a row is open that should be closed.
        if (view.isExpanded(index))
            rows += shownRows(view, index);
    }
    return rows;
}

// Searches depth first and returns the first match, or an invalid index if there is none. It looks
// into closed rows too, so a hit need not be on the screen; of several rows with one label, the
// one nearest the top is taken.
QModelIndex rowLabelled(const HierarchyTreeModel& model, const QString& label,
                        const QModelIndex& parent = {}) {
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data().toString() == label)
            return index;
        const QModelIndex below = rowLabelled(model, label, index);
        if (below.isValid())
            return below;
    }
    return {};
}

// A table row as shown: date and time, category count, recipe count, version.
QString tableRow(const HistoryTableModel& model, int row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells.append(model.index(row, column).data().toString());
    return cells.join(QStringLiteral(" | "));
}

QStringList tableRows(const HistoryTableModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(tableRow(model, row));
    return rows;
}

QStringList tileNames(const OvenPreviewDialogListView& column) {
    QStringList names;
    // Unnamed tiles become "-" instead of being skipped, so the list also shows how many slots a
    // page has and which of them are empty.
    for (const OvenPreviewDialogListItem* item : column.items())
        names.append(item->name().isEmpty() ? QStringLiteral("-") : item->name());
    return names;
}

QString pageText(const OvenPreviewDialogListView& column) {
    return column.pageIndicator()->text();
}

// The panels fade in when opened; a picture waits for them.
bool fadesEnded(const QWidget& page) {
    // A graphics effect on a descendant counts as a fade still running. A widget given a lasting
    // effect would therefore keep the picture waiting until the time runs out.
    const QList<QWidget*> parts = page.findChildren<QWidget*>();
    return std::none_of(parts.begin(), parts.end(),
                        [](const QWidget* part) { return part->graphicsEffect(); });
}

// Compared as text, a wrong body is printed readably in the failure message.
QString bodyText(const QByteArray& body) {
    return QString::fromUtf8(body);
}

} // namespace

// The fixture, the scope and the page belong to a single test: init() and cleanup() run around
// each test function, and around each row of the tests with data. What a test scripts, downloads
// or chooses is gone before the next one starts.
class TestMenuTransferPage : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test, so the theme is in place before a page is built; measured
    // sizes and screenshots depend on it.
    void initTestCase() { AppThemes::apply(*qApp); }
    void init();
    void cleanup();

    void enteringAsksNothing_data();
    void enteringAsksNothing();
    void downloadListsTheRevisionsInOrder();
    void rowTextsOfHostileAndOddRevisions();
    void failedDownloadKeepsTheTable();
    void treeIsLoadedAndBrowsed();
    void hostileTreeRowsShowSafely();
    void choosingTheSameRevisionLoadsItsTreeAgain();
    void laterChoiceWinsOverASlowerTree();
    void previewButtonsFollowTheChosenRow();
    void previewShowsTheChosenNode();
    void useRevisionPostsTheTreeAsRows();
    void useRevisionNeedsTheOpenLock_data();
    void useRevisionNeedsTheOpenLock();
    void failedUseRevisionShowsTheError();
    void ovenPreviewPagesAndOpensCategories();
    void ovenPreviewOnAPhoneShowsTheDeepestLevel();
    void mobilePanelsOpenOneAtATime();
    void closedPanelStillLoadsTheTree();
    void layoutChangeKeepsTheTree();
    void returningShowsTheLastListAndTree();
    void selectionsDoNotResetTheModels();
    void modelsPassTheTester();
    void footerSendsTheCurrentOvensRecipeSet();
    void pictures_data();
    void pictures();

private:
    void logIn(const QStringList& permissions);
    MenuTransferPage* openPage(QSize size = desktopSize);
    // Needs only the scope, so it also works while no page is open, which
    // returningShowsTheLastListAndTree makes use of. The accessors below go through m_page and may
    // be called only between a successful openPage() and the page's reset.
    MenuTransferCubit& cubit() { return *m_scope->menuTransferCubit(); }
    HierarchySection& hierarchy() { return *m_page->view()->sections().hierarchy; }
    HistorySection& history() { return *m_page->view()->sections().history; }
    HierarchyTreeView& tree() { return *hierarchy().treeView(); }
    HierarchyTreeModel& treeModel() { return *hierarchy().treeModel(); }
    HistoryTableModel& tableModel() { return *history().tableModel(); }
    void scriptRevisions(const QList<RecipeHistory>& revisions);
    // The id must be that of a scripted revision, since it becomes the last part of the path the
    // page asks for. The delay holds the answer back, to let a later one overtake it.
    void scriptTree(qint64 id, const history::RecipeHierarchy& menu, int delayMs = 0);
    // The open dialog of that class, once it shows a result; nullptr otherwise.
    template <typename Dialog>
    Dialog* finishedDialog();
    template <typename Dialog>
    void closeFinishedDialog();
    void download();
    void chooseRevision(int row);
    void tapTreeRow(const QString& label);
    void tapExpand(const QString& label);
    OvenPreviewDialog* openOvenPreview();

    // Declared in the order they depend on one another: the scope works on the fixture and the
    // page on the scope. Members are destroyed in reverse, the same order cleanup() uses.
    std::unique_ptr<BackendFixture> m_world;
    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<MenuTransferPage> m_page;
};

// Sets the locale back to English each time, because pictures() changes the default for the whole
// process and the other tests compare English texts.
void TestMenuTransferPage::init() {
    QLocale::setDefault(QLocale(QLocale::English));
    m_world = std::make_unique<BackendFixture>();
    // An empty text means that the fixture came up; otherwise it becomes the failure message and
    // the test does not run.
    QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
    m_scope = std::make_unique<AppScope>();
    logIn({lockPermission});
}

// The page goes first because it works on the scope's state holder, and the fixture last because
// the scope still uses its database and back-end.
void TestMenuTransferPage::cleanup() {
    m_page.reset();
    m_scope.reset();
    m_world.reset();
}

// Logs in by storing a user record in the local database and letting the auth cubit start from it,
// with no log-in screen involved. Called a second time it replaces the record, which is how a test
// gets other permissions than those of init().
void TestMenuTransferPage::logIn(const QStringList& permissions) {
    LocalDatabase& database = m_world->database();
    const AuthenticatedUser user{.username = "store",
                                 .token = QString::fromLatin1(BackendFixture::storedToken),
                                 .permissions = permissions,
                                 .storeId = 1,
                                 .retailChainId = 1};
    // Turning the user into a record takes the database's data protection and can fail, so the
    // result is checked before its value is used.
    const auto record = AuthenticatedUserIsar::fromEntity(user, database.dataProtection());
    QVERIFY(record.ok());
    QVERIFY(database.replaceAuthenticatedUser(*record.value).ok());
    // initializeAuth() is a coroutine. Waiting for it here means that a page opened next finds the
    // user and the permissions already in place.
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->initializeAuth()));
}

// Builds, sizes and shows the page, and returns nullptr if the route gives no such page or the
// window does not appear in time. The router is local and gone on return; the page lives on in
// m_page until it is reset or replaced.
MenuTransferPage* TestMenuTransferPage::openPage(QSize size) {
    // Built by the route table, with the pieces it hands in.
    AppRouter router(*m_scope);
    m_page.reset(qobject_cast<MenuTransferPage*>(router.createPage("MenuTransferRoute")));
    if (!m_page)
        return nullptr;
    // The page is shown as a window of its own here; the attribute makes it paint the background
    // its style sheet asks for.
    m_page->setAttribute(Qt::WA_StyledBackground);
    m_page->resize(size);
    m_page->show();
    // Clicks are aimed at positions on the screen and many checks ask for visibility, so nothing
    // goes on before the window is exposed.
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        return nullptr;
    return m_page.get();
}

// Replaces the fixture's own list of three revisions for this test. It has to come before
// download(), which is when the page asks for the list.
void TestMenuTransferPage::scriptRevisions(const QList<RecipeHistory>& revisions) {
    m_world->backend().script("GET", "/RecipeListHistory",
                              FakeResponse::json(200, historyJson(revisions)));
}

void TestMenuTransferPage::scriptTree(qint64 id, const history::RecipeHierarchy& menu,
                                      int delayMs) {
    m_world->backend().script("GET", QStringLiteral("/RecipeListHistory/%1").arg(id),
                              FakeResponse::json(200, jsonOf(menu)).withDelay(delayMs));
}

// Waits up to ten seconds for a dialog that is visible, has its content showing and is past the
// loading state. Success and error both count as finished, so a caller that cares must check the
// variant. The dialog is a descendant of the page, and the pointer is of no use once it has been
// closed.
template <typename Dialog>
Dialog* TestMenuTransferPage::finishedDialog() {
    Dialog* dialog = nullptr;
    const auto finished = [&] {
        dialog = m_page->findChild<Dialog*>();
        return dialog && dialog->isVisible() && dialog->content() &&
               dialog->content()->isVisible() &&
               dialog->content()->variant() != DialogContent::Variant::loading;
    };
    if (!QTest::qWaitFor(finished, 10000))
        return nullptr;
    return dialog;
}

// Waits for the result, presses OK and then waits until the dialog is gone. Without the last wait,
// the next search for a dialog of this class could return the one just closed.
template <typename Dialog>
void TestMenuTransferPage::closeFinishedDialog() {
    Dialog* dialog = finishedDialog<Dialog>();
    QVERIFY(dialog);
    QVERIFY(dialog->content()->okButton());
    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_page->findChild<Dialog*>());
}

// The usual way to a filled table: presses the button and closes the dialog. Success or error is
// all the same here, so tests of a failed download look at the dialog themselves.
void TestMenuTransferPage::download() {
    QTest::mouseClick(hierarchy().downloadButton(), Qt::LeftButton);
    closeFinishedDialog<MenuTransferDownloadDialog>();
}

// Clicks a row of the table and sees its tree load through to the end. Loading a tree reports in
// the same dialog class as the download, hence the same closing step. The table must have been
// filled first, or the cell has no valid rectangle.
void TestMenuTransferPage::chooseRevision(int row) {
    HistoryTableView& table = *history().tableView();
    const QRect cell = table.visualRect(tableModel().index(row, 0));
    QVERIFY(cell.isValid());
    // Item views take mouse events on their viewport, and visualRect() is given in the viewport's
    // coordinates.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    closeFinishedDialog<MenuTransferDownloadDialog>();
}

void TestMenuTransferPage::tapTreeRow(const QString& label) {
    const QModelIndex index = rowLabelled(treeModel(), label);
    QVERIFY2(index.isValid(), qPrintable(label));
    // rowLabelled also finds rows inside closed categories, which have no place on the screen, so
    // a caller opens the categories above a row before tapping it.
    const QRect row = tree().visualRect(index);
    // Right of any expand button, on the label.
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, {},
                      QPoint(row.left() + 120, row.top() + 24));
}

// One tap toggles: the same call opens a closed category and closes an open one. For a recipe the
// button's rectangle is empty, and the test fails with the row's label in the message.
void TestMenuTransferPage::tapExpand(const QString& label) {
    const QModelIndex index = rowLabelled(treeModel(), label);
    QVERIFY2(index.isValid(), qPrintable(label));
    const QRect button = tree().expandButtonRect(index);
    QVERIFY2(!button.isEmpty(), qPrintable(label + " has no expand button"));
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, button.center());
}

// Needs a chosen row in the tree, since the button is disabled without one. Waits for the dialog
// to be visible and returns nullptr if it does not come.
OvenPreviewDialog* TestMenuTransferPage::openOvenPreview() {
    QTest::mouseClick(hierarchy().ovenPreviewButton(), Qt::LeftButton);
    OvenPreviewDialog* dialog = nullptr;
    if (!QTest::qWaitFor([&] {
            dialog = m_page->findChild<OvenPreviewDialog*>();
            return dialog && dialog->isVisible();
        }))
        return nullptr;
    return dialog;
}

void TestMenuTransferPage::enteringAsksNothing_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("desktop") << desktopSize;
    QTest::newRow("mobile") << mobileSize;
}

void TestMenuTransferPage::enteringAsksNothing() {
    QFETCH(QSize, size);
    // The log-in of init() came before this, so the record of requests is emptied to hold only
    // what opening the page causes.
    m_world->backend().clearRequests();
    QVERIFY(openPage(size));
    QCOMPARE(m_page->view()->isMobileLayout(), size == mobileSize);
    // The absence of a request cannot be waited for; this gives one a fixed time to appear before
    // the record is read.
    QTest::qWait(200);
    QVERIFY(m_world->backend().requests().isEmpty());
    // Asked relative to the section and not to the screen: on the phone the history panel is
    // closed at the start, so plain isVisible() would be false there even though the label is set
    // to show.
    QVERIFY(history().emptyLabel()->isVisibleTo(&history()));
    QCOMPARE(history().emptyLabel()->text(), QString("No available history items"));
    // The column titles stand above the empty table too, together with the label.
    QVERIFY(history().tableView()->horizontalHeader()->isVisibleTo(&history()));
    QCOMPARE(tableModel().headerData(0, Qt::Horizontal).toString(), QString("Date/Time"));
    QCOMPARE(tableModel().headerData(3, Qt::Horizontal).toString(), QString("Version"));
    QVERIFY(hierarchy().emptyLabel()->isVisibleTo(&hierarchy()));
    QCOMPARE(hierarchy().emptyLabel()->text(), QString("No available categories"));
    QVERIFY(!hierarchy().treeView()->isVisibleTo(&hierarchy()));
    // Both conditions for using a revision are missing here: no tree is loaded and the lock is
    // closed.
    QVERIFY(!m_page->view()->sections().historyFooter->useRevisionButton()->isEnabled());
    // The header: the title, the closed lock, and the subtitle on the desktop only.
    MenuTransferPageHeader& header = *m_page->view()->sections().header;
    QCOMPARE(header.titleLabel()->text(), QString("History"));
    QVERIFY(header.lock());
    QCOMPARE(header.subtitleLabel()->isVisibleTo(&header), size == desktopSize);
}

// The footer's button sends what the back-end holds for the oven, not the chosen revision;
// its first step is the information dialog, before any request.
void TestMenuTransferPage::footerSendsTheCurrentOvensRecipeSet() {
    QVERIFY(openPage());
    auto* send = m_page->view()->sections().footer->findChild<SendRecipeSetButton*>();
    QVERIFY(send);
    QVERIFY(send->isVisible() && send->isEnabled());
    QCOMPARE(send->label(), QString("Send to Oven"));
    // Emptied right before the tap, so that the check below sees only what the button itself
    // sends.
    m_world->backend().clearRequests();
    QTest::mouseClick(send, Qt::LeftButton);
    OvenCommunicationInitializeInformationDialog* information = nullptr;
    // The assignment sits inside the condition, so each try looks again and the last result stays
    // in the variable. The extra parentheses keep the macro from misreading it.
    QTRY_VERIFY((information = m_page->findChild<OvenCommunicationInitializeInformationDialog*>()));
    QTRY_VERIFY(information->isVisible());
    QVERIFY(m_world->backend().requests().isEmpty());
    // Leaves the dialog without going on, so nothing is sent to an oven in this test.
    information->reject();
    QTRY_VERIFY(!information->isVisible());
}

// Presses the button itself instead of calling download(), because the helper returns only after
// the dialog has closed and the loading state could not be seen.
void TestMenuTransferPage::downloadListsTheRevisionsInOrder() {
    QVERIFY(openPage());
    QTest::mouseClick(hierarchy().downloadButton(), Qt::LeftButton);
    // The dialog opens while the list loads and follows it to its end.
    auto* dialog = m_page->findChild<MenuTransferDownloadDialog*>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleLabel()->text(), QString("DOWNLOAD"));
    // Read right after the click with no wait in between, while the answer is still on its way.
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::loading);
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Downloading"));
    // From here on the same dialog object is read again: it changes from loading to success and is
    // not replaced by a second dialog.
    QVERIFY(finishedDialog<MenuTransferDownloadDialog>());
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::success);
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Download Complete"));
    closeFinishedDialog<MenuTransferDownloadDialog>();

    // Both counts are filled up with zeros to three digits, so 16 recipes show as 016.
    QCOMPARE(tableRows(tableModel()),
             QStringList({"2024-02-01 08:30:00 | 001 | 002 | Opening menu",
                          "2024-03-15 07:45:00 | 003 | 004 | Spring menu",
                          "2024-06-21 13:05:09 | 006 | 016 | Summer 2024"}));
    QVERIFY(!history().emptyLabel()->isVisibleTo(&history()));
    QCOMPARE(m_world->backend().requestsTo("GET", "/RecipeListHistory").size(), 1);
    // Nothing was chosen, so no tree was asked for.
    QCOMPARE(tableModel().chosenRow(), -1);
    QVERIFY(hierarchy().emptyLabel()->isVisibleTo(&hierarchy()));
}

void TestMenuTransferPage::rowTextsOfHostileAndOddRevisions() {
    const QString longVersion(5000, QLatin1Char('V'));
    RecipeHistory afternoon = revision(1, "Afternoon");
    afternoon.categoryCount = 7;
    // Wider than the three digits a count is filled up to; it must show whole, as 1234 and not
    // cut.
    afternoon.recipeCount = 1234;
    RecipeHistory unreadable = revision(2, longVersion);
    // Cannot be read as a time, so the table must show the text as it came instead of an empty or
    // made-up date.
    unreadable.timestampUTC = "yesterday at noon";
    RecipeHistory local = revision(3, "Local");
    // Carries no time zone and a fraction of a second. The row shows the same date and hour, and
    // the fraction is dropped, not rounded: 59.999 stays 59 and the year does not turn.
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
    QVERIFY(tip.startsWith("VVVV"));
    // The full version has 5000 characters, while the tip may have at most 256.
    QVERIFY(tip.size() <= 256);
    QVERIFY(screenshot::save(m_page.get(), "menu_transfer_hostile_rows"));
}

void TestMenuTransferPage::failedDownloadKeepsTheTable() {
    QVERIFY(openPage());
    // Fills the table with the fixture's three revisions, so that there is something to keep when
    // the next download fails.
    download();
    // Scripted for the same path between the two downloads, so the first succeeds and the second
    // gets the error.
    m_world->backend().script("GET", "/RecipeListHistory",
                              FakeResponse::raw(500, "Server unavailable"));
    QTest::mouseClick(hierarchy().downloadButton(), Qt::LeftButton);
    auto* dialog = finishedDialog<MenuTransferDownloadDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::error);
    QVERIFY(dialog->content()->textLabel()->text().startsWith("Error: "));
    // The error lives in the holder's state while the dialog is open; closing the dialog is what
    // clears it, as checked below.
    QVERIFY(cubit().state().errorMessage);
    closeFinishedDialog<MenuTransferDownloadDialog>();
    // Closing cleared the error; the table shows what it showed.
    QVERIFY(!cubit().state().errorMessage);
    QCOMPARE(tableModel().rowCount(), 3);
}

void TestMenuTransferPage::treeIsLoadedAndBrowsed() {
    QVERIFY(openPage());
    download();
    chooseRevision(2);
    // Row 2 holds the revision with id 3, which is why the request counted below ends in /3.
    QCOMPARE(tableModel().chosenRow(), 2);
    QCOMPARE(cubit().state().selectedRecipeHistory->version, QString("Summer 2024"));
    QVERIFY(tree().isVisibleTo(&hierarchy()));
    QVERIFY(!hierarchy().emptyLabel()->isVisibleTo(&hierarchy()));
    QCOMPARE(m_world->backend().requestsTo("GET", "/RecipeListHistory/3").size(), 1);
    // The top level, recipes before categories, everything closed.
    const QStringList top{"004 Cheese toast", "016 Apple pie", "017 Waffle",
                          "Bakery",           "Snacks",        "Breakfast"};
    QCOMPARE(shownRows(tree()), top);
    // A recipe has nothing to open, and its button rectangle is empty.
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
    // The section keeps its own account of what is open, apart from the view's. Both must list the
    // same number of rows, or the tree on the screen and the section's idea of it have drifted
    // apart.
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
    // With Bakery open and Sweet closed, four lines belong to Bakery's children, which puts Snacks
    // at 8.
    QCOMPARE(shownRows(tree()).mid(8, 4),
             QStringList({"Snacks", "  003 Pizza Margherita", "  010 Pizza Salami", "  Hot dogs"}));
    QTest::keyClick(&tree(), Qt::Key_Left);
    QCOMPARE(shownRows(tree()), bakeryOpen);

    // Choosing a row and unchoosing it.
    const QModelIndex sweet = rowLabelled(treeModel(), "Sweet");
    tapTreeRow("Sweet");
    // The choice is kept as the node's deviceUuid and must agree in three places: the section, the
    // model's chosen role and the holder's state.
    QCOMPARE(hierarchy().chosenNode(), treeModel().nodeAt(sweet)->deviceUuid);
    QVERIFY(sweet.data(HierarchyTreeModel::isChosenRole).toBool());
    QVERIFY(cubit().state().selectedHierarchyNode);
    QCOMPARE(cubit().state().selectedHierarchyNode->deviceUuid,
             treeModel().nodeAt(sweet)->deviceUuid);
    // A tap on the expand button is no choice.
    tapExpand("Sweet");
    QCOMPARE(hierarchy().chosenNode(), treeModel().nodeAt(sweet)->deviceUuid);
    tapTreeRow("Sweet");
    // A second tap on the chosen row takes the choice back, and the holder's selected node goes
    // with it.
    QVERIFY(!hierarchy().chosenNode());
    QVERIFY(!sweet.data(HierarchyTreeModel::isChosenRole).toBool());
    QVERIFY(!cubit().state().selectedHierarchyNode);
}

// Names, numbers, pictures and transparencies a back-end should not send: the rows stay one
// line high, pictures that cannot be or should not be decoded are left out, opacity stays
// between 0 and 1.
void TestMenuTransferPage::hostileTreeRowsShowSafely() {
    const QString longName(5000, QLatin1Char('N'));
    Recipe longRecipe = recipe(1, longName, 123456789);
    longRecipe.imageData = QStringLiteral("not base64 at all!");
    // The model divides by 100 and keeps the result between 0 and 1: 500 becomes 1.0, the -50
    // below becomes 0.0, and the folder's 40 becomes 0.4.
    longRecipe.transparency = 500;
    Recipe bomb = recipe(2, "Bomb", -4);
    // A picture whose header claims ten billion pixels.
    bomb.imageData = QString::fromLatin1(QByteArray("P6\n100000 100000\n255\n\0\0\0").toBase64());
    bomb.transparency = -50;
    history::RecipeCategory folder = category(3, longName, {recipe(4, "Inside", 4)});
    folder.imageData = picture(1);
    folder.transparency = 40;
    history::RecipeHierarchy menu;
    // Recipes are listed before categories, so the rows read below are 0 for the long name, 1 for
    // the bomb and 2 for the folder.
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
    // The sign stands before the three digits: -4 becomes -004.
    QCOMPARE(bombRow.data().toString(), QString("-004 Bomb"));
    QVERIFY(longRow.data(HierarchyTreeModel::pictureRole).value<QImage>().isNull());
    QVERIFY(bombRow.data(HierarchyTreeModel::pictureRole).value<QImage>().isNull());
    QCOMPARE(longRow.data(HierarchyTreeModel::opacityRole).toDouble(), 1.0);
    QCOMPARE(bombRow.data(HierarchyTreeModel::opacityRole).toDouble(), 0.0);
    const QImage folderPicture = folderRow.data(HierarchyTreeModel::pictureRole).value<QImage>();
    QVERIFY(!folderPicture.isNull());
    // The good picture is brought down to the size a row shows, so a large one is not kept at full
    // size.
    QVERIFY(folderPicture.width() <= HierarchyTreeModel::pictureSize.width());
    QVERIFY(folderPicture.height() <= HierarchyTreeModel::pictureSize.height());
    QCOMPARE(folderRow.data(HierarchyTreeModel::opacityRole).toDouble(), 0.4);
    // Every row keeps its height and the tree its width: the long names are cut, not wrapped.
    const int rowHeight = tree().visualRect(longRow).height();
    // The folder has a picture and the long recipe has none, and both carry a name of 5000
    // characters; equal heights show that neither a picture nor a long name stretches its row.
    QCOMPARE(tree().visualRect(folderRow).height(), rowHeight);
    QVERIFY(tree().visualRect(longRow).width() <= tree().viewport()->width());
    QVERIFY(screenshot::save(m_page.get(), "menu_transfer_hostile_tree"));
}

// The second tap on the chosen row is not swallowed as no change: it asks the back-end again,
// hence two requests. Unlike in the tree, tapping the same row here does not take the choice back.
void TestMenuTransferPage::choosingTheSameRevisionLoadsItsTreeAgain() {
    QVERIFY(openPage());
    download();
    chooseRevision(0);
    chooseRevision(0);
    QCOMPARE(m_world->backend().requestsTo("GET", "/RecipeListHistory/1").size(), 2);
    // Each load brings fresh identities, so the tree is a new one.
    QCOMPARE(shownRows(tree()), QStringList{"Bakery"});
}

void TestMenuTransferPage::laterChoiceWinsOverASlowerTree() {
    scriptRevisions({revision(1, "Slow"), revision(2, "Quick")});
    // The first tree comes 800 ms late and the second at once, so the answers arrive in the
    // reverse order of the choices.
    scriptTree(1, wideMenu(1, 0), 800);
    scriptTree(2, wideMenu(0, 2), 0);
    QVERIFY(openPage());
    download();
    const QRect first = history().tableView()->visualRect(tableModel().index(0, 0));
    // Clicked by hand, because chooseRevision() would wait for the dialog's result and the first
    // load would be over before the second choice.
    QTest::mouseClick(history().tableView()->viewport(), Qt::LeftButton, {}, first.center());
    // Makes sure the first request has really reached the back-end; otherwise the second choice
    // might come before there was anything to overtake.
    QTRY_COMPARE(m_world->backend().requestsTo("GET", "/RecipeListHistory/1").size(), 1);
    // A second choice while the first tree still loads: the modal dialog keeps a person's
    // hand from the table, not a second way in such as the keyboard or a script.
    cubit().selectRecipeHistory(tableModel().revisionAt(1));
    QTRY_COMPARE(m_world->backend().requestsTo("GET", "/RecipeListHistory/2").size(), 1);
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

// Both buttons depend on a chosen row and not on a loaded tree. The choice is lost in two ways, by
// a new download and by loading a tree, and the buttons must follow at once.
void TestMenuTransferPage::previewButtonsFollowTheChosenRow() {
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

void TestMenuTransferPage::previewShowsTheChosenNode() {
    history::RecipeHierarchy menu = wideMenu(1, 1, 1);
    menu.recipeCategories[0].imageData = picture(1);
    menu.recipesRoot[0].imageData = picture(3);
    // One step with values of its own, so that the preview can be recognised by its cooking time
    // of 90 further down.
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
    // A category fills one kind of content and a recipe the other; the one that does not apply is
    // not there at all, so callers must check before using either.
    QVERIFY(preview->categoryContent());
    QVERIFY(!preview->recipeContent());
    QVERIFY(screenshot::save(preview, "menu_transfer_preview_category"));
    QTest::mouseClick(preview->okButton(), Qt::LeftButton);
    // The second preview is found by class alone, so the first must be gone before it is opened.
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
    // The step was not picked by anyone: the preview opens with the recipe's step already
    // selected.
    QCOMPARE(oven->inputs().selectedStep->cookingTime, 90);
    QVERIFY(!oven->inputs().isEditingEnabled);
    // The body's height follows its width over a few turns of the event loop.
    QTest::qWait(300);
    QVERIFY(screenshot::save(preview, "menu_transfer_preview_recipe"));
    QTest::mouseClick(preview->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_page->findChild<PreviewDialog*>());
}

void TestMenuTransferPage::useRevisionPostsTheTreeAsRows() {
    scriptRevisions({revision(7, "Autumn")});
    scriptTree(7, wideMenu(1, 1, 1));
    QVERIFY(openPage());
    download();
    chooseRevision(0);
    // The lock starts closed, and the button becomes usable only with the lock open and a tree
    // loaded.
    QTest::mouseClick(m_page->view()->sections().header->lock(), Qt::LeftButton);
    QVERIFY(cubit().state().isEditingEnabled);
    StyledOutlinedIconButton* useRevision =
        m_page->view()->sections().historyFooter->useRevisionButton();
    QVERIFY(useRevision->isEnabled());
    QTest::mouseClick(useRevision, Qt::LeftButton);
    // The dialog is there right after the click and first shows that it is working; the same
    // object then turns to the result.
    auto* dialog = m_page->findChild<MenuTransferSuccessDialog*>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleLabel()->text(), QString("SAVING CHANGES"));
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Updating..."));
    QVERIFY(finishedDialog<MenuTransferSuccessDialog>());
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::success);
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Revision set as latest"));

    const QList<FakeRequest> posts = m_world->backend().requestsTo("POST", "/Recipes/hierarchy");
    QCOMPARE(posts.size(), 1);
    // The tree is sent as flat rows, each category followed by its children. The indexNumber runs
    // on over all rows, here 0, 1 and 2, and does not start again in a category. A top-level row
    // has parentId -1 and an empty parent, while C1.1 names its category by id 1 and name C1. Type
    // 1 fills recipe and leaves category null; type 0 does the reverse. Comparing the text fixes
    // the order of the keys as well.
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
    QCOMPARE(m_world->backend().requestsTo("GET", "/RecipeListHistory").size(), 1);
}

void TestMenuTransferPage::useRevisionNeedsTheOpenLock_data() {
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<bool>("opens");
    QTest::newRow("with the lock permission") << QStringList{lockPermission} << true;
    // A lock permission with the same ending but for another screen must not open this lock.
    QTest::newRow("another page's permission") << QStringList{"recipe.screen.lockToggle"} << false;
    QTest::newRow("no permission") << QStringList{} << false;
}

void TestMenuTransferPage::useRevisionNeedsTheOpenLock() {
    QFETCH(QStringList, permissions);
    QFETCH(bool, opens);
    // Replaces the log-in of init() before the page is opened, so the page is built for a user
    // with these permissions.
    logIn(permissions);
    QVERIFY(openPage());
    StyledOutlinedIconButton* useRevision =
        m_page->view()->sections().historyFooter->useRevisionButton();
    LockIconSwitcher* lock = m_page->view()->sections().header->lock();
    // Open lock, no tree: still nothing to use.
    QTest::mouseClick(lock, Qt::LeftButton);
    QCOMPARE(cubit().state().isEditingEnabled, opens);
    QCOMPARE(lock->showsOpenLock(), opens);
    QVERIFY(!useRevision->isEnabled());
    download();
    chooseRevision(0);
    // The tree is loaded in all three rows now, so the lock alone makes the difference.
    QCOMPARE(useRevision->isEnabled(), opens);
    if (opens) {
        // A second tap closes the lock again, so that in each data row the button is disabled when
        // it is clicked below.
        QTest::mouseClick(lock, Qt::LeftButton);
        QVERIFY(!useRevision->isEnabled());
    }
    QTest::mouseClick(useRevision, Qt::LeftButton);
    // Gives a dialog or a request that should not come a moment to appear before both are checked.
    QTest::qWait(100);
    QVERIFY(!m_page->findChild<MenuTransferSuccessDialog*>());
    QVERIFY(m_world->backend().requestsTo("POST", "/Recipes/hierarchy").isEmpty());
}

void TestMenuTransferPage::failedUseRevisionShowsTheError() {
    QVERIFY(openPage());
    download();
    chooseRevision(0);
    // Taken before the attempt, to show at the end that a refused revision leaves the tree as it
    // was.
    const QStringList shown = shownRows(tree());
    m_world->backend().script("POST", "/Recipes/hierarchy",
                              FakeResponse::raw(500, "Database is read-only"));
    QTest::mouseClick(m_page->view()->sections().header->lock(), Qt::LeftButton);
    // Waiting for the finished dialog below covers both outcomes, so the variant is checked to be
    // the error.
    QTest::mouseClick(m_page->view()->sections().historyFooter->useRevisionButton(),
                      Qt::LeftButton);
    auto* dialog = finishedDialog<MenuTransferSuccessDialog>();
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

void TestMenuTransferPage::ovenPreviewPagesAndOpensCategories() {
    // Five nodes on the top level, with four tiles to a page: the first page takes three recipes
    // and the first category, the second page the other category. The five children of the first
    // category need two pages as well.
    history::RecipeHierarchy menu = wideMenu(3, 2, 5);
    menu.recipeCategories[0].imageData = picture(2);
    menu.recipeCategories[0].transparency = 50;
    // Two categories of the same name and id, each with children of its own.
    menu.recipeCategories[1].name = "C1";
    menu.recipeCategories[1].id = menu.recipeCategories[0].id;
    // Replaces the generated children with a single recipe. As names and ids are equal, the tiles
    // are the proof that a tap opens the node behind the tile and not the first one with that
    // name.
    menu.recipeCategories[1].recipes = {recipe(77, "Other", 77)};
    scriptRevisions({revision(7, "Autumn")});
    scriptTree(7, menu);
    QVERIFY(openPage());
    download();
    chooseRevision(0);
    // Any chosen row enables the button, and the preview starts from the top level whichever it
    // is.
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
    QCOMPARE(tileNames(*content.columns().at(0)), QStringList({"C1", "-", "-", "-"}));
    QTest::mouseClick(content.columns().at(0)->pageIndicator()->nextButton(), Qt::LeftButton);
    // On the last page the next button goes nowhere: the page does not wrap round to the first.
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
    // The level opened earlier stays open while the top level turns its page, so the next tap
    // replaces its content instead of adding a third column.
    QCOMPARE(content.columns().size(), 2);
    QTest::mouseClick(content.columns().at(0)->items().at(3), Qt::LeftButton);
    QTRY_COMPARE(tileNames(*content.columns().at(1)),
                 QStringList({"C1.1", "C1.2", "C1.3", "C1.4"}));
    // Opening another category starts its level on the first page.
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
    QTRY_VERIFY(!m_page->findChild<OvenPreviewDialog*>());
    // Previewing changes nothing of the holder, and opens from the start again.
    QVERIFY(cubit().state().selectedHierarchyNode);
    preview = openOvenPreview();
    QVERIFY(preview);
    QCOMPARE(pageText(*preview->content()->columns().at(0)), QString("1 / 2"));
    // The second way out, besides the OK button; it must remove the dialog just the same.
    QTest::mouseClick(preview->titleBar()->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_page->findChild<OvenPreviewDialog*>());
}

void TestMenuTransferPage::ovenPreviewOnAPhoneShowsTheDeepestLevel() {
    // One recipe and one category fill two of the four slots on the top level; the six children of
    // the category need two pages.
    scriptRevisions({revision(7, "Autumn")});
    scriptTree(7, wideMenu(1, 1, 6));
    QVERIFY(openPage(mobileSize));
    MenuTransferPageMobileLayout& layout = *m_page->view()->mobileLayout();
    // The phone starts with the categories open. The table has to be showing for chooseRevision to
    // hit a row, and the tree for tapTreeRow, so the panels are switched between the two.
    QTest::mouseClick(layout.historyTile()->header(), Qt::LeftButton);
    download();
    chooseRevision(0);
    QTest::mouseClick(layout.categoryTile()->header(), Qt::LeftButton);
    tapTreeRow("001 R1");
    OvenPreviewDialog* preview = openOvenPreview();
    QVERIFY(preview);
    QCOMPARE(preview->geometry(), m_page->window()->geometry());
    OvenPreviewDialogContent& content = *preview->content();
    QCOMPARE(content.columns().size(), 1);
    QCOMPARE(content.columns().at(0)->width(), 252);
    QCOMPARE(tileNames(*content.columns().at(0)), QStringList({"R1", "C1", "-", "-"}));
    QTest::mouseClick(content.columns().at(0)->items().at(1), Qt::LeftButton);
    // Only the level opened is shown, with its way back.
    QTRY_COMPARE(content.columns().at(0)->depth(), 1);
    // Where the desktop adds a column beside the first, the phone swaps the content of its single
    // one, so the count says nothing and the depth has to be read.
    QCOMPARE(content.columns().size(), 1);
    QCOMPARE(tileNames(*content.columns().at(0)), QStringList({"C1.1", "C1.2", "C1.3", "C1.4"}));
    QCOMPARE(pageText(*content.columns().at(0)), QString("1 / 2"));
    QVERIFY(screenshot::save(preview, "menu_transfer_oven_preview_mobile"));
    // With the upper level out of sight, the header is the way back to it.
    QTest::mouseClick(content.columns().at(0)->headerItem(), Qt::LeftButton);
    QTRY_COMPARE(content.columns().at(0)->depth(), 0);
    QTest::mouseClick(preview->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_page->findChild<OvenPreviewDialog*>());
}

// At most one panel is open: opening one closes the other, and tapping the open one leaves none,
// which openPanel() reports as an empty optional.
void TestMenuTransferPage::mobilePanelsOpenOneAtATime() {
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
    // The limit follows the height of the scrolling column, so it holds for other window heights
    // too.
    QVERIFY(layout.categoryTile()->body()->height() <=
            column - MenuTransferPageMobileLayout::reservedHeight);
}

void TestMenuTransferPage::closedPanelStillLoadsTheTree() {
    QVERIFY(openPage(mobileSize));
    MenuTransferPageMobileLayout& layout = *m_page->view()->mobileLayout();
    QTest::mouseClick(layout.historyTile()->header(), Qt::LeftButton);
    // Shows that the tree's section really is hidden before a revision is chosen; its tree must
    // load all the same and be there when the panel is opened.
    QVERIFY(!hierarchy().isVisible());
    download();
    chooseRevision(1);
    QCOMPARE(m_world->backend().requestsTo("GET", "/RecipeListHistory/2").size(), 1);
    QTest::mouseClick(layout.categoryTile()->header(), Qt::LeftButton);
    QVERIFY(tree().isVisible());
    QCOMPARE(shownRows(tree()), QStringList({"004 Cheese toast", "Bakery", "Snacks"}));
}

// The holder outlives the page: a page opened again shows its list and tree, with nothing
// open or chosen in the tree; the page that went away no longer loads trees.
void TestMenuTransferPage::returningShowsTheLastListAndTree() {
    QVERIFY(openPage());
    download();
    chooseRevision(2);
    tapExpand("Bakery");
    tapTreeRow("Bakery");
    QVERIFY(hierarchy().chosenNode());
    const QStringList list = tableRows(tableModel());
    // Destroys the page but not the scope, so the holder keeps the list, the tree and the choice.
    m_page.reset();

    m_world->backend().clearRequests();
    // Changes the choice behind the closed page. Nothing listens any more, so no tree is fetched
    // and the holder still has the tree of the revision in row 2.
    cubit().selectRecipeHistory(cubit().state().recipeHistories->at(1));
    QTest::qWait(200);
    QVERIFY(m_world->backend().requests().isEmpty());

    QVERIFY(openPage());
    QVERIFY(!m_page->findChild<MenuTransferDownloadDialog*>());
    QCOMPARE(tableRows(tableModel()), list);
    // The table marks the row chosen meanwhile, while the tree below is still the one loaded last,
    // with its six top-level rows all closed.
    QCOMPARE(tableModel().chosenRow(), 1);
    QCOMPARE(shownRows(tree()), QStringList({"004 Cheese toast", "016 Apple pie", "017 Waffle",
                                             "Bakery", "Snacks", "Breakfast"}));
    QVERIFY(!hierarchy().chosenNode());
    QVERIFY(m_world->backend().requests().isEmpty());
}

void TestMenuTransferPage::layoutChangeKeepsTheTree() {
    QVERIFY(openPage());
    download();
    chooseRevision(2);
    // Picks the first row that can be opened, whatever it is called; the recipes listed before the
    // categories are passed over.
    const QModelIndex category = [&] {
        for (int row = 0; row < treeModel().rowCount(); ++row) {
            if (treeModel().index(row, 0).data(HierarchyTreeModel::isExpandableRole).toBool())
                return treeModel().index(row, 0);
        }
        return QModelIndex();
    }();
    tapExpand(category.data().toString());
    tapTreeRow(category.data().toString());
    // Holds labels, indentation and the children of the opened row, so the comparisons after each
    // resize also check that it stayed open.
    const QStringList shown = shownRows(tree());
    // Both measures are taken from the same word, once per layout, because the view gives out
    // another cell font after the switch.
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

void TestMenuTransferPage::selectionsDoNotResetTheModels() {
    QVERIFY(openPage());
    download();
    chooseRevision(2);
    // The spies start after the first tree has loaded, so the resets of that load are not counted.
    QSignalSpy tableResets(&tableModel(), &QAbstractItemModel::modelReset);
    QSignalSpy treeResets(&treeModel(), &QAbstractItemModel::modelReset);
    QSignalSpy chosenRows(&tableModel(), &QAbstractItemModel::dataChanged);
    tapTreeRow(treeModel().index(0, 0).data().toString());
    tapTreeRow(treeModel().index(1, 0).data().toString());
    // Goes through the holder and not through a click, so that the row's change can be checked
    // before the dialog is dealt with.
    cubit().selectRecipeHistory(tableModel().revisionAt(0));
    QTRY_COMPARE(tableModel().chosenRow(), 0);
    QCOMPARE(tableResets.size(), 0);
    // The chosen revision moved: its old and its new row changed, nothing else.
    QCOMPARE(chosenRows.size(), 2);
    // Waits for the tree of the new choice; its one reset can be counted only after that.
    closeFinishedDialog<MenuTransferDownloadDialog>();
    // The tree of the newly chosen revision is a new tree, the list the same list.
    QCOMPARE(treeResets.size(), 1);
    QCOMPARE(tableResets.size(), 0);
}

void TestMenuTransferPage::modelsPassTheTester() {
    HierarchyTreeModel tree;
    // The tester follows the model's signals and checks its indexes, parents and counts at each
    // change. It is attached while the model is still empty, so that filling and emptying are
    // checked too.
    QAbstractItemModelTester treeTester(&tree,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    history::RecipeHierarchy menu = sixRowMenu();
    menu.recipeCategories[0].imageData = picture(3);
    HierarchyNode root = treeOf(menu);
    tree.setRoot(root);
    // Only the top level is counted without a parent: two recipes and the category C at row 2,
    // whose own children are asked for through its index.
    QCOMPARE(tree.rowCount(), 3);
    const QModelIndex c = tree.index(2, 0);
    QCOMPARE(c.data().toString(), QString("C"));
    QCOMPARE(tree.rowCount(c), 2);
    QCOMPARE(tree.index(1, 0, c).data().toString(), QString("S"));
    QCOMPARE(tree.index(0, 0, tree.index(1, 0, c)).data().toString(), QString("1234 s1"));
    // The way up must lead back to the index the way down started from.
    QCOMPARE(tree.parent(tree.index(1, 0, c)), c);
    QVERIFY(c.data(HierarchyTreeModel::isExpandableRole).toBool());
    QVERIFY(!tree.index(0, 0).data(HierarchyTreeModel::isExpandableRole).toBool());
    QVERIFY(!c.data(HierarchyTreeModel::pictureRole).value<QImage>().isNull());
    QVERIFY(c.data(HierarchyTreeModel::pictureRole).value<QImage>().width() <=
            HierarchyTreeModel::pictureSize.width());
    tree.setChosen(tree.nodeAt(c)->deviceUuid);
    QVERIFY(c.data(HierarchyTreeModel::isChosenRole).toBool());
    // An equal copy of the state's tree is the same tree; a tree loaded again is not.
    QSignalSpy resets(&tree, &QAbstractItemModel::modelReset);
    // The copy carries the same identities as the tree already set, so the model keeps its rows
    // and its choice. Building the tree anew from the same menu, as below, gives new identities
    // and counts as another tree.
    tree.setRoot(std::optional(root));
    QCOMPARE(resets.size(), 0);
    tree.setRoot(treeOf(menu));
    QCOMPARE(resets.size(), 1);
    // Asked through a new index, because c was taken before the reset and is stale. The choice
    // does not pass to the new tree, even though the same category stands in the same row.
    QVERIFY(!tree.index(2, 0).data(HierarchyTreeModel::isChosenRole).toBool());
    // No tree at all is a state of its own, reported by hasTree() as well as by having no rows.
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
    // Two entries share the id 1 and differ in their version, so a search by id alone would stop
    // at row 0. Choosing "c" must give row 2.
    const QList<RecipeHistory> revisions{revision(1, "a"), revision(2, "b"), revision(1, "c")};
    table.setRevisions(revisions);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 4);
    table.setChosen(revision(1, "c"));
    QCOMPARE(table.chosenRow(), 2);
    table.setChosen(revision(2, "b"));
    QCOMPARE(table.chosenRow(), 1);
    // A chosen revision that is not in the list marks no row, which chosenRow() reports as -1.
    table.setChosen(revision(9, "gone"));
    QCOMPARE(table.chosenRow(), -1);
    table.setRevisions({});
    QCOMPARE(table.rowCount(), 0);
}

void TestMenuTransferPage::pictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QTest::newRow("desktop") << desktopSize << "en";
    QTest::newRow("mobile") << mobileSize << "en";
    // German has the longest texts of the page.
    QTest::newRow("desktop, German") << desktopSize << "de";
    QTest::newRow("mobile, German") << mobileSize << "de";
}

void TestMenuTransferPage::pictures() {
    QFETCH(QSize, size);
    QFETCH(QString, language);
    // Names the files by layout and language, with nothing added for English: "desktop", "mobile",
    // "desktop_de" and "mobile_de". Data rows do not overwrite one another's pictures.
    const QString layout = QString(size == desktopSize ? "desktop" : "mobile") +
                           (language == "en" ? QString() : "_" + language);
    // Has to come before the page is opened, as its texts are made in this language; init() sets
    // English again for the next test.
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
    // On the phone the table is behind a closed panel at the start, and both the tap on a row and
    // the picture need it open. The desktop shows both sections at once.
    if (size == mobileSize)
        QTest::mouseClick(m_page->view()->mobileLayout()->historyTile()->header(), Qt::LeftButton);
    chooseRevision(2);
    picture("menu_transfer_history_" + layout);
    // The label of "Use Revision" shows whole, on two lines in the phone's narrow button.
    const QPushButton* useRevision = m_page->view()->sections().historyFooter->useRevisionButton();
    for (const QLabel* label : useRevision->findChildren<QLabel*>()) {
        // Labels the button holds but does not show have no say in whether its text fits.
        if (!label->isVisibleTo(useRevision))
            continue;
        QVERIFY(useRevision->rect().contains(label->geometry()));
        // A label less tall than its text needs at this width would cut off a line.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }
    if (size == mobileSize)
        QTest::mouseClick(m_page->view()->mobileLayout()->categoryTile()->header(), Qt::LeftButton);
    for (int row = 0; row < treeModel().rowCount(); ++row) {
        const QModelIndex index = treeModel().index(row, 0);
        if (index.data(HierarchyTreeModel::isExpandableRole).toBool()) {
            tapExpand(index.data().toString());
            break;
        }
    }
    // The second top-level row, counted in the model; the children of the category opened above do
    // not shift it.
    tapTreeRow(treeModel().index(1, 0).data().toString());
    // Opens the lock, so that with a tree loaded the picture shows "Use Revision" enabled.
    QTest::mouseClick(m_page->view()->sections().header->lock(), Qt::LeftButton);
    picture("menu_transfer_tree_" + layout);
}

int main(int argc, char** argv) {
    // Widgets need an application object before the first of them is made, and initTestCase()
    // applies the theme to it. The result of the run becomes the exit code, so a failed test makes
    // the program return something other than zero.
    QApplication application(argc, argv);
    TestMenuTransferPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menu_transfer_page.moc"
