/*
 * Shows a loading dialog while a task makes a file's bytes, closes it when the task has ended and
 * passes the task's outcome on.
 */
#include "ui/features/file_export/view/dialogs/export_progress_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QPointer>

ExportProgressDialog::ExportProgressDialog(QWidget* parent)
    : ContentDialog(LocalizationsGetter::of(parent).fileSave(), parent) {
    setObjectName(QStringLiteral("ExportProgressDialog"));
    showContent(LocalizationsGetter::of(parent).preparingExportFile(),
                DialogContent::Variant::loading);
}

QCoro::Task<Outcome<QByteArray>>
ExportProgressDialog::whileMaking(QWidget* context, QCoro::Task<Outcome<QByteArray>> work) {
    QPointer<ExportProgressDialog> dialog = new ExportProgressDialog(context);
    QCoro::Task<QVariant> closed = openUntilClosed(dialog);
    Outcome<QByteArray> made = co_await std::move(work);
    // The dialog may have been destroyed with context during the wait, so the guarded pointer is
    // checked before closing it.
    if (dialog)
        dialog->finishWith(QVariant());
    co_await std::move(closed);
    co_return made;
}
