/*
 * Fixes the shared setting dialog to RecipeSetting::microwave, so that the base class builds the
 * microwave panel and closes on its first edit; show resumes its caller once the dialog has
 * closed.
 */
#include "ui/features/recipes/view/dialogs/edit/microwave_edit_dialog.h"

MicrowaveEditDialog::MicrowaveEditDialog(RecipeCubit& cubit, OvenSettingsCubit& ovenSettings,
                                         QWidget* parent)
    : RecipeSettingEditDialog(RecipeSetting::microwave, cubit, ovenSettings, parent) {
    setObjectName(QStringLiteral("MicrowaveEditDialog"));
}

QCoro::Task<> MicrowaveEditDialog::show(QWidget* context, RecipeCubit& cubit,
                                        OvenSettingsCubit& ovenSettings) {
    co_await openUntilDone(new MicrowaveEditDialog(cubit, ovenSettings, context));
}
