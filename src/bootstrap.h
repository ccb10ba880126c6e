#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class App;
class KmvApplication;

// The start-up sequence. Steps run strictly one after another; the first failing step
// ends start-up, and the root window is not shown.
class Bootstrap {
public:
    struct Failure {
        QString step;
        QString error;

        // The line for the error output and the failure window.
        QString text() const;
    };

    explicit Bootstrap(KmvApplication& application);
    // Shut-down: the root goes first, then everything start-up registered, while the
    // application object still lives (a database connection or network manager that
    // outlived it would crash the exit). The work started ahead on the thread pool is
    // waited for, as it too uses the application object.
    ~Bootstrap();
    Bootstrap(const Bootstrap&) = delete;
    Bootstrap& operator=(const Bootstrap&) = delete;

    // Runs every step; on success the root window is shown and kept in root().
    QCoro::Task<std::optional<Failure>> run();

    App* root() const { return m_root.get(); }
    // Names of the steps that completed, in order.
    QStringList completedSteps() const { return m_completed; }

private:
    std::optional<QString> loadConfiguration();
    std::optional<QString> registerAppConfig();
    std::optional<QString> installErrorHook();
    std::optional<QString> initializeWindowToolkit();
    std::optional<QString> initializePdfFiles();
    std::optional<QString> initializeIsar();
    std::optional<QString> registerPackageInfo();
    std::optional<QString> initializeAppData();
    std::optional<QString> showRoot();
    void tellWhenTheLoginWasSetAside();
    void completed(const QString& step);

    KmvApplication& m_application;
    std::unique_ptr<App> m_root;
    QStringList m_completed;
    QList<QFuture<void>> m_aheadOfSteps;
};

// The entry point's body: registers the platform plug-ins, runs start-up, then the
// event loop. A start-up failure is printed on stderr, shown in a window when there is a
// display to show it on, and gives exit code 1.
int runApplication(int argc, char** argv);
