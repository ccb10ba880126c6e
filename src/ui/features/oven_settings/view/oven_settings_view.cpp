#include "ui/features/oven_settings/view/oven_settings_view.h"

#include "ui/features/oven_settings/view/layouts/oven_settings_desktop_layout.h"
#include "ui/features/oven_settings/view/layouts/oven_settings_mobile_layout.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/utils/current_oven_settings_loader.h"

#include <QStackedLayout>

OvenSettingsView::OvenSettingsView(OvenCubit& ovenCubit, OvenSettingsCubit& settingsCubit,
                                   const OvenSettingsActions& actions, QWidget* parent)
    : QWidget(parent)
    , m_desktop(new OvenSettingsDesktopLayout(settingsCubit, actions, this))
    , m_mobile(new OvenSettingsMobileLayout(settingsCubit, actions, this))
    , m_layouts(new QStackedLayout(this))
    , m_layoutMode(new LayoutModeWatcher(this)) {
    setObjectName(QStringLiteral("OvenSettingsView"));
    m_layouts->addWidget(m_desktop);
    m_layouts->addWidget(m_mobile);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this,
            &OvenSettingsView::showLayout);
    showLayout(m_layoutMode->isMobile());
    new CurrentOvenSettingsLoader(ovenCubit, settingsCubit, this);
}

bool OvenSettingsView::isMobileLayout() const {
    return m_layouts->currentWidget() == m_mobile;
}

void OvenSettingsView::showLayout(bool isMobile) {
    QWidget* shown = isMobile ? static_cast<QWidget*>(m_mobile) : m_desktop;
    QWidget* hidden = isMobile ? static_cast<QWidget*>(m_desktop) : m_mobile;
    // The hidden layout must not hold the window at its own minimum size.
    hidden->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    shown->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_layouts->setCurrentWidget(shown);
}
