#pragma once

#include "ui/shared/dialogs/dialog_host.h"

class QLabel;
class QPushButton;

// A short notice with an information icon and an OK button, such as "Changes applied
// successfully" after the category dialog.
class CategoryInfoDialog : public DialogHost {
    Q_OBJECT
public:
    static constexpr int width = 200;

    CategoryInfoDialog(const QString& message, QWidget* parent);

    // The notice after the category dialog; completes once it is closed.
    static QCoro::Task<> show(QWidget* context);

    QLabel* messageLabel() const { return m_message; }
    QPushButton* okButton() const { return m_ok; }

private:
    QLabel* m_message;
    QPushButton* m_ok;
};
