#pragma once

#include "ui/shared/dialogs/dialog_host.h"

class FilledButton;
class QLabel;

// A short message beside an information icon, closed by its OK button.
class RecipesInfoDialog : public DialogHost {
    Q_OBJECT
public:
    RecipesInfoDialog(const QString& message, QWidget* parent);

    // Completes once the dialog has closed.
    static QCoro::Task<> show(QWidget* context, QString message);

    QLabel* messageLabel() const { return m_message; }
    FilledButton* okButton() const { return m_ok; }

private:
    QLabel* m_message;
    FilledButton* m_ok;
};
