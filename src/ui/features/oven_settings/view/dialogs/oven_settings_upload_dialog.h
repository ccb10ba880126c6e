#pragma once

#include "ui/shared/dialogs/content_dialog.h"

#include <QCoro/QCoroTask>

class OvenSettingsCubit;

// The progress and outcome of an upload of the oven settings, following the settings holder:
// "Uploading" while it runs, then "Upload Successful" or the error ("UNAUTHORIZED" and
// "NO_DATA" in the user's language, any other text as it came). Closing it leaves the error
// in the holder; the next upload clears it.
class OvenSettingsUploadDialog : public ContentDialog {
    Q_OBJECT
public:
    OvenSettingsUploadDialog(OvenSettingsCubit& cubit, QWidget* parent);

    // Completes once the dialog is closed.
    static QCoro::Task<> show(QWidget* context, OvenSettingsCubit& cubit);

private:
    void render();

    OvenSettingsCubit& m_cubit;
};
