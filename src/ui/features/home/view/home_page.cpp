/*
 * Wraps the home view in a page without margins and forwards its childRequested() signal
 * unchanged, so listeners need only this page.
 */
#include "ui/features/home/view/home_page.h"

#include "ui/features/home/view/home_view.h"

#include <QVBoxLayout>

HomePage::HomePage(const QList<RouteEntry>& routes, QWidget* parent)
    : QWidget(parent)
    , m_view(new HomeView(routes, this)) {
    setObjectName(QStringLiteral("HomeRoute"));
    connect(m_view, &HomeView::childRequested, this, &HomePage::childRequested);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
