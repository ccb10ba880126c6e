/*
 * Fills itself edge to edge with one settings view, built from the scope's oven and settings
 * cubits. The constructor dereferences both, so the scope must already have them.
 */
#include "ui/features/oven_settings/view/oven_settings_page.h"

#include "core/app/app_scope.h"
#include "ui/features/oven_settings/view/oven_settings_view.h"

#include <QVBoxLayout>

OvenSettingsPage::OvenSettingsPage(AppScope& scope, const OvenSettingsActions& actions,
                                   QWidget* parent)
    : QWidget(parent)
    , m_view(new OvenSettingsView(*scope.ovenCubit(), *scope.ovenSettingsCubit(), actions, this)) {
    setObjectName(QStringLiteral("OvenSettingsRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
