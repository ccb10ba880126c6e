/*
 * Supplies the title and the loading and success texts of a download to the progress dialog, which
 * chooses between them by the cubit's state.
 */
#include "ui/features/menu_transfer/view/dialogs/menu_transfer_download_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

MenuTransferDownloadDialog::MenuTransferDownloadDialog(MenuTransferCubit& cubit, QWidget* parent)
    : MenuTransferProgressDialog(LocalizationsGetter::of(parent).buttonDownload(), cubit, parent) {
    setObjectName(QStringLiteral("MenuTransferDownloadDialog"));
    // Called here and not in the base constructor, where the overrides of this class could not be
    // reached yet.
    follow();
}

QCoro::Task<> MenuTransferDownloadDialog::show(QWidget* context, MenuTransferCubit& cubit) {
    co_await showUntilClosed(new MenuTransferDownloadDialog(cubit, context));
}

MenuTransferProgressDialog::Body MenuTransferDownloadDialog::successBody() const {
    return Body{LocalizationsGetter::of(this).downloadComplete(), DialogContent::Variant::success};
}

QString MenuTransferDownloadDialog::loadingText() const {
    return LocalizationsGetter::of(this).downloading();
}
