// Time from process start to the first painted frame: the app's splash route beside a bare
// Qt Widgets window. Each iteration starts both as child processes of this program.
#include "bootstrap.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "support/benchmark_main.h"
#include "ui/app/app_router.h"
#include "ui/app/kmv_application.h"
#include "ui/app/view/app.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>

namespace {
const char* const childApp = "--child-app";
const char* const childBare = "--child-bare";

// Quits the application right after the first paint of the watched widget.
class FirstFrameWatcher : public QObject {
public:
    explicit FirstFrameWatcher(QWidget* widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

int runAppChild(int argc, char** argv) {
    KmvApplication application(argc, argv);
    Bootstrap bootstrap(application);
    if (QCoro::waitFor(bootstrap.run()))
        return 1;
    FirstFrameWatcher watcher(bootstrap.root()->router().view());
    const int status = application.exec();
    QCoro::waitFor(finalizeNativeHub());
    return status;
}

int runBareChild(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    FirstFrameWatcher watcher(&window);
    window.show();
    return application.exec();
}

// Milliseconds until the child ended; none when it crashed or failed, which would make the
// time meaningless.
std::optional<double> runChild(const char* mode, const QString& home) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", home);
    environment.insert("XDG_DOCUMENTS_DIR", home + "/Documents");
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), {mode});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return timer.nsecsElapsed() / 1e6;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    QTemporaryDir home;
    double appTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const std::optional<double> app = runChild(childApp, home.path());
        const std::optional<double> bare = runChild(childBare, home.path());
        if (!app || !bare) {
            state.SkipWithError(app ? "the bare window's child failed" : "the app's child failed");
            break;
        }
        appTotal += *app;
        bareTotal += *bare;
    }
    if (state.error_occurred())
        return;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["app_ms"] = appTotal / iterations;
    state.counters["bare_ms"] = bareTotal / iterations;
    state.counters["ratio"] = appTotal / bareTotal;
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], childApp) == 0)
        return runAppChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], childBare) == 0)
        return runBareChild(argc, argv);
    // The children are the programs measured; only this one holds its allocator steady.
    benchmark_main::holdAllocatorSteady();
    QCoreApplication application(argc, argv);
    return benchmark_main::run(argc, argv);
}
