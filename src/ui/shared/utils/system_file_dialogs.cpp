/*
 * Supplies the file dialogs: the implementation held by the service registry if there is one,
 * otherwise a platform dialog wrapped in a coroutine. openFile() suspends until the dialog
 * finishes, then turns its result into a path or none.
 */
#include "ui/shared/utils/system_file_dialogs.h"

#include "core/shared/service_registry.h"

#include <QCoro/QCoroSignal>
#include <QFileDialog>
#include <QPointer>

namespace {

// The platform's dialog, window-modal and awaited, without a nested event loop.
class PlatformFileDialogs : public SystemFileDialogs {
public:
    QCoro::Task<std::optional<QString>> openFile(QWidget* parent, QString caption,
                                                 QString nameFilter) override {
        QPointer<QFileDialog> dialog = new QFileDialog(parent, caption, QString(), nameFilter);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->open();
        const int result = co_await qCoro(dialog.data(), &QDialog::finished);
        // The parent owns the dialog and may have destroyed it during the wait; the QPointer is
        // null then instead of dangling.
        if (!dialog)
            co_return std::nullopt;
        const QStringList files = dialog->selectedFiles();
        // The coroutine may resume inside the dialog's own finished signal, so the dialog must not
        // be deleted on the spot.
        dialog->deleteLater();
        if (result != QDialog::Accepted || files.isEmpty())
            co_return std::nullopt;
        co_return files.constFirst();
    }
};

} // namespace

std::shared_ptr<SystemFileDialogs> SystemFileDialogs::current() {
    if (auto registered = ServiceRegistry::instance().get<SystemFileDialogs>())
        return registered;
    return std::make_shared<PlatformFileDialogs>();
}
