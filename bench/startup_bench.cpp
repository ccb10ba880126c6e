// Time from process start to the first painted frame: the application (kmv-tavrolin with
// KMV_STARTUP_TRACE=exit, on its splash route) beside a bare Qt Widgets window built apart
// (startup_bare_window). Each iteration starts both as child processes of this program, in
// turns, and takes the time until each reports its first frame; then each closes its window
// and must end with exit code 0, so a crash at exit fails the case instead of hiding behind
// a kill.
//
// Besides the two times and their ratio, the counters split the application's time: before
// main (loading and relocating its libraries, static initialisers) and each start-up step as
// its trace marks it. Every repetition gives its own figures; the medians are the ones to read.
#include "support/benchmark_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

// The trace lines of one start, in order: the step and the milliseconds since the child's
// main, then the time this program waited for the first frame. error says why the start
// does not count: no first frame, or a crash or a non-zero exit code after it.
struct StartTrace {
    QList<QPair<QString, double>> marks;
    double firstFrameMs = 0;
    QString error;
};

const QString firstFrame = QStringLiteral("first frame");
constexpr int childMilliseconds = 60000;

QString endOf(const QProcess& process) {
    if (process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crashed");
    if (process.exitCode() != 0)
        return QStringLiteral("ended with exit code %1").arg(process.exitCode());
    return {};
}

StartTrace traceOf(const QString& program, const QString& home) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", home);
    environment.insert("XDG_DOCUMENTS_DIR", home + "/Documents");
    environment.insert("KMV_STARTUP_TRACE", "exit");
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    static const QRegularExpression line(QStringLiteral("^startup: ([0-9.]+) ms: (.+)$"));
    StartTrace trace;
    QElapsedTimer timer;
    timer.start();
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(program), QStringList());
    bool framed = false;
    while (!framed && process.waitForReadyRead(childMilliseconds)) {
        while (!framed && process.canReadLine()) {
            const auto match = line.match(QString::fromUtf8(process.readLine()).trimmed());
            if (!match.hasMatch())
                continue;
            trace.marks.append({match.captured(2), match.captured(1).toDouble()});
            framed = match.captured(2) == firstFrame;
        }
    }
    trace.firstFrameMs = timer.nsecsElapsed() / 1e6;
    // waitForFinished() is false for a child that has ended already.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(childMilliseconds)) {
        process.kill();
        process.waitForFinished(childMilliseconds);
        trace.error = program + QStringLiteral(" did not end after its window was closed");
    } else if (const QString end = endOf(process); !end.isEmpty()) {
        trace.error = program + QLatin1Char(' ') + end +
                      (framed ? QStringLiteral(" after its first frame")
                              : QStringLiteral(" before its first frame"));
    } else if (!framed) {
        trace.error = program + QStringLiteral(" did not report its first frame");
    }
    return trace;
}

std::string counterName(const QString& step) {
    QString name = QStringLiteral("app_") + step + QStringLiteral("_ms");
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name.toStdString();
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    QTemporaryDir home;
    const QString app = QStringLiteral("kmv-tavrolin");
    const QString bare = QStringLiteral("startup_bare_window");
    // The first start creates the database; every later one opens it.
    for (const QString& program : {app, bare}) {
        if (const StartTrace warm = traceOf(program, home.path()); !warm.error.isEmpty()) {
            state.SkipWithError(qPrintable(warm.error));
            return;
        }
    }
    double appTotal = 0;
    double bareTotal = 0;
    double appBeforeMain = 0;
    double bareBeforeMain = 0;
    std::map<std::string, double> steps;
    bool appFirst = true;
    for (auto _ : state) {
        // In turns, so that a drift of the machine's load weighs on both alike.
        StartTrace appTrace;
        StartTrace bareTrace;
        if (appFirst) {
            appTrace = traceOf(app, home.path());
            bareTrace = traceOf(bare, home.path());
        } else {
            bareTrace = traceOf(bare, home.path());
            appTrace = traceOf(app, home.path());
        }
        appFirst = !appFirst;
        for (const StartTrace* trace : {&appTrace, &bareTrace}) {
            if (!trace->error.isEmpty()) {
                state.SkipWithError(qPrintable(trace->error));
                return;
            }
        }
        appTotal += appTrace.firstFrameMs;
        bareTotal += bareTrace.firstFrameMs;
        appBeforeMain += appTrace.firstFrameMs - appTrace.marks.last().second;
        bareBeforeMain += bareTrace.firstFrameMs - bareTrace.marks.last().second;
        double before = 0;
        for (const auto& [step, at] : appTrace.marks) {
            steps[counterName(step)] += at - before;
            before = at;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["app_ms"] = appTotal / iterations;
    state.counters["bare_ms"] = bareTotal / iterations;
    state.counters["ratio"] = appTotal / bareTotal;
    state.counters["app_before_main_ms"] = appBeforeMain / iterations;
    state.counters["bare_before_main_ms"] = bareBeforeMain / iterations;
    for (const auto& [name, total] : steps)
        state.counters[name] = total / iterations;
}
// Single starts scatter on a busy machine: the medians of nine repetitions are what to read.
BENCHMARK(BM_StartupToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // The children are the programs measured; only this one holds its allocator steady.
    benchmark_main::holdAllocatorSteady();
    QCoreApplication application(argc, argv);
    return benchmark_main::run(argc, argv);
}
