/*
 * Builds the wide settings page as a header, a scrollable two-by-two grid of groups and a footer.
 * The groups, the content and the footer all work on the same cubit. createGroups() runs while the
 * members are being initialized and fills the map that group() later reads.
 */
#include "ui/features/oven_settings/view/layouts/oven_settings_desktop_layout.h"

#include "ui/features/oven_settings/view/settings/oven_settings_group.h"
#include "ui/features/oven_settings/view/settings/settings_groups.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_content.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_page_footer.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_page_header.h"
#include "ui/shared/widgets/atoms/plain_scroll_area.h"

#include <QGridLayout>
#include <QVBoxLayout>

using oven_settings::OvenSettingsTabs;

namespace {

// Used inside the grid and between the header, content and footer, so that the gaps match.
constexpr int groupSpacing = 8;

} // namespace

// The import factory is tested before the call because calling an empty std::function throws; the
// header then gets a null button.
OvenSettingsDesktopLayout::OvenSettingsDesktopLayout(OvenSettingsCubit& cubit,
                                                     const OvenSettingsActions& actions,
                                                     QWidget* parent)
    : DesktopScaffold({}, parent)
    , m_header(new OvenSettingsPageHeader(OvenSettingsPageHeader::Form::wide,
                                          actions.importButton ? actions.importButton(nullptr)
                                                               : nullptr))
    , m_content(new OvenSettingsContent(cubit, createGroups(cubit)))
    , m_footer(new OvenSettingsPageFooter(cubit, actions, false)) {
    setObjectName(QStringLiteral("ovenSettingsDesktop"));
    contentLayout()->setSpacing(groupSpacing);
    addChild(m_header);
    addChild(m_content, 1);
    addChild(m_footer);
}

OvenSettingsGroup* OvenSettingsDesktopLayout::group(OvenSettingsTabs tab) const {
    // Gives nullptr for a tab that has no group, and adds nothing to the map.
    return m_groups.value(tab);
}

// Called from the initializer of m_content and inserts into m_groups, so m_groups must stay
// declared before m_content: members are initialized in the order of their declaration.
QWidget* OvenSettingsDesktopLayout::createGroups(OvenSettingsCubit& cubit) {
    auto* groups = new QWidget;
    groups->setObjectName(QStringLiteral("ovenSettingsGroups"));
    auto* grid = new QGridLayout(groups);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(groupSpacing);
    // Creates one group, records it for group() and puts it in its cell. The grid layout makes the
    // container widget its parent.
    const auto place = [&](OvenSettingsTabs tab, int row, int column) {
        OvenSettingsGroup* group = settings_groups::create(tab, cubit, SettingsForm::wide);
        m_groups.insert(tab, group);
        grid->addWidget(group, row, column);
    };
    place(OvenSettingsTabs::temperatureSettings, 0, 0);
    place(OvenSettingsTabs::languageSettings, 0, 1);
    place(OvenSettingsTabs::buzzerSettings, 1, 0);
    place(OvenSettingsTabs::otherSettings, 1, 1);
    // Equal stretch shares the spare width evenly between the columns. Only row 1 has a stretch,
    // so the spare height goes to the lower groups and the upper row keeps its own height.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    // A window too narrow for the groups scrolls them rather than holding the window wide,
    // so that it can still shrink to the mobile layout.
    auto* scroll = new PlainScrollArea(groups);
    scroll->setObjectName(QStringLiteral("ovenSettingsGroupsScroll"));
    return scroll;
}
