/*
 * Binds the general recipe setting dialog to the convection setting; the editing itself comes from
 * the base class, and show() creates an instance and waits for it.
 */
#include "ui/features/recipes/view/dialogs/edit/convection_edit_dialog.h"

ConvectionEditDialog::ConvectionEditDialog(RecipeCubit& cubit, OvenSettingsCubit& ovenSettings,
                                           QWidget* parent)
    : RecipeSettingEditDialog(RecipeSetting::convection, cubit, ovenSettings, parent) {
    setObjectName(QStringLiteral("ConvectionEditDialog"));
}

QCoro::Task<> ConvectionEditDialog::show(QWidget* context, RecipeCubit& cubit,
                                         OvenSettingsCubit& ovenSettings) {
    // The context widget becomes the dialog's parent.
    co_await openUntilDone(new ConvectionEditDialog(cubit, ovenSettings, context));
}
