#pragma once

#include "ui/features/recipes/view/widgets/recipe_settings/recipe_settings_panel.h"

// The step's temperature over "-" and "+" and, in a run of its own, "OFF". The commands
// carry the current oven's temperature unit.
class ConvectionSettings : public RecipeSettingsPanel {
    Q_OBJECT
public:
    ConvectionSettings(bool showHeading, ChangeCallback onChange, QWidget* parent = nullptr);

    // The value shown for a stored Celsius temperature: itself for Celsius (unit none or 0),
    // else its Fahrenheit display value; 0 for a value that the Fahrenheit table lacks.
    static qint64 convertValue(qint64 celsius, std::optional<qint64> temperatureUnit);

protected:
    DisplayState stateOf(int option) const override;
    RecipeAction actionOf(int option) const override;
    void renderExtras() override;

private:
    QList<RecipeSettingsOption<ConvectionOptionValue>> m_options;
};
