#include "ui/features/menu_transfer/view/widgets/history_table_view.h"

#include "ui/features/menu_transfer/view/widgets/history_row_delegate.h"
#include "ui/features/menu_transfer/view/widgets/history_table_model.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <array>
#include <numeric>

namespace {
constexpr int headerHeight = 48;
constexpr int cellPadding = 8;
// The date, time and counts keep at most this share of the width; the version takes the rest.
constexpr double fixedColumnsShare = 0.8;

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
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setFixedHeight(headerHeight);
    header->setTextElideMode(Qt::ElideNone);
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    setStyleSheet(
        QStringLiteral("QTableView { background: transparent; }"
                       "QHeaderView::section { background: transparent; color: %1; border: none;"
                       " border-bottom: 1px solid %2; padding: 0 8px; }")
            .arg(colors.onSurface.name(QColor::HexArgb),
                 ThemeGetter::appColors(this).mutedColor.name(QColor::HexArgb)));
    viewport()->setAutoFillBackground(false);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit rowTapped(index.row()); });
}

void HistoryTableView::setMobile(bool isMobile) {
    const AppTextTheme texts = ThemeGetter::textTheme(this);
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
    if (event->type() == QEvent::Resize)
        fitColumns();
    return QTableView::viewportEvent(event);
}

// The date and time on one line where there is room, else as wide as the date (the time
// goes under it), the counts as their widest heading word, the version the rest; on a very
// narrow table the first three give up room in proportion.
void HistoryTableView::fitColumns() {
    if (!model() || model()->columnCount() != HistoryTableModel::numberOfColumns)
        return;
    const QFontMetrics cells(m_cellFont);
    const QFontMetrics headings(horizontalHeader()->font());
    const auto countWidth = [&](int column) {
        const QString heading = model()->headerData(column, Qt::Horizontal).toString();
        return std::max(cells.horizontalAdvance(QStringLiteral("0000")),
                        widestWord(headings, heading)) +
               2 * cellPadding + 2;
    };
    const auto dateWidth = [&](const QString& sample) {
        return cells.horizontalAdvance(sample) + 2 * cellPadding + 2;
    };
    const int width = viewport()->width();
    const int room = int(fixedColumnsShare * width);
    std::array<int, 3> wanted{dateWidth(QStringLiteral("0000-00-00 00:00:00")),
                              countWidth(HistoryTableModel::CategoryCountColumn),
                              countWidth(HistoryTableModel::RecipeCountColumn)};
    if (std::accumulate(wanted.begin(), wanted.end(), 0) > room)
        wanted[0] = dateWidth(QStringLiteral("0000-00-00"));
    const int total = std::accumulate(wanted.begin(), wanted.end(), 0);
    const double scale = std::min(1.0, double(room) / std::max(total, 1));
    int used = 0;
    for (int column = 0; column < int(wanted.size()); ++column) {
        const int share = int(wanted.at(column) * scale);
        setColumnWidth(column, share);
        used += share;
    }
    setColumnWidth(HistoryTableModel::VersionColumn, std::max(width - used, 0));
}

void HistoryTableView::keyPressEvent(QKeyEvent* event) {
    const bool chooses = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                         event->key() == Qt::Key_Space;
    if (chooses && currentIndex().isValid()) {
        emit rowTapped(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}
