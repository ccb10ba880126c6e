// A simulated oven for trying the application without one:
//   kmv-oven-simulator --port 0
// prints the port it listens on; point the stand-in library at it with
//   KMV_HUB_OVEN_URL=ws://127.0.0.1:<port>

#include "oven_simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kmv-oven-simulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated KMV oven on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(portOption);
    parser.process(app);

    QTextStream err(stderr);
    bool valid = false;
    const uint port = parser.value(portOption).toUInt(&valid);
    if (!valid || port > 65535) {
        err << "Not a port number: " << parser.value(portOption) << Qt::endl;
        return 2;
    }
    OvenSimulator simulator;
    if (!simulator.listen(quint16(port))) {
        err << "Could not listen on port " << port << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << simulator.port() << Qt::endl;
    err << "Oven simulator listening on " << simulator.url().toString() << Qt::endl;
    return app.exec();
}
