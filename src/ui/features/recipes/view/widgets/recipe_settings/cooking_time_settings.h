#pragma once

#include "ui/features/recipes/view/widgets/recipe_settings/recipe_settings_panel.h"

// "10m" "10s" / "1m" "1s" / "Clear" and the bell, which switches the step's buzzer. The
// panel shows no time of its own.
class CookingTimeSettings : public RecipeSettingsPanel {
    Q_OBJECT
public:
    CookingTimeSettings(bool showHeading, ChangeCallback onChange, QWidget* parent = nullptr);

protected:
    DisplayState stateOf(int option) const override;
    RecipeAction actionOf(int option) const override;
    void renderExtras() override;

private:
    QList<RecipeSettingsOption<CookingTimerOptionValue>> m_options;
};
