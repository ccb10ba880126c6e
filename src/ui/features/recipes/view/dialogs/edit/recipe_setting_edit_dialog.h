#pragma once

#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_setting.h"
#include "ui/shared/dialogs/dialog_host.h"

#include <QPointer>

class FilledButton;
class OvenSettingsCubit;
class QLabel;
class QToolButton;
class RecipeCubit;
class RecipeSettingsPanel;

// The mobile dialog around one settings panel of the selected step: the setting's heading
// in capitals with a close button, the panel, which follows the recipe holder and the oven's
// temperature unit while the dialog is open, and for the stepping settings an OK button. A
// press of the microwave or grill panel applies and closes at once; a tap outside closes it.
class RecipeSettingEditDialog : public DialogHost {
    Q_OBJECT
public:
    RecipeSetting setting() const { return m_setting; }
    RecipeSettingsPanel* panel() const { return m_panel; }
    QToolButton* closeButton() const { return m_close; }
    // nullptr for the dialogs that close on a press.
    FilledButton* okButton() const { return m_ok; }
    // The step's cooking time; nullptr but for the cooking-time dialog.
    QLabel* timeLabel() const { return m_time; }

protected:
    RecipeSettingEditDialog(RecipeSetting setting, RecipeCubit& cubit,
                            OvenSettingsCubit& ovenSettings, QWidget* parent);

    static QCoro::Task<> openUntilDone(RecipeSettingEditDialog* dialog);

private:
    RecipeSettingsPanel* createPanel();
    bool closesOnPress() const;
    void render();

    RecipeSetting m_setting;
    QPointer<RecipeCubit> m_cubit;
    QPointer<OvenSettingsCubit> m_ovenSettings;
    QToolButton* m_close;
    QLabel* m_time = nullptr;
    RecipeSettingsPanel* m_panel;
    FilledButton* m_ok = nullptr;
};
