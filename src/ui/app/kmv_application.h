#pragma once

#include <QApplication>

// The application object. Once the error hook is installed, an exception thrown by any
// event handler is written to the developer log and the app goes on running.
class KmvApplication : public QApplication {
    Q_OBJECT
public:
    KmvApplication(int& argc, char** argv);

    void installErrorHook() { m_errorHookInstalled = true; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool m_errorHookInstalled = false;
};
