/*
 * Supplies the shared status dialog with the download's texts and the recipe fetch. Its show hands
 * getRecipes to showWhile, which opens the dialog, runs the fetch and waits for both the fetch and
 * the closing.
 */
#include "ui/features/recipes/view/dialogs/recipes_download_dialog.h"

#include "core/features/recipes/cubit/recipe_cubit.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

namespace {

// Used as the maximum height only; the minimum is 0, so a short text may take less room.
constexpr int bodyHeight = 150;

} // namespace

RecipesDownloadDialog::RecipesDownloadDialog(RecipeCubit& cubit, QWidget* parent)
    : RecipesStatusDialog(LocalizationsGetter::of(parent).downloadStatus(), cubit,
                          {LocalizationsGetter::of(parent).downloading(),
                           LocalizationsGetter::of(parent).downloadComplete(),
                           [](const QString& errorMessage) { return errorMessage; }},
                          0, bodyHeight, parent) {
    setObjectName(QStringLiteral("RecipesDownloadDialog"));
}

QCoro::Task<> RecipesDownloadDialog::show(QWidget* context, RecipeCubit& cubit) {
    // Called at once by showWhile, while the holder is sure to exist.
    // See CODING_STYLE.md, "GCC 12 and co_await".
    std::function<QCoro::Task<>()> download = [&cubit] { return cubit.getRecipes(); };
    co_await showWhile(new RecipesDownloadDialog(cubit, context), std::move(download));
}
