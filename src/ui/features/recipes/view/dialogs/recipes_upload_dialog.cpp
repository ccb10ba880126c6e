#include "ui/features/recipes/view/dialogs/recipes_upload_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

namespace {

constexpr int minimumBodyHeight = 150;
constexpr int maximumBodyHeight = 350;

} // namespace

RecipesUploadDialog::RecipesUploadDialog(RecipeCubit& cubit, QWidget* parent)
    : RecipesStatusDialog(LocalizationsGetter::of(parent).uploadRecipe(), cubit,
                          {LocalizationsGetter::of(parent).uploading(),
                           LocalizationsGetter::of(parent).uploadSuccessful(),
                           [limit = LocalizationsGetter::of(parent).maximumRecipeLimitReached()](
                               const QString& errorMessage) {
                               return errorMessage == QLatin1String(recipeLimitError)
                                          ? limit
                                          : errorMessage;
                           }},
                          minimumBodyHeight, maximumBodyHeight, parent) {
    setObjectName(QStringLiteral("RecipesUploadDialog"));
}

QCoro::Task<> RecipesUploadDialog::show(QWidget* context, RecipeCubit& cubit,
                                        std::function<QCoro::Task<>()> upload) {
    co_await showWhile(new RecipesUploadDialog(cubit, context), std::move(upload));
}
