#include "ui/shared/admin/admin_table.h"

#include "ui/shared/admin/admin_table_model.h"
#include "ui/shared/admin/wrapping_header.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {

// The widest a cell's text may widen its column; a longer text wraps and is cut past its row.
constexpr int widestCellNeed = 320;
// Rows past these are not measured, so that a huge list costs no more than a long one.
constexpr int measuredRows = 200;

QStyleOptionViewItem cellOption(const QTableView& view, int width, int height, bool wraps) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.rect = QRect(0, 0, width, height);
    if (wraps)
        option.features |= QStyleOptionViewItem::WrapText;
    return option;
}

int longestWordWidth(const QFontMetrics& metrics, const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int longest = 0;
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        const qsizetype end = breaks.position();
        longest = qMax(longest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = end;
    }
    return longest;
}

// About the narrowest width at which the cell's text is drawn whole on the lines its row
// holds, as the delegate lays it out: its longest word, or its line shared out over the row's
// lines, and where that wraps onto too many lines, the whole line.
int cellNeed(const QTableView& view, const QModelIndex& index, int rowHeight) {
    const QAbstractItemDelegate& delegate = *view.itemDelegateForIndex(index);
    const int line = delegate.sizeHint(cellOption(view, 0, 0, false), index).width();
    const QFont font = index.data(Qt::FontRole).value<QFont>().resolve(view.font());
    const QFontMetrics metrics(font);
    const QString text = index.data().toString();
    const int margins = qMax(0, line - metrics.horizontalAdvance(text));
    const int lines = qMax(1, rowHeight / metrics.lineSpacing());
    const int shared = qMax(longestWordWidth(metrics, text) + margins, (line + lines - 1) / lines);
    const int whole = qMin(line, widestCellNeed);
    if (shared >= whole)
        return whole;
    const QSize wrapped = delegate.sizeHint(cellOption(view, shared, rowHeight, true), index);
    return wrapped.width() <= shared && wrapped.height() <= rowHeight ? shared : whole;
}

// Button cells read as text buttons in the primary colour; every cell gets a line under it.
class AdminCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        cell.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        const auto* widget = qobject_cast<const QWidget*>(parent());
        const AppColorScheme colors = ThemeGetter::colorScheme(widget);
        if (index.data(AdminTableModel::IsButtonRole).toBool()) {
            cell.palette.setColor(QPalette::Text, colors.primary);
            cell.font.setBold(true);
        }
        QStyledItemDelegate::paint(painter, cell, index);
        painter->save();
        painter->setPen(colors.outline);
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};
} // namespace

AdminTable::AdminTable(AdminTableModel* model, int headerHeight, int rowHeight, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_view(new QTableView(this))
    , m_header(new WrappingHeader(m_view))
    , m_empty(new QLabel(this))
    , m_headerHeight(headerHeight)
    , m_rowHeight(rowHeight)
    , m_cellNeeds(model->columnCount()) {
    setObjectName(QStringLiteral("adminTable"));
    m_view->setObjectName(QStringLiteral("adminTableView"));
    m_view->setHorizontalHeader(m_header);
    m_view->setModel(model);
    m_view->setItemDelegate(new AdminCellDelegate(m_view));
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setShowGrid(false);
    m_view->setWordWrap(true);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* header = m_view->horizontalHeader();
    header->setFixedHeight(headerHeight);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_empty->setObjectName(QStringLiteral("noAvailableItems"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    connect(m_view, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.data(AdminTableModel::IsButtonRole).toBool())
            emit buttonTapped(index.row(), index.column());
        else
            emit rowTapped(index.row());
    });
    // A reset gives the header its default section sizes back.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        applyWidths();
        showEmptyText();
    });
    connect(model, &QAbstractItemModel::headerDataChanged, this, &AdminTable::applyWidths);
    model->setTexts(&LocalizationsGetter::of(this));
    model->setSelectionColor([this] {
        QColor color = ThemeGetter::colorScheme(this).primary;
        color.setAlphaF(0.3f);
        return color;
    }());
    QPalette empty = m_empty->palette();
    empty.setColor(QPalette::Window, ThemeGetter::colorScheme(this).primaryContainer);
    m_empty->setPalette(empty);
    // A table shown for the first time gets its own size before its view lays out the
    // viewport: the widths and the empty text follow the viewport itself.
    m_view->viewport()->installEventFilter(this);
    showEmptyText();
}

QRect AdminTable::cellRect(int row, int column) const {
    const QRect cell = m_view->visualRect(m_model->index(row, column));
    return cell.translated(m_view->viewport()->mapTo(this, QPoint(0, 0)));
}

void AdminTable::setColumnShown(int column, bool shown) {
    m_view->setColumnHidden(column, !shown);
    applyWidths();
}

void AdminTable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_model->setTexts(&LocalizationsGetter::of(this));
        showEmptyText();
    }
    QWidget::changeEvent(event);
}

void AdminTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyWidths();
    showEmptyText();
}

bool AdminTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::Resize) {
        applyWidths();
        showEmptyText();
    }
    return QWidget::eventFilter(watched, event);
}

// Fixed columns keep their width, widened where a language's title or a cell needs more; the
// others share what is left equally. When an equal share is too narrow for a title or a cell,
// each first gets what it needs and then an equal part of the rest; a table too narrow even
// for that scrolls sideways.
void AdminTable::applyWidths() {
    const QList<AdminTableModel::Column>& columns = m_model->columns();
    int fixed = 0;
    int needed = 0;
    int shares = 0;
    QList<int> widths(columns.size(), 0);
    for (int index = 0; index < columns.size(); ++index) {
        if (m_view->isColumnHidden(index))
            continue;
        const int need = qMax(m_header->wholeTitleWidth(index), cellsNeed(index));
        if (columns.at(index).width > 0) {
            widths[index] = qMax(columns.at(index).width, need);
            fixed += widths[index];
            continue;
        }
        widths[index] = need;
        needed += need;
        ++shares;
    }
    const int room = qMax(0, m_view->viewport()->width() - fixed);
    const int equal = room / qMax(1, shares);
    bool fitsEqually = true;
    for (int index = 0; index < columns.size(); ++index) {
        if (!m_view->isColumnHidden(index) && columns.at(index).width == 0)
            fitsEqually = fitsEqually && widths.at(index) <= equal;
    }
    const int extra = qMax(0, room - needed) / qMax(1, shares);
    // A hidden column gets its width when it is shown, which applies the widths anew.
    for (int index = 0; index < columns.size(); ++index) {
        if (m_view->isColumnHidden(index))
            continue;
        const bool flexible = columns.at(index).width == 0;
        m_header->resizeSection(index, !flexible     ? widths.at(index)
                                       : fitsEqually ? equal
                                                     : widths.at(index) + extra);
    }
    // Two lines of a title may need more than the usual height.
    int height = m_headerHeight;
    for (int index = 0; index < columns.size(); ++index) {
        if (!m_view->isColumnHidden(index))
            height = qMax(height, m_header->shownTitleHeight(index));
    }
    if (m_header->height() != height)
        m_header->setFixedHeight(height);
}

int AdminTable::cellsNeed(int column) {
    QHash<QString, int>& needs = m_cellNeeds[column];
    const int rows = qMin(m_model->rowCount(), measuredRows);
    // A long run of changing lists starts its measures afresh.
    if (needs.size() > qsizetype{4} * measuredRows)
        needs.clear();
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_model->index(row, column);
        const QString text = index.data().toString();
        auto need = needs.constFind(text);
        if (need == needs.constEnd())
            need = needs.insert(text, text.isEmpty() ? 0 : cellNeed(*m_view, index, m_rowHeight));
        widest = qMax(widest, *need);
    }
    return widest;
}

void AdminTable::showEmptyText() {
    m_empty->setText(LocalizationsGetter::of(this).noAvailableItems());
    const bool empty = m_model->rowCount() == 0;
    m_empty->setVisible(empty);
    if (!empty)
        return;
    const QRect area(m_view->viewport()->mapTo(this, QPoint(0, 0)), m_view->viewport()->size());
    m_empty->setGeometry(area);
    m_empty->raise();
}
