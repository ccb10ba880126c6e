/*
 * Draws a page's frame as a named panel inside an outer margin and stacks the page's children in
 * the panel's own column.
 */
#include "ui/shared/widgets/molecules/page_scaffold.h"

#include <QFrame>
#include <QVBoxLayout>

PageScaffold::PageScaffold(const QList<QWidget*>& children, const QMargins& innerPadding,
                           QWidget* parent)
    : QWidget(parent)
    , m_panel(new QFrame(this))
    , m_content(new QVBoxLayout(m_panel)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_panel->setObjectName(QStringLiteral("scaffoldPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(m_panel);
    m_content->setContentsMargins(innerPadding);
    // These children get the default stretch of 0; one that is to take the free height has to come
    // through addChild() with a stretch.
    for (QWidget* child : children)
        addChild(child);
}

void PageScaffold::addChild(QWidget* child, int stretch) {
    m_content->addWidget(child, stretch);
}
