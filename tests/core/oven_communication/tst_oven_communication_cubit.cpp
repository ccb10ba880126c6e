/*
 * Drives OvenCommunicationCubit from start to end without an oven: the fake back-end supplies the
 * payload, the fake bridge plays the oven library, and the tests compare the messages sent, the
 * events published and the state left behind. A transfer fetches its texts, connects, sends one
 * text per oven answer and disconnects. Its connection counter tells current answers from late
 * ones. USB downloads share the same loading flag, error text and counter but never touch the
 * bridge. The status texts, progress figure and IPv4 clean-up are checked alone, as plain tables.
 */
#include "backend_fixture.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/oven_communication/cubit/oven_status_text.h"
#include "core/features/oven_communication/utils/sanitize_ip_v4.h"
#include "fake_oven_bridge.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

// Lets a FakeResponse travel through a test table: addColumn and QFETCH store values as QVariant,
// which needs the type registered. It stands outside the unnamed namespace because the macro
// specialises a Qt template.
Q_DECLARE_METATYPE(FakeResponse)

// The transfer protocol against a scripted oven library and the fake back-end.
namespace {
const QString ovenUrl = QStringLiteral("wss://192.168.10.21:443");
const QString recipeSetPath = QStringLiteral("/Ovens/recipesetpayload");
// Compared character by character, so the two leading blanks and the trailing line break with its
// blanks belong to the expected text. The status table and the refused-text table both use it.
const QString busyText =
    QStringLiteral("  Device is busy - Code 0x84\nData is being sent to the oven. Try again after "
                   "the oven has finished receiving data.\n  ");

// Builds the lines the fake bridge records for texts. An empty text still yields a line, "text "
// with its blank, so a transfer that skipped empty texts would not match.
QStringList textLines(const QStringList& texts) {
    QStringList lines;
    for (const QString& text : texts)
        lines.append(QStringLiteral("text ") + text);
    return lines;
}

QJsonArray jsonTexts(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

// One test case's world: the fake back-end, a scripted library and the holder on it.
struct Transfer {
    // Members are built in the order they are declared: the back-end comes first, and the bridge
    // must exist before the cubit that is constructed from it.
    BackendFixture world;
    FakeOvenBridge* bridge = new FakeOvenBridge;
    OvenCommunicationCubit cubit{bridge};
    QList<UserEvent> events;

    // The lambda keeps this pointer, so a Transfer has to stay at its address. Events are
    // collected from construction on, which lets a test also prove that none were published.
    Transfer() {
        QObject::connect(&cubit, &OvenCommunicationCubit::userEventStream, &cubit,
                         [this](const UserEvent& event) { events.append(event); });
    }

    QList<qint64> eventTypes() const {
        QList<qint64> types;
        for (const UserEvent& event : events)
            types.append(event.eventType);
        return types;
    }

    // The scripted answer stays in force for later requests too:
    // aNewStartClearsTheErrorOfTheLastTransfer calls this once and starts twice.
    void servePayload(const QStringList& texts) {
        world.backend().script("GET", recipeSetPath, FakeResponse::json(200, jsonTexts(texts)));
    }

    // Waits for the start task only, not for the whole transfer. Texts, oven answers and the
    // disconnection may still follow, so callers poll with QTRY_COMPARE or call settle() before
    // they look at the end state.
    void start(std::optional<qint64> ovenId = 1) {
        QCoro::waitFor(cubit.startSendRecipeSetToOven(ovenUrl, ovenId));
    }

    // Lets every queued answer and event arrive.
    void settle() {
        // Several turns are needed because handling one queued answer can queue the next, for
        // example a disconnection answer followed by an event. The loop does not wait for timers,
        // so a delayed back-end answer needs a wait of its own.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }

    // Gives the expected record of a run up to its last text. With {"one"} and the default id it
    // is a connect line ending in id=1, then "text one"; callers add "disconnect" where they
    // expect it.
    QStringList connectAndTexts(const QStringList& texts, int connectionId = 1) const {
        return QStringList{QStringLiteral("connect %1 id=%2").arg(ovenUrl).arg(connectionId)} +
               textLines(texts);
    }
};
} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. The transfer and download tests build a new Transfer for every row, so
// counters, events and scripted answers never carry over.
class TestOvenCommunicationCubit : public QObject {
    Q_OBJECT

private slots:
    void statusTexts_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // The default text shows the code in decimal, whereas the known statuses carry a fixed
        // hexadecimal figure in their wording. Negative codes take this way too and keep their
        // sign.
        const auto other = [](int code) {
            return QStringLiteral("Please close and reopen the oven, and try sending data "
                                  "again.\nError occurred with code %1.")
                .arg(code);
        };
        QTest::newRow("22") << 22 << QStringLiteral("Connection Timeout - Code 0x16");
        QTest::newRow("129") << 129
                             << QStringLiteral(
                                    "  Illegal format received - Code 0x81\nPossible causes:\n- "
                                    "Connection might be too slow\n- There might be other "
                                    "uploads ongoing on this machine\n- The data sent is "
                                    "incorrect\n  ");
        QTest::newRow("132") << 132 << busyText;
        QTest::newRow("133") << 133
                             << QStringLiteral("  Device in stand by - Code 0x85\nTry opening "
                                               "and closing the door of the oven, and retry "
                                               "sending data\n  ");
        // Keyed by 135 although the text reads 0x86; 134 falls to the default.
        QTest::newRow("135") << 135 << QStringLiteral("  Device memory locked - Code 0x86\n  ");
        QTest::newRow("134") << 134 << other(134);
        QTest::newRow("5") << 5 << other(5);
        QTest::newRow("negative") << -3 << other(-3);
    }
    void statusTexts() {
        QFETCH(int, status);
        QFETCH(QString, text);
        QCOMPARE(ovenStatusText(status), text);
    }

    // The figure is sent / total * 100 with one decimal: 3 of 8 gives 37.5%, 2 of 3 is 66.66...
    // and becomes 66.7%. With no texts there is nothing to divide by, and the figure is an empty
    // string rather than 0.0%.
    void progressFigure_data() {
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("figure");
        QTest::newRow("no texts") << 0 << 0 << QString();
        QTest::newRow("none sent") << 0 << 5 << "0.0%";
        QTest::newRow("3 of 8") << 3 << 8 << "37.5%";
        QTest::newRow("rounded up") << 2 << 3 << "66.7%";
        QTest::newRow("rounded down") << 1 << 3 << "33.3%";
        QTest::newRow("all sent") << 4 << 4 << "100.0%";
    }
    void progressFigure() {
        QFETCH(int, sent);
        QFETCH(int, total);
        QFETCH(QString, figure);
        // Only the number of texts matters here, so the list is filled with the same letter.
        // Designated initialisers must follow the order in which the state declares its fields.
        const OvenCommunicationState state{.currentDataIndex = sent,
                                           .data = QStringList(total, QStringLiteral("t"))};
        QCOMPARE(state.progressFigure(), figure);
    }

    void sanitizeIpV4_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sanitized");
        // A leading zero does not mean octal: 010 is read as ten, not eight.
        QTest::newRow("leading zeros") << "192.168.001.010"
                                       << "192.168.1.10";
        QTest::newRow("already plain") << "10.0.0.7"
                                       << "10.0.0.7";
        QTest::newRow("blanks around parts") << " 10. 0 .0\t.7 "
                                             << "10.0.0.7";
        // A sign is read as part of the number, so the plus disappears when the part is written
        // again and the minus stays.
        QTest::newRow("signs") << "+10.-1.0.7"
                               << "10.-1.0.7";
        // The prefix is accepted in either case, 0x0A giving 10 and 0XFF giving 255. Hex digits
        // without it are not a number, as a later row shows.
        QTest::newRow("hexadecimal") << "0x0A.0XFF.0x0.1"
                                     << "10.255.0.1";
        // Values above 255 pass through, so a result of this function is not proof of a valid
        // address.
        QTest::newRow("no range check") << "300.1.1.999"
                                        << "300.1.1.999";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("three parts") << "192.168.001"
                                     << "192.168.001";
        QTest::newRow("five parts") << "1.2.3.4.5"
                                    << "1.2.3.4.5";
        QTest::newRow("host name") << "oven.local"
                                   << "oven.local";
        QTest::newRow("empty part") << "1..3.4"
                                    << "1..3.4";
        QTest::newRow("letters") << "1.2.3.4a"
                                 << "1.2.3.4a";
        QTest::newRow("hex digits without prefix") << "1.2.3.ff"
                                                   << "1.2.3.ff";
        QTest::newRow("bare prefix") << "1.2.3.0x"
                                     << "1.2.3.0x";
        QTest::newRow("sign alone") << "1.2.3.-"
                                    << "1.2.3.-";
        QTest::newRow("inner blank") << "1.2.3.4 5"
                                     << "1.2.3.4 5";
        // A part too large for a 64-bit integer cannot be read as a number, and the text is
        // returned as it came instead of with a wrapped value.
        QTest::newRow("beyond 64 bits") << "1.2.3.99999999999999999999"
                                        << "1.2.3.99999999999999999999";
        QTest::newRow("non-ASCII digits") << "1.2.3.\u0664"
                                          << "1.2.3.\u0664";
    }
    void sanitizeIpV4() {
        QFETCH(QString, text);
        QFETCH(QString, sanitized);
        // The leading :: is required: inside the class the plain name finds this test slot, which
        // hides the free function.
        QCOMPARE(::sanitizeIpV4(text), sanitized);
    }

    // Both kinds of transfer follow the same protocol and differ in the path asked, the type shown
    // while running and the pair of event types published.
    void transferCarriesEveryTextThenDisconnects_data() {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<qint64>>("events");
        QTest::newRow("recipe set") << false << recipeSetPath << QList<qint64>{5, 6};
        QTest::newRow("settings") << true << QStringLiteral("/Ovens/systemdatapayload")
                                  << QList<qint64>{1, 2};
    }
    void transferCarriesEveryTextThenDisconnects() {
        QFETCH(bool, settings);
        QFETCH(QString, path);
        QFETCH(QList<qint64>, events);
        Transfer transfer;
        // The empty text checks that it is sent and counted like the others, and the check mark
        // that text outside ASCII survives the trip through JSON to the bridge.
        const QStringList texts{"first", "", "third ✓"};
        transfer.world.backend().script("GET", path, FakeResponse::json(200, jsonTexts(texts)));

        QCoro::waitFor(settings ? transfer.cubit.startSendOvenSettingsToOven(ovenUrl, 3)
                                : transfer.cubit.startSendRecipeSetToOven(ovenUrl, 3));
        QCOMPARE(transfer.cubit.state().communicationType,
                 settings ? QString("SETTINGS") : QString("RECIPESET"));
        // The task has finished but the transfer has not: the remaining steps are driven by the
        // bridge's answers, which is why the following comparisons poll.
        QVERIFY(transfer.cubit.state().isLoading);
        QTRY_COMPARE(transfer.bridge->sent,
                     transfer.connectAndTexts(texts) + QStringList{"disconnect"});

        QTRY_COMPARE(transfer.eventTypes(), events);
        for (const UserEvent& event : transfer.events)
            QCOMPARE(event.ovenId, 3);
        const OvenCommunicationState& end = transfer.cubit.state();
        QCOMPARE(end.isLoading, false);
        QCOMPARE(end.errorMessage, std::nullopt);
        // The type is emptied at the end, but the counter, the index and the texts remain. An
        // index of 3 with three texts means that all of them were answered.
        QCOMPARE(end.communicationType, QString());
        QCOMPARE(end.connectionId, 2); // once at the start, once at the end
        QCOMPARE(end.currentDataIndex, 3);
        QCOMPARE(end.data, texts);
        QCOMPARE(transfer.world.backend().requestsTo("GET", path).first().rawQuery, "id=3");
    }

    // The last text's answer is read like any other: a refused last text fails the transfer.
    void refusedTextEndsTheTransfer_data() {
        QTest::addColumn<int>("refused");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("first text, busy") << 0 << 132 << busyText;
        QTest::newRow("second text, memory locked")
            << 1 << 135 << QStringLiteral("  Device memory locked - Code 0x86\n  ");
        QTest::newRow("last text, unknown code")
            << 2 << 5
            << QStringLiteral("Please close and reopen the oven, and try sending data again.\n"
                              "Error occurred with code 5.");
    }
    void refusedTextEndsTheTransfer() {
        QFETCH(int, refused);
        QFETCH(int, status);
        QFETCH(QString, error);
        Transfer transfer;
        const QStringList texts{"one", "two", "three"};
        transfer.servePayload(texts);
        // One status is scripted per text, and 0 means accepted. For the row with refused = 1 and
        // status 135 the list becomes {0, 135, 0}: "one" passes, "two" is refused and "three" is
        // never sent.
        QList<int> statuses{0, 0, 0};
        statuses[refused] = status;
        transfer.bridge->textStatuses = statuses;

        transfer.start();
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QTRY_COMPARE(transfer.eventTypes(), (QList<qint64>{5, 7}));
        // The refused text itself is in the record, hence refused + 1 texts. The connection is
        // closed after a failure just as after a success.
        QCOMPARE(transfer.bridge->sent,
                 transfer.connectAndTexts(texts.mid(0, refused + 1)) + QStringList{"disconnect"});
        QCOMPARE(transfer.cubit.state().errorMessage, error);
        QCOMPARE(transfer.cubit.state().isLoading, false);
        QCOMPARE(transfer.cubit.state().communicationType, QString());
    }

    // A failed connection has no status code to translate, so the library's own words become the
    // error. Up to 1000 characters are kept from a huge one and an ellipsis is added: 50000
    // characters come out as 1001.
    void failedConnectionShowsTheLibrarysText_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("error");
        const QString refused = QStringLiteral("Could not connect to the oven: Connection refused");
        QTest::newRow("refused") << refused << refused;
        // A runaway text of the library is cut before it reaches a dialog.
        QTest::newRow("huge text") << QString(50000, 'x') << QString(1000, 'x') + QChar(0x2026);
    }
    void failedConnectionShowsTheLibrarysText() {
        QFETCH(QString, status);
        QFETCH(QString, error);
        Transfer transfer;
        transfer.servePayload({"one"});
        transfer.bridge->connectStatus = status;

        transfer.start();
        QTRY_COMPARE(transfer.eventTypes(), (QList<qint64>{5, 7}));
        // No text may go out when the connection failed, yet the disconnect message is still sent.
        QCOMPARE(transfer.bridge->sent, transfer.connectAndTexts({}) + QStringList{"disconnect"});
        QCOMPARE(transfer.cubit.state().errorMessage, error);
        QCOMPARE(transfer.cubit.state().isLoading, false);
    }

    void answersOfNoRunningTransferChangeNothing() {
        Transfer transfer;
        transfer.servePayload({"one", "two"});
        // Without a value the fake gives no answers by itself, so the test decides when each one
        // arrives. An empty status list is different: with it the fake accepts every text.
        transfer.bridge->connectStatus.reset();
        transfer.bridge->textStatuses.reset();
        transfer.start();
        // The counter travels with the connect message and comes back in the connection answer. It
        // is 1 here, so counter - 1 stands for an answer to an earlier connection.
        const int counter = transfer.cubit.state().connectionId;

        // Before the connection: an oven answer and a connection answer of an earlier counter.
        transfer.bridge->answerText(0);
        transfer.bridge->answerConnection(QString(), counter - 1);
        transfer.bridge->answerDisconnection();
        QCOMPARE(transfer.bridge->sent, transfer.connectAndTexts({}));
        QVERIFY(transfer.cubit.state().isLoading);

        transfer.bridge->answerConnection(QString(), counter);
        // A repeated connection answer sends nothing twice.
        transfer.bridge->answerConnection(QString(), counter);
        QCOMPARE(transfer.bridge->sent, transfer.connectAndTexts({"one"}));
        // The first answer belongs to "one" and releases "two"; the second belongs to "two" and,
        // with no text left, releases the disconnect. No text is sent ahead of the answer to the
        // one before.
        transfer.bridge->answerText(0);
        transfer.bridge->answerText(0);
        QCOMPARE(transfer.bridge->sent,
                 transfer.connectAndTexts({"one", "two"}) + QStringList{"disconnect"});
        transfer.settle();
        QCOMPARE(transfer.eventTypes(), (QList<qint64>{5, 6}));

        // After the end, answers of any kind are stray.
        const OvenCommunicationState ended = transfer.cubit.state();
        transfer.bridge->answerText(132);
        transfer.bridge->answerConnection(QStringLiteral("late"), counter);
        transfer.bridge->answerDisconnection();
        transfer.settle();
        QVERIFY(transfer.cubit.state() == ended);
        QCOMPARE(transfer.eventTypes(), (QList<qint64>{5, 6}));
    }

    // The library reports a connection that fails while texts are sent (the oven hung up, or
    // answered a text it was not sent) with a connection answer; its text reaches the user.
    void connectionFailureWhileSendingEndsTheTransfer() {
        Transfer transfer;
        transfer.servePayload({"one", "two", "three"});
        // The connection is still answered automatically, but the texts are not, which holds the
        // transfer at "one" while the test feeds in connection answers.
        transfer.bridge->textStatuses.reset();
        transfer.start();
        QTRY_COMPARE(transfer.bridge->sent, transfer.connectAndTexts({"one"}));
        const int counter = transfer.cubit.state().connectionId;
        const QString closed = QStringLiteral("The oven at ws://127.0.0.1:4 closed the connection");

        // Neither a repeated success nor a failure of an earlier connection ends it.
        transfer.bridge->answerConnection(QString(), counter);
        transfer.bridge->answerConnection(closed, counter - 1);
        QCOMPARE(transfer.bridge->sent, transfer.connectAndTexts({"one"}));
        QVERIFY(transfer.cubit.state().isLoading);

        // Only a failure with the current counter ends the run. It takes the same way out as a
        // refused text: disconnect, event 7, the error kept and the type emptied.
        transfer.bridge->answerConnection(closed, counter);
        QCOMPARE(transfer.bridge->sent,
                 transfer.connectAndTexts({"one"}) + QStringList{"disconnect"});
        QTRY_COMPARE(transfer.eventTypes(), (QList<qint64>{5, 7}));
        QCOMPARE(transfer.cubit.state().errorMessage, closed);
        QCOMPARE(transfer.cubit.state().isLoading, false);
        QCOMPARE(transfer.cubit.state().communicationType, QString());
        // The answer that was still due sends nothing more.
        transfer.bridge->answerText(0);
        // The three entries are the connect, "one" and the disconnect; a fourth would mean that
        // the ended run had gone on to "two".
        QCOMPARE(transfer.bridge->sent.size(), 3);
    }

    void cancelDuringThePayloadRequest() {
        Transfer transfer;
        transfer.world.backend().script("GET", recipeSetPath,
                                        FakeResponse::json(200, jsonTexts({"one"})).withDelay(300));
        // The task is kept without waiting, and the 300 ms delay leaves the request pending when
        // the cancellation comes. No event loop runs between the two calls.
        auto started = transfer.cubit.startSendRecipeSetToOven(ovenUrl, 1);
        transfer.cubit.cancelSendRecipeSetToOven();
        // The cancellation sends a disconnect even though no connect went out yet, and loading
        // lasts until that message is answered.
        QCOMPARE(transfer.bridge->sent, QStringList{"disconnect"});
        QVERIFY(transfer.cubit.state().isLoading);

        // Without this wait the checks below could pass merely because the payload had not arrived
        // yet.
        QCoro::waitFor(started);
        transfer.settle();
        // The payload that arrives afterwards is dropped.
        QCOMPARE(transfer.bridge->sent, QStringList{"disconnect"});
        QCOMPARE(transfer.cubit.state().isLoading, false);
        QCOMPARE(transfer.cubit.state().data, QStringList());
        QCOMPARE(transfer.cubit.state().errorMessage, std::nullopt);
        // A run cancelled before it connected publishes nothing, neither a beginning nor an end.
        QCOMPARE(transfer.events, QList<UserEvent>());
    }

    void cancelWhileSending() {
        Transfer transfer;
        transfer.servePayload({"one", "two"});
        transfer.bridge->textStatuses.reset();
        // Holding back the answer makes the time between the cancel and its confirmation visible
        // to the test.
        transfer.bridge->answersDisconnection = false;
        transfer.start();
        QTRY_COMPARE(transfer.bridge->sent, transfer.connectAndTexts({"one"}));

        transfer.cubit.cancelSendRecipeSetToOven();
        QCOMPARE(transfer.bridge->sent.last(), QString("disconnect"));
        // Loading ends with the library's answer to the disconnection, not before.
        QVERIFY(transfer.cubit.state().isLoading);
        // This answer to "one" would normally release "two". After the cancel it must not, so the
        // record stays at connect, "one" and disconnect.
        transfer.bridge->answerText(0);
        QCOMPARE(transfer.bridge->sent.size(), 3);
        transfer.bridge->answerDisconnection();
        QCOMPARE(transfer.cubit.state().isLoading, false);
        transfer.settle();
        // The 5 comes from before the cancel. A cancelled run adds neither 6 nor 7, since it
        // neither succeeded nor failed.
        QCOMPARE(transfer.eventTypes(), QList<qint64>{5});
    }

    // The user cancels and starts again before the library has confirmed the first disconnection.
    // Answers to texts and disconnections carry no counter in these calls, so the cubit has to
    // ignore them while the new run is still waiting for its payload.
    void lateAnswersOfACancelledTransferLeaveTheNextOneAlone() {
        Transfer transfer;
        transfer.servePayload({"one", "two"});
        transfer.bridge->textStatuses.reset();
        transfer.bridge->answersDisconnection = false;
        transfer.start();
        QTRY_COMPARE(transfer.bridge->sent.size(), 2);
        transfer.cubit.cancelSendRecipeSetToOven();

        // The 200 ms delay keeps the second run in its request phase while the late answers of the
        // first are delivered.
        transfer.world.backend().script("GET", recipeSetPath,
                                        FakeResponse::json(200, jsonTexts({"new"})).withDelay(200));
        auto next = transfer.cubit.startSendRecipeSetToOven(ovenUrl, 2);
        transfer.bridge->answerDisconnection();
        transfer.bridge->answerText(0);
        QVERIFY(transfer.cubit.state().isLoading);
        QCOMPARE(transfer.cubit.state().communicationType, QString("RECIPESET"));

        // Automatic answers are switched back on before the payload arrives; otherwise the second
        // run would stop at its first text.
        transfer.bridge->textStatuses = QList<int>();
        transfer.bridge->answersDisconnection = true;
        QCoro::waitFor(next);
        QTRY_COMPARE(transfer.eventTypes(), (QList<qint64>{5, 5, 6}));
        // The first three entries belong to the cancelled run. The new one connects with id 3
        // because the first start counted to 1 and its cancel to 2.
        QCOMPARE(transfer.bridge->sent.mid(3),
                 transfer.connectAndTexts({"new"}, 3) + QStringList{"disconnect"});
        QTRY_COMPARE(transfer.cubit.state().isLoading, false);
        QCOMPARE(transfer.cubit.state().errorMessage, std::nullopt);
    }

    // Neither an empty nor an unreadable nor a runaway payload reaches the oven; nothing waits.
    // The holder's own refusals are codes for the send dialog to word, their figures logged.
    void payloadThatCannotBeSent_data() {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("error"); // a part of the error text
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QList<qint64>>("events");
        using Transfers = OvenCommunicationCubit;
        QTest::newRow("empty list") << FakeResponse::json(200, QJsonArray()) << Transfers::noPayload
                                    << "" << QList<qint64>{7};
        QTest::newRow("no body") << FakeResponse::empty(204) << Transfers::noPayload << ""
                                 << QList<qint64>{7};
        QTest::newRow("refused request")
            << FakeResponse::json(500, QJsonObject{{"message", "X"}}) << "500"
            << "" << QList<qint64>();
        // The length is given explicitly because the first byte is zero, at which a plain C string
        // would end.
        QTest::newRow("garbage bytes")
            << FakeResponse::raw(200, QByteArray("\x00\xff{[\"", 5), "application/json")
            << "does not decode"
            << "" << QList<qint64>();
        QTest::newRow("not a list of texts")
            << FakeResponse::json(200, QJsonArray{"one", QJsonObject()}) << "must be a text"
            << "" << QList<qint64>();
        // One text more than the 20000 that are allowed, to test the limit at its edge.
        QStringList many(20001, QStringLiteral("t"));
        QTest::newRow("too many texts")
            << FakeResponse::json(200, jsonTexts(many)) << Transfers::tooManyPayloadTexts
            << "The payload holds 20001 texts; at most 20000 can be sent to the oven."
            << QList<qint64>{7};
        // The message counts texts from 1, so the second entry is "Text 2". One oversized text
        // stops the whole payload: "one" is not sent either.
        QTest::newRow("a huge text")
            << FakeResponse::json(200, jsonTexts({"one", QString(qsizetype(5) * 1024 * 1024, 'x')}))
            << Transfers::payloadTextTooLong
            << "Text 2 of the payload holds 5242880 characters; at most 4194304 can be sent to "
               "the oven."
            << QList<qint64>{7};
    }
    void payloadThatCannotBeSent() {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, error);
        QFETCH(QString, logged);
        QFETCH(QList<qint64>, events);
        Transfer transfer;
        transfer.world.backend().script("GET", recipeSetPath, answer);
        // The expected warning must be announced before the start. Qt Test fails the test when an
        // announced message never comes, so rows without a log text announce none.
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));

        transfer.start();
        transfer.settle();
        const OvenCommunicationState& end = transfer.cubit.state();
        QVERIFY2(end.errorMessage && end.errorMessage->contains(error),
                 qPrintable(end.errorMessage.value_or("none")));
        QCOMPARE(end.isLoading, false);
        QCOMPARE(end.communicationType, QString());
        // The counter moves at the start and at the end even though no connection was made, so a
        // late answer cannot match this run.
        QCOMPARE(end.connectionId, 2);
        QCOMPARE(transfer.bridge->sent, QStringList());
        QCOMPARE(transfer.eventTypes(), events);
    }

    // The missing id is caught before any request: the back-end sees none, the bridge gets no
    // message, and only the error text tells the user.
    void transferWithoutOvenIdAsksNothingAndPublishesNothing() {
        Transfer transfer;
        transfer.start(std::nullopt);
        transfer.settle();
        QVERIFY(transfer.cubit.state().errorMessage);
        QCOMPARE(transfer.cubit.state().isLoading, false);
        QCOMPARE(transfer.world.backend().requests().size(), 0);
        QCOMPARE(transfer.bridge->sent, QStringList());
        QCOMPARE(transfer.events, QList<UserEvent>());
    }

    // The bridge can refuse to take a message at all, in which case no answer will follow and the
    // transfer has to end by itself. A refused connect publishes 7 alone, so event 5 appears only
    // once the connect message was taken.
    void libraryThatTakesNothingEndsTheTransfer_data() {
        QTest::addColumn<QString>("refusedKind");
        QTest::addColumn<QList<qint64>>("events");
        QTest::newRow("connection") << "connect" << QList<qint64>{7};
        QTest::newRow("text") << "text" << QList<qint64>{5, 7};
        QTest::newRow("disconnection") << "disconnect" << QList<qint64>{5, 6};
    }
    void libraryThatTakesNothingEndsTheTransfer() {
        QFETCH(QString, refusedKind);
        QFETCH(QList<qint64>, events);
        Transfer transfer;
        transfer.servePayload({"one"});
        transfer.bridge->refusedKind = refusedKind;
        transfer.start();
        QTRY_COMPARE(transfer.eventTypes(), events);
        QCOMPARE(transfer.cubit.state().isLoading, false);
        QCOMPARE(transfer.cubit.state().communicationType, QString());
        // A refused disconnect is no error: all texts had been accepted by then, so the run still
        // counts as successful and ends with 6. The other two kinds show the bridge's own message.
        const std::optional<QString> expected =
            refusedKind == "disconnect"
                ? std::nullopt
                : std::optional<QString>("The fake library refuses " + refusedKind + " messages");
        QCOMPARE(transfer.cubit.state().errorMessage, expected);
    }

    void aNewStartClearsTheErrorOfTheLastTransfer() {
        Transfer transfer;
        transfer.servePayload({"one"});
        transfer.bridge->textStatuses = QList<int>{133};
        transfer.start();
        QTRY_VERIFY(transfer.cubit.state().errorMessage);
        transfer.bridge->textStatuses = QList<int>();
        transfer.start();
        // Checked right after the start task, so the old error is gone from the beginning of the
        // new run and not only after its success.
        QCOMPARE(transfer.cubit.state().errorMessage, std::nullopt);
        QTRY_COMPARE(transfer.eventTypes(), (QList<qint64>{5, 7, 5, 6}));
        transfer.cubit.clearError();
        QCOMPARE(transfer.cubit.state().errorMessage, std::nullopt);
    }

    void usbDownloadGivesTheFileBytes_data() {
        QTest::addColumn<bool>("settings");
        QTest::newRow("menu file") << false;
        QTest::newRow("settings file") << true;
    }
    void usbDownloadGivesTheFileBytes() {
        QFETCH(bool, settings);
        Transfer transfer;
        // The zero byte in front and the 0xff test that the file is treated as bytes, not text.
        // The 14 counts the 13 bytes written here plus the closing zero of the literal.
        const QByteArray file("\x00\x01 usb file \xff", 14);
        transfer.world.backend().script(
            "GET", settings ? "/Ovens/usbsystemdata" : "/Ovens/usbrecipeset",
            FakeResponse::json(200, QString::fromLatin1(file.toBase64())));
        // The answer is a JSON text holding base64, so the bytes pass two decoding steps before
        // they equal the file again.
        const QByteArray bytes = QCoro::waitFor(settings ? transfer.cubit.getSettingsUsbFile(2)
                                                         : transfer.cubit.getRecipeSetUsbFile(2));
        QCOMPARE(bytes, file);
        QCOMPARE(transfer.cubit.state().isLoading, false);
        QCOMPARE(transfer.cubit.state().errorMessage, std::nullopt);
        // A download counts once, at its start. Unlike a transfer it does not count again when it
        // ends normally.
        QCOMPARE(transfer.cubit.state().connectionId, 1);
    }

    // Nothing is scripted here, so the fake back-end answers with its own demo files, whose second
    // line names the kind of file.
    void demoUsbFilesArrive() {
        Transfer transfer;
        QVERIFY(QCoro::waitFor(transfer.cubit.getRecipeSetUsbFile(1))
                    .startsWith("KMVUSB1\nrecipeset\n"));
        QVERIFY(QCoro::waitFor(transfer.cubit.getSettingsUsbFile(3))
                    .startsWith("KMVUSB1\nsystemdata\n"));
    }

    // Each row fails at a different stage: the HTTP status, an absent body, the JSON, the type of
    // the JSON value, or the base64 inside it. All end with empty bytes and an error text.
    void usbAnswerThatIsNoFile_data() {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("error"); // a part of the error text
        QTest::newRow("refused") << FakeResponse::json(503, QJsonObject()) << "503";
        QTest::newRow("no body") << FakeResponse::empty(200) << "empty";
        // Cutting one character from each end would have taken this for the file "QUJD".
        QTest::newRow("text without quotes")
            << FakeResponse::raw(200, "xQUJDx") << "could not be read";
        QTest::newRow("JSON number") << FakeResponse::json(200, 5) << "expected a JSON text";
        QTest::newRow("not base64") << FakeResponse::json(200, "no base64!") << "base64";
        QTest::newRow("garbage bytes")
            << FakeResponse::raw(200, QByteArray("\"\xff\xfe\x00", 4)) << "could not be read";
    }
    void usbAnswerThatIsNoFile() {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, error);
        Transfer transfer;
        transfer.world.backend().script("GET", "/Ovens/usbrecipeset", answer);
        // Empty bytes alone do not tell a failure from a cancel; the error text does, as a
        // cancelled download leaves none.
        QCOMPARE(QCoro::waitFor(transfer.cubit.getRecipeSetUsbFile(1)), QByteArray());
        const OvenCommunicationState& end = transfer.cubit.state();
        QVERIFY2(end.errorMessage && end.errorMessage->contains(error),
                 qPrintable(end.errorMessage.value_or("none")));
        QCOMPARE(end.isLoading, false);
    }

    void cancelledUsbDownloadGivesNothing() {
        Transfer transfer;
        transfer.world.backend().script("GET", "/Ovens/usbsystemdata",
                                        FakeResponse::json(200, "QUJD").withDelay(200));
        auto download = transfer.cubit.getSettingsUsbFile(1);
        QVERIFY(transfer.cubit.state().isLoading);
        transfer.cubit.cancelSaveFile();
        // At once, not with the answer that is still on its way.
        QCOMPARE(transfer.cubit.state().isLoading, false);
        // Cancelling frees the display at once, but the caller's task finishes only later, with
        // empty bytes. A transfer behaves differently and keeps loading until the disconnection is
        // answered.
        QVERIFY(!download.isReady());
        QCOMPARE(QCoro::waitFor(download), QByteArray());
        QCOMPARE(transfer.cubit.state().isLoading, false);
        QCOMPARE(transfer.cubit.state().errorMessage, std::nullopt);
        // The start counted to 1 and the cancel to 2, which is how the answer still on its way is
        // recognised as outdated.
        QCOMPARE(transfer.cubit.state().connectionId, 2);
    }

    // A download cancelled and started again: the first answer leaves the second loading.
    void staleUsbAnswerLeavesTheNewDownloadLoading() {
        Transfer transfer;
        transfer.world.backend().script("GET", "/Ovens/usbsystemdata",
                                        FakeResponse::json(200, "QUJD").withDelay(100));
        // The delays of 100 and 500 ms make the outdated answer arrive well before the current
        // one, leaving time to look at the loading flag in between.
        transfer.world.backend().script("GET", "/Ovens/usbrecipeset",
                                        FakeResponse::json(200, "REVG").withDelay(500));
        auto first = transfer.cubit.getSettingsUsbFile(1);
        transfer.cubit.cancelSaveFile();
        auto second = transfer.cubit.getRecipeSetUsbFile(1);
        QCOMPARE(QCoro::waitFor(first), QByteArray());
        // Had the first answer cleared the flag without comparing counters, the second download
        // would look finished here while its request is still running.
        QVERIFY(transfer.cubit.state().isLoading);
        QCOMPARE(QCoro::waitFor(second), QByteArray("DEF"));
        QCOMPARE(transfer.cubit.state().isLoading, false);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestOvenCommunicationCubit)
#include "tst_oven_communication_cubit.moc"
