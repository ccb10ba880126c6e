#pragma once

#include "ui/shared/dialogs/content_dialog.h"

#include <QCoro/QCoroTask>

class OvenSettingsCubit;

// The progress and outcome of an upload of the oven settings, following the settings holder:
// "Uploading" while it runs, then "Upload Successful" or the error (the codes uploadErrorText
// knows in the user's language, any other text as it came). Closing it leaves the error in
// the holder; the next upload clears it.
//
// The holder's loading flag is shared with its loads, which may start and end while the
// upload still waits for its answer: the dialog also waits for the upload it shows, so it
// never reports an outcome the back-end has not given yet.
class OvenSettingsUploadDialog : public ContentDialog {
    Q_OBJECT
public:
    OvenSettingsUploadDialog(OvenSettingsCubit& cubit, QCoro::Task<> upload, QWidget* parent);

    // Completes once the dialog is closed; upload is the running upload it shows.
    static QCoro::Task<> show(QWidget* context, OvenSettingsCubit& cubit, QCoro::Task<> upload);

private:
    QCoro::Task<> follow(QCoro::Task<> upload);
    void render();

    OvenSettingsCubit& m_cubit;
    bool m_uploadAnswered = false;
};
