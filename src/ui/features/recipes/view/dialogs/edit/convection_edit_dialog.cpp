#include "ui/features/recipes/view/dialogs/edit/convection_edit_dialog.h"

ConvectionEditDialog::ConvectionEditDialog(RecipeCubit& cubit,
                                           std::optional<qint64> temperatureUnit, QWidget* parent)
    : RecipeSettingEditDialog(RecipeSetting::convection, cubit, temperatureUnit, parent) {
    setObjectName(QStringLiteral("ConvectionEditDialog"));
}

QCoro::Task<> ConvectionEditDialog::show(QWidget* context, RecipeCubit& cubit,
                                         std::optional<qint64> temperatureUnit) {
    co_await openUntilDone(new ConvectionEditDialog(cubit, temperatureUnit, context));
}
