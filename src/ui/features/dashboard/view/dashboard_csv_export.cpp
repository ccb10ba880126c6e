/*
 * Runs the export as one coroutine: refuse on failed statistics, ask for a path, write the file,
 * report the result. The page is the parent of the dialogs and may go during a wait, so a guarded
 * pointer is tested before the page is used again.
 */
#include "ui/features/dashboard/view/dashboard_csv_export.h"

#include "core/features/store/utils/dashboard_csv.h"
#include "core/foundation/utils/file_writing.h"
#include "core/foundation/utils/shown_text.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/download_check_dialog.h"
#include "ui/shared/file_dialogs/file_dialog_service.h"

#include <QPointer>

// The state is taken by value and lives in the coroutine across its waits, so a reload while the
// file dialog is open does not change the rows written.
QCoro::Task<> exportDashboardCsv(QWidget* page, StoreCubitState held) {
    const QPointer<QWidget> alive(page);
    const AppLocalizations& texts = LocalizationsGetter::of(page);
    if (held.statisticsErrorMessage) {
        // See CODING_STYLE.md, "GCC 12 and co_await".
        QCoro::Task<> refused = DownloadCheckDialog::show(
            page, texts.fileSaveError() + QLatin1Char('\n') + *held.statisticsErrorMessage, true);
        co_await std::move(refused);
        co_return;
    }
    const FileDialogService::Request request{.title = texts.fileSave(),
                                             .extensions = {DashboardCsv::extension()},
                                             .proposedName = DashboardCsv::proposedFileName()};
    // Holding the shared pointer keeps this service alive until its dialog has answered.
    const std::shared_ptr<FileDialogService> dialogs = FileDialogService::current();
    QCoro::Task<std::optional<QString>> chosen = dialogs->save(page, request);
    const std::optional<QString> path = co_await std::move(chosen);
    if (!path || !alive)
        co_return;
    const Outcome<void> written = writeWholeFile(*path, [&held](QIODevice& file) {
        return DashboardCsv::write(file, held.dashboardExports, held.stores);
    });
    if (!alive)
        co_return;
    const AppLocalizations& shown = LocalizationsGetter::of(page);
    // Only the messages use this form of the path; the file is written under the path as chosen.
    const QString shownPath = shownText(*path);
    QCoro::Task<> result =
        written.ok() ? DownloadCheckDialog::show(page, shown.fileSaveSuccess() +
                                                           QStringLiteral("  ") + shownPath)
                     : DownloadCheckDialog::show(page,
                                                 shown.fileSaveError() + QLatin1Char(' ') +
                                                     shownPath + QLatin1Char('\n') + written.error,
                                                 true);
    co_await std::move(result);
}
