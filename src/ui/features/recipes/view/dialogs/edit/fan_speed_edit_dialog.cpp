#include "ui/features/recipes/view/dialogs/edit/fan_speed_edit_dialog.h"

FanSpeedEditDialog::FanSpeedEditDialog(RecipeCubit& cubit, std::optional<qint64> temperatureUnit,
                                       QWidget* parent)
    : RecipeSettingEditDialog(RecipeSetting::fanSpeed, cubit, temperatureUnit, parent) {
    setObjectName(QStringLiteral("FanSpeedEditDialog"));
}

QCoro::Task<> FanSpeedEditDialog::show(QWidget* context, RecipeCubit& cubit,
                                       std::optional<qint64> temperatureUnit) {
    co_await openUntilDone(new FanSpeedEditDialog(cubit, temperatureUnit, context));
}
