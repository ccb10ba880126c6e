#pragma once

#include "ui/features/oven_communication/view/dialogs/oven_communication_dialog.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QPointer>

#include <optional>

// The progress and outcome of a transfer to an oven, of a recipe set or a settings set:
// "Downloading" while the payload is fetched, "Sending data" with the share of the texts
// sent while they go to the oven, and only once the transfer has ended "Transfer
// completed!" or the error. Cancel is offered while the transfer runs.
class RecipeSetSendDialog : public OvenCommunicationDialog {
    Q_OBJECT
public:
    RecipeSetSendDialog(OvenCommunicationCubit& cubit, QWidget* parent);

    // False when the user cancelled; none when the dialog was closed with OK.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, OvenCommunicationCubit& cubit);

    // nullptr unless texts are being sent.
    QLabel* progressLabel() const { return m_progress; }

protected:
    void render() override;

private:
    QPointer<QLabel> m_progress;
};
