/*
 * Builds both layouts at once on the same settings cubit and leaves it to a switcher which one is
 * shown. Because the two share the cubit, neither holds a separate set of settings.
 */
#include "ui/features/oven_settings/view/oven_settings_view.h"

#include "ui/features/oven_settings/view/layouts/oven_settings_desktop_layout.h"
#include "ui/features/oven_settings/view/layouts/oven_settings_mobile_layout.h"
#include "ui/shared/utils/current_oven_settings_loader.h"
#include "ui/shared/widgets/molecules/layout_switcher.h"

#include <QVBoxLayout>

OvenSettingsView::OvenSettingsView(OvenCubit& ovenCubit, OvenSettingsCubit& settingsCubit,
                                   const OvenSettingsActions& actions, QWidget* parent)
    : QWidget(parent)
    , m_desktop(new OvenSettingsDesktopLayout(settingsCubit, actions, this))
    , m_mobile(new OvenSettingsMobileLayout(settingsCubit, actions, this))
    , m_layouts(new LayoutSwitcher(m_desktop, m_mobile, this)) {
    setObjectName(QStringLiteral("OvenSettingsView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_layouts);
    // Created last, when both layouts exist to follow the cubit; no member keeps it, as nothing
    // here calls it later.
    new CurrentOvenSettingsLoader(ovenCubit, settingsCubit, this);
}

bool OvenSettingsView::isMobileLayout() const {
    return m_layouts->isMobileLayout();
}
