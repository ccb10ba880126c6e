/*
 * Shows Qt's file dialog for both opening and saving and turns its outcome into an optional path.
 * The two overrides differ in the accept mode they pass to ask(), which sets up the dialog, waits
 * for it and reads the selection.
 */
#include "ui/shared/file_dialogs/system_file_dialog_service.h"

#include "ui/shared/dialogs/dialog_closure.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>

namespace {

// The extensions "bin" and "json" give "(*.bin *.json)"; QFileDialog reads the patterns from
// between the parentheses.
QString nameFilter(const QStringList& extensions) {
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns.append(QStringLiteral("*.") + extension);
    return QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
}

QCoro::Task<std::optional<QString>> ask(QWidget* context, FileDialogService::Request request,
                                        QFileDialog::AcceptMode mode) {
    QWidget* window = context ? context->window() : nullptr;
    // The window owns the dialog and deletes it when it is itself destroyed, possibly during the
    // wait; the QPointer makes that visible as null.
    QPointer<QFileDialog> dialog = new QFileDialog(window, request.title, request.startFolder);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(mode);
    // Opening needs a file that exists, while saving must also accept a name that does not exist
    // yet.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    if (!request.extensions.isEmpty())
        dialog->setNameFilter(nameFilter(request.extensions));
    if (!request.proposedName.isEmpty())
        dialog->selectFile(QDir(request.startFolder).filePath(request.proposedName));
    // The dialog is tested again after the wait, before anything is read from it.
    if (!co_await openUntilFinished(dialog) || !dialog)
        co_return std::nullopt;
    // Result and selection are copied out before the dialog is handed over for deletion.
    const bool accepted = dialog->result() == QDialog::Accepted;
    const QStringList chosen = dialog->selectedFiles();
    dialog->deleteLater();
    if (!accepted || chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen.constFirst();
}

} // namespace

QCoro::Task<std::optional<QString>> SystemFileDialogService::askOpenPath(QWidget* context,
                                                                         Request request) {
    return ask(context, std::move(request), QFileDialog::AcceptOpen);
}

QCoro::Task<std::optional<QString>> SystemFileDialogService::askSavePath(QWidget* context,
                                                                         Request request) {
    return ask(context, std::move(request), QFileDialog::AcceptSave);
}
