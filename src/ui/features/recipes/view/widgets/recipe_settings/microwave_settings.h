#pragma once

#include "ui/features/recipes/view/widgets/recipe_settings/recipe_settings_panel.h"

// The microwave powers from 1050 W down to 0 W, four to a run.
class MicrowaveSettings : public RecipeSettingsPanel {
    Q_OBJECT
public:
    MicrowaveSettings(bool showHeading, ChangeCallback onChange, QWidget* parent = nullptr);

protected:
    DisplayState stateOf(int option) const override;
    RecipeAction actionOf(int option) const override;

private:
    QList<RecipeSettingsOption<qint64>> m_options;
};
