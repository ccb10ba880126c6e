#pragma once

#include "core/features/recipes/utils/recipe_action.h"
#include "core/features/recipes/utils/recipe_constraints.h"
#include "core/features/recipes/utils/recipe_settings_options.h"
#include "ui/features/recipes/view/widgets/recipe_settings/settings_panel_inputs.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/display_state.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_setting.h"

#include <QFrame>
#include <QList>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class RecipeStepButton;
class RecipeStepControlHeader;

// The common frame of the five settings panels: an optional heading, an optional value
// line and the option buttons in runs of a fixed length. Each press hands exactly one
// RecipeAction to the change callback. Panels keep nothing: every state comes from the
// inputs, which the owner sets again on each change.
class RecipeSettingsPanel : public QFrame {
    Q_OBJECT
public:
    using ChangeCallback = std::function<void(const RecipeAction& action)>;

    void setInputs(const SettingsPanelInputs& inputs);
    const SettingsPanelInputs& inputs() const { return m_inputs; }
    RecipeSetting setting() const { return m_setting; }

    const QList<RecipeStepButton*>& buttons() const { return m_buttons; }
    // The option button with that text, or nullptr.
    RecipeStepButton* button(const QString& text) const;
    // nullptr for the panels without a value line.
    QLabel* valueLabel() const { return m_value; }
    RecipeStepControlHeader* heading() const { return m_heading; }

protected:
    RecipeSettingsPanel(RecipeSetting setting, bool showHeading, ChangeCallback onChange,
                        QWidget* parent);

    // The headline value line under the heading, after a gap of gapAbove.
    void addValueLine(int gapAbove);
    void setValueText(const std::optional<QString>& text);
    // The buttons of the options, in order, in runs of perRow.
    void addOptions(const QStringList& texts, int perRow);
    template <typename Value>
    void addOptions(const QList<RecipeSettingsOption<Value>>& options, int perRow) {
        QStringList texts;
        for (const auto& option : options)
            texts.append(option.label);
        addOptions(texts, perRow);
    }
    // The subclass's constructor calls this once its options exist.
    void refresh();

    qint64 stepNumber() const { return m_inputs.step ? m_inputs.step->stepNumber : 0; }
    bool holds(std::optional<RecipeConstraints> constraint) const;
    // The shared rule: disabled by the option's own constraint, by the panel's constraint,
    // by a disabled step or a closed editing lock; otherwise selected or none.
    DisplayState optionState(std::optional<RecipeConstraints> optionConstraint, PanelItem panelItem,
                             bool isSelected) const;

    virtual DisplayState stateOf(int option) const = 0;
    virtual RecipeAction actionOf(int option) const = 0;
    // The value line and any per-step look of the buttons; nothing by default.
    virtual void renderExtras() {}
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    RecipeSetting m_setting;
    ChangeCallback m_onChange;
    QVBoxLayout* m_column;
    RecipeStepControlHeader* m_heading = nullptr;
    QLabel* m_value = nullptr;
    QList<RecipeStepButton*> m_buttons;
    SettingsPanelInputs m_inputs;
};
