/*
 * Supplies the shared status dialog with the upload's texts and runs the caller's upload inside
 * it. Two known error codes become translated sentences; other errors appear as the cubit reports
 * them.
 */
#include "ui/features/recipes/view/dialogs/recipes_upload_dialog.h"

#include "core/features/recipes/cubit/recipe_cubit.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

namespace {

// The body keeps at least 150 in height and may grow to 350 for longer error texts.
constexpr int minimumBodyHeight = 150;
constexpr int maximumBodyHeight = 350;

} // namespace

// The error function is stored with the dialog's texts and called from render, so the
// localizations it refers to must outlive the dialog.
RecipesUploadDialog::RecipesUploadDialog(RecipeCubit& cubit, QWidget* parent)
    : RecipesStatusDialog(LocalizationsGetter::of(parent).uploadRecipe(), cubit,
                          {LocalizationsGetter::of(parent).uploading(),
                           LocalizationsGetter::of(parent).uploadSuccessful(),
                           [&texts = LocalizationsGetter::of(parent)](const QString& errorMessage) {
                               if (errorMessage == QLatin1String(recipeLimitError))
                                   return texts.maximumRecipeLimitReached();
                               if (errorMessage == QLatin1String(RecipeCubit::transferRunningError))
                                   return texts.recipeTransferRunning();
                               return errorMessage;
                           }},
                          minimumBodyHeight, maximumBodyHeight, parent) {
    setObjectName(QStringLiteral("RecipesUploadDialog"));
}

QCoro::Task<> RecipesUploadDialog::show(QWidget* context, RecipeCubit& cubit,
                                        std::function<QCoro::Task<>()> upload) {
    co_await showWhile(new RecipesUploadDialog(cubit, context), std::move(upload));
}
