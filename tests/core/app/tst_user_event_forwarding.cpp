#include "tst_user_event_forwarding.h"

#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "oven_simulator.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(std::optional<FakeResponse>)

// The scope alone, without any window: the real oven library against the simulated oven on
// loopback, and the fake back-end that records the posted events.
TestUserEventForwarding::TestUserEventForwarding()
    : BackendTestCase(Login::Stored) {}
TestUserEventForwarding::~TestUserEventForwarding() = default;

void TestUserEventForwarding::initTestCase() {
    const auto error = QCoro::waitFor(initializeNativeHub(QStringLiteral(KMV_HUB_DIR)));
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
}

void TestUserEventForwarding::cleanupTestCase() {
    QCoro::waitFor(finalizeNativeHub());
}

void TestUserEventForwarding::setUp() {
    m_oven = std::make_unique<OvenSimulator>();
    QVERIFY(m_oven->listen());
    qputenv("KMV_HUB_OVEN_URL", m_oven->url().toString().toUtf8());
}

void TestUserEventForwarding::tearDown() {
    m_oven.reset();
    qunsetenv("KMV_HUB_OVEN_URL");
}

void TestUserEventForwarding::everyTransferEventIsPostedOnce_data() {
    QTest::addColumn<bool>("settings");
    QTest::addColumn<QList<int>>("statuses");                 // of the oven's answers to the texts
    QTest::addColumn<std::optional<FakeResponse>>("payload"); // none: the seeded one
    QTest::addColumn<QList<qint64>>("events");

    QTest::newRow("recipe set") << false << QList<int>() << std::optional<FakeResponse>()
                                << QList<qint64>{5, 6};
    QTest::newRow("recipe set the oven refuses")
        << false << QList<int>{0, 132} << std::optional<FakeResponse>() << QList<qint64>{5, 7};
    QTest::newRow("settings") << true << QList<int>() << std::optional<FakeResponse>()
                              << QList<qint64>{1, 2};
    // Ends before the library is asked for anything: no start, only the failure.
    QTest::newRow("empty recipe set")
        << false << QList<int>() << std::optional(FakeResponse::json(200, QJsonArray()))
        << QList<qint64>{7};
}

// From its first look-up on, whatever the transfer holder publishes reaches the back-end
// exactly once, however often it is looked up; the recording holder comes with the first event.
void TestUserEventForwarding::everyTransferEventIsPostedOnce() {
    QFETCH(bool, settings);
    QFETCH(QList<int>, statuses);
    QFETCH(std::optional<FakeResponse>, payload);
    QFETCH(QList<qint64>, events);
    m_oven->setStatuses(statuses);
    if (payload)
        backend().script("GET", "/Ovens/recipesetpayload", *payload);

    AppScope scope;
    OvenCommunicationCubit* transfers = scope.ovenCommunicationCubit();
    QCOMPARE(scope.ovenCommunicationCubit(), transfers);
    QList<qint64> published;
    connect(transfers, &OvenCommunicationCubit::userEventStream, this,
            [&published](const UserEvent& event) { published.append(event.eventType); });
    const QString url = QStringLiteral("wss://192.168.10.21:443");
    QCoro::waitFor(settings ? transfers->startSendOvenSettingsToOven(url, 3)
                            : transfers->startSendRecipeSetToOven(url, 1));
    QTRY_COMPARE(transfers->state().isLoading, false);

    QList<qint64> posted = events;
    std::sort(posted.begin(), posted.end());
    QTRY_COMPARE(world().postedEventTypes(), posted);
    QTest::qWait(100);
    QCOMPARE(world().postedEventTypes(), posted);
    QCOMPARE(published, events);
    QCOMPARE(scope.createdHolders(), (QStringList{"OvenCommunicationCubit", "UserEventCubit"}));
}
