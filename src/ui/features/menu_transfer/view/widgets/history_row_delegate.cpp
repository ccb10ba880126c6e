/*
 * Paints the cells of the revision table. The view asks sizeHint for a row's height and paint for
 * each cell; paint lays down the highlight first, then the separating line, then the text, so that
 * the text stays on top. The font comes from the view, which switches it between phone and
 * desktop, and the text goes through drawFitting, which copes with cells too narrow for one line.
 */
#include "ui/features/menu_transfer/view/widgets/history_row_delegate.h"

#include "ui/features/menu_transfer/view/widgets/history_table_model.h"
#include "ui/features/menu_transfer/view/widgets/history_table_view.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QPainter>

namespace {
constexpr int padding = 8;

// On one line where it fits, else wrapped at its blanks where the lines fit the cell, else
// cut with an ellipsis.
void drawFitting(QPainter* painter, const QRect& cell, Qt::Alignment alignment,
                 const QString& text) {
    // Metrics of the painter's current font, so paint must set the cell font before it calls this.
    const QFontMetrics metrics = painter->fontMetrics();
    if (metrics.horizontalAdvance(text) > cell.width()) {
        // A single word wider than the cell still makes the wrapped rectangle too wide, so such a
        // text is cut instead.
        const QRect wrapped = metrics.boundingRect(cell, int(alignment | Qt::TextWordWrap), text);
        if (wrapped.width() <= cell.width() && wrapped.height() <= cell.height()) {
            painter->drawText(cell, int(alignment | Qt::TextWordWrap), text);
            return;
        }
    }
    painter->drawText(cell, int(alignment),
                      metrics.elidedText(text, Qt::ElideRight, std::max(cell.width(), 0)));
}
} // namespace

HistoryRowDelegate::HistoryRowDelegate(HistoryTableView* view)
    : QStyledItemDelegate(view)
    , m_view(view) {}

QSize HistoryRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The width is left at 0 because the view sets the column widths itself.
    return QSize(0, rowHeight);
}

void HistoryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const AppColorScheme colors = ThemeGetter::colorScheme(m_view);
    const QRect cell = option.rect;
    painter->save();
    if (index.data(HistoryTableModel::isChosenRole).toBool()) {
        QColor highlight = colors.primary;
        highlight.setAlpha(64);
        painter->fillRect(cell, highlight);
    }
    painter->setPen(ThemeGetter::appColors(m_view).mutedColor);
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());

    const bool isDateTime = index.column() == HistoryTableModel::DateTimeColumn;
    painter->setFont(m_view->cellFont());
    painter->setPen(isDateTime ? colors.onSurface : colors.primary);
    // The last pixel row belongs to the separating line: a cell 100 by 64 leaves 84 by 63 for the
    // text.
    const QRect text = cell.adjusted(padding, 0, -padding, -1);
    const Qt::Alignment alignment =
        isDateTime ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter;
    drawFitting(painter, text, alignment, index.data().toString());
    painter->restore();
}
