#pragma once

#include "ui/features/recipes/view/widgets/recipe_settings/recipe_settings_panel.h"

// HIGH, LOW and OFF, one to a run, each as wide as the panel.
class GrillSettings : public RecipeSettingsPanel {
    Q_OBJECT
public:
    GrillSettings(bool showHeading, ChangeCallback onChange, QWidget* parent = nullptr);

    static constexpr int maximumPanelWidth = 100;

protected:
    DisplayState stateOf(int option) const override;
    RecipeAction actionOf(int option) const override;

private:
    QList<RecipeSettingsOption<qint64>> m_options;
};
