/*
 * Shows the revisions and divides the width among the four columns by measuring texts. fitColumns
 * is the centre: a resize, a model reset, new headings and a change between phone and desktop all
 * lead to it, and it sets the column widths first and the header's height from them.
 * minimumSizeHint uses the same measurements, so that a layout can keep the table wide enough for
 * its narrowest form. Clicks and the choosing keys both end in rowTapped.
 */
#include "ui/features/menu_transfer/view/widgets/history_table_view.h"

#include "ui/features/menu_transfer/view/widgets/history_row_delegate.h"
#include "ui/features/menu_transfer/view/widgets/history_table_model.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <array>
#include <numeric>

namespace {
constexpr int headerHeight = 48;
// Has to agree with the padding the row delegate takes off each side; otherwise a text measured
// here as fitting would be wrapped or cut there.
constexpr int cellPadding = 8;
constexpr int headingPadding = 4;
// The date, time and counts keep at most this share of the width; the version takes the rest.
constexpr double fixedColumnsShare = 0.8;

// The narrowest width at which the text can wrap at its blanks without breaking a word; 0 for an
// empty text.
int widestWord(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}
} // namespace

HistoryTableView::HistoryTableView(QWidget* parent)
    : QTableView(parent) {
    setObjectName(QStringLiteral("historyTable"));
    setItemDelegate(new HistoryRowDelegate(this));
    // Gives the cells and headings a font before anything is measured; without a model the fitting
    // inside it does nothing.
    setMobile(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(false);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(HistoryRowDelegate::rowHeight);
    QHeaderView* header = horizontalHeader();
    // Fixed sections leave the widths to fitColumns alone; the user cannot drag them.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setFixedHeight(headerHeight);
    header->setTextElideMode(Qt::ElideNone);
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    setStyleSheet(
        QStringLiteral("QTableView { background: transparent; }"
                       "QHeaderView::section { background: transparent; color: %1; border: none;"
                       " border-bottom: 1px solid %2; padding: 0 %3px; }")
            .arg(colors.onSurface.name(QColor::HexArgb),
                 ThemeGetter::appColors(this).mutedColor.name(QColor::HexArgb))
            .arg(headingPadding));
    viewport()->setAutoFillBackground(false);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit rowTapped(index.row()); });
}

void HistoryTableView::setMobile(bool isMobile) {
    const AppTextTheme texts = ThemeGetter::textTheme(this);
    // Both fonts must be set before fitColumns, which measures with them.
    m_cellFont = ThemeGetter::font(this, isMobile ? texts.bodyMedium : texts.bodyLarge);
    horizontalHeader()->setFont(
        ThemeGetter::font(this, (isMobile ? texts.bodySmall : texts.bodyMedium).bold()));
    fitColumns();
    viewport()->update();
}

void HistoryTableView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    // A reset gives the header its default widths back.
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &HistoryTableView::fitColumns);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &HistoryTableView::fitColumns);
    }
    fitColumns();
}

// Also when a scroll bar comes or goes.
bool HistoryTableView::viewportEvent(QEvent* event) {
    // The widths depend on the viewport's width, so every resize fits them anew.
    if (event->type() == QEvent::Resize)
        fitColumns();
    return QTableView::viewportEvent(event);
}

QSize HistoryTableView::minimumSizeHint() const {
    const QSize least = QTableView::minimumSizeHint();
    if (!model() || model()->columnCount() != HistoryTableModel::numberOfColumns)
        return least;
    // Counts on the narrow form, with the time wrapped under the date.
    const std::array<int, 3> wanted = wantedWidths(false);
    const int columns = std::accumulate(wanted.begin(), wanted.end(), 0) +
                        headingWidth(HistoryTableModel::VersionColumn);
    // Room for the vertical scroll bar is kept even while it is hidden, so its appearance does not
    // squeeze the columns.
    const int chrome = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    // The header and one row, or the text that stands for none.
    const int height = horizontalHeader()->height() + HistoryRowDelegate::rowHeight;
    return {std::max(least.width(), columns + chrome), std::max(least.height(), height)};
}

// The date and time on one line where there is room, else as wide as the date (the time
// goes under it), the counts as their widest heading word, the version the rest but never
// less than its heading; on a table narrower than all that the first three give up room in
// proportion.
void HistoryTableView::fitColumns() {
    // The measurements below read headings from the model and name columns by position, so they
    // need a model with exactly the expected columns.
    if (!model() || model()->columnCount() != HistoryTableModel::numberOfColumns)
        return;
    const int width = viewport()->width();
    // The stricter of two limits: at a width of 300 with a version heading of 80 it is min(240,
    // 220) = 220, at 1000 it is min(800, 920) = 800.
    const int room = std::min(int(fixedColumnsShare * width),
                              width - headingWidth(HistoryTableModel::VersionColumn));
    std::array<int, 3> wanted = wantedWidths(true);
    if (std::accumulate(wanted.begin(), wanted.end(), 0) > room)
        wanted = wantedWidths(false);
    const int total = std::accumulate(wanted.begin(), wanted.end(), 0);
    // Never above 1, so spare room goes to the version. The inner bounds keep a negative room from
    // giving negative widths and an empty total from dividing by zero. With room 220 and wanted
    // widths of 120, 80 and 80 the scale is about 0.786, and the shares become 94, 62 and 62.
    const double scale = std::min(1.0, double(std::max(room, 0)) / std::max(total, 1));
    int used = 0;
    for (int column = 0; column < int(wanted.size()); ++column) {
        const int share = int(wanted.at(column) * scale);
        setColumnWidth(column, share);
        used += share;
    }
    // Takes what is left, including the pixels lost by rounding down: 300 - 218 = 82 in that
    // example, still above the heading's 80.
    setColumnWidth(HistoryTableModel::VersionColumn, std::max(width - used, 0));
    // Comes after the widths, because the headings wrap at them.
    fitHeaderHeight();
    // The minimum size depends on the fonts, headings and header height, so the layout is told to
    // ask again.
    updateGeometry();
}

// Zeros stand in for the digits, so the widths do not depend on the rows and stay put when another
// list arrives. A column is also never narrower than its heading's longest word.
std::array<int, 3> HistoryTableView::wantedWidths(bool dateOnOneLine) const {
    const QFontMetrics cells(m_cellFont);
    const auto countWidth = [&](int column) {
        return std::max(cells.horizontalAdvance(QStringLiteral("0000")) + 2 * cellPadding + 2,
                        headingWidth(column));
    };
    const QString date =
        dateOnOneLine ? QStringLiteral("0000-00-00 00:00:00") : QStringLiteral("0000-00-00");
    return {std::max(cells.horizontalAdvance(date) + 2 * cellPadding + 2,
                     headingWidth(HistoryTableModel::DateTimeColumn)),
            countWidth(HistoryTableModel::CategoryCountColumn),
            countWidth(HistoryTableModel::RecipeCountColumn)};
}

// Callers make sure that a model is set.
int HistoryTableView::headingWidth(int column) const {
    const QString heading = model()->headerData(column, Qt::Horizontal).toString();
    return widestWord(horizontalHeader()->fontMetrics(), heading) + headingOverhead(heading);
}

// What the style puts around a heading's text: margins, padding and border.
int HistoryTableView::headingOverhead(const QString& heading) const {
    const QHeaderView* header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = heading;
    const QSize whole =
        header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    // The style's size for the whole section less the bare text: a section of 68 around a text of
    // 60 gives 8.
    return whole.width() - option.fontMetrics.horizontalAdvance(heading);
}

void HistoryTableView::fitHeaderHeight() {
    QHeaderView* header = horizontalHeader();
    const QFontMetrics& metrics = header->fontMetrics();
    int height = headerHeight;
    for (int column = 0; column < HistoryTableModel::numberOfColumns; ++column) {
        const QString heading = model()->headerData(column, Qt::Horizontal).toString();
        // At least one pixel, since a squeezed column can be narrower than its own padding.
        const int room = std::max(columnWidth(column) - headingOverhead(heading), 1);
        const int lines =
            metrics.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::TextWordWrap, heading)
                .height();
        // The usual height is the lower bound: two lines of 20 need 40 + 16 = 56 and raise it
        // above 48, one line leaves it at 48.
        height = std::max(height, lines + 2 * cellPadding);
    }
    // A new header height can resize the viewport and so lead back into fitColumns; setting it
    // only on a difference lets that come to rest.
    if (header->height() != height)
        header->setFixedHeight(height);
}

void HistoryTableView::keyPressEvent(QKeyEvent* event) {
    const bool chooses = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                         event->key() == Qt::Key_Space;
    // Nothing can be selected in this table, so the keys act on the current index; without one
    // they go to the base class.
    if (chooses && currentIndex().isValid()) {
        emit rowTapped(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}
