/*
 * Shows the open levels of an oven preview as columns, all side by side on the desktop and only
 * the deepest on a phone. The navigator holds which levels and pages are open, and the columns are
 * throwaway views of it. A column's signal changes the navigator first, then refresh() drops the
 * columns and builds new ones from the new state.
 */
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_content.h"

#include "ui/shared/widgets/oven_preview/oven_preview_dialog_list_view.h"

#include <QHBoxLayout>

namespace {
constexpr int gap = 8;
} // namespace

OvenPreviewDialogContent::OvenPreviewDialogContent(std::shared_ptr<const OvenPreviewSource> source,
                                                   const OvenPreviewArrangement& arrangement,
                                                   bool isMobile, QWidget* parent)
    : QWidget(parent)
    , m_arrangement(arrangement)
    , m_isMobile(isMobile)
    , m_navigator(std::move(source))
    , m_row(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("OvenPreviewDialogContent"));
    m_row->setContentsMargins(16, 16, 16, 16);
    m_row->setSpacing(gap);
    // Comes last, as it fills the row and reads the navigator.
    refresh();
}

void OvenPreviewDialogContent::refresh() {
    clearColumns();
    if (m_isMobile)
        placeDeepestLevel();
    else
        placeLevels();
    // Laid out at once, so that what a tap asked for shows in this turn of the event loop.
    m_row->activate();
}

void OvenPreviewDialogContent::placeDeepestLevel() {
    m_row->addStretch();
    // Depths count from 0, so with 3 open levels the deepest is at depth 2.
    addColumn(m_navigator.levelCount() - 1);
    m_row->addStretch();
}

void OvenPreviewDialogContent::placeLevels() {
    const bool fixedWidth = m_arrangement.columnWidth.has_value();
    if (fixedWidth)
        m_row->addStretch();
    // Runs over every possible depth, not just the open ones: with one level open, depth 0 gets a
    // column and the deeper ones get an empty space, which keeps their room in the row.
    for (qint64 depth = 0; depth <= OvenPreviewNavigator::deepestLevel; ++depth) {
        if (depth < m_navigator.levelCount())
            addColumn(depth);
        else
            m_row->addSpacing(closedLevelWidth);
    }
    // The stretches at both ends centre columns of a fixed width. Without a fixed width the
    // columns stretch themselves, and end stretches would take a share of the room from them.
    if (fixedWidth)
        m_row->addStretch();
}

// A column is taken away while its own button's signal runs, so it goes later.
void OvenPreviewDialogContent::clearColumns() {
    for (OvenPreviewDialogListView* column : std::as_const(m_columns)) {
        // Deletion waits for the event loop, so the old column is hidden now; otherwise it would
        // stay visible beside its replacement.
        column->hide();
        column->deleteLater();
    }
    m_columns.clear();
    // The stretches and spacings go as well, or they would pile up with each refresh. Deleting a
    // layout item does not delete its widget.
    while (QLayoutItem* item = m_row->takeAt(0))
        delete item;
}

void OvenPreviewDialogContent::addColumn(qint64 depth) {
    auto* column = new OvenPreviewDialogListView(m_navigator.column(depth), this);
    // A phone column has a width in any case; on the desktop none may be set, and the column then
    // gets a stretch of 1 below to share the row.
    const std::optional<int> width =
        m_isMobile ? std::optional(m_arrangement.mobileColumnWidth) : m_arrangement.columnWidth;
    if (width)
        column->setFixedWidth(*width);
    connectColumn(column);
    m_columns.append(column);
    // On a phone the one level stands in the middle of the room.
    m_row->addWidget(column, width ? 0 : 1, m_isMobile ? Qt::AlignVCenter : Qt::AlignTop);
    // A child added to a window already on screen starts hidden, and a layout gives hidden widgets
    // no room. Showing it here lets the activate() in refresh() place it at once.
    column->show();
}

void OvenPreviewDialogContent::connectColumn(OvenPreviewDialogListView* column) {
    connect(column, &OvenPreviewDialogListView::backRequested, this, [this](qint64 depth) {
        m_navigator.back(depth);
        refresh();
    });
    connect(column, &OvenPreviewDialogListView::openRequested, this,
            [this](qint64 depth, const OvenPreviewEntry& category) {
                // The entry comes by reference from the column that sent it, so it is used before
                // refresh() takes that column away.
                m_navigator.open(depth, category);
                refresh();
            });
    connect(column, &OvenPreviewDialogListView::previousRequested, this, [this](qint64 depth) {
        m_navigator.previousPage(depth);
        refresh();
    });
    connect(column, &OvenPreviewDialogListView::nextRequested, this, [this](qint64 depth) {
        m_navigator.nextPage(depth);
        refresh();
    });
}
