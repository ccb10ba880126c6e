#pragma once

#include "ui/shared/file_dialogs/file_dialog_service.h"

// The toolkit's file dialogs, window-modal over the context's window and awaited without a
// nested event loop.
class SystemFileDialogService : public FileDialogService {
protected:
    QCoro::Task<std::optional<QString>> askOpenPath(QWidget* context, Request request) override;
    QCoro::Task<std::optional<QString>> askSavePath(QWidget* context, Request request) override;
};
