/*
 * Holds the desktop and the mobile form in a stacked layout and shows one of them as the layout
 * mode changes. Both forms exist all the time, so each keeps its state while the other is shown,
 * and the requests of both leave through the same childRequested signal. The bar itself paints the
 * background and the line below the forms.
 */
#include "ui/features/oven/view/widgets/oven_app_bar.h"

#include "ui/features/oven/view/widgets/oven_app_bar_desktop.h"
#include "ui/features/oven/view/widgets/oven_app_bar_mobile.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QPainter>
#include <QStackedLayout>

OvenAppBar::OvenAppBar(AppScope& scope, const QList<RouteEntry>& routes, const QString& path,
                       QWidget* parent)
    : QWidget(parent)
    , m_forms(new QStackedLayout)
    , m_desktop(new OvenAppBarDesktop(scope, routes))
    , m_mobile(new OvenAppBarMobile(routes, path))
    , m_layoutMode(new LayoutModeWatcher(this)) {
    setObjectName(QStringLiteral("OvenAppBar"));
    setFixedHeight(barHeight);
    auto* layout = new QVBoxLayout(this);
    // The bottom margin keeps the forms off the painted line: of the 44 pixels they get 42.
    layout->setContentsMargins(0, 0, 0, lineWidth);
    layout->addLayout(m_forms);
    // The desktop form must not keep a narrow window from reaching the mobile layout.
    m_desktop->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Both forms were created without a parent; adding them to a layout already installed on the
    // bar makes them its children.
    m_forms->addWidget(m_desktop);
    m_forms->addWidget(m_mobile);
    connect(m_desktop, &OvenAppBarDesktop::childRequested, this, &OvenAppBar::childRequested);
    connect(m_mobile, &OvenAppBarMobile::childRequested, this, &OvenAppBar::childRequested);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this, &OvenAppBar::showForm);
    showForm(m_layoutMode->isMobile());
}

void OvenAppBar::setPath(const QString& path) {
    // Passed on even while the mobile form is hidden, so it has the current path when the window
    // narrows.
    m_mobile->setPath(path);
}

bool OvenAppBar::showsMobile() const {
    return m_forms->currentWidget() == m_mobile;
}

void OvenAppBar::paintEvent(QPaintEvent*) {
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    QPainter painter(this);
    painter.fillRect(rect(), colors.primaryContainer);
    painter.fillRect(QRect(0, height() - lineWidth, width(), lineWidth), colors.outline);
}

void OvenAppBar::showForm(bool isMobile) {
    m_forms->setCurrentWidget(isMobile ? static_cast<QWidget*>(m_mobile) : m_desktop);
}
