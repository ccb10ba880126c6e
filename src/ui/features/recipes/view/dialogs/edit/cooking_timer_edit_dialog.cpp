/*
 * Binds the general recipe setting dialog to the cooking time setting; the constructor passes that
 * choice to the base class, and show() runs one dialog to its end.
 */
#include "ui/features/recipes/view/dialogs/edit/cooking_timer_edit_dialog.h"

CookingTimerEditDialog::CookingTimerEditDialog(RecipeCubit& cubit, OvenSettingsCubit& ovenSettings,
                                               QWidget* parent)
    : RecipeSettingEditDialog(RecipeSetting::cookingTime, cubit, ovenSettings, parent) {
    setObjectName(QStringLiteral("CookingTimerEditDialog"));
}

QCoro::Task<> CookingTimerEditDialog::show(QWidget* context, RecipeCubit& cubit,
                                           OvenSettingsCubit& ovenSettings) {
    // Each call creates a fresh dialog.
    co_await openUntilDone(new CookingTimerEditDialog(cubit, ovenSettings, context));
}
