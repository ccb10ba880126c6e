#include "ui/features/oven_settings/view/oven_settings_page.h"

#include "core/app/app_scope.h"
#include "ui/features/oven_settings/view/oven_settings_view.h"

#include <QVBoxLayout>

// The oven link's send handler and the settings file buttons take their places in the actions.
OvenSettingsPage::OvenSettingsPage(AppScope& scope, AppRouter&, QWidget* parent)
    : QWidget(parent)
    , m_view(new OvenSettingsView(*scope.ovenCubit(), *scope.ovenSettingsCubit(),
                                  OvenSettingsActions{}, this)) {
    setObjectName(QStringLiteral("OvenSettingsRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
