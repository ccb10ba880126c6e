#pragma once

#include "core/data/models/recipe_step/recipe_step.h"
#include "core/features/recipes/utils/recipe_constraint_set.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/display_state.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_setting.h"

#include <QAbstractButton>
#include <QHash>

#include <optional>

class QLabel;
class RecipeStepPanelItem;

// The summary card of one step: "STEP n" over a rule, then the cooking-time tile and the
// grill, microwave, convection and fan-speed tiles two by two. A tile is disabled when the
// constraints disable its setting for this step, else it takes the card's state. The card
// answers a tap (cardTapped) unless it is disabled; tiles answer their own taps only when
// made tappable, in every state.
class RecipeStepPanel : public QAbstractButton {
    Q_OBJECT
public:
    struct Inputs {
        RecipeStep step;
        DisplayState cardState = DisplayState::none;
        RecipeConstraintSet constraints;
        std::optional<qint64> temperatureUnit;

        bool operator==(const Inputs&) const = default;
    };

    // A card tap selects the step (desktop); tile taps open the settings' dialogs (mobile).
    RecipeStepPanel(bool hasCardTap, bool hasTileTaps, QWidget* parent = nullptr);

    // Disabled while editing is off or the validator rules the step out; else selected when
    // it is the selected step.
    static DisplayState cardStateOf(const RecipeStep& step,
                                    const std::optional<RecipeStep>& selectedStep,
                                    bool isEditingEnabled, const RecipeConstraintSet& constraints);
    // Steps 2 and 3 can be ruled out as a whole (disableStep2, disableStep3).
    static bool isStepDisabled(qint64 stepNumber, const RecipeConstraintSet& constraints);

    void setInputs(const Inputs& inputs);
    const Inputs& inputs() const { return m_inputs; }
    RecipeStepPanelItem* tile(RecipeSetting setting) const { return m_tiles.value(setting); }
    QLabel* titleLabel() const { return m_title; }

    static constexpr int columnWidth = 200;

signals:
    void cardTapped();
    void tileTapped(RecipeSetting setting);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    RecipeStepPanelItem* createTile(RecipeSetting setting, bool tappable);
    void render();

    QLabel* m_title;
    QWidget* m_rule;
    QHash<RecipeSetting, RecipeStepPanelItem*> m_tiles;
    bool m_hasCardTap;
    Inputs m_inputs;
};
