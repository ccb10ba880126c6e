#include "ui/features/recipes/view/dialogs/edit/cooking_timer_edit_dialog.h"

CookingTimerEditDialog::CookingTimerEditDialog(RecipeCubit& cubit,
                                               std::optional<qint64> temperatureUnit,
                                               QWidget* parent)
    : RecipeSettingEditDialog(RecipeSetting::cookingTime, cubit, temperatureUnit, parent) {
    setObjectName(QStringLiteral("CookingTimerEditDialog"));
}

QCoro::Task<> CookingTimerEditDialog::show(QWidget* context, RecipeCubit& cubit,
                                           std::optional<qint64> temperatureUnit) {
    co_await openUntilDone(new CookingTimerEditDialog(cubit, temperatureUnit, context));
}
