/*
 * Supplies the title and the texts for the upload's progress dialog; the base class does the
 * following, opening and clearing of errors.
 */
#include "ui/features/category/view/dialogs/category_upload_dialog.h"

#include "core/features/category/cubit/category_cubit.h"
#include "core/features/category/utils/category_errors.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

CategoryUploadDialog::CategoryUploadDialog(CategoryCubit& cubit, QWidget* parent)
    : CategoryProgressDialog(LocalizationsGetter::of(parent).buttonCloudUpload(), cubit, parent) {
    setObjectName(QStringLiteral("CategoryUploadDialog"));
    // Must run in this constructor: during the base's own, bodyFor is still pure virtual.
    follow();
}

QCoro::Task<> CategoryUploadDialog::show(QWidget* context, CategoryCubit& cubit) {
    return showUntilClosed(new CategoryUploadDialog(cubit, context));
}

CategoryProgressDialog::Body CategoryUploadDialog::bodyFor(const CategoryCubitState& state) const {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // Loading wins over an error left in the state; without either, the upload counts as
    // successful.
    if (state.isLoading)
        return {texts.uploading(), DialogContent::Variant::loading};
    if (!state.errorMessage)
        return {texts.uploadSuccessful(), DialogContent::Variant::success};
    return {category_errors::shownErrorMessage(texts, *state.errorMessage),
            DialogContent::Variant::error};
}
