/*
 * Builds the common frame of the menu lists, with the phone or desktop choice fixed at
 * construction. That one flag decides the margins, whether the title shows and which layout a
 * button row gets. Subclasses append their own rows to the column after the title, and may later
 * extend a button row that was made here.
 */
#include "ui/features/category/view/widgets/hierarchy_panel.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/molecules/flow_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

HierarchyPanel::HierarchyPanel(bool isMobile, QWidget* parent)
    : QFrame(parent)
    , m_isMobile(isMobile)
    , m_title(new QLabel(this))
    , m_column(new QVBoxLayout(this)) {
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).titleLarge.bold()));
    // A hidden widget takes no room in the column, so on a phone the title can still be set
    // without leaving a gap.
    m_title->setVisible(!isMobile);
    m_title->setWordWrap(true);
    const int padding = isMobile ? 8 : 12;
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(8);
    m_column->addWidget(m_title);
}

void HierarchyPanel::setTitle(const QString& title) {
    m_title->setText(title);
}

void HierarchyPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeGetter::colorScheme(this).surface);
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}

// The row belongs to the panel but is in no layout yet; the caller places it in the column.
QWidget* HierarchyPanel::createButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QWidget(this);
    QLayout* layout = nullptr;
    if (m_isMobile) {
        auto* shares = new QHBoxLayout(row);
        for (QWidget* button : buttons)
            shares->addWidget(button, 1);
        layout = shares;
    } else {
        // At the right end at their own widths; in a narrow panel those that do not fit wrap.
        auto* flow = new FlowLayout(row, Qt::AlignRight);
        flow->setGrowsItems(false);
        for (QWidget* button : buttons)
            flow->addWidget(button);
        layout = flow;
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    return row;
}

void HierarchyPanel::insertIntoButtonRow(QWidget* row, QWidget* before, QWidget* button) {
    // The row must come from createButtonRow: anything that is not a QHBoxLayout is cast to
    // FlowLayout unchecked. The stretch of 1 matches the other phone buttons, so two halves become
    // three thirds where the buttons' minimum widths allow.
    QLayout* layout = row->layout();
    const int index = layout->indexOf(before);
    if (auto* shares = qobject_cast<QHBoxLayout*>(layout))
        shares->insertWidget(index, button, 1);
    else
        static_cast<FlowLayout*>(layout)->insertWidget(index, button);
}
