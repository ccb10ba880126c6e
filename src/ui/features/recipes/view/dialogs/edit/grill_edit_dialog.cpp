/*
 * Binds the shared setting dialog to RecipeSetting::grill; show opens a new one and completes when
 * it closes, which the first edit in the panel brings about.
 */
#include "ui/features/recipes/view/dialogs/edit/grill_edit_dialog.h"

GrillEditDialog::GrillEditDialog(RecipeCubit& cubit, OvenSettingsCubit& ovenSettings,
                                 QWidget* parent)
    : RecipeSettingEditDialog(RecipeSetting::grill, cubit, ovenSettings, parent) {
    setObjectName(QStringLiteral("GrillEditDialog"));
}

QCoro::Task<> GrillEditDialog::show(QWidget* context, RecipeCubit& cubit,
                                    OvenSettingsCubit& ovenSettings) {
    co_await openUntilDone(new GrillEditDialog(cubit, ovenSettings, context));
}
