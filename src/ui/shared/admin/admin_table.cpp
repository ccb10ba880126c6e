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
#include <QVBoxLayout>

#include <algorithm>

namespace {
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
    , m_headerHeight(headerHeight) {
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
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

// Fixed columns keep their width, widened where a language's title needs more; the others
// share what is left equally. When an equal share is too narrow for a title, each first gets
// what its title needs and then an equal part of the rest; a table too narrow even for that
// gives them the room in proportion, their titles broken inside words. Where the fixed
// columns alone take the whole width the table scrolls sideways anyway, and the others keep
// their titles' width instead of a share of nothing.
void AdminTable::applyWidths() {
    const QList<AdminTableModel::Column>& columns = m_model->columns();
    int fixed = 0;
    int needed = 0;
    int shares = 0;
    QList<int> needs(columns.size(), 0);
    QList<int> fixedWidths(columns.size(), 0);
    for (int index = 0; index < columns.size(); ++index) {
        if (m_view->isColumnHidden(index))
            continue;
        if (columns.at(index).width > 0) {
            fixedWidths[index] = qMax(columns.at(index).width, m_header->wholeTitleWidth(index));
            fixed += fixedWidths[index];
            continue;
        }
        needs[index] = m_header->wholeTitleWidth(index);
        needed += needs[index];
        ++shares;
    }
    const int room = qMax(0, m_view->viewport()->width() - fixed);
    const int equal = room / qMax(1, shares);
    const bool fitsEqually =
        std::all_of(needs.begin(), needs.end(), [equal](int need) { return need <= equal; });
    const int extra = qMax(0, room - needed) / qMax(1, shares);
    const bool squeezed = needed > room && room > 0;
    const double scale = squeezed ? double(room) / needed : 1.0;
    // A hidden column gets its width when it is shown, which applies the widths anew.
    for (int index = 0; index < columns.size(); ++index) {
        if (m_view->isColumnHidden(index))
            continue;
        const int flexible = fitsEqually ? equal : int(needs[index] * scale) + extra;
        m_header->resizeSection(index, columns.at(index).width > 0 ? fixedWidths[index] : flexible);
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
