#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/features/oven_communication/utils/sanitize_ip_v4.h"
#include "core/features/user_event/cubit/user_event_cubit.h"
#include "oven_simulator.h"
#include "ui/app/view/oven_communication_listener.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(FakeResponse)

// Whole transfers as the application runs them: the real oven library against the simulated
// oven on loopback, the fake back-end, and the listener posting the user events.
namespace {
using namespace std::chrono_literals;

const QString busyText =
    QStringLiteral("  Device is busy - Code 0x84\nData is being sent to the oven. Try again after "
                   "the oven has finished receiving data.\n  ");
const QString timeoutText = QStringLiteral("Connection Timeout - Code 0x16");

// As the send handlers form it.
QString ovenAddress(const QString& ip) {
    return QStringLiteral("wss://") + sanitizeIpV4(ip) + QStringLiteral(":443");
}

QStringList prefixed(const QString& prefix, const QStringList& texts) {
    QStringList lines;
    for (const QString& text : texts)
        lines.append(prefix + text);
    return lines;
}
} // namespace

class TestOvenTransfer : public QObject {
    Q_OBJECT

    std::unique_ptr<BackendFixture> m_world;
    std::unique_ptr<OvenSimulator> m_oven;
    std::unique_ptr<QWidget> m_window;
    AppScope* m_scope = nullptr;

    OvenCommunicationCubit& transfers() { return *m_scope->ovenCommunicationCubit(); }

    QList<qint64> m_published;

    // Waits until the transfer has ended and its events, published in this order, had time
    // to be posted.
    void awaitEnd(const QList<qint64>& events) {
        QTRY_COMPARE(transfers().state().isLoading, false);
        QList<qint64> posted = events;
        std::sort(posted.begin(), posted.end());
        QTRY_COMPARE(m_world->postedEventTypes(), posted);
        QTest::qWait(100);
        QCOMPARE(m_world->postedEventTypes(), posted);
        QCOMPARE(m_published, events);
    }

    void serveRecipeSet(const QStringList& texts) {
        m_world->backend().script("GET", "/Ovens/recipesetpayload",
                                  FakeResponse::json(200, QJsonArray::fromStringList(texts)));
    }

    void sendRecipeSet(const QString& ip, qint64 ovenId) {
        QCoro::waitFor(transfers().startSendRecipeSetToOven(ovenAddress(ip), ovenId));
    }

private slots:
    void initTestCase() {
        const auto error = QCoro::waitFor(initializeNativeHub(QStringLiteral(KMV_HUB_DIR)));
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
    }

    void cleanupTestCase() { QCoro::waitFor(finalizeNativeHub()); }

    void init() {
        m_world = std::make_unique<BackendFixture>();
        QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
        QVERIFY(m_world->storeLogin());
        m_oven = std::make_unique<OvenSimulator>();
        QVERIFY(m_oven->listen());
        qputenv("KMV_HUB_OVEN_URL", m_oven->url().toString().toUtf8());
        m_window = std::make_unique<QWidget>();
        m_scope = new AppScope(m_window.get());
        auto* listener = new OvenCommunicationListener(*m_scope, m_window.get());
        m_window->show();
        QTRY_VERIFY(listener->isListening());
        m_published.clear();
        connect(&transfers(), &OvenCommunicationCubit::userEventStream, this,
                [this](const UserEvent& event) { m_published.append(event.eventType); });
    }

    void cleanup() {
        m_window.reset();
        m_oven.reset();
        m_world.reset();
        for (const char* variable :
             {"KMV_HUB_OVEN_URL", "KMV_HUB_CONNECT_TIMEOUT_MS", "KMV_HUB_ANSWER_TIMEOUT_MS"})
            qunsetenv(variable);
    }

    void successfulRecipeTransfer() {
        // Typed with leading zeros; the library is asked for the plain address.
        sendRecipeSet("192.168.010.021", 1);
        awaitEnd({5, 6});

        const QStringList payload = transfers().state().data;
        QVERIFY(payload.size() > 1);
        QCOMPARE(payload.first(), QString("RECIPESET KMV-2301-0001"));
        QCOMPARE(m_oven->requestedAddresses(), QStringList{"wss://192.168.10.21:443"});
        QCOMPARE(m_oven->events(), QStringList{"connect wss://192.168.10.21:443"} +
                                       prefixed("text ", payload) + QStringList{"disconnect"});
        for (const FakeRequest& post : m_world->backend().requestsTo("POST", "/Events")) {
            QCOMPARE(post.header("Authorization"), QByteArray(BackendFixture::storedToken));
            QVERIFY(post.body.endsWith(R"("ovenId":1,"id":null})"));
        }
        const OvenCommunicationState& end = transfers().state();
        QCOMPARE(end.errorMessage, std::nullopt);
        QCOMPARE(end.communicationType, QString());
        QCOMPARE(end.currentDataIndex, payload.size());
    }

    void refusalOfTheSecondText() {
        serveRecipeSet({"one", "two", "three"});
        m_oven->setStatuses({0, 132, 0});
        sendRecipeSet("192.168.10.21", 1);
        awaitEnd({5, 7});
        QCOMPARE(transfers().state().errorMessage, busyText);
        QCOMPARE(m_oven->receivedTexts(), (QStringList{"one", "two"}));
        QCOMPARE(m_oven->events().last(), QString("disconnect"));
    }

    void noOvenListening() {
        m_oven->close();
        sendRecipeSet("192.168.10.21", 1);
        awaitEnd({5, 7});
        const QString error = transfers().state().errorMessage.value_or(QString());
        QVERIFY2(error.startsWith("Could not connect to the oven at " + m_oven->url().toString()),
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
        qputenv("KMV_HUB_ANSWER_TIMEOUT_MS", oven == "silent text" ? "1000" : "10000");
        serveRecipeSet({"one", "two", "three"});
        m_oven->setSilentOnConnect(oven == "silent on connect");
        if (oven == "silent text")
            m_oven->setAnswerFunction([](int index, const QString&) {
                return OvenSimulator::Answer{.silent = index == 1};
            });
        if (oven == "closes")
            m_oven->setCloseAfterTexts(2);

        sendRecipeSet("192.168.10.21", 1);
        awaitEnd({5, 7});
        QCOMPARE(transfers().state().errorMessage, error.arg(m_oven->url().toString()));
        QCOMPARE(m_oven->receivedTexts().size(), textsReceived);
    }

    // Statuses that answer no text that waits for one fail the transfer rather than being
    // taken for the answers to texts the oven may never have had.
    void strayStatusesFailTheTransfer_data() {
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
        serveRecipeSet({"one", "two", "three"});
        m_oven->setStrayStatuses(OvenSimulator::StrayStatuses(strays));
        m_oven->setAnswerDelay(std::chrono::milliseconds(answerDelay));

        sendRecipeSet("192.168.10.21", 1);
        awaitEnd({5, 7});
        QCOMPARE(transfers().state().errorMessage,
                 QStringLiteral("The oven at %1 sent an answer to no text it was sent")
                     .arg(m_oven->url().toString()));
        QVERIFY(m_oven->receivedTexts().size() < 3);
    }

    void cancelDuringThePayloadRequest() {
        m_world->backend().script("GET", "/Ovens/recipesetpayload",
                                  FakeResponse::json(200, QJsonArray{"one", "two"}).withDelay(400));
        auto started = transfers().startSendRecipeSetToOven(ovenAddress("192.168.10.21"), 1);
        transfers().cancelSendRecipeSetToOven();
        QCoro::waitFor(started);
        awaitEnd({});
        QCOMPARE(m_oven->events(), QStringList());
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
    }

    void cancelDuringASlowAnswer() {
        serveRecipeSet({"one", "two"});
        m_oven->setAnswerFunction(
            [](int, const QString&) { return OvenSimulator::Answer{.delay = 1500ms}; });
        sendRecipeSet("192.168.10.21", 1);
        QTRY_COMPARE(m_oven->receivedTexts().size(), 1);
        transfers().cancelSendRecipeSetToOven();
        awaitEnd({5});
        QTRY_COMPARE(m_oven->events().last(), QString("disconnect"));
        QCOMPARE(m_oven->receivedTexts(), QStringList{"one"});
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
    }

    void settingsTransfer() {
        QCoro::waitFor(transfers().startSendOvenSettingsToOven(ovenAddress("192.168.20.31"), 3));
        awaitEnd({1, 2});
        const QList<FakeRequest> requests =
            m_world->backend().requestsTo("GET", "/Ovens/systemdatapayload");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().rawQuery, QByteArray("id=3"));
        QCOMPARE(m_oven->receivedTexts(), transfers().state().data);
        QCOMPARE(m_oven->receivedTexts().first(), QString("SYSTEMDATA KMV-2302-0107"));
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
    }

    void failingEventPostsNeitherStopTheTransferNorLaterPosts() {
        m_world->backend().script("POST", "/Events", FakeResponse::json(500, QJsonObject()));
        sendRecipeSet("192.168.10.21", 1);
        awaitEnd({5, 6});
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
        QTRY_VERIFY(m_scope->userEventCubit()->state().errorMessage);

        m_world->backend().clearScripts();
        sendRecipeSet("192.168.10.21", 1);
        awaitEnd({5, 6, 5, 6});
        QCOMPARE(m_oven->requestedAddresses().size(), 2);
    }
};

QTEST_MAIN(TestOvenTransfer)
#include "tst_oven_transfer.moc"
