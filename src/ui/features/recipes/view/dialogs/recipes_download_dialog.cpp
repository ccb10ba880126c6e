#include "ui/features/recipes/view/dialogs/recipes_download_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

namespace {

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
    // The download runs already.
    // See CODING_STYLE.md, "GCC 12 and co_await".
    std::function<QCoro::Task<>()> noOperation;
    co_await showWhile(new RecipesDownloadDialog(cubit, context), std::move(noOperation));
}
