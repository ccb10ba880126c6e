/*
 * Shows an upload that the caller has already started and reports its outcome. Two signals drive
 * render(): the cubit's state changes, and the end of the upload task, which follow() awaits. The
 * outcome appears only when the task has ended and the cubit is no longer loading.
 */
#include "ui/features/oven_settings/view/dialogs/oven_settings_upload_dialog.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/oven_settings/utils/upload_error_text.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QPointer>

OvenSettingsUploadDialog::OvenSettingsUploadDialog(OvenSettingsCubit& cubit, QCoro::Task<> upload,
                                                   QWidget* parent)
    : ContentDialog(LocalizationsGetter::of(parent).ovenSettingsSubtitle(), parent)
    , m_cubit(cubit) {
    setObjectName(QStringLiteral("OvenSettingsUploadDialog"));
    connect(&m_cubit, &CubitBase::stateChanged, this, &OvenSettingsUploadDialog::render);
    render();
    // follow() runs at once up to its first suspension. If the upload has already finished, it
    // sets the flag and renders the outcome within this constructor.
    follow(std::move(upload));
}

QCoro::Task<> OvenSettingsUploadDialog::show(QWidget* context, OvenSettingsCubit& cubit,
                                             QCoro::Task<> upload) {
    co_await openUntilClosed(new OvenSettingsUploadDialog(cubit, std::move(upload), context));
}

QCoro::Task<> OvenSettingsUploadDialog::follow(QCoro::Task<> upload) {
    // The user may close the dialog before the upload ends; the coroutine then resumes without a
    // dialog and must not touch its members.
    QPointer<OvenSettingsUploadDialog> self(this);
    co_await std::move(upload);
    if (!self)
        co_return;
    m_uploadAnswered = true;
    render();
}

void OvenSettingsUploadDialog::render() {
    const OvenSettingsCubitState& state = m_cubit.state();
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // If a load is still running when the upload is answered, the loading text stays until a later
    // state change clears isLoading.
    if (!m_uploadAnswered || state.isLoading)
        showContent(texts.uploading(), DialogContent::Variant::loading);
    else if (!state.errorMessage)
        showContent(texts.uploadSuccessful(), DialogContent::Variant::success);
    else
        showContent(uploadErrorText(*state.errorMessage, texts), DialogContent::Variant::error);
}
