/*
 * Builds the narrow settings page from two nested stacks. The outer one, m_navigator, switches
 * between the list of groups and the group page; the inner one, m_groupStack, holds one page for
 * each group. Choosing a group in the list runs openGroup(), and the breadcrumb's back request
 * runs closeGroup(). m_openGroup records which group is open and decides whether the breadcrumb
 * title is refreshed.
 */
#include "ui/features/oven_settings/view/layouts/oven_settings_mobile_layout.h"

#include "ui/features/oven_settings/view/settings/oven_settings_group.h"
#include "ui/features/oven_settings/view/settings/settings_groups.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_breadcrumb.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_content.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_options_view.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_page_footer.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

using oven_settings::OvenSettingsTabs;

OvenSettingsMobileLayout::OvenSettingsMobileLayout(OvenSettingsCubit& cubit,
                                                   const OvenSettingsActions& actions,
                                                   QWidget* parent)
    : MobileScaffold({}, parent)
    , m_options(new OvenSettingsOptionsView)
    , m_breadcrumb(new OvenSettingsBreadcrumb)
    , m_groupStack(new QStackedWidget)
    , m_content(new OvenSettingsContent(cubit, createNavigator(cubit, actions))) {
    setObjectName(QStringLiteral("ovenSettingsMobile"));
    addChild(m_content, 1);
    // qOverload picks the slot, since openGroup is also the name of the getter without arguments.
    connect(m_options, &OvenSettingsOptionsView::groupChosen, this,
            qOverload<OvenSettingsTabs>(&OvenSettingsMobileLayout::openGroup));
    connect(m_breadcrumb, &OvenSettingsBreadcrumb::backRequested, this,
            &OvenSettingsMobileLayout::closeGroup);
}

// Runs from the initializer of m_content and sets m_footer and m_navigator. These must stay
// declared before m_content, as their nullptr defaults would otherwise be applied afterwards and
// wipe the pointers. The options view, breadcrumb, group stack and map are used here too and need
// the same order.
QWidget* OvenSettingsMobileLayout::createNavigator(OvenSettingsCubit& cubit,
                                                   const OvenSettingsActions& actions) {
    for (const OvenSettingsTabs tab : settings_groups::listOrder) {
        OvenSettingsGroup* group = settings_groups::create(tab, cubit, SettingsForm::narrow);
        m_groups.insert(tab, group);
        m_groupStack->addWidget(group);
    }
    m_footer = new OvenSettingsPageFooter(cubit, actions, true);
    auto* groupPage = new QWidget;
    groupPage->setObjectName(QStringLiteral("ovenSettingsGroupPage"));
    auto* column = new QVBoxLayout(groupPage);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(8);
    column->addWidget(m_breadcrumb);
    column->addWidget(m_groupStack, 1);
    column->addWidget(m_footer);

    // The order of adding fixes the indexes: the list is 0 and so shows first, the group page is
    // 1, which openGroup() relies on.
    m_navigator = new QStackedWidget;
    m_navigator->addWidget(m_options);
    m_navigator->addWidget(groupPage);
    return m_navigator;
}

OvenSettingsGroup* OvenSettingsMobileLayout::group(OvenSettingsTabs tab) const {
    return m_groups.value(tab);
}

// The tab must be one of settings_groups::listOrder, as only those have a page in m_groups.
void OvenSettingsMobileLayout::openGroup(OvenSettingsTabs tab) {
    // Set before showBreadcrumbTitle(), which reads it. The title and the inner page are ready
    // before the navigator turns to them.
    m_openGroup = tab;
    m_groupStack->setCurrentWidget(m_groups.value(tab));
    showBreadcrumbTitle();
    m_navigator->setCurrentIndex(1);
}

void OvenSettingsMobileLayout::closeGroup() {
    // With no open group, a language change leaves the hidden title alone; the next openGroup()
    // sets it anew.
    m_openGroup.reset();
    m_navigator->setCurrentWidget(m_options);
}

void OvenSettingsMobileLayout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        showBreadcrumbTitle();
    MobileScaffold::changeEvent(event);
}

void OvenSettingsMobileLayout::showBreadcrumbTitle() {
    // title() gives a member pointer, not a text; applying it to the current localizations reads
    // the title in the present language.
    if (m_openGroup)
        m_breadcrumb->setGroupTitle(
            (LocalizationsGetter::of(this).*settings_groups::title(*m_openGroup))());
}
