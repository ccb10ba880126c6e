/*
 * Gives the menu transfer tests a logged-in page of its own and turns what the page shows into
 * plain strings to compare. The free functions read the models and views as lists of text, or
 * build answers for the fake back-end. The test case holds the scope and the page: setUp makes the
 * scope and logs in, openPage makes the page, and the other steps click on it. Answers that differ
 * from the usual ones have to be scripted before the click that asks for them.
 */
#pragma once

#include "../../../core/menu_transfer/history_samples.h"
#include "backend_test_case.h"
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

namespace menu_transfer_page {

// The two window sizes stand for the two layouts: the page is expected to report the mobile one at
// 400 wide and the desktop one at 1280.
inline const QSize desktopSize(1280, 800);
inline const QSize mobileSize(400, 800);
inline const QString lockPermission = QStringLiteral("menuTransfer.screen.lockToggle");

inline QJsonArray historyJson(const QList<RecipeHistory>& revisions) {
    QJsonArray list;
    for (const RecipeHistory& revision : revisions)
        list.append(revision.toJson().toJsonObject());
    return list;
}

// A one-coloured PNG as Base64 text. The hue steps by 70 degrees and wraps at 360, so seed 1 gives
// 70 and seed 6 gives 420 % 360 = 60; colours repeat after 36 seeds. Seeds should not be negative,
// as the remainder would then be no valid hue.
inline QString picture(int seed) {
    QImage image(254, 56, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 70 % 360, 170, 210));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// The tree list as shown: a row per listed node, indented two blanks per level.
inline QStringList shownRows(const HierarchyTreeView& view, const QModelIndex& parent = {}) {
    QStringList rows;
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        qsizetype depth = 0;
        // Counts the ancestors: a top-level C1 has none and stays flush left, while C1.1 below it
        // has one and gets two blanks.
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        rows.append(QString(2 * depth, QLatin1Char(' ')) + index.data().toString());
        // Children of a collapsed node are left out, so the same model gives a longer list after
        // an expand button is pressed.
        if (view.isExpanded(index))
            rows += shownRows(view, index);
    }
    return rows;
}

// Searches depth first, each row before its children, and returns the first exact match; with
// duplicate labels the upper one wins. The search goes through the model, so collapsed branches
// count too. An invalid index means no such row.
inline QModelIndex rowLabelled(const HierarchyTreeModel& model, const QString& label,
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
inline QString tableRow(const HistoryTableModel& model, int row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells.append(model.index(row, column).data().toString());
    return cells.join(QStringLiteral(" | "));
}

inline QStringList tableRows(const HistoryTableModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(tableRow(model, row));
    return rows;
}

inline QStringList tileNames(const OvenPreviewDialogListView& column) {
    QStringList names;
    // A tile without a name becomes "-", so it keeps its place in the list and a comparison also
    // checks positions.
    for (const OvenPreviewDialogListItem* item : column.items())
        names.append(item->name().isEmpty() ? QStringLiteral("-") : item->name());
    return names;
}

inline QString pageText(const OvenPreviewDialogListView& column) {
    return column.pageIndicator()->text();
}

// The panels fade in when opened; a picture waits for them.
inline bool fadesEnded(const QWidget& page) {
    // A part counts as fading for as long as it has a graphics effect, whatever the effect is. The
    // page itself is not looked at, just the widgets below it.
    const QList<QWidget*> parts = page.findChildren<QWidget*>();
    return std::none_of(parts.begin(), parts.end(),
                        [](const QWidget* part) { return part->graphicsEffect(); });
}

inline QString bodyText(const QByteArray& body) {
    return QString::fromUtf8(body);
}

} // namespace menu_transfer_page

using namespace menu_transfer_page;

// The menu transfer page in a window of its own, logged in with the lock permission by default,
// and the steps its tests share.
class MenuTransferPageTestCase : public BackendTestCase {
protected:
    void setUp() override;
    void tearDown() override;
    void logIn(const QStringList& permissions);
    MenuTransferPage* openPage(QSize size = desktopSize);
    MenuTransferCubit& cubit() { return *m_scope->menuTransferCubit(); }
    // This and the accessors below dereference m_page unchecked, so a test has to verify the
    // result of openPage first. cubit() needs the scope alone and also works without a page.
    HierarchySection& hierarchy() { return *m_page->view()->sections().hierarchy; }
    HistorySection& history() { return *m_page->view()->sections().history; }
    HierarchyTreeView& tree() { return *hierarchy().treeView(); }
    HierarchyTreeModel& treeModel() { return *hierarchy().treeModel(); }
    HistoryTableModel& tableModel() { return *history().tableModel(); }
    void scriptRevisions(const QList<RecipeHistory>& revisions);
    // The id must be that of a revision in the list, because choosing the row asks for the tree
    // under that id. A delay in milliseconds holds the answer back, which keeps the loading state
    // on screen.
    void scriptTree(qint64 id, const history::RecipeHierarchy& menu, int delayMs = 0);
    // The open dialog of that class, once it shows a result; nullptr otherwise.
    template <typename Dialog>
    Dialog* finishedDialog();
    template <typename Dialog>
    void closeFinishedDialog();
    // Presses Download, waits for the result and closes the dialog with its OK button, whether the
    // result is a success or an error.
    void download();
    // Rows count from 0 in the order of the table, so a download has to come first. The tree is
    // loaded when this returns, unless its request failed.
    void chooseRevision(int row);
    // Opens the lock and presses Use Revision; the dialog once its answer shows.
    MenuTransferSuccessDialog* unlockAndUseRevision();
    void tapTreeRow(const QString& label);
    void tapExpand(const QString& label);
    OvenPreviewDialog* openOvenPreview();

    // Declared before m_page, so that the page is destroyed first even where tearDown did not run.
    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<MenuTransferPage> m_page;
};

template <typename Dialog>
Dialog* MenuTransferPageTestCase::finishedDialog() {
    Dialog* dialog = nullptr;
    const auto finished = [&] {
        // Looked up anew on each turn, since the dialog may not exist yet at the first one.
        dialog = m_page->findChild<Dialog*>();
        return dialog && dialog->isVisible() && dialog->content() &&
               dialog->content()->isVisible() &&
               dialog->content()->variant() != DialogContent::Variant::loading;
    };
    if (!QTest::qWaitFor(finished, 10000))
        return nullptr;
    return dialog;
}

template <typename Dialog>
void MenuTransferPageTestCase::closeFinishedDialog() {
    auto* dialog = finishedDialog<Dialog>();
    QVERIFY(dialog);
    QVERIFY(dialog->content()->okButton());
    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    // Waits until the dialog is gone from the object tree, not just hidden. Otherwise the next
    // finishedDialog could find this old one instead of the dialog its own click opened.
    QTRY_VERIFY(!m_page->findChild<Dialog*>());
}
