#pragma once

#include "ui/features/oven_communication/view/dialogs/oven_communication_dialog.h"

#include <QCoro/QCoroTask>

// Shown before every transfer: the oven has to be awake to take it. Only OK closes it.
class OvenCommunicationInitializeInformationDialog : public OvenCommunicationDialog {
    Q_OBJECT
public:
    OvenCommunicationInitializeInformationDialog(OvenCommunicationCubit& cubit, QWidget* parent);

    // Completes once the dialog is closed.
    static QCoro::Task<> show(QWidget* context, OvenCommunicationCubit& cubit);

protected:
    void render() override;
};
