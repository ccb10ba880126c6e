#pragma once

#include "ui/features/recipes/view/dialogs/edit/recipe_setting_edit_dialog.h"

// The selected step's convection temperature on the mobile layout.
class ConvectionEditDialog : public RecipeSettingEditDialog {
    Q_OBJECT
public:
    ConvectionEditDialog(RecipeCubit& cubit, OvenSettingsCubit& ovenSettings, QWidget* parent);

    // Completes once the dialog has closed.
    static QCoro::Task<> show(QWidget* context, RecipeCubit& cubit,
                              OvenSettingsCubit& ovenSettings);
};
