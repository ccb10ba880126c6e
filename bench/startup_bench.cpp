// Time from process start to the first painted frame: the application (kmv-tavrolin with
// KMV_STARTUP_TRACE set, on its splash route) beside a bare Qt Widgets window built apart
// (startup_bare_window). Each iteration starts both as child processes of this program and
// takes the time until each reports its first frame.
//
// Besides the two times and their ratio, the counters split the application's time: before
// main (loading and relocating its libraries, static initialisers) and each start-up step as
// its trace marks it.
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
#include <optional>
#include <string>

namespace {

// The trace lines of one start, in order: the step and the milliseconds since the child's
// main, then the time this program waited for the first frame.
struct StartTrace {
    QList<QPair<QString, double>> marks;
    double firstFrameMs = 0;
};

const QString firstFrame = QStringLiteral("first frame");

std::optional<StartTrace> traceOf(const QString& program, const QString& home) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", home);
    environment.insert("XDG_DOCUMENTS_DIR", home + "/Documents");
    environment.insert("KMV_STARTUP_TRACE", "1");
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    static const QRegularExpression line(QStringLiteral("^startup: ([0-9.]+) ms: (.+)$"));
    StartTrace trace;
    QElapsedTimer timer;
    timer.start();
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(program), QStringList());
    bool framed = false;
    while (!framed && process.waitForReadyRead(60000)) {
        while (!framed && process.canReadLine()) {
            const auto match = line.match(QString::fromUtf8(process.readLine()).trimmed());
            if (!match.hasMatch())
                continue;
            trace.marks.append({match.captured(2), match.captured(1).toDouble()});
            framed = match.captured(2) == firstFrame;
        }
    }
    trace.firstFrameMs = timer.nsecsElapsed() / 1e6;
    process.kill();
    process.waitForFinished(10000);
    if (!framed)
        return std::nullopt;
    return trace;
}

std::string counterName(const QString& step) {
    QString name = QStringLiteral("app_") + step + QStringLiteral("_ms");
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name.toStdString();
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    QTemporaryDir home;
    // The first start creates the database; every later one opens it.
    if (!traceOf("kmv-tavrolin", home.path()) || !traceOf("startup_bare_window", home.path())) {
        state.SkipWithError("a child did not report its first frame");
        return;
    }
    double appTotal = 0;
    double bareTotal = 0;
    double appBeforeMain = 0;
    double bareBeforeMain = 0;
    std::map<std::string, double> steps;
    for (auto _ : state) {
        const std::optional<StartTrace> app = traceOf("kmv-tavrolin", home.path());
        const std::optional<StartTrace> bare = traceOf("startup_bare_window", home.path());
        if (!app || !bare) {
            state.SkipWithError(app ? "the bare window did not report its first frame"
                                    : "the application did not report its first frame");
            return;
        }
        appTotal += app->firstFrameMs;
        bareTotal += bare->firstFrameMs;
        appBeforeMain += app->firstFrameMs - app->marks.last().second;
        bareBeforeMain += bare->firstFrameMs - bare->marks.last().second;
        double before = 0;
        for (const auto& [step, at] : app->marks) {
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
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    // The children are the programs measured; only this one holds its allocator steady.
    benchmark_main::holdAllocatorSteady();
    QCoreApplication application(argc, argv);
    return benchmark_main::run(argc, argv);
}
