#pragma once

#include "ui/features/recipes/view/dialogs/edit/recipe_setting_edit_dialog.h"

// The selected step's cooking time and buzzer on the mobile layout.
class CookingTimerEditDialog : public RecipeSettingEditDialog {
    Q_OBJECT
public:
    CookingTimerEditDialog(RecipeCubit& cubit, OvenSettingsCubit& ovenSettings, QWidget* parent);

    // Completes once the dialog has closed.
    static QCoro::Task<> show(QWidget* context, RecipeCubit& cubit,
                              OvenSettingsCubit& ovenSettings);
};
