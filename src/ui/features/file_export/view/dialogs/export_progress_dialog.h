#pragma once

#include "core/foundation/outcome.h"
#include "ui/shared/dialogs/content_dialog.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

// The export while its file is made: a running bar that nothing closes but the end of the work.
class ExportProgressDialog : public ContentDialog {
    Q_OBJECT
public:
    explicit ExportProgressDialog(QWidget* parent);

    // Shows the dialog over context while work runs and closes it when work has ended; gives
    // work's result. The dialog goes with context when context goes first.
    static QCoro::Task<Outcome<QByteArray>> whileMaking(QWidget* context,
                                                        QCoro::Task<Outcome<QByteArray>> work);
};
