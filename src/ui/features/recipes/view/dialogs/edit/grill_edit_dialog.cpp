#include "ui/features/recipes/view/dialogs/edit/grill_edit_dialog.h"

GrillEditDialog::GrillEditDialog(RecipeCubit& cubit, std::optional<qint64> temperatureUnit,
                                 QWidget* parent)
    : RecipeSettingEditDialog(RecipeSetting::grill, cubit, temperatureUnit, parent) {
    setObjectName(QStringLiteral("GrillEditDialog"));
}

QCoro::Task<> GrillEditDialog::show(QWidget* context, RecipeCubit& cubit,
                                    std::optional<qint64> temperatureUnit) {
    co_await openUntilDone(new GrillEditDialog(cubit, temperatureUnit, context));
}
