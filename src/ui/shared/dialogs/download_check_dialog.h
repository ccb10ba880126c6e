#pragma once

#include "ui/shared/dialogs/content_dialog.h"

#include <QCoro/QCoroTask>

// The outcome of a file save, export or import: the text as a success or as an error,
// under the title "Save File" as the catalogue writes it.
class DownloadCheckDialog : public ContentDialog {
    Q_OBJECT
public:
    DownloadCheckDialog(const QString& text, bool isError, QWidget* parent);

    // Completes once the dialog is closed.
    static QCoro::Task<> show(QWidget* context, QString text, bool isError = false);
};
