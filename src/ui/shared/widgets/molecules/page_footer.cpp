/*
 * Keeps a page's buttons in one row and arranges it again whenever a button is added or the window
 * changes between the wide and the narrow layout. The list of children is the lasting record of
 * the buttons and their order; relayout() empties the row and fills it again from that list.
 */
#include "ui/shared/widgets/molecules/page_footer.h"

#include "ui/shared/build_context_extensions/layout_mode_watcher.h"

#include <QHBoxLayout>
#include <QStyle>

PageFooter::PageFooter(const QList<QWidget*>& children, QWidget* parent)
    : QFrame(parent)
    , m_layoutMode(new LayoutModeWatcher(this)) {
    new QHBoxLayout(this);
    m_children = children;
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this, &PageFooter::relayout);
    relayout();
}

void PageFooter::addChild(QWidget* child) {
    m_children.append(child);
    relayout();
}

bool PageFooter::isMobileLayout() const {
    return m_layoutMode->isMobile();
}

void PageFooter::relayout() {
    auto* row = static_cast<QHBoxLayout*>(layout());
    // This deletes the layout items alone: the buttons are children of the footer and stay alive
    // to be added again below.
    while (QLayoutItem* item = row->takeAt(0))
        delete item;
    const bool mobile = isMobileLayout();
    row->setSpacing(8);
    row->setContentsMargins(mobile ? QMargins() : QMargins(8, 8, 8, 8));
    if (!mobile)
        row->addStretch();
    for (qsizetype index = 0; index < m_children.size(); ++index) {
        // Equal space between the buttons, none before the first or after the last.
        if (mobile && index > 0)
            row->addStretch();
        row->addWidget(m_children.at(index));
    }
    setProperty("mobile", mobile);
    // Style sheet rules that select on a property are not evaluated again when it changes, so the
    // style is taken off and put on anew.
    style()->unpolish(this);
    style()->polish(this);
}
