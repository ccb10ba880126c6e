#pragma once

#include "ui/features/recipes/view/widgets/recipe_settings/recipe_settings_panel.h"

// The step's fan speed over "-" and "+" and, in a run of its own, "OFF".
class FanSpeedSettings : public RecipeSettingsPanel {
    Q_OBJECT
public:
    FanSpeedSettings(bool showHeading, ChangeCallback onChange, QWidget* parent = nullptr);

protected:
    DisplayState stateOf(int option) const override;
    RecipeAction actionOf(int option) const override;
    void renderExtras() override;

private:
    QList<RecipeSettingsOption<FanSpeedOptionValue>> m_options;
};
