#pragma once

#include "core/shared/oven_settings/oven_settings_enums.h"
#include "ui/features/oven_settings/view/oven_settings_actions.h"
#include "ui/shared/widgets/molecules/mobile_scaffold.h"

#include <QMap>

#include <optional>

class OvenSettingsBreadcrumb;
class OvenSettingsContent;
class OvenSettingsCubit;
class OvenSettingsGroup;
class OvenSettingsOptionsView;
class OvenSettingsPageFooter;
class QStackedWidget;

// The settings page on narrow windows: the list of groups, or the open group in its narrow
// form between the breadcrumb back to the list and the footer. The open group lasts as long
// as the page.
class OvenSettingsMobileLayout : public MobileScaffold {
    Q_OBJECT
public:
    OvenSettingsMobileLayout(OvenSettingsCubit& cubit, const OvenSettingsActions& actions,
                             QWidget* parent = nullptr);

    std::optional<oven_settings::OvenSettingsTabs> openGroup() const { return m_openGroup; }
    void openGroup(oven_settings::OvenSettingsTabs tab);
    void closeGroup();

    OvenSettingsContent* content() const { return m_content; }
    OvenSettingsOptionsView* optionsView() const { return m_options; }
    OvenSettingsBreadcrumb* breadcrumb() const { return m_breadcrumb; }
    OvenSettingsGroup* group(oven_settings::OvenSettingsTabs tab) const;
    OvenSettingsPageFooter* footer() const { return m_footer; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* createNavigator(OvenSettingsCubit& cubit, const OvenSettingsActions& actions);
    void showBreadcrumbTitle();

    OvenSettingsOptionsView* m_options;
    OvenSettingsBreadcrumb* m_breadcrumb;
    QStackedWidget* m_groupStack;
    QMap<oven_settings::OvenSettingsTabs, OvenSettingsGroup*> m_groups;
    OvenSettingsPageFooter* m_footer = nullptr;
    QStackedWidget* m_navigator = nullptr;
    OvenSettingsContent* m_content;
    std::optional<oven_settings::OvenSettingsTabs> m_openGroup;
};
