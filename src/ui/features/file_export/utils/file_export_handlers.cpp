#include "ui/features/file_export/utils/file_export_handlers.h"

#include "core/app/app_scope.h"
#include "core/features/file_export/file_exchange.h"
#include "core/features/file_export/utils/export_file_codec.h"
#include "core/shared/utils/file_reading.h"
#include "core/shared/utils/file_writing.h"
#include "core/shared/utils/permissions_utils.h"
#include "ui/features/file_export/view/dialogs/password_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/download_check_dialog.h"
#include "ui/shared/file_dialogs/file_dialog_service.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

namespace {

constexpr auto exportFileName = "zelmora-kmv3-export.kmv3";
constexpr auto exportExtension = "kmv3";
constexpr auto usbExtension = "bin";

using FileImport = Outcome<void> (FileExchange::*)(const QByteArray&) const;

// The element that started a handler, checked after every wait.
class Caller {
public:
    explicit Caller(QWidget* context)
        : m_context(context) {}

    bool isShown() const { return m_context && m_context->isVisible(); }
    QWidget* widget() const { return m_context; }
    const AppLocalizations& texts() const { return LocalizationsGetter::of(m_context); }

    QCoro::Task<> showError(QString text) const {
        if (isShown())
            co_await DownloadCheckDialog::show(m_context, std::move(text), true);
    }

private:
    QPointer<QWidget> m_context;
};

// False, after telling the user, when access to the files is refused or the caller is gone.
QCoro::Task<bool> storageGranted(Caller caller) {
    const bool granted = co_await requestStoragePermissions();
    if (!caller.isShown())
        co_return false;
    if (!granted)
        co_await caller.showError(caller.texts().storagePermissionNotGrantedError());
    co_return granted;
}

// The path of the file the user picks, after access to the files was granted.
QCoro::Task<std::optional<QString>> pickFile(Caller caller, QString title, QString extension) {
    if (!co_await storageGranted(caller))
        co_return std::nullopt;
    FileDialogService::Request request{.title = std::move(title), .extensions = {extension}};
    const std::optional<QString> path =
        co_await FileDialogService::current()->open(caller.widget(), std::move(request));
    if (!caller.isShown())
        co_return std::nullopt;
    co_return path;
}

QCoro::Task<> writeExport(Caller caller, QByteArray file) {
    const AppLocalizations& texts = caller.texts();
    FileDialogService::Request request{.title = texts.fileSave(),
                                       .extensions = {QLatin1String(exportExtension)},
                                       .proposedName = QLatin1String(exportFileName)};
    // The service appends the extension when the chosen path lacks it.
    const std::optional<QString> path =
        co_await FileDialogService::current()->save(caller.widget(), std::move(request));
    if (!path || !caller.isShown())
        co_return;
    const QString& target = *path;
    const Outcome<void> written = writeWholeFile(target, file);
    if (!written.ok()) {
        co_await caller.showError(caller.texts().fileSaveError() + QLatin1Char(' ') + target +
                                  QLatin1Char('\n') + written.error);
        co_return;
    }
    co_await DownloadCheckDialog::show(caller.widget(), caller.texts().fileSaveSuccess() +
                                                            QLatin1Char(' ') + target);
}

QCoro::Task<> importKmv3File(QWidget* context, AppScope& scope, FileImport import) {
    const Caller caller(context);
    const std::optional<QString> path =
        co_await pickFile(caller, caller.texts().importKMV3File(), QLatin1String(exportExtension));
    if (!path)
        co_return;
    const FileExchange exchange(scope.fileExchangeLinks());
    const Outcome<QByteArray> file = readWholeFile(*path, ExportFileCodec::largestFile);
    const Outcome<void> imported =
        file.ok() ? (exchange.*import)(*file.value)
                  : Outcome<void>::failure(FileExchange::importErrorText + file.error);
    if (!imported.ok()) {
        qWarning().noquote()
            << QStringLiteral("The file %1 was not imported: %2").arg(*path, imported.error);
        co_await caller.showError(imported.error);
    }
}

// The picked USB file's bytes and the password the user gave; none when either is missing.
struct UsbFile {
    QByteArray bytes;
    QString password;
};

QCoro::Task<std::optional<UsbFile>> pickUsbFile(Caller caller) {
    const std::optional<QString> path =
        co_await pickFile(caller, caller.texts().importUSBFile(), QLatin1String(usbExtension));
    if (!path)
        co_return std::nullopt;
    const std::optional<QString> password = co_await PasswordDialog::show(caller.widget());
    if (!password || password->isEmpty() || !caller.isShown())
        co_return std::nullopt;
    Outcome<QByteArray> file = readWholeFile(*path, FileExchange::largestUsbFile);
    if (!file.ok()) {
        co_await caller.showError(FileExchange::importErrorText + file.error);
        co_return std::nullopt;
    }
    co_return UsbFile{std::move(*file.value), *password};
}

} // namespace

QCoro::Task<> handleKMV3FileExport(QWidget* context, AppScope& scope) {
    const Caller caller(context);
    if (!co_await storageGranted(caller))
        co_return;
    const Outcome<QByteArray> file = FileExchange(scope.fileExchangeLinks()).exportFile();
    if (!file.ok()) {
        qWarning().noquote()
            << QStringLiteral("The export file was not written: %1").arg(file.error);
        co_await caller.showError(caller.texts().fileSaveError() + QLatin1Char('\n') + file.error);
        co_return;
    }
    co_await writeExport(caller, *file.value);
}

QCoro::Task<> handleKMV3RecipesFileImport(QWidget* context, AppScope& scope) {
    co_await importKmv3File(context, scope, &FileExchange::importRecipesFile);
}

QCoro::Task<> handleKMV3SettingsFileImport(QWidget* context, AppScope& scope) {
    co_await importKmv3File(context, scope, &FileExchange::importSettingsFile);
}

QCoro::Task<> handleUSBRecipesFileImport(QWidget* context, AppScope& scope) {
    const Caller caller(context);
    const std::optional<UsbFile> file = co_await pickUsbFile(caller);
    if (!file)
        co_return;
    const FileExchange exchange(scope.fileExchangeLinks());
    const Outcome<void> imported =
        co_await exchange.importUsbRecipesFile(file->bytes, file->password, context);
    if (!imported.ok())
        co_await caller.showError(imported.error);
}

QCoro::Task<> handleUSBSettingsFileImport(QWidget* context, AppScope& scope) {
    const Caller caller(context);
    const std::optional<UsbFile> file = co_await pickUsbFile(caller);
    if (!file)
        co_return;
    const FileExchange exchange(scope.fileExchangeLinks());
    const Outcome<void> imported =
        co_await exchange.importUsbSettingsFile(file->bytes, file->password);
    if (!imported.ok())
        co_await caller.showError(imported.error);
}
