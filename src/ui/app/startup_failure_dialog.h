#pragma once

#include <QMessageBox>

#include <QCoro/QCoroTask>

class QPushButton;

// Tells the user that start-up has ended, with the line the error output got: the step and
// the error. It stands alone, as no other window of the application exists then.
class StartupFailureDialog : public QMessageBox {
    Q_OBJECT
public:
    explicit StartupFailureDialog(const QString& failure, QWidget* parent = nullptr);

    // Opens the dialog and completes once the user has closed it.
    static QCoro::Task<> show(QString failure);
    // Whether anybody could see a window: not on the offscreen and minimal platforms, where
    // the dialog would wait for an answer that never comes.
    static bool hasDisplay();

    QPushButton* okButton() const { return m_ok; }

private:
    QPushButton* m_ok;
};
