#include "ui/shared/widgets/molecules/layout_switcher.h"

#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/widgets/molecules/shown_page_layout.h"

LayoutSwitcher::LayoutSwitcher(QWidget* desktop, QWidget* mobile, QWidget* parent)
    : QWidget(parent)
    , m_desktop(desktop)
    , m_mobile(mobile)
    , m_layouts(new ShownPageLayout(this))
    , m_layoutMode(new LayoutModeWatcher(this))
    , m_desktopPolicy(desktop->sizePolicy())
    , m_mobilePolicy(mobile->sizePolicy()) {
    m_layouts->addWidget(desktop);
    m_layouts->addWidget(mobile);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this, &LayoutSwitcher::showLayout);
    showLayout(m_layoutMode->isMobile());
}

bool LayoutSwitcher::isMobileLayout() const {
    return m_layouts->currentWidget() == m_mobile;
}

void LayoutSwitcher::showLayout(bool isMobile) {
    // The hidden layout must not hold the window at its own minimum size, which would keep a
    // wide window from shrinking into the mobile layout.
    m_desktop->setSizePolicy(isMobile ? QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored)
                                      : m_desktopPolicy);
    m_mobile->setSizePolicy(isMobile ? m_mobilePolicy
                                     : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    m_layouts->setCurrentWidget(isMobile ? m_mobile : m_desktop);
}
