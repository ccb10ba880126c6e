#pragma once

#include "ui/features/oven_communication/view/dialogs/oven_communication_dialog.h"

#include <QCoro/QCoroTask>

#include <optional>

// The download of an oven's USB file: "Downloading" with Cancel while it runs, then the
// given success text or the error. It stays open after the download until the user closes
// it, under the dialogs that save the file.
class SaveFileDialog : public OvenCommunicationDialog {
    Q_OBJECT
public:
    SaveFileDialog(OvenCommunicationCubit& cubit, const QString& successText, QWidget* parent);

    // False when the user cancelled the download; none otherwise.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, OvenCommunicationCubit& cubit,
                                                 QString successText);

protected:
    void render() override;

private:
    QString m_successText;
};
