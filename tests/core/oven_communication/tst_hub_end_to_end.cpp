/*
 * Drives the built library end to end: a test sends protobuf requests with sendSignalToNative, the
 * library talks to an OvenSimulator, and the answers come back through a bridge into the
 * recorder's lines. One bridge and one recorder serve the whole run, while each test row gets a
 * fresh simulator and a newly started hub. Environment variables give the library the simulator's
 * address and the answer time-out; some tests change them after the hub has started, but before
 * they connect. Answers arrive through the event loop, so tests wait for them with the QTRY
 * macros.
 */
#include "answer_recorder.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/features/oven_communication/native/native_hub_abi.h"
#include "core/features/oven_communication/native/native_oven_bridge.h"
#include "oven_simulator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonValue>
#include <QLibrary>
#include <QTcpServer>
#include <QTest>

#include <QCoro/QCoroTask>

#include <thread>

namespace oc = oven_communication;
using namespace std::chrono_literals;

// Lets an optional JSON value be a column of a test table.
Q_DECLARE_METATYPE(std::optional<QJsonValue>)

// The real stand-in library against the simulated oven on loopback.
namespace {
const QString hubFolder = QStringLiteral(KMV_HUB_DIR);

// An empty result of sendSignalToNative means that the message was handed over, not that it
// succeeded; the outcome arrives later as an answer. A failing QVERIFY marks the test as failed
// but returns from this helper alone, so the calling test runs on.
void sendConnect(const std::string& url, int connectionId) {
    oc::ConnectOvenData message;
    message.set_url(url);
    message.set_connectionid(connectionId);
    QVERIFY(!sendSignalToNative(message));
}

void sendText(const QString& text) {
    oc::OvenInputData message;
    message.set_data(text.toStdString());
    QVERIFY(!sendSignalToNative(message));
}

void sendDisconnect() {
    QVERIFY(!sendSignalToNative(oc::DisconnectOvenData()));
}

// A loopback port on which nothing listens.
QUrl closedPortUrl() {
    // The system picks a free port, which is read while the server still listens. The server
    // closes when the function returns, and that leaves the port without a listener.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort()));
}
} // namespace

class TestHubEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<NativeOvenBridge> m_bridge;
    // Stays connected to the bridge for the whole run; init empties it, so line counts in a test
    // start at zero.
    std::unique_ptr<AnswerRecorder> m_recorder;
    // Replaced for each test row, so scripted answers and received texts do not carry over.
    std::unique_ptr<OvenSimulator> m_oven;

    // The library connects here and not to the address in the connect request. Tests can therefore
    // request addresses from a range reserved for documentation, and the requested one still
    // reaches the simulator as data.
    void pointHubAt(const QUrl& url) { qputenv("KMV_HUB_OVEN_URL", url.toString().toUtf8()); }

    // The connection answer of a connection given up for an answer to no text waiting for one.
    QString strayAnswerLine(int connectionId) const {
        return QStringLiteral(
                   "connect status=\"The oven at %1 sent an answer to no text it was sent\" id=%2")
            .arg(m_oven->url().toString())
            .arg(connectionId);
    }

    // Blocks until the start has finished, running the event loop meanwhile. A returned text is
    // the reason for a failure and is shown in the test output.
    void start() {
        const auto error = QCoro::waitFor(initializeNativeHub(hubFolder));
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
    }

private slots:
    void initTestCase() {
        m_bridge = std::make_unique<NativeOvenBridge>();
        m_recorder = std::make_unique<AnswerRecorder>(*m_bridge);
    }

    // The simulator has to listen before its address is read, and the address is set before the
    // hub starts.
    void init() {
        m_recorder->lines.clear();
        m_recorder->connects.clear();
        m_oven = std::make_unique<OvenSimulator>();
        QVERIFY(m_oven->listen());
        pointHubAt(m_oven->url());
        start();
    }

    // The hub is stopped while the simulator still exists, so the oven does not vanish under an
    // open connection. Both variables are removed, because a shortened time-out would otherwise
    // carry over into the next test.
    void cleanup() {
        QCoro::waitFor(finalizeNativeHub());
        m_oven.reset();
        qunsetenv("KMV_HUB_OVEN_URL");
        qunsetenv("KMV_HUB_ANSWER_TIMEOUT_MS");
    }

    // With 40 ms of delay the three texts can be sent well before the first answer comes back, so
    // the order of answers is also checked with several texts waiting.
    void transferRoundTrip_data() {
        QTest::addColumn<int>("answerDelay");
        QTest::newRow("immediate answers") << 0;
        QTest::newRow("delayed answers") << 40;
    }

    void transferRoundTrip() {
        QFETCH(int, answerDelay);
        m_oven->setAnswerDelay(std::chrono::milliseconds(answerDelay));
        // The 133 in the middle shows whether answers stay with their texts: shifted by one place,
        // the list would differ.
        m_oven->setStatuses({0, 133, 0});
        // The library's own log line reaches the developer log.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("hub: connecting to ") +
                                                    m_oven->url().toString()));

        sendConnect("wss://192.0.2.10:443", 41);
        QTRY_COMPARE(m_recorder->lines, QStringList{QStringLiteral("connect status=\"\" id=41")});

        // An empty text must be sent and answered like any other, and the last one has a character
        // outside ASCII, so the check on the received texts also covers the conversion to UTF-8
        // and back.
        const QStringList texts{QStringLiteral("first"), QString(), QStringLiteral("third ✓")};
        for (const QString& text : texts)
            sendText(text);
        // One connection answer and three statuses make four lines; mid(1) then skips the
        // connection answer.
        QTRY_COMPARE(m_recorder->lines.size(), 4);
        QCOMPARE(m_recorder->lines.mid(1), (QStringList{QStringLiteral("output status=0"),
                                                        QStringLiteral("output status=133"),
                                                        QStringLiteral("output status=0")}));
        QCOMPARE(m_oven->receivedTexts(), texts);

        sendDisconnect();
        QTRY_COMPARE(m_recorder->lines.size(), 5);
        QCOMPARE(m_recorder->lines.last(), QStringLiteral("disconnect"));
        QCOMPARE(m_oven->disconnectRequests(), 1);
    }

    void failedConnectionIsReported_data() {
        QTest::addColumn<bool>("refusing");
        QTest::newRow("refused by the oven") << true;
        QTest::newRow("nobody listening") << false;
    }

    // In the second row the address is replaced after init, so the simulator is running but the
    // library tries a port without a listener.
    void failedConnectionIsReported() {
        QFETCH(bool, refusing);
        m_oven->setRefusing(refusing);
        if (!refusing)
            pointHubAt(closedPortUrl());

        sendConnect("wss://192.0.2.11:443", 7);
        // Waits up to 15 seconds instead of the macro's default of five, since the time a failed
        // connect takes depends on the system.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->connects.size(), 1, 15000);
        QCOMPARE(m_recorder->connects.first().connectionid(), 7);
        // An empty status means connected, so a text of some kind is what marks the failure; its
        // wording is left open.
        QVERIFY(!m_recorder->connects.first().status().empty());

        // A disconnect is answered even though no connection was made, so a caller can wait for
        // that answer in either case.
        sendDisconnect();
        QTRY_COMPARE(m_recorder->lines.size(), 2);
        QCOMPARE(m_recorder->lines.last(), QStringLiteral("disconnect"));
        QVERIFY(m_oven->receivedTexts().isEmpty());
    }

    void requestedAddressTravelsToTheOven() {
        sendConnect("wss://192.0.2.15:443", 4);
        QTRY_COMPARE(m_recorder->lines.size(), 1);
        QCOMPARE(m_oven->requestedAddresses(), QStringList{"wss://192.0.2.15:443"});
        sendDisconnect();
        // Waits on the simulator's own record, since the moment it sees the disconnect need not be
        // the moment the library answers it.
        QTRY_COMPARE(m_oven->events(), (QStringList{"connect wss://192.0.2.15:443", "disconnect"}));
    }

    // An oven that answers nonsense is treated as one that does not answer.
    void unreadableAnswerEndsInTheTimeoutStatus_data() {
        QTest::addColumn<QString>("frame");
        QTest::newRow("status as text") << R"({"type":"status","status":"0"})";
        QTest::newRow("fractional status") << R"({"type":"status","status":0.5})";
        QTest::newRow("no status") << R"({"type":"status"})";
        // 1e12 is a whole number, but far above 2147483647, the highest 32-bit value, so it must
        // count as unreadable and not be cut down to some other status.
        QTest::newRow("status beyond 32 bits") << R"({"type":"status","seq":1,"status":1e12})";
        QTest::newRow("garbage") << QString::fromLatin1("\x01{{\xff");
    }
    void unreadableAnswerEndsInTheTimeoutStatus() {
        QFETCH(QString, frame);
        // Set before the connect. The time-out status then comes after about 200 ms, well within
        // the five seconds that QTRY_COMPARE waits.
        qputenv("KMV_HUB_ANSWER_TIMEOUT_MS", "200");
        m_oven->setAnswerFunction(
            [frame](int, const QString&) { return OvenSimulator::Answer{.frame = frame}; });
        sendConnect("wss://192.0.2.16:443", 5);
        QTRY_COMPARE(m_recorder->lines.size(), 1);
        sendText(QStringLiteral("first"));
        QTRY_COMPARE(m_recorder->lines.size(), 2);
        // 22 is the status that the library itself reports for a text without a usable answer in
        // time; the simulator did not send it.
        QCOMPARE(m_recorder->lines.last(), QStringLiteral("output status=22"));
    }

    // Each answer names its text; one that answers no text waiting for it would otherwise be
    // counted as the answer to the next text, so the library gives the connection up.
    void answerToNoWaitingTextEndsTheConnection_data() {
        QTest::addColumn<int>("strays");
        // No value leaves the simulator's own numbering in place; a value replaces the number, and
        // an undefined one leaves it out of the answer.
        QTest::addColumn<std::optional<QJsonValue>>("sequence");
        // True where the first text gets a proper answer before the stray one, so that its status
        // 0 appears ahead of the failure.
        QTest::addColumn<bool>("firstAnswered");
        const auto none = int(OvenSimulator::StrayStatuses::None);
        QTest::newRow("two more answers to the same text")
            << int(OvenSimulator::StrayStatuses::AfterEachAnswer) << std::optional<QJsonValue>()
            << true;
        QTest::newRow("unasked answers")
            << int(OvenSimulator::StrayStatuses::Unasked) << std::optional<QJsonValue>() << false;
        QTest::newRow("answer to a text never sent")
            << none << std::optional<QJsonValue>(99) << false;
        QTest::newRow("answer without number")
            << none << std::optional<QJsonValue>(QJsonValue::Undefined) << false;
        QTest::newRow("number as text") << none << std::optional<QJsonValue>("1") << false;
        QTest::newRow("fractional number") << none << std::optional<QJsonValue>(1.5) << false;
        // 2^63 is one more than the highest signed 64-bit number, so it cannot name a text.
        QTest::newRow("number beyond 64 bits")
            << none << std::optional<QJsonValue>(0x1p63) << false;
    }
    void answerToNoWaitingTextEndsTheConnection() {
        QFETCH(int, strays);
        QFETCH(std::optional<QJsonValue>, sequence);
        QFETCH(bool, firstAnswered);
        const auto mode = OvenSimulator::StrayStatuses(strays);
        m_oven->setStrayStatuses(mode);
        m_oven->setAnswerFunction([sequence](int, const QString&) {
            return OvenSimulator::Answer{.sequence = sequence};
        });
        sendConnect("wss://192.0.2.17:443", 6);
        // Unasked answers start with the connection, so one may come before any text is sent:
        // the connection is given up either way, and no text is sent in that case.
        const bool unasked = mode == OvenSimulator::StrayStatuses::Unasked;
        // Waits for the connection answer, so the text goes out on an open connection.
        QTRY_VERIFY(!m_recorder->lines.isEmpty());
        if (!unasked)
            sendText(QStringLiteral("first"));

        // The failure arrives as a second connection answer with the id of the connect request,
        // here 6, and not as an output status.
        const QString failure = strayAnswerLine(6);
        // The reason comes first; a text still due then gets the time-out status.
        const QString connected = QStringLiteral("connect status=\"\" id=6");
        const QString timeout = QStringLiteral("output status=22");
        const QStringList expected =
            unasked         ? QStringList{connected, failure}
            : firstAnswered ? QStringList{connected, QStringLiteral("output status=0"), failure}
                            : QStringList{connected, failure, timeout};
        // With number 99, for example, the lines are the connection, the failure and then 22 for
        // the text still due. After a proper first answer no text is due, so the list ends with
        // the failure.
        QTRY_COMPARE(m_recorder->lines, expected);
        // The library has already given the connection up, yet the disconnect still gets its
        // answer, one line more than before.
        sendDisconnect();
        QTRY_COMPARE(m_recorder->lines.size(), expected.size() + 1);
        QCOMPARE(m_recorder->lines.last(), QStringLiteral("disconnect"));
    }

    // An answer that comes after its text timed out is let go, and the transfer goes on; one
    // numbered as no text sent still ends the connection, with a time-out for the text due.
    void lateAnswerToATimedOutText_data() {
        QTest::addColumn<std::optional<QJsonValue>>("sequence"); // of the late answer
        QTest::addColumn<bool>("ignored");
        QTest::newRow("numbered as its text") << std::optional<QJsonValue>() << true;
        QTest::newRow("numbered as no text sent") << std::optional<QJsonValue>(99) << false;
    }
    void lateAnswerToATimedOutText() {
        QFETCH(std::optional<QJsonValue>, sequence);
        QFETCH(bool, ignored);
        // Counted from the first text: it times out at 400 ms and the second is sent, the late
        // answer comes at 550 ms, and the second answer at about 650 ms, before the second text's
        // own limit at 800 ms. Changing one of the three times can break this order.
        qputenv("KMV_HUB_ANSWER_TIMEOUT_MS", "400");
        // The second text is sent on the first one's time-out and answered within its own time,
        // but after the first one's late answer.
        m_oven->setAnswerFunction([sequence](int textIndex, const QString&) {
            return textIndex == 0 ? OvenSimulator::Answer{.delay = 550ms, .sequence = sequence}
                                  : OvenSimulator::Answer{.delay = 250ms};
        });
        sendConnect("wss://192.0.2.20:443", 13);
        QTRY_COMPARE(m_recorder->lines.size(), 1);
        sendText(QStringLiteral("first"));
        const QString timeout = QStringLiteral("output status=22");
        QTRY_COMPARE(m_recorder->lines.mid(1), QStringList{timeout});
        sendText(QStringLiteral("second"));

        // A late answer that is let go leaves no line, so the second text's status 0 follows the
        // time-out directly. Otherwise the failure comes next, and the second text, now without a
        // connection, gets 22.
        const QStringList rest = ignored ? QStringList{QStringLiteral("output status=0")}
                                         : QStringList{strayAnswerLine(13), timeout};
        QTRY_COMPARE(m_recorder->lines.mid(2), rest);
    }

    void readyFrameWithAStatusIsNoReady_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("status"); // of the connection answer, %1 the oven's address
        // The one row in which the connection succeeds: status 0 counts as ready, and the empty
        // expected status says so.
        QTest::newRow("status 0") << R"({"type":"status","status":0})" << QString();
        QTest::newRow("busy") << R"({"type":"status","status":132})"
                              << "The oven at %1 is not ready (status 132)";
        QTest::newRow("status as text") << R"({"type":"status","status":"0"})"
                                        << "The oven at %1 is not ready (status unreadable)";
        QTest::newRow("null status") << R"({"type":"status","status":null})"
                                     << "The oven at %1 is not ready (status unreadable)";
    }
    void readyFrameWithAStatusIsNoReady() {
        QFETCH(QString, frame);
        QFETCH(QString, status);
        m_oven->setReadyFrame(frame);
        sendConnect("wss://192.0.2.18:443", 8);
        QTRY_COMPARE(m_recorder->connects.size(), 1);
        // The empty status is used as it is, because arg on a text without a marker makes Qt log a
        // warning.
        QCOMPARE(QString::fromStdString(m_recorder->connects.first().status()),
                 status.isEmpty() ? status : status.arg(m_oven->url().toString()));
        QCOMPARE(m_recorder->connects.first().connectionid(), 8);
        // Only a ready oven is sent texts.
        sendText(QStringLiteral("first"));
        // The text is answered in every row, so the line count cannot tell whether it was sent on;
        // the simulator's record can, with one text for status 0 and none for the others.
        QTRY_COMPARE(m_recorder->lines.size(), 2);
        QCOMPARE(m_oven->receivedTexts().size(), status.isEmpty() ? 1 : 0);
    }

    // The application hears why the connection ended instead of a time-out for each text.
    void endedConnectionIsReportedAsSuch_data() {
        QTest::addColumn<QString>("frame"); // the answer to the text; empty: the oven hangs up
        QTest::addColumn<QString>("status");
        QTest::newRow("the oven hangs up") << QString() << "The oven at %1 closed the connection";
        // 100 * 1024 gives a frame of 102400 characters, which the library must refuse as too
        // large instead of reading it as an answer.
        QTest::newRow("oversized frame")
            << QString(qsizetype(100) * 1024, 'x')
            << "The oven at %1 broke the protocol, so the connection was ended";
    }
    void endedConnectionIsReportedAsSuch() {
        QFETCH(QString, frame);
        QFETCH(QString, status);
        if (frame.isEmpty())
            m_oven->setCloseAfterTexts(1);
        else
            m_oven->setAnswerFunction(
                [frame](int, const QString&) { return OvenSimulator::Answer{.frame = frame}; });
        sendConnect("wss://192.0.2.19:443", 12);
        QTRY_COMPARE(m_recorder->lines.size(), 1);
        sendText(QStringLiteral("first"));
        // Three lines: the successful connection, a second connection answer with the reason for
        // the end, and the time-out status for the text that was still due.
        QTRY_COMPARE(m_recorder->lines.size(), 3);
        QCOMPARE(m_recorder->lines.mid(1),
                 (QStringList{QStringLiteral("connect status=\"%1\" id=12")
                                  .arg(status.arg(m_oven->url().toString())),
                              QStringLiteral("output status=22")}));
        sendDisconnect();
        QTRY_COMPARE(m_recorder->lines.size(), 4);
        QCOMPARE(m_recorder->lines.last(), QStringLiteral("disconnect"));
    }

    // The hub is running but no connect was sent, so the text gets the time-out status and the
    // disconnect its usual answer. Neither may be left open, as the caller would wait for it
    // without end.
    void everyRequestIsAnsweredWithoutConnection() {
        sendText(QStringLiteral("lost"));
        sendDisconnect();
        QTRY_COMPARE(m_recorder->lines, (QStringList{QStringLiteral("output status=22"),
                                                     QStringLiteral("disconnect")}));
    }

    // With answers held back for two seconds, the disconnect overtakes the connection set-up. The
    // connect must then be answered with a failure first, and the disconnect after it.
    void cancelWhileConnectingAnswersBoth() {
        m_oven->setAnswerDelay(std::chrono::milliseconds(2000));
        sendConnect("wss://192.0.2.12:443", 9);
        sendDisconnect();
        QTRY_COMPARE(m_recorder->lines.size(), 2);
        QCOMPARE(m_recorder->connects.first().connectionid(), 9);
        QVERIFY(!m_recorder->connects.first().status().empty());
        QCOMPARE(m_recorder->lines.last(), QStringLiteral("disconnect"));
    }

    // The recorder is not emptied between the two starts, so the second connection answer is line
    // two. Its id 2 shows that it belongs to the new connection and is not a repeat of the first.
    void restartsAfterStop() {
        sendConnect("wss://192.0.2.13:443", 1);
        QTRY_COMPARE(m_recorder->lines.size(), 1);
        QCoro::waitFor(finalizeNativeHub());
        start();
        sendConnect("wss://192.0.2.13:443", 2);
        QTRY_COMPARE(m_recorder->lines.size(), 2);
        QCOMPARE(m_recorder->lines.last(), QStringLiteral("connect status=\"\" id=2"));
    }

    // The connection lives on the thread that starts the logic; one without an event loop
    // could never serve it, so the library says so and stays stopped.
    void logicStartedWithoutAnEventLoopStaysStopped() {
        // Stops the hub that init started; otherwise that running logic would serve the connect
        // below.
        QCoro::waitFor(finalizeNativeHub());
        QLibrary library(QDir(hubFolder).filePath(QStringLiteral("hub")));
        const auto startLogic =
            reinterpret_cast<KmvHubStartLogic>(library.resolve("hub_start_logic"));
        QVERIFY(startLogic);
        // QTest fails a test whose expected message does not come, so these two calls check the
        // library's log lines as well as hide them. They must be set up before the lines are
        // logged.
        QTest::ignoreMessage(QtDebugMsg, "hub: the logic needs a thread that runs an event loop");
        QTest::ignoreMessage(QtDebugMsg, "hub: the logic is not started; a message was dropped");

        // A plain std::thread runs no Qt event loop. The join makes sure that the start attempt is
        // over before the connect is sent. That connect is still handed over without an error, and
        // the library then drops it.
        std::thread(startLogic).join();
        sendConnect("wss://192.0.2.15:443", 4);
        // Gives what the library has posted so far a chance to be delivered before the checks that
        // nothing was answered.
        QCoreApplication::processEvents();

        QVERIFY(m_recorder->lines.isEmpty());
        QVERIFY(m_oven->requestedAddresses().isEmpty());
    }

    // Finalizing is timed with a connection open. Only the lower bound is checked, so a slow
    // machine cannot make the test fail.
    void finalizeCompletesNoSoonerThanTenMilliseconds() {
        sendConnect("wss://192.0.2.14:443", 3);
        QTRY_COMPARE(m_recorder->lines.size(), 1);
        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(finalizeNativeHub());
        QVERIFY(clock.elapsed() >= 10);
    }
};

// Provides the event loop that the answers need without requiring a display.
QTEST_GUILESS_MAIN(TestHubEndToEnd)
#include "tst_hub_end_to_end.moc"
