/*
 * Supplies the title and the texts for the download's progress dialog; the base class does the
 * following, opening and clearing of errors.
 */
#include "ui/features/category/view/dialogs/category_download_dialog.h"

#include "core/features/category/cubit/category_cubit.h"
#include "core/features/category/utils/category_errors.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

CategoryDownloadDialog::CategoryDownloadDialog(CategoryCubit& cubit, QWidget* parent)
    : CategoryProgressDialog(LocalizationsGetter::of(parent).buttonDownload(), cubit, parent) {
    setObjectName(QStringLiteral("CategoryDownloadDialog"));
    // Called here and not in the base constructor, where the virtual bodyFor would not yet reach
    // this class.
    follow();
}

QCoro::Task<> CategoryDownloadDialog::show(QWidget* context, CategoryCubit& cubit) {
    return showUntilClosed(new CategoryDownloadDialog(cubit, context));
}

CategoryProgressDialog::Body
CategoryDownloadDialog::bodyFor(const CategoryCubitState& state) const {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // Loading is tested first, so an error still held from before does not show during a running
    // download.
    if (state.isLoading)
        return {texts.downloading(), DialogContent::Variant::loading};
    if (!state.errorMessage)
        return {texts.downloadComplete(), DialogContent::Variant::success};
    return {category_errors::shownErrorMessage(texts, *state.errorMessage),
            DialogContent::Variant::error};
}
