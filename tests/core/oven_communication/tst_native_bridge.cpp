/*
 * Tests the application's side of the library boundary by posting messages through
 * kmvPostNativeMessage, as the library does, and reading what a bridge then emits. Posts are
 * delivered in a later turn of the event loop, so the table tests send a sentinel last and compare
 * what arrived before it. Tests of answers held for a first bridge make a port of their own, since
 * the shared port already has one. Sending is checked against a library without hub_start_logic
 * that describes the buffers it gets. The first test depends on its place, as later ones load a
 * library.
 */
#include "answer_recorder.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/features/oven_communication/native/native_oven_bridge.h"
#include "core/features/oven_communication/native/native_receive_port.h"
#include "core/features/oven_communication/native/native_signal_id.h"
#include "fake_oven_bridge.h"
#include "test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <QCoro/QCoroTask>

namespace oc = oven_communication;

namespace {
// The conversion goes by length, so zero bytes inside the encoded message are kept.
QByteArray encoded(const google::protobuf::MessageLite& message) {
    return QByteArray::fromStdString(message.SerializeAsString());
}

oc::ConnectOvenOutputData connectAnswer(const std::string& status, int connectionId) {
    oc::ConnectOvenOutputData message;
    message.set_status(status);
    message.set_connectionid(connectionId);
    return message;
}

// Both setters are called even for an empty url and id 0. The expected bytes depend on this, since
// a field that has been set is written even at its default.
oc::ConnectOvenData connectRequest(const std::string& url, int connectionId) {
    oc::ConnectOvenData message;
    message.set_url(url);
    message.set_connectionid(connectionId);
    return message;
}

oc::OvenInputData ovenInput(const std::string& data) {
    oc::OvenInputData message;
    message.set_data(data);
    return message;
}

// A null pointer means a message without that buffer. An empty array is something else: it gives a
// valid pointer with length 0. The result tells whether the port took the message, not whether it
// can be decoded.
bool postTo(qint64 port, qint64 signalId, const QByteArray* bytes,
            const QByteArray* attachment = nullptr) {
    const auto data = [](const QByteArray* item) {
        return item ? reinterpret_cast<const uint8_t*>(item->constData()) : nullptr;
    };
    const KmvNativeMessage message{signalId, data(bytes), bytes ? intptr_t(bytes->size()) : 0,
                                   data(attachment), attachment ? intptr_t(attachment->size()) : 0};
    return kmvPostNativeMessage(port, &message) == 1;
}

// Posts one status to a chosen port, so tests can number their answers and check the order.
bool postStatus(const NativeReceivePort& port, int status) {
    oc::OvenOutputData message;
    message.set_status(status);
    const QByteArray bytes = encoded(message);
    return postTo(port.nativePort(), native_signal_id::ovenOutputData, &bytes);
}

// Must match the format that AnswerRecorder writes for a status.
QStringList statusLines(std::initializer_list<int> statuses) {
    QStringList lines;
    for (const int status : statuses)
        lines.append(QStringLiteral("output status=%1").arg(status));
    return lines;
}

// The recorder's line for the sentinel that linesUpToSentinel posts; a change to the recorder's
// format or to the sentinel has to be made here too.
const QString sentinelLine = QStringLiteral("connect status=\"sentinel\" id=0");
} // namespace

class TestNativeBridge : public QObject {
    Q_OBJECT

    std::unique_ptr<NativeOvenBridge> m_bridge;
    // Hears the shared port through m_bridge for the whole run; init empties it between tests.
    std::unique_ptr<AnswerRecorder> m_recorder;

    // To the port that the library is given.
    bool post(qint64 signalId, const QByteArray* bytes, const QByteArray* attachment = nullptr) {
        return postTo(nativeReceivePort().nativePort(), signalId, bytes, attachment);
    }

    // A last, valid message: once it has arrived, everything posted before it has been handled.
    QStringList linesUpToSentinel() {
        const QByteArray sentinel = encoded(connectAnswer("sentinel", 0));
        // A failure is returned as a line, so the comparison in the calling test fails and prints
        // the reason.
        if (!post(native_signal_id::connectOvenOutputData, &sentinel))
            return {QStringLiteral("sentinel not posted")};
        if (!QTest::qWaitFor([this] { return m_recorder->lines.contains(sentinelLine); }))
            return {QStringLiteral("sentinel never arrived")};
        QStringList lines = m_recorder->lines;
        // The sentinel was posted last and answers arrive in order, so it is the last line.
        lines.removeLast();
        return lines;
    }

    // sendSignalToNative is called with a message and not with an id, so the id in the table is
    // turned into a message here. The text serves as url or input and is unused for a disconnect;
    // an id not listed is sent as oven input.
    std::optional<QString> sendOfKind(qint64 signalId, const std::string& text) {
        switch (signalId) {
        case native_signal_id::connectOvenData:
            return sendSignalToNative(connectRequest(text, 0));
        case native_signal_id::disconnectOvenData:
            return sendSignalToNative(oc::DisconnectOvenData());
        default:
            return sendSignalToNative(ovenInput(text));
        }
    }

private slots:
    void initTestCase() {
        m_bridge = std::make_unique<NativeOvenBridge>();
        m_recorder = std::make_unique<AnswerRecorder>(*m_bridge);
    }

    // Empties the recorder and nothing else; a library loaded by one test is not unloaded for the
    // next.
    void init() {
        m_recorder->lines.clear();
        m_recorder->connects.clear();
    }

    // Runs first, while no library has been loaded in this process.
    void withoutLibrarySendFailsAndFinalizeIsHarmless() {
        const auto error = sendSignalToNative(ovenInput("text"));
        QVERIFY(error);
        QVERIFY(error->contains(QLatin1String("not loaded")));
        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(finalizeNativeHub());
        // Finalizing keeps its minimum of ten milliseconds even when there is no library to stop.
        QVERIFY(clock.elapsed() >= 10);
    }

    // The test environment's home serves as a folder without the library, so loading itself fails.
    void missingLibraryIsReported() {
        TestEnvironment environment;
        const auto error = QCoro::waitFor(initializeNativeHub(environment.home()));
        QVERIFY(error);
        QVERIFY2(error->contains(QLatin1String("could not be loaded")), qPrintable(*error));
    }

    // This library loads, but one of its entries cannot be found. The error must name that entry
    // in quotes, which tells this failure apart from a missing file.
    void missingEntryIsReported() {
        const auto error = QCoro::waitFor(initializeNativeHub(QStringLiteral(KMV_PARTIAL_HUB_DIR)));
        QVERIFY(error);
        QVERIFY2(error->contains(QLatin1String("\"hub_start_logic\"")), qPrintable(*error));
    }

    // The bytes are the protobuf encoding. For the text "ab", 12 stands for field 2 with a length,
    // 02 is the length and 61 62 are the letters. A disconnect has no fields, so its list is
    // empty. The attachment is expected as a buffer of 0 bytes, not as null.
    void sendHandsOverExactBuffers_data() {
        QTest::addColumn<qint64>("signalId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("described");
        QTest::newRow("connect with defaults")
            << native_signal_id::connectOvenData << QString()
            << QStringLiteral("signal 0: [0a 00 10 00]; attachment buffer of 0 bytes");
        QTest::newRow("disconnect") << native_signal_id::disconnectOvenData << QString()
                                    << QStringLiteral("signal 2: []; attachment buffer of 0 bytes");
        QTest::newRow("empty text")
            << native_signal_id::ovenInputData << QString()
            << QStringLiteral("signal 4: [12 00]; attachment buffer of 0 bytes");
        QTest::newRow("text") << native_signal_id::ovenInputData << QStringLiteral("ab")
                              << QStringLiteral(
                                     "signal 4: [12 02 61 62]; attachment buffer of 0 bytes");
    }

    // The stand-in without hub_start_logic still got the post function and the port, so it can
    // describe each call it receives.
    void sendHandsOverExactBuffers() {
        QFETCH(qint64, signalId);
        QFETCH(QString, text);
        QFETCH(QString, described);
        // An error is expected here, because hub_start_logic is missing. The library stays loaded
        // all the same, and sends go to it.
        QVERIFY(QCoro::waitFor(initializeNativeHub(QStringLiteral(KMV_PARTIAL_HUB_DIR))));
        // The library posts its description as a log line, so the exact text is expected in the
        // debug log, and the test fails if it does not come.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(described));
        const auto error = sendOfKind(signalId, text.toStdString());
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
        // The library answers any signal with a disconnect answer, whatever was sent. It posts the
        // description first, so once this line is here the log line has been handled too.
        QTRY_COMPARE(m_recorder->lines, QStringList{QStringLiteral("disconnect")});
    }

    void decodingTable_data() {
        QTest::addColumn<qint64>("signalId");
        QTest::addColumn<bool>("hasBytes");
        QTest::addColumn<QByteArray>("bytes");
        // The lines that the recorder should hold before the sentinel; an empty list means that
        // the message is dropped.
        QTest::addColumn<QStringList>("published");
        // A pattern for the expected warning; empty if none is expected.
        QTest::addColumn<QString>("warning");

        const QString undecodable = QStringLiteral("does not decode");
        const QString unknownId = QStringLiteral("unknown signal id");
        // A message without bytes is a valid empty message, so its fields read as their defaults,
        // an empty status and id 0.
        QTest::newRow("connect answer without bytes")
            << native_signal_id::connectOvenOutputData << false << QByteArray()
            << QStringList{QStringLiteral("connect status=\"\" id=0")} << QString();
        QTest::newRow("connect answer with a failure")
            << native_signal_id::connectOvenOutputData << true
            << encoded(connectAnswer("Timeout", 7))
            << QStringList{QStringLiteral("connect status=\"Timeout\" id=7")} << QString();
        // 48 is (9 << 3) | 0, a number in field 9, which this message does not have; 10 05 is
        // field 2 with the value 5. The unknown field must not stop the known one from being read.
        QTest::newRow("fields of other tags are skipped")
            << native_signal_id::connectOvenOutputData << true
            << QByteArray::fromHex("4801"
                                   "1005")
            << QStringList{QStringLiteral("connect status=\"\" id=5")} << QString();
        QTest::newRow("disconnect answer")
            << native_signal_id::disconnectOvenOutputData << false << QByteArray()
            << QStringList{QStringLiteral("disconnect")} << QString();
        // A varint takes seven bits from each byte, lowest first: 84 gives 4 and 01 gives 128,
        // together 132.
        QTest::newRow("oven status")
            << native_signal_id::ovenOutputData << true << QByteArray::fromHex("088401")
            << QStringList{QStringLiteral("output status=132")} << QString();
        // Protobuf writes a negative 32-bit number extended to 64 bits, which takes ten bytes;
        // reading it must give -1 again.
        QTest::newRow("negative oven status")
            << native_signal_id::ovenOutputData << true
            << QByteArray::fromHex("08ffffffffffffffffff01")
            << QStringList{QStringLiteral("output status=-1")} << QString();
        QTest::newRow("unknown id")
            << qint64(7) << true << QByteArray::fromHex("0801") << QStringList() << unknownId;
        // The id is in use, but for messages to the library, so it counts as unknown when it
        // arrives from there.
        QTest::newRow("id of an outgoing message")
            << native_signal_id::ovenInputData << true << encoded(ovenInput("text"))
            << QStringList() << unknownId;
        // The high bit of ff announces another byte, and the message ends before it.
        QTest::newRow("unterminated varint")
            << native_signal_id::ovenOutputData << true << QByteArray::fromHex("08ff")
            << QStringList() << undecodable;
        // The length says 5, but a single byte follows.
        QTest::newRow("text longer than the message")
            << native_signal_id::connectOvenOutputData << true << QByteArray::fromHex("0a0561")
            << QStringList() << undecodable;
    }

    void decodingTable() {
        QFETCH(qint64, signalId);
        QFETCH(bool, hasBytes);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, published);
        QFETCH(QString, warning);
        // The warning is logged while the event loop runs below, so it has to be announced before
        // that.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        // The port accepts messages with an unknown id or unreadable bytes as well; they are
        // dropped on delivery. The sentinel that arrives afterwards shows that the port still
        // works.
        QVERIFY(post(signalId, hasBytes ? &bytes : nullptr));
        QCOMPARE(linesUpToSentinel(), published);
    }

    void logLines_data() {
        QTest::addColumn<bool>("hasAttachment");
        QTest::addColumn<QByteArray>("attachment");
        QTest::addColumn<QString>("line");
        // A log message without an attachment still produces a line, an empty one.
        QTest::newRow("no attachment") << false << QByteArray() << QString();
        QTest::newRow("text") << true << QByteArray("hub: connecting")
                              << QStringLiteral("hub: connecting");
        QTest::newRow("UTF-8") << true << QStringLiteral("hub: Grüße, 温度").toUtf8()
                               << QStringLiteral("hub: Grüße, 温度");
    }

    void logLines() {
        QFETCH(bool, hasAttachment);
        QFETCH(QByteArray, attachment);
        QFETCH(QString, line);
        // The bytes hold a valid connection answer, so the empty list below proves that a log
        // message is treated by its id and its bytes are not published.
        const QByteArray bytes = encoded(connectAnswer("ignored", 1));
        QTest::ignoreMessage(QtDebugMsg, line.toUtf8().constData());
        QVERIFY(post(native_signal_id::logLine, &bytes, hasAttachment ? &attachment : nullptr));
        QCOMPARE(linesUpToSentinel(), QStringList());
    }

    void malformedPostsAreRefused() {
        const uint8_t byte = 0;
        // Null buffers of length 0 are allowed, so when this message is refused below, the port
        // number is the reason.
        const KmvNativeMessage valid{native_signal_id::ovenOutputData, nullptr, 0, nullptr, 0};
        const KmvNativeMessage negativeLength{native_signal_id::ovenOutputData, &byte, -1, nullptr,
                                              0};
        // The attachment is null but claims 3 bytes; reading it would go through a null pointer.
        const KmvNativeMessage missingBuffer{native_signal_id::ovenOutputData, nullptr, 0, nullptr,
                                             3};
        QCOMPARE(kmvPostNativeMessage(nativeReceivePort().nativePort(), nullptr), uint8_t(0));
        QCOMPARE(kmvPostNativeMessage(nativeReceivePort().nativePort(), &negativeLength),
                 uint8_t(0));
        QCOMPARE(kmvPostNativeMessage(nativeReceivePort().nativePort(), &missingBuffer),
                 uint8_t(0));
        // A port number at this distance from the shared port is expected to be unknown, and a
        // post to it must return 0.
        QCOMPARE(kmvPostNativeMessage(nativeReceivePort().nativePort() + 1000, &valid), uint8_t(0));
        // Nothing of the refused messages may turn up later, and the shared port still delivers.
        QCOMPARE(linesUpToSentinel(), QStringList());
    }

    // The library may answer before any bridge exists: the first bridge hears those answers,
    // in order, ahead of later ones; log lines are not held.
    void portHoldsAnswersUntilFirstBridge() {
        // A port of its own, since the shared one already has a bridge attached.
        NativeReceivePort port;
        QVERIFY(postStatus(port, 1));
        QVERIFY(postStatus(port, 2));
        const QByteArray line("hub: before any bridge");
        QVERIFY(postTo(port.nativePort(), native_signal_id::logLine, nullptr, &line));
        // Can be set up after the post, because the line is logged only when the event loop
        // delivers it in the next call.
        QTest::ignoreMessage(QtDebugMsg, line.constData());
        // Moves answers 1 and 2 into the port's held list and logs the line, which shows that log
        // lines do not wait for a bridge.
        QCoreApplication::processEvents();
        // Still on its way when the first bridge comes.
        QVERIFY(postStatus(port, 3));

        FakeOvenBridge first;
        AnswerRecorder firstHeard(first);
        port.attach(&first);
        QVERIFY(firstHeard.lines.isEmpty()); // handed over in a later turn of the loop
        QVERIFY(postStatus(port, 4));
        // Covers three kinds of answer in one order: 1 and 2 were held, 3 was posted but not
        // delivered before the attach, and 4 was posted after it.
        QTRY_COMPARE(firstHeard.lines, statusLines({1, 2, 3, 4}));

        auto second = std::make_unique<FakeOvenBridge>();
        AnswerRecorder secondHeard(*second);
        // The bridge attached last takes over, so 5 goes to the second one and the first does not
        // hear it.
        port.attach(second.get());
        QVERIFY(postStatus(port, 5));
        QTRY_COMPARE(secondHeard.lines, statusLines({5}));
        // Once the second bridge is destroyed, answers go to the first again, without a new
        // attach.
        second.reset();
        QVERIFY(postStatus(port, 6));
        QTRY_COMPARE(firstHeard.lines, statusLines({1, 2, 3, 4, 5, 6}));
        QCOMPARE(secondHeard.lines, statusLines({5}));
    }

    // A library that floods the port before any bridge exists cannot grow the held answers
    // without end; the port keeps working afterwards.
    void heldAnswersAreBounded() {
        NativeReceivePort port;
        // The loop includes the limit itself, so it posts one answer more than the port holds.
        // Statuses count from 0, and the one equal to the limit is the one dropped.
        for (int status = 0; status <= NativeReceivePort::maxHeldAnswers; ++status)
            QVERIFY(postStatus(port, status));
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("Dropped an answer of the oven library: %1 answers already "
                                      "wait for the first bridge")
                           .arg(NativeReceivePort::maxHeldAnswers)));
        // The answers are counted against the limit on delivery, so the warning comes here and not
        // from the posts above.
        QCoreApplication::processEvents();

        FakeOvenBridge bridge;
        AnswerRecorder heard(bridge);
        port.attach(&bridge);
        QVERIFY(postStatus(port, -7));
        // The held answers plus the one posted after the attach.
        QTRY_COMPARE(heard.lines.size(), NativeReceivePort::maxHeldAnswers + 1);
        // The last held answer has status maxHeldAnswers - 1, which shows that the newest answer
        // was dropped and the oldest were kept.
        QCOMPARE(heard.lines.at(NativeReceivePort::maxHeldAnswers - 1),
                 QStringLiteral("output status=%1").arg(NativeReceivePort::maxHeldAnswers - 1));
        QCOMPARE(heard.lines.last(), QStringLiteral("output status=-7"));
    }

    // Pins the encoding that the library receives: a field set to its default is still written, so
    // an empty text is 12 00 and not an empty message.
    void setFieldsAreWrittenEvenAtDefault_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty text") << encoded(ovenInput("")) << QByteArray::fromHex("1200");
        QTest::newRow("text") << encoded(ovenInput("ab")) << QByteArray::fromHex("12026162");
        QTest::newRow("connect with defaults")
            << encoded(connectRequest("", 0)) << QByteArray::fromHex("0a001000");
        // 12 in hexadecimal is 18, the length of the url. The id 300 takes two bytes: ac gives 44
        // and 02 gives 2 * 128 = 256.
        QTest::newRow("connect") << encoded(connectRequest("wss://10.1.2.3:443", 300))
                                 << QByteArray::fromHex("0a12") + QByteArray("wss://10.1.2.3:443") +
                                        QByteArray::fromHex("10ac02");
        QTest::newRow("disconnect") << encoded(oc::DisconnectOvenData()) << QByteArray();
    }

    void setFieldsAreWrittenEvenAtDefault() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        // Compared as hexadecimal text, so a failure shows readable bytes.
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    }
};

// The posts are delivered through an event loop, which this main provides without a display.
QTEST_GUILESS_MAIN(TestNativeBridge)
#include "tst_native_bridge.moc"
