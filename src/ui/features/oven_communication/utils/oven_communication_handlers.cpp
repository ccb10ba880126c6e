/*
 * Builds the coroutines that send data to an oven or save a USB file. Each public function binds a
 * HandlerContext and the member pointers that make its variant into a callable, while sendToOven
 * and saveUsbFile hold the shared steps. Both read the current oven only after their first wait,
 * start the transfer before its dialog opens, and after a wait check what they still need before
 * using it.
 */
#include "ui/features/oven_communication/utils/oven_communication_handlers.h"

#include "core/app/app_scope.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/oven_communication/utils/sanitize_ip_v4.h"
#include "core/foundation/utils/file_writing.h"
#include "core/foundation/utils/shown_text.h"
#include "core/shared/utils/permissions_utils.h"
#include "ui/features/oven_communication/view/dialogs/oven_communication_initialize_information_dialog.h"
#include "ui/features/oven_communication/view/dialogs/recipe_set_send_dialog.h"
#include "ui/features/oven_communication/view/dialogs/save_file_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/download_check_dialog.h"
#include "ui/shared/file_dialogs/file_dialog_service.h"

#include <QPointer>
#include <QWidget>

namespace {

using StartTransfer = QCoro::Task<> (OvenCommunicationCubit::*)(QString, std::optional<qint64>);
using DownloadUsbFile = QCoro::Task<QByteArray> (OvenCommunicationCubit::*)(qint64);
using CatalogueText = QString (AppLocalizationsKeys::*)() const;

// What tells the two USB files apart.
struct UsbFile {
    // Member pointers let the same steps serve both files; saveUsbFile applies them to the holder
    // and to the texts.
    DownloadUsbFile download;
    CatalogueText downloadedText;
    QString proposedName;
};

// The element that started a handler and the holders it drives, looked up once.
class HandlerContext {
public:
    HandlerContext(QWidget* context, AppScope& scope)
        : m_context(context)
        , m_ovens(scope.ovenCubit())
        , m_transfers(scope.ovenCommunicationCubit()) {}

    // Checked after every wait: false once the element went away or is hidden.
    bool isShown() const { return m_context && m_context->isVisible() && m_ovens && m_transfers; }
    QWidget* widget() const { return m_context; }
    // nullptr once the holder went away.
    OvenCommunicationCubit* transfers() const { return m_transfers; }
    const AppLocalizations& texts() const { return LocalizationsGetter::of(m_context); }
    // The current oven, if it can be reached: it has an id.
    std::optional<Oven> currentOven() const {
        // Dereferences m_ovens unchecked, so isShown must have been true since the last wait. An
        // oven without an id counts as none, which lets callers dereference the id.
        std::optional<Oven> oven = m_ovens->state().selectedOven;
        return oven && oven->id ? oven : std::nullopt;
    }

private:
    // A QPointer turns null when its object is destroyed, so a handler that is kept or resumed
    // later sees the loss instead of a dangling pointer.
    QPointer<QWidget> m_context;
    QPointer<OvenCubit> m_ovens;
    QPointer<OvenCommunicationCubit> m_transfers;
};

QString ovenAddress(const Oven& oven) {
    return QStringLiteral("wss://") + sanitizeIpV4(oven.ip) + QStringLiteral(":443");
}

// The handler is taken by value, so the coroutine frame owns its copy across the waits.
QCoro::Task<> sendToOven(HandlerContext handler, StartTransfer start) {
    if (!handler.isShown())
        co_return;
    co_await OvenCommunicationInitializeInformationDialog::show(handler.widget(),
                                                                *handler.transfers());
    if (!handler.isShown())
        co_return;
    // Read after the information dialog has closed, so the oven that is current then is the
    // target.
    const std::optional<Oven> oven = handler.currentOven();
    if (!oven) {
        co_await DownloadCheckDialog::show(handler.widget(),
                                           handler.texts().noOvenConfiguredError(), true);
        co_return;
    }
    // A QCoro task runs from the call up to its first wait, so the send dialog below opens on a
    // transfer that has already begun.
    OvenCommunicationCubit* transfers = handler.transfers();
    // Not awaited: the dialog follows the transfer from its first step.
    QCoro::Task<> started = (transfers->*start)(ovenAddress(*oven), oven->id);
    const std::optional<bool> answer =
        co_await RecipeSetSendDialog::show(handler.widget(), *transfers);
    // Only an explicit false cancels; a dialog that ends without an answer lets the transfer go
    // on. The holder is checked again because it may have gone during the wait, while a hidden
    // element does not prevent the cancel.
    if (answer == false && handler.transfers())
        transfers->cancelSendRecipeSetToOven();
}

// The callback runs only while the holder exists.
void cancelDownloadWhenDeclined(OvenCommunicationCubit* transfers,
                                QCoro::Task<std::optional<bool>> dialog) {
    // Runs beside the caller, which meanwhile waits for the download, so a decline can reach the
    // holder before the bytes arrive. An empty answer changes nothing.
    QCoro::connect(std::move(dialog), transfers, [transfers](const std::optional<bool>& answer) {
        if (answer == false)
            transfers->cancelSaveFile();
    });
}

FileDialogService::Request usbFileRequest(const AppLocalizations& texts,
                                          const QString& proposedName) {
    return {.title = texts.saveFile(),
            .extensions = {QStringLiteral("bin")},
            .proposedName = proposedName};
}

QCoro::Task<> writeChosenFile(HandlerContext handler, QString proposedName, QByteArray file) {
    const AppLocalizations& texts = handler.texts();
    const std::optional<QString> path = co_await FileDialogService::current()->save(
        handler.widget(), usbFileRequest(texts, proposedName));
    // Without a chosen path nothing is written and no result dialog appears.
    if (!path || !handler.isShown())
        co_return;
    const Outcome<void> written = writeWholeFile(*path, file);
    // shownText serves the message only; the file is written to the path as chosen.
    const QString shownPath = shownText(*path);
    // On success the message is the text, a space and the path; on failure the error follows on a
    // second line.
    const QString result = written.ok() ? texts.fileSaveSuccess() + QLatin1Char(' ') + shownPath
                                        : texts.fileSaveError() + QLatin1Char(' ') + shownPath +
                                              QLatin1Char('\n') + written.error;
    co_await DownloadCheckDialog::show(handler.widget(), result, !written.ok());
}

// Goes through permission, oven, download and writing in that order, so a refused permission or a
// missing oven ends it with an error dialog before any download starts.
QCoro::Task<> saveUsbFile(HandlerContext handler, UsbFile usbFile) {
    if (!handler.isShown())
        co_return;
    const bool granted = co_await requestStoragePermissions();
    if (!handler.isShown())
        co_return;
    const AppLocalizations& texts = handler.texts();
    if (!granted) {
        co_await DownloadCheckDialog::show(handler.widget(),
                                           texts.storagePermissionNotGrantedError(), true);
        co_return;
    }
    const std::optional<Oven> oven = handler.currentOven();
    if (!oven) {
        co_await DownloadCheckDialog::show(handler.widget(), texts.noOvenConfiguredError(), true);
        co_return;
    }
    OvenCommunicationCubit* transfers = handler.transfers();
    // The download starts first, so the save dialog opens on its loading state.
    QCoro::Task<QByteArray> download = (transfers->*usbFile.download)(*oven->id);
    // The dialog is not awaited, so control goes straight on to wait for the bytes; awaiting it
    // here would hold the file back until it closed.
    cancelDownloadWhenDeclined(transfers, SaveFileDialog::show(handler.widget(), *transfers,
                                                               (texts.*usbFile.downloadedText)()));
    const QByteArray file = co_await std::move(download);
    // Empty after a cancel or a failure, which the save dialog shows.
    if (file.isEmpty() || !handler.isShown())
        co_return;
    co_await writeChosenFile(handler, usbFile.proposedName, file);
}

OvenCommunicationHandler sendHandler(QWidget* context, AppScope& scope, StartTransfer start) {
    // The lambda is no coroutine itself: it copies its captures into the parameters of sendToOven,
    // so a running task does not depend on the callable staying alive. saveHandler works the same
    // way.
    return [handler = HandlerContext(context, scope), start] { return sendToOven(handler, start); };
}

OvenCommunicationHandler saveHandler(QWidget* context, AppScope& scope, UsbFile usbFile) {
    return [handler = HandlerContext(context, scope), usbFile] {
        return saveUsbFile(handler, usbFile);
    };
}

} // namespace

// The member pointer alone decides what is sent; both send functions share the StartTransfer
// signature.
OvenCommunicationHandler buildHandleSendRecipeSet(QWidget* context, AppScope& scope) {
    return sendHandler(context, scope, &OvenCommunicationCubit::startSendRecipeSetToOven);
}

OvenCommunicationHandler buildHandleSendOvenSettings(QWidget* context, AppScope& scope) {
    return sendHandler(context, scope, &OvenCommunicationCubit::startSendOvenSettingsToOven);
}

OvenCommunicationHandler buildHandleSaveRecipesFile(QWidget* context, AppScope& scope) {
    // Download, message and file name must belong to the same file. The pointers for recipes and
    // settings have the same types, so the compiler would accept a mix-up.
    return saveHandler(context, scope,
                       {&OvenCommunicationCubit::getRecipeSetUsbFile,
                        &AppLocalizationsKeys::generatedAndDownloadedRecipesFile,
                        QStringLiteral("usbmenu.bin")});
}

OvenCommunicationHandler buildHandleSaveSettingsFile(QWidget* context, AppScope& scope) {
    return saveHandler(context, scope,
                       {&OvenCommunicationCubit::getSettingsUsbFile,
                        &AppLocalizationsKeys::generatedAndDownloadedSettingsFile,
                        QStringLiteral("usbset.bin")});
}
