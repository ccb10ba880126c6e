#include "fake_backend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>

#include <atomic>
#include <csignal>

namespace {
// Shared by the signal handler and the timer, hence atomic.
std::atomic_bool stopRequested{false};

void requestStop(int) {
    stopRequested = true;
}

// Signal handlers may only set a flag; the event loop looks at it.
void quitOnStopSignals(QCoreApplication& app) {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    auto* watcher = new QTimer(&app);
    QObject::connect(watcher, &QTimer::timeout, &app, [&app] {
        if (stopRequested)
            app.quit();
    });
    // Ten looks a second, so the program quits within about 100 ms of the signal when the event
    // loop is free.
    watcher->start(100);
}

int failWith(const QString& message) {
    QTextStream(stderr) << message << Qt::endl;
    return 1;
}

// QFile also opens ":/" resource paths, so the built-in default seed and a file on disk are read
// the same way.
bool readFile(const QString& path, QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    content = file.readAll();
    return true;
}

bool writePortFile(const QString& path, quint16 port) {
    // QSaveFile puts the file in place only at commit(), so a script waiting for it does not read
    // a half-written port.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(port) + '\n') > 0 &&
           file.commit();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kmv-fake-backend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in for the back-end on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption portFileOption(
        QStringLiteral("port-file"), QStringLiteral("File to write the port to once listening."),
        QStringLiteral("FILE"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("JSON seed data; default: the demo data."),
                                        QStringLiteral("FILE"), FakeBackend::demoSeedPath());
    parser.addOptions({portOption, portFileOption, seedOption});
    parser.process(app);

    bool validPort = false;
    const uint port = parser.value(portOption).toUInt(&validPort);
    // The range must be checked before the cast to quint16, which would turn 65536 into 0 and so
    // pick a free port without a word.
    if (!validPort || port > 65535)
        return failWith(QStringLiteral("Invalid port: %1").arg(parser.value(portOption)));

    FakeBackend backend;
    QByteArray seed;
    QString seedError;
    if (!readFile(parser.value(seedOption), seed))
        return failWith(QStringLiteral("Cannot read the seed %1").arg(parser.value(seedOption)));
    if (!backend.loadSeed(seed, &seedError))
        return failWith(seedError);
    if (!backend.listen(static_cast<quint16>(port)))
        return failWith(QStringLiteral("Cannot listen on 127.0.0.1:%1").arg(port));
    // Writes backend.port() rather than the option, which is still 0 when a free port was picked.
    if (parser.isSet(portFileOption) &&
        !writePortFile(parser.value(portFileOption), backend.port()))
        return failWith(
            QStringLiteral("Cannot write the port file %1").arg(parser.value(portFileOption)));

    // Until this call a stop signal ends the process at once, by the system's default action.
    quitOnStopSignals(app);
    // Qt::endl flushes, so a program reading through a pipe gets the line right away.
    QTextStream(stdout) << "Fake back-end on " << backend.baseUrl() << Qt::endl;
    return app.exec();
}
