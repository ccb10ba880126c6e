#pragma once

#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_inputs.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_setting.h"

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;
class RecipeStepPanel;

// The narrow oven preview: the total time, the card of the selected step, whose tiles ask
// for the settings' edit dialogs, and the paging "n / 3" between a previous-step and a
// next-step button. Paging reaches a disabled step too; it shows disabled.
class RecipeOvenPreviewMobile : public QWidget {
    Q_OBJECT
public:
    RecipeOvenPreviewMobile(std::function<void(const QString&)> onPickStep,
                            QWidget* parent = nullptr);

    void setInputs(const RecipeOvenPreviewInputs& inputs);

    RecipeStepPanel* card() const { return m_card; }
    QLabel* totalTimeLabel() const { return m_totalTime; }
    QLabel* indicatorLabel() const { return m_indicator; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }

signals:
    void settingTapped(RecipeSetting setting);

protected:
    void changeEvent(QEvent* event) override;

private:
    QToolButton* createPagingButton(const QString& objectName, int direction);
    void page(int direction);
    void render();

    std::function<void(const QString&)> m_onPickStep;
    QLabel* m_totalLabel;
    QLabel* m_totalTime;
    RecipeStepPanel* m_card;
    QLabel* m_indicator;
    QToolButton* m_previous;
    QToolButton* m_next;
    RecipeOvenPreviewInputs m_inputs;
};
