#pragma once

#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_inputs.h"
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_settings_panel.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class RecipeStepPanel;

// The wide oven preview: the total time over the three step cards side by side in one
// block, and under it, when asked for, the five settings panels of the selected step. A
// card tap picks its step; a panel press edits the selected step.
class RecipeOvenPreviewDesktop : public QWidget {
    Q_OBJECT
public:
    RecipeOvenPreviewDesktop(bool showSettings, std::function<void(const QString&)> onPickStep,
                             RecipeSettingsPanel::ChangeCallback onEdit, QWidget* parent = nullptr);

    void setInputs(const RecipeOvenPreviewInputs& inputs);

    // The card of step 1, 2 or 3; nullptr for a slot that the recipe leaves empty.
    RecipeStepPanel* card(int stepNumber) const;
    const QList<RecipeSettingsPanel*>& settingsPanels() const { return m_panels; }
    QLabel* totalTimeLabel() const { return m_totalTime; }

    static constexpr int blockWidth = 790;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* createBlock();
    QWidget* createSettingsRow(const RecipeSettingsPanel::ChangeCallback& onEdit);
    void render();

    std::function<void(const QString&)> m_onPickStep;
    QLabel* m_totalLabel;
    QLabel* m_totalTime;
    std::array<RecipeStepPanel*, 3> m_cards{};
    QList<RecipeSettingsPanel*> m_panels;
    RecipeOvenPreviewInputs m_inputs;
};
