#include "ui/features/recipes/view/dialogs/edit/microwave_edit_dialog.h"

MicrowaveEditDialog::MicrowaveEditDialog(RecipeCubit& cubit, std::optional<qint64> temperatureUnit,
                                         QWidget* parent)
    : RecipeSettingEditDialog(RecipeSetting::microwave, cubit, temperatureUnit, parent) {
    setObjectName(QStringLiteral("MicrowaveEditDialog"));
}

QCoro::Task<> MicrowaveEditDialog::show(QWidget* context, RecipeCubit& cubit,
                                        std::optional<qint64> temperatureUnit) {
    co_await openUntilDone(new MicrowaveEditDialog(cubit, temperatureUnit, context));
}
