// A simulated oven for trying the application without one:
//   kmv-oven-simulator --port 0 [--statuses 0,0,133] [--answer-delay MS] [--close-after N]
//                      [--silent] [--refuse] [--stray-statuses after-answers|unasked]
// prints the port it listens on as its first line, then every connection, text and disconnection it
// receives; point the stand-in library at it with
//   KMV_HUB_OVEN_URL=ws://127.0.0.1:<port>

#include "oven_simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <limits>
#include <optional>

namespace {
// The number of characters of a received text that are printed; longer texts are cut.
constexpr qsizetype shownTextLength = 80;

// Returns 2 so that main can print and leave in one statement. A port that cannot be opened ends
// with 1 instead, so a caller can tell the two apart.
int failWith(const QString& message) {
    QTextStream(stderr) << message << Qt::endl;
    return 2;
}

// Empty parts are skipped, so an option that was not given yields an empty list and is valid, and
// "0,,133" reads as 0 and 133. One part that is no number, as in "0,x", refuses the whole list.
std::optional<QList<int>> parseStatuses(const QString& text) {
    QList<int> statuses;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool valid = false;
        statuses.append(part.trimmed().toInt(&valid));
        if (!valid)
            return std::nullopt;
    }
    return statuses;
}

// The maximum itself is still allowed: with 65535 as the limit, "65535" passes and "65536" does
// not. A negative number fails to convert.
std::optional<uint> parseCount(const QString& text, uint maximum) {
    bool valid = false;
    const uint value = text.toUInt(&valid);
    return valid && value <= maximum ? std::optional(value) : std::nullopt;
}

// An option that was not given has an empty value and means no stray statuses. An unknown word
// gives no value at all, so main can report it instead of carrying on without strays.
std::optional<OvenSimulator::StrayStatuses> parseStrays(const QString& text) {
    if (text.isEmpty())
        return OvenSimulator::StrayStatuses::None;
    if (text == QLatin1String("after-answers"))
        return OvenSimulator::StrayStatuses::AfterEachAnswer;
    if (text == QLatin1String("unasked"))
        return OvenSimulator::StrayStatuses::Unasked;
    return std::nullopt;
}

// The connections last as long as the simulator. Qt::endl flushes after every line, so a program
// reading through a pipe sees each event at once.
void printWhatArrives(OvenSimulator& simulator) {
    QObject::connect(&simulator, &OvenSimulator::connectionOpened, [](const QString& address) {
        QTextStream(stdout) << "connection; the application asked for " << address << Qt::endl;
    });
    QObject::connect(&simulator, &OvenSimulator::textReceived, [](int index, const QString& text) {
        // Only the shown part is cut, not the count below: a text of 200 characters is printed as
        // its first 80 and "...", with 200 as its length.
        const QString shown =
            text.size() > shownTextLength ? text.left(shownTextLength) + "..." : text;
        // The index counts from 0, the printed number from 1.
        QTextStream(stdout) << "text " << index + 1 << " (" << text.size()
                            << " characters): " << shown << Qt::endl;
    });
    QObject::connect(&simulator, &OvenSimulator::disconnectRequested,
                     [] { QTextStream(stdout) << "disconnection" << Qt::endl; });
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kmv-oven-simulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated KMV oven on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption statusesOption(
        QStringLiteral("statuses"),
        QStringLiteral("The answers to the texts of a connection, in order; later ones get 0."),
        QStringLiteral("S,S,..."));
    const QCommandLineOption delayOption(QStringLiteral("answer-delay"),
                                         QStringLiteral("Milliseconds before every answer."),
                                         QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption closeOption(
        QStringLiteral("close-after"),
        QStringLiteral("Close a connection when its N-th text arrives."), QStringLiteral("N"));
    const QCommandLineOption silentOption(QStringLiteral("silent"),
                                          QStringLiteral("Never say that the oven is ready."));
    const QCommandLineOption refuseOption(QStringLiteral("refuse"),
                                          QStringLiteral("Refuse every connection."));
    const QCommandLineOption strayOption(
        QStringLiteral("stray-statuses"),
        QStringLiteral("Send statuses besides the answers: after-answers (two more \"accepted\" "
                       "after each answer) or unasked (an \"accepted\" every 20 ms)."),
        QStringLiteral("MODE"));
    parser.addOptions({portOption, statusesOption, delayOption, closeOption, silentOption,
                       refuseOption, strayOption});
    // Ends the program itself after --help or an unknown option, so the code below runs only with
    // options it knows.
    parser.process(app);

    // The limit is the largest quint16, so the cast for listen loses nothing.
    const auto port = parseCount(parser.value(portOption), 65535);
    if (!port)
        return failWith(QStringLiteral("Not a port number: ") + parser.value(portOption));
    const auto statuses = parseStatuses(parser.value(statusesOption));
    if (!statuses)
        return failWith(QStringLiteral("Not a list of statuses: ") + parser.value(statusesOption));
    // At most one hour, 3,600,000 milliseconds.
    const auto delay = parseCount(parser.value(delayOption), 3600 * 1000);
    if (!delay)
        return failWith(QStringLiteral("Not a delay: ") + parser.value(delayOption));
    const auto strays = parseStrays(parser.value(strayOption));
    if (!strays)
        return failWith(QStringLiteral("Not a stray-status mode: ") + parser.value(strayOption));
    // Stays empty unless the option was given, and then the simulator's own setting is left alone.
    // The option has no default, so isSet must come first: its empty value would fail to parse.
    // The limit is the largest int because the count is cast to one later.
    std::optional<uint> closeAfter;
    if (parser.isSet(closeOption) &&
        !(closeAfter = parseCount(parser.value(closeOption), std::numeric_limits<int>::max())))
        return failWith(QStringLiteral("Not a text count: ") + parser.value(closeOption));

    OvenSimulator simulator;
    // Everything is set before listening starts, so the first connection already meets the chosen
    // behaviour.
    simulator.setStatuses(*statuses);
    simulator.setAnswerDelay(std::chrono::milliseconds(*delay));
    if (closeAfter)
        simulator.setCloseAfterTexts(int(*closeAfter));
    simulator.setSilentOnConnect(parser.isSet(silentOption));
    simulator.setRefusing(parser.isSet(refuseOption));
    simulator.setStrayStatuses(*strays);
    if (!simulator.listen(quint16(*port))) {
        QTextStream(stderr) << "Could not listen on port " << *port << Qt::endl;
        return 1;
    }
    // Printed before the event handlers are connected, so no event line can come ahead of it. For
    // port 0 this is the port that was actually picked.
    QTextStream(stdout) << simulator.port() << Qt::endl;
    printWhatArrives(simulator);
    // Goes to the error stream, which leaves the standard output to the port and the events.
    QTextStream(stderr) << "Oven simulator listening on " << simulator.url().toString() << Qt::endl;
    return app.exec();
}
