#include "ui/shared/admin/admin_table.h"

#include "ui/shared/admin/admin_table_model.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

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
// Column titles on up to two lines, the rest cut with an ellipsis, in the muted title colour.
class WrappingHeader : public QHeaderView {
public:
    explicit WrappingHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        painter->save();
        const AppColorScheme colors = ThemeGetter::colorScheme(this);
        painter->fillRect(rect, colors.surface);
        QColor text = colors.onSurfaceVariant;
        text.setAlphaF(0.5f);
        painter->setPen(text);
        const QRect room = rect.adjusted(4, 2, -4, -2);
        const auto alignment = Qt::Alignment(
            model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        const QString title = model()->headerData(section, Qt::Horizontal).toString();
        painter->drawText(room, int(alignment | Qt::TextWordWrap),
                          twoLines(title, painter->fontMetrics(), room.width()));
        painter->restore();
    }

private:
    // What fits two lines of the width: whole words, the last line cut with an ellipsis.
    static QString twoLines(const QString& title, const QFontMetrics& metrics, int width) {
        const QStringList words = title.split(QLatin1Char(' '));
        QString first;
        qsizetype index = 0;
        for (; index < words.size(); ++index) {
            const QString wider = first.isEmpty() ? words[index] : first + ' ' + words[index];
            if (!first.isEmpty() && metrics.horizontalAdvance(wider) > width)
                break;
            first = wider;
        }
        if (index >= words.size())
            return metrics.elidedText(first, Qt::ElideRight, width);
        const QString rest = words.mid(index).join(QLatin1Char(' '));
        return metrics.elidedText(first, Qt::ElideRight, width) + QLatin1Char('\n') +
               metrics.elidedText(rest, Qt::ElideRight, width);
    }
};
} // namespace

AdminTable::AdminTable(AdminTableModel* model, int headerHeight, int rowHeight, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_view(new QTableView(this))
    , m_empty(new QLabel(this)) {
    setObjectName(QStringLiteral("adminTable"));
    m_view->setObjectName(QStringLiteral("adminTableView"));
    m_view->setHorizontalHeader(new WrappingHeader(m_view));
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

// Fixed columns keep their width; the others share what is left equally.
void AdminTable::applyWidths() {
    const QList<AdminTableModel::Column>& columns = m_model->columns();
    int fixed = 0;
    int shares = 0;
    for (int index = 0; index < columns.size(); ++index) {
        if (m_view->isColumnHidden(index))
            continue;
        fixed += columns.at(index).width;
        shares += columns.at(index).width == 0 ? 1 : 0;
    }
    const int room = qMax(0, m_view->viewport()->width() - fixed);
    QHeaderView* header = m_view->horizontalHeader();
    for (int index = 0; index < columns.size(); ++index) {
        const int width = columns.at(index).width;
        header->resizeSection(index, width > 0 ? width : room / qMax(1, shares));
    }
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
