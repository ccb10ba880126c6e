/*
 * Binds the general recipe setting dialog to the fan speed setting, which the base class receives
 * at construction; show() opens a new dialog with context as its parent and resumes its caller
 * afterwards.
 */
#include "ui/features/recipes/view/dialogs/edit/fan_speed_edit_dialog.h"

FanSpeedEditDialog::FanSpeedEditDialog(RecipeCubit& cubit, OvenSettingsCubit& ovenSettings,
                                       QWidget* parent)
    : RecipeSettingEditDialog(RecipeSetting::fanSpeed, cubit, ovenSettings, parent) {
    setObjectName(QStringLiteral("FanSpeedEditDialog"));
}

QCoro::Task<> FanSpeedEditDialog::show(QWidget* context, RecipeCubit& cubit,
                                       OvenSettingsCubit& ovenSettings) {
    co_await openUntilDone(new FanSpeedEditDialog(cubit, ovenSettings, context));
}
