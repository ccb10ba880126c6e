#include "ui/features/file_export/utils/file_export_handlers.h"

#include "core/app/app_scope.h"
#include "core/features/category/utils/category_errors.h"
#include "core/features/file_export/file_exchange.h"
#include "core/features/file_export/utils/export_file_codec.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/foundation/utils/file_reading.h"
#include "core/foundation/utils/file_writing.h"
#include "core/foundation/utils/shown_text.h"
#include "core/shared/utils/permissions_utils.h"
#include "ui/features/file_export/view/dialogs/export_progress_dialog.h"
#include "ui/features/file_export/view/dialogs/password_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/download_check_dialog.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/dialogs/title_edit_question.h"
#include "ui/shared/file_dialogs/file_dialog_service.h"

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr auto exportFileName = "zelmora-kmv3-export.kmv3";
constexpr auto exportExtension = "kmv3";
constexpr auto usbExtension = "bin";

// One of the exchange's two ".kmv3" imports.
using FileImport = QCoro::Task<Outcome<void>> (FileExchange::*)(QByteArray, const AppLocalizations&,
                                                                QPointer<QObject>) const;
// One of the exchange's USB imports with the file's bytes, a password, the element that asked
// for it and the texts of its failures.
using UsbImport = QCoro::Task<Outcome<void>> (*)(const FileExchange&, QByteArray, QString,
                                                 QPointer<QObject>, const AppLocalizations&);

QCoro::Task<Outcome<void>> importUsbRecipes(const FileExchange& exchange, QByteArray file,
                                            QString password, QPointer<QObject> requester,
                                            const AppLocalizations& texts) {
    return exchange.importUsbRecipesFile(std::move(file), std::move(password), requester, texts);
}

QCoro::Task<Outcome<void>> importUsbSettings(const FileExchange& exchange, QByteArray file,
                                             QString password, QPointer<QObject>,
                                             const AppLocalizations& texts) {
    return exchange.importUsbSettingsFile(std::move(file), std::move(password), texts);
}

// What tells the two USB imports apart.
struct UsbFile {
    UsbImport import;
    // Imported recipes leave nothing selected, so the user is asked first about a title edit.
    bool takesRecipes;
};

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

    // A failure of an import, under the import's name in the error style.
    QCoro::Task<> showImportError(QString text, QString title) const {
        if (!isShown())
            co_return;
        QCoro::Task<std::optional<GenericDialogResponse>> shown = GenericDialog::show(
            m_context, texts().ok(), std::move(text), std::move(title), GenericDialogType::error);
        co_await std::move(shown);
    }
    QCoro::Task<> showUsbImportError(QString text) const {
        return showImportError(std::move(text), texts().importUSBFile());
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
    const Outcome<void> written = writeWholeFile(*path, file);
    const QString shownPath = shownText(*path);
    if (!written.ok()) {
        co_await caller.showError(caller.texts().fileSaveError() + QLatin1Char(' ') + shownPath +
                                  QLatin1Char('\n') + written.error);
        co_return;
    }
    co_await DownloadCheckDialog::show(caller.widget(), caller.texts().fileSaveSuccess() +
                                                            QLatin1Char(' ') + shownPath);
}

QCoro::Task<> importKmv3File(QWidget* context, AppScope& scope, FileImport import) {
    const Caller caller(context);
    const std::optional<QString> path =
        co_await pickFile(caller, caller.texts().importKMV3File(), QLatin1String(exportExtension));
    if (!path)
        co_return;
    // The file is read and its records taken off the window's thread; nothing changes when
    // the page is gone by then. See CODING_STYLE.md, "GCC 12 and co_await".
    const FileExchange exchange(scope.fileExchangeLinks());
    QFuture<Outcome<QByteArray>> reading =
        QtConcurrent::run(&readWholeFile, *path, ExportFileCodec::largestFile);
    Outcome<QByteArray> file = co_await reading;
    if (!caller.isShown())
        co_return;
    Outcome<void> imported = Outcome<void>::failure(FileExchange::importErrorText + file.error);
    if (file.ok()) {
        QCoro::Task<Outcome<void>> importing =
            (exchange.*import)(std::move(*file.value), caller.texts(), caller.widget());
        imported = co_await std::move(importing);
    }
    if (!imported.ok()) {
        // The reasons may quote the file's name and its recipes' names.
        QString reasons = shownText(imported.error, LineBreaks::Keep);
        qWarning().noquote()
            << QStringLiteral("The file %1 was not imported: %2").arg(shownText(*path), reasons);
        co_await caller.showImportError(std::move(reasons), caller.texts().importKMV3File());
    }
}

// The picked USB file's bytes; none, after telling the user why, when it is too large or
// cannot be read.
QCoro::Task<std::optional<QByteArray>> pickUsbFile(Caller caller) {
    const std::optional<QString> path =
        co_await pickFile(caller, caller.texts().importUSBFile(), QLatin1String(usbExtension));
    if (!path)
        co_return std::nullopt;
    constexpr qsizetype largest = FileExchange::largestUsbFile;
    if (QFileInfo(*path).size() > largest) {
        co_await caller.showUsbImportError(
            caller.texts().fileTooLarge(QString::number(largest / (qsizetype(1024) * 1024))));
        co_return std::nullopt;
    }
    Outcome<QByteArray> file = readWholeFile(*path, largest);
    if (!file.ok()) {
        qWarning().noquote()
            << QStringLiteral("The USB file %1 was not read: %2").arg(shownText(*path), file.error);
        co_await caller.showUsbImportError(caller.texts().fileCouldNotBeRead());
        co_return std::nullopt;
    }
    co_return std::move(file.value);
}

// One password tried: none when the file was imported, else what to show: that no data came
// when the back-end refused the file or its password, else why the import failed (logged by the
// exchange). Everything it needs is its own, since the dialog that asked may go while the
// back-end decodes; texts live for the run.
QCoro::Task<std::optional<QString>> tryUsbPassword(UsbImport import, FileExchange exchange,
                                                   QByteArray file, QString password,
                                                   QPointer<QObject> requester,
                                                   const AppLocalizations* texts) {
    QCoro::Task<Outcome<void>> importing =
        import(exchange, std::move(file), std::move(password), requester, *texts);
    const Outcome<void> imported = co_await std::move(importing);
    if (imported.ok())
        co_return std::nullopt;
    if (imported.errorBody)
        co_return texts->noDataReturnedFromThisFile();
    co_return texts->usbImportFailed(category_errors::shownErrorMessage(*texts, imported.error));
}

// Imported recipes leave nothing selected: false when the user keeps a title edit not applied
// that this would drop, or when the caller went meanwhile.
QCoro::Task<bool> mayTakeRecipes(QWidget* context, AppScope& scope) {
    const Caller caller(context);
    QCoro::Task<bool> asked = TitleEditQuestion::mayDrop(context, *scope.recipeCubit());
    const bool agreed = co_await std::move(asked);
    co_return agreed&& caller.isShown();
}

// The password dialog stays open over a refused password, so that the user can try another.
QCoro::Task<> importUsbFile(QWidget* context, AppScope& scope, UsbFile usbFile) {
    if (usbFile.takesRecipes) {
        QCoro::Task<bool> asked = mayTakeRecipes(context, scope);
        if (!co_await std::move(asked))
            co_return;
    }
    const Caller caller(context);
    const std::optional<QByteArray> file = co_await pickUsbFile(caller);
    if (!file || !caller.isShown())
        co_return;
    const FileExchange exchange(scope.fileExchangeLinks());
    const AppLocalizations* texts = &caller.texts();
    const QPointer<QObject> requester(context);
    PasswordDialog::Attempt attempt = [=](QString password) {
        return tryUsbPassword(usbFile.import, exchange, *file, std::move(password), requester,
                              texts);
    };
    QCoro::Task<> asked = PasswordDialog::ask(caller.widget(), std::move(attempt));
    co_await std::move(asked);
}

} // namespace

QCoro::Task<> handleKMV3FileExport(QWidget* context, AppScope& scope) {
    const Caller caller(context);
    if (!co_await storageGranted(caller))
        co_return;
    // Made off the window's thread; the page may be gone by the time the file is ready.
    // See CODING_STYLE.md, "GCC 12 and co_await".
    const FileExchange exchange(scope.fileExchangeLinks());
    QCoro::Task<Outcome<QByteArray>> making = exchange.exportFile(caller.texts());
    QCoro::Task<Outcome<QByteArray>> shown =
        ExportProgressDialog::whileMaking(caller.widget(), std::move(making));
    const Outcome<QByteArray> file = co_await std::move(shown);
    if (!caller.isShown())
        co_return;
    if (!file.ok()) {
        qWarning().noquote()
            << QStringLiteral("The export file was not written: %1").arg(file.error);
        co_await caller.showError(caller.texts().fileSaveError() + QLatin1Char('\n') + file.error);
        co_return;
    }
    co_await writeExport(caller, *file.value);
}

QCoro::Task<> handleKMV3RecipesFileImport(QWidget* context, AppScope& scope) {
    QCoro::Task<bool> asked = mayTakeRecipes(context, scope);
    const bool agreed = co_await std::move(asked);
    if (!agreed)
        co_return;
    co_await importKmv3File(context, scope, &FileExchange::importRecipesFile);
}

QCoro::Task<> handleKMV3SettingsFileImport(QWidget* context, AppScope& scope) {
    co_await importKmv3File(context, scope, &FileExchange::importSettingsFile);
}

// See CODING_STYLE.md, "GCC 12 and co_await".
QCoro::Task<> handleUSBRecipesFileImport(QWidget* context, AppScope& scope) {
    QCoro::Task<> imported = importUsbFile(context, scope, UsbFile{&importUsbRecipes, true});
    co_await std::move(imported);
}

QCoro::Task<> handleUSBSettingsFileImport(QWidget* context, AppScope& scope) {
    QCoro::Task<> imported = importUsbFile(context, scope, UsbFile{&importUsbSettings, false});
    co_await std::move(imported);
}
