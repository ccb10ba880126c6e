/*
 * Runs transfers from the cubit through the oven library to a simulated oven, and checks three
 * sides of each: what the oven received, which user events were posted to the fake back-end, and
 * the state the cubit ends in. A test prepares the oven or back-end first, starts the transfer,
 * then lets awaitEvents() wait for the expected posts before it reads the results. Failures and
 * cancellations are provoked from the oven's or the back-end's side.
 */
#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/oven_communication/utils/sanitize_ip_v4.h"
#include "core/features/user_event/cubit/user_event_cubit.h"
#include "driven_test_case.h"
#include "oven_simulator.h"
#include "transfer_driver.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

Q_DECLARE_METATYPE(FakeResponse)

// Whole transfers as the application runs them: the real oven library against the simulated
// oven on loopback, the fake back-end, and the listener posting the user events.
namespace {
using namespace std::chrono_literals;

const QString timeoutText = QStringLiteral("Connection Timeout - Code 0x16");

// As the send handlers form it.
QString ovenAddress(const QString& ip) {
    return QStringLiteral("wss://") + sanitizeIpV4(ip) + QStringLiteral(":443");
}

// Builds the lines of the oven's log: "text " and {"one", "two"} give "text one" and "text two".
QStringList prefixed(const QString& prefix, const QStringList& texts) {
    QStringList lines;
    for (const QString& text : texts)
        lines.append(prefix + text);
    return lines;
}
} // namespace

class TestOvenTransfer : public DrivenTestCase<TransferDriver> {
    Q_OBJECT
public:
    // The fixture starts with a stored login; its token is the one expected in the Authorization
    // header of the event posts.
    TestOvenTransfer()
        : DrivenTestCase(Login::Stored) {}

private:
    OvenCommunicationCubit& transfers() { return driver().transfers(); }

    // Waits for the start task and not for the end of the transfer: cancelDuringASlowAnswer()
    // still finds the first text unanswered after this returns. Tests that need the end call
    // awaitEvents() next.
    void sendRecipeSet(const QString& ip, qint64 ovenId) {
        QCoro::waitFor(transfers().startSendRecipeSetToOven(ovenAddress(ip), ovenId));
    }

    void setUp() override {
        // The base class has to run first, before the driver is used.
        DrivenTestCase::setUp();
        QVERIFY(driver().show());
    }

private slots:
    // The library is loaded once for all the tests here and released once after the last.
    void initTestCase() {
        const auto error = TransferDriver::loadOvenLibrary();
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
    }

    void cleanupTestCase() { TransferDriver::releaseOvenLibrary(); }

    void successfulRecipeTransfer() {
        // Typed with leading zeros; the library is asked for the plain address.
        sendRecipeSet("192.168.010.021", 1);
        // In these tests a recipe set that arrives posts 5 and 6, one that fails posts 5 and 7,
        // and one cancelled during sending posts just 5.
        driver().awaitEvents({5, 6});

        const QStringList payload = transfers().state().data;
        // With a single text the order checked below would prove nothing.
        QVERIFY(payload.size() > 1);
        QCOMPARE(payload.first(), QString("RECIPESET KMV-2301-0001"));
        QCOMPARE(driver().oven().requestedAddresses(), QStringList{"wss://192.168.10.21:443"});
        // The whole log is compared, so a second connection, a repeated text or a missing
        // disconnect would fail here.
        QCOMPARE(driver().oven().events(), QStringList{"connect wss://192.168.10.21:443"} +
                                               prefixed("text ", payload) +
                                               QStringList{"disconnect"});
        for (const FakeRequest& post : backend().requestsTo("POST", "/Events")) {
            QCOMPARE(post.header("Authorization"), QByteArray(BackendFixture::storedToken));
            QVERIFY(post.body.endsWith(R"("ovenId":1,"id":null})"));
        }
        const OvenCommunicationState& end = transfers().state();
        QCOMPARE(end.errorMessage, std::nullopt);
        QCOMPARE(end.communicationType, QString());
        // The index ends one past the last text: for three texts it would be 3.
        QCOMPARE(end.currentDataIndex, payload.size());
    }

    void refusalOfTheSecondText() {
        driver().serveRecipeSet({"one", "two", "three"});
        // One status for each text in turn: 0 accepts "one", 132 refuses "two". The third is not
        // used, because the refusal ends the transfer before "three" is sent.
        driver().oven().setStatuses({0, 132, 0});
        sendRecipeSet("192.168.10.21", 1);
        driver().awaitEvents({5, 7});
        QCOMPARE(transfers().state().errorMessage, TransferDriver::busyText);
        QCOMPARE(driver().oven().receivedTexts(), (QStringList{"one", "two"}));
        QCOMPARE(driver().oven().events().last(), QString("disconnect"));
    }

    void noOvenListening() {
        // The start event is posted even though no connection comes about, so the failure still
        // makes a pair of events.
        driver().oven().close();
        sendRecipeSet("192.168.10.21", 1);
        driver().awaitEvents({5, 7});
        // The message names the simulator's own address, not the typed one, and only its beginning
        // is compared.
        const QString error = transfers().state().errorMessage.value_or(QString());
        QVERIFY2(error.startsWith("Could not connect to the oven at " +
                                  driver().oven().url().toString()),
                 qPrintable(error));
    }

    // Silence of the oven ends in the time-out texts, a closing oven in saying so, never in a
    // transfer waiting for ever.
    void silentOrClosingOven_data() {
        QTest::addColumn<QString>("oven");
        QTest::addColumn<QString>("error"); // %1 the oven's address
        QTest::addColumn<int>("textsReceived");
        QTest::newRow("never ready") << "silent on connect"
                                     << "Connection Timeout" << 0;
        QTest::newRow("no answer to the second text") << "silent text" << timeoutText << 2;
        QTest::newRow("closes at the second text") << "closes"
                                                   << "The oven at %1 closed the connection" << 2;
    }
    void silentOrClosingOven() {
        QFETCH(QString, oven);
        QFETCH(QString, error);
        QFETCH(int, textsReceived);
        // Short enough for a test, long enough for a busy machine.
        qputenv("KMV_HUB_CONNECT_TIMEOUT_MS", oven == "silent on connect" ? "1000" : "10000");
        // Just the time-out under test is cut to 1000 ms. In the "closes" row both stay at 10000
        // ms, so the closed connection must be noticed by itself and not through a time-out.
        qputenv("KMV_HUB_ANSWER_TIMEOUT_MS", oven == "silent text" ? "1000" : "10000");
        driver().serveRecipeSet({"one", "two", "three"});
        driver().oven().setSilentOnConnect(oven == "silent on connect");
        if (oven == "silent text")
            driver().oven().setAnswerFunction([](int index, const QString&) {
                // The index counts from 0, so 1 is the second text. The oven receives it but gives
                // no answer, which is why the row expects two texts.
                return OvenSimulator::Answer{.silent = index == 1};
            });
        if (oven == "closes")
            driver().oven().setCloseAfterTexts(2);

        sendRecipeSet("192.168.10.21", 1);
        driver().awaitEvents({5, 7});
        // Puts the address in place of %1; the texts without %1 stay as they are.
        QCOMPARE(transfers().state().errorMessage, error.arg(driver().oven().url().toString()));
        QCOMPARE(driver().oven().receivedTexts().size(), textsReceived);
    }

    // Statuses that answer no text that waits for one fail the transfer rather than being
    // taken for the answers to texts the oven may never have had.
    void strayStatusesFailTheTransfer_data() {
        // The enum travels through the data table as an int and is cast back in the test.
        QTest::addColumn<int>("strays");
        QTest::addColumn<int>("answerDelay");
        QTest::newRow("two more answers after each")
            << int(OvenSimulator::StrayStatuses::AfterEachAnswer) << 0;
        // Slow answers, so the unasked ones come first.
        QTest::newRow("unasked every 20 ms") << int(OvenSimulator::StrayStatuses::Unasked) << 200;
    }
    void strayStatusesFailTheTransfer() {
        QFETCH(int, strays);
        QFETCH(int, answerDelay);
        driver().serveRecipeSet({"one", "two", "three"});
        driver().oven().setStrayStatuses(OvenSimulator::StrayStatuses(strays));
        driver().oven().setAnswerDelay(std::chrono::milliseconds(answerDelay));

        sendRecipeSet("192.168.10.21", 1);
        driver().awaitEvents({5, 7});
        QCOMPARE(transfers().state().errorMessage,
                 QStringLiteral("The oven at %1 sent an answer to no text it was sent")
                     .arg(driver().oven().url().toString()));
        // How many texts got through depends on timing, so the test only asks that the transfer
        // stopped before the third.
        QVERIFY(driver().oven().receivedTexts().size() < 3);
    }

    void cancelDuringThePayloadRequest() {
        // The payload is held back for 400 ms, so that the cancel below falls into the open
        // request.
        backend().script("GET", "/Ovens/recipesetpayload",
                         FakeResponse::json(200, QJsonArray{"one", "two"}).withDelay(400));
        // The task is kept and not awaited yet; waiting here would let the request finish before
        // the cancel.
        auto started = transfers().startSendRecipeSetToOven(ovenAddress("192.168.10.21"), 1);
        transfers().cancelSendRecipeSetToOven();
        QCoro::waitFor(started);
        driver().awaitEvents({});
        // Not even a "connect": a transfer cancelled this early does not reach the oven and posts
        // no event.
        QCOMPARE(driver().oven().events(), QStringList());
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
    }

    void cancelDuringASlowAnswer() {
        driver().serveRecipeSet({"one", "two"});
        // The answer takes 1500 ms, which leaves time to cancel between the arrival of "one" and
        // its answer.
        driver().oven().setAnswerFunction(
            [](int, const QString&) { return OvenSimulator::Answer{.delay = 1500ms}; });
        sendRecipeSet("192.168.10.21", 1);
        QTRY_COMPARE(driver().oven().receivedTexts().size(), 1);
        transfers().cancelSendRecipeSetToOven();
        driver().awaitEvents({5});
        // The connection is closed after a cancel as well, and "two" is not sent. A cancel is no
        // error, so errorMessage stays empty.
        QTRY_COMPARE(driver().oven().events().last(), QString("disconnect"));
        QCOMPARE(driver().oven().receivedTexts(), QStringList{"one"});
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
    }

    void settingsTransfer() {
        QCoro::waitFor(transfers().startSendOvenSettingsToOven(ovenAddress("192.168.20.31"), 3));
        driver().awaitEvents({1, 2});
        const QList<FakeRequest> requests = backend().requestsTo("GET", "/Ovens/systemdatapayload");
        QCOMPARE(requests.size(), 1);
        // The oven id handed to the start call, 3, is what the payload is asked for.
        QCOMPARE(requests.first().rawQuery, QByteArray("id=3"));
        QCOMPARE(driver().oven().receivedTexts(), transfers().state().data);
        QCOMPARE(driver().oven().receivedTexts().first(), QString("SYSTEMDATA KMV-2302-0107"));
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
    }

    void failingEventPostsNeitherStopTheTransferNorLaterPosts() {
        // The posts still arrive and are counted by awaitEvents(); only their answer is an error.
        backend().script("POST", "/Events", FakeResponse::json(500, QJsonObject()));
        sendRecipeSet("192.168.10.21", 1);
        driver().awaitEvents({5, 6});
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
        // The failure belongs to the user event cubit and not to the transfer. It may arrive after
        // the post was seen, hence the retrying check.
        QTRY_VERIFY(driver().scope().userEventCubit()->state().errorMessage);

        backend().clearScripts();
        sendRecipeSet("192.168.10.21", 1);
        // The posts of both transfers add up in the back-end's record, so the first pair is
        // expected again.
        driver().awaitEvents({5, 6, 5, 6});
        QCOMPARE(driver().oven().requestedAddresses().size(), 2);
    }
};

QTEST_MAIN(TestOvenTransfer)
#include "tst_oven_transfer.moc"
