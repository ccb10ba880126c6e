/*
 * Puts a text into a ContentDialog as either its error or its success variant, under the localized
 * save title, and lets show suspend its caller until the dialog is closed.
 */
#include "ui/shared/dialogs/download_check_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

DownloadCheckDialog::DownloadCheckDialog(const QString& text, bool isError, QWidget* parent)
    : ContentDialog(LocalizationsGetter::of(parent).saveFile(), parent, TitleCase::AsWritten) {
    setObjectName(QStringLiteral("DownloadCheckDialog"));
    showContent(text, isError ? DialogContent::Variant::error : DialogContent::Variant::success);
}

QCoro::Task<> DownloadCheckDialog::show(QWidget* context, QString text, bool isError) {
    co_await openUntilClosed(new DownloadCheckDialog(text, isError, context));
}
