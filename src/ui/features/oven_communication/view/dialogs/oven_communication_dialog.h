#pragma once

#include "ui/shared/dialogs/content_dialog.h"

#include <QMetaObject>

class OvenCommunicationCubit;
class QPushButton;

// A dialog of a transfer to an oven or of a USB-file download: it shows the transfer
// holder's state and follows each change of it, and it clears the holder's error once it
// has been closed, whatever the answer.
class OvenCommunicationDialog : public ContentDialog {
    Q_OBJECT
protected:
    OvenCommunicationDialog(const QString& title, OvenCommunicationCubit& cubit, QWidget* parent);

    OvenCommunicationCubit& cubit() const { return m_cubit; }
    // Shows the content for the holder's state; the subclass calls it once it is built.
    virtual void render() = 0;
    // "Cancel", which closes the dialog with false.
    QPushButton* createCancelButton(QWidget* parent);

private:
    void onFinished();

    OvenCommunicationCubit& m_cubit;
    QMetaObject::Connection m_following;
};
