/*
 * Lists the settings groups as a column of buttons under the page header and emits groupChosen()
 * with the tab of the clicked one. The constructor makes the buttons without text in listOrder and
 * stores them by tab; retranslate() then labels them, and does so again on a language change.
 */
#include "ui/features/oven_settings/view/widgets/oven_settings_options_view.h"

#include "ui/features/oven_settings/view/settings/settings_groups.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_page_header.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/navigation_button.h"

#include <QEvent>
#include <QVBoxLayout>

using oven_settings::OvenSettingsTabs;

OvenSettingsOptionsView::OvenSettingsOptionsView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ovenSettingsOptions"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new OvenSettingsPageHeader(OvenSettingsPageHeader::Form::narrow));
    for (const OvenSettingsTabs tab : settings_groups::listOrder) {
        auto* button = new NavigationButton(QString(), this);
        m_buttons.insert(tab, button);
        column->addWidget(button);
        // The tab is captured by value, since the loop variable is gone when a click comes.
        connect(button, &NavigationButton::clicked, this, [this, tab] { emit groupChosen(tab); });
    }
    column->addStretch();
    retranslate();
}

// Gives nullptr for a tab that is not in listOrder.
NavigationButton* OvenSettingsOptionsView::button(OvenSettingsTabs tab) const {
    return m_buttons.value(tab);
}

void OvenSettingsOptionsView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void OvenSettingsOptionsView::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // The map's order does not matter here, as the layout already fixed the places of the buttons.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setLabel((texts.*settings_groups::title(it.key()))().toUpper());
}
