#pragma once

#include "core/shared/oven_settings/oven_settings_enums.h"
#include "ui/features/oven_settings/view/oven_settings_actions.h"
#include "ui/shared/widgets/molecules/desktop_scaffold.h"

#include <QMap>

class OvenSettingsContent;
class OvenSettingsCubit;
class OvenSettingsGroup;
class OvenSettingsPageFooter;
class OvenSettingsPageHeader;

// The settings page on wide windows, in one panel: the header, the four groups in their wide
// form (temperature beside language above, buzzer beside other taking the remaining height),
// and the footer.
class OvenSettingsDesktopLayout : public DesktopScaffold {
    Q_OBJECT
public:
    OvenSettingsDesktopLayout(OvenSettingsCubit& cubit, const OvenSettingsActions& actions,
                              QWidget* parent = nullptr);

    OvenSettingsPageHeader* header() const { return m_header; }
    OvenSettingsContent* content() const { return m_content; }
    OvenSettingsPageFooter* footer() const { return m_footer; }
    OvenSettingsGroup* group(oven_settings::OvenSettingsTabs tab) const;

private:
    QWidget* createGroups(OvenSettingsCubit& cubit);

    QMap<oven_settings::OvenSettingsTabs, OvenSettingsGroup*> m_groups;
    OvenSettingsPageHeader* m_header;
    OvenSettingsContent* m_content;
    OvenSettingsPageFooter* m_footer;
};
