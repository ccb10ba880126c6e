/*
 * Tests the two ways a user event takes: from a transfer cubit's signal to its listeners, and from
 * UserEventCubit::createOne as a POST to a scripted local back-end. Each test gets a new
 * environment, back-end and set of registered services from init(), which cleanup() takes down
 * again. The POST tests script the answer first, wait for the coroutine, and then compare the
 * recorded requests and the cubit's state.
 */
#include "tst_user_events.h"

#include "core/configs/config_production.h"
#include "core/configs/environment_config.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/user_event/cubit/user_event_cubit.h"
#include "core/foundation/service_registry.h"
#include "fake_backend.h"
#include "test_environment.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QTest>

// Lets a FakeResponse be a column of a test table, as addColumn and QFETCH hand values on through
// the meta-type system.
Q_DECLARE_METATYPE(FakeResponse)

namespace {

// Stands in for the transfer steps, which publish the events.
class PublishingCubit : public OvenCommunicationCubit {
public:
    using OvenCommunicationCubit::publishUserEvent;
};

} // namespace

// Both are defined here, where the two fakes are complete types: the header only forward-declares
// them, and a unique_ptr cannot destroy an incomplete type.
TestUserEvents::TestUserEvents() = default;
TestUserEvents::~TestUserEvents() = default;

// The back-end listens before its base URL is read, as that URL goes into the configuration
// registered below.
void TestUserEvents::init() {
    m_environment = std::make_unique<TestEnvironment>();
    m_backend = std::make_unique<FakeBackend>();
    QVERIFY(m_backend->listen());
    auto& registry = ServiceRegistry::instance();
    registry.clear();
    registry.registerSingleton<AppConfig>(std::make_shared<ConfigProduction>());
    const auto config =
        EnvironmentConfig::parse(("API_BASE=" + m_backend->baseUrl()).toUtf8(), "test");
    registry.registerSingleton(std::make_shared<EnvironmentConfig>(*config.value));
}

void TestUserEvents::cleanup() {
    // Takes things down in the reverse order of init(): the services, then the back-end, then the
    // environment.
    ServiceRegistry::instance().clear();
    m_backend.reset();
    m_environment.reset();
}

void TestUserEvents::publishedEventsReachEveryListenerInALaterTurn() {
    PublishingCubit transfers;
    QList<UserEvent> first;
    QList<UserEvent> second;
    connect(&transfers, &OvenCommunicationCubit::userEventStream, this,
            [&first](const UserEvent& event) { first.append(event); });
    connect(&transfers, &OvenCommunicationCubit::userEventStream, this,
            [&second](const UserEvent& event) { second.append(event); });

    transfers.publishUserEvent(UserEvent::sendRecipesStarted(9));
    transfers.publishUserEvent(UserEvent::sendRecipesSuccess(9));
    // Publishing only queues an event, so nothing has reached a listener yet.
    QVERIFY(first.isEmpty());
    QVERIFY(second.isEmpty());

    // Delivers the events posted to this cubit alone and runs no event loop, so this call is the
    // later turn.
    QCoreApplication::sendPostedEvents(&transfers);
    const QList<UserEvent> published{UserEvent::sendRecipesStarted(9),
                                     UserEvent::sendRecipesSuccess(9)};
    QCOMPARE(first, published);
    QCOMPARE(second, published);
}

void TestUserEvents::createOnePostsTheEvent_data() {
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QString>("error"); // a part of the stored error text; empty: none stored

    QTest::newRow("stored event") << FakeResponse::json(
                                         200,
                                         QJsonObject{{"eventType", 5}, {"ovenId", 9}, {"id", 41}})
                                  << QString();
    QTest::newRow("no body") << FakeResponse::empty(204) << QString();
    QTest::newRow("refused") << FakeResponse::json(500, QJsonObject{{"message", "BOOM"}})
                             << QString("500");
    // Status 200 is not enough: the answer lacks eventType, and the stored error must name that
    // key.
    QTest::newRow("answer that is no event")
        << FakeResponse::json(200, QJsonObject{{"ovenId", 9}}) << QString("eventType");
}

void TestUserEvents::createOnePostsTheEvent() {
    QFETCH(FakeResponse, answer);
    QFETCH(QString, error);
    m_backend->script("POST", "/Events", answer);
    UserEventCubit cubit;
    QList<bool> loading;
    // Reads the flag at the moment of each emission, which keeps the intermediate true that the
    // final state no longer shows.
    connect(&cubit, &CubitBase::stateChanged, this,
            [&] { loading.append(cubit.state().isLoading); });

    QCoro::waitFor(cubit.createOne(UserEvent::sendRecipesStarted(9)));

    const QList<FakeRequest> posts = m_backend->requestsTo("POST", "/Events");
    QCOMPARE(posts.size(), 1);
    // Compared as bytes: the new event's id goes out as an explicit null and is not left out.
    QCOMPARE(posts.first().body, QByteArray(R"({"eventType":5,"ovenId":9,"id":null})"));
    QCOMPARE(posts.first().header("Authorization"), QByteArray("NOT AUTHENTICATED"));
    QCOMPARE(cubit.state().isLoading, false);
    if (error.isEmpty()) {
        QCOMPARE(loading, (QList<bool>{true, false}));
        QCOMPARE(cubit.state().errorMessage, std::nullopt);
    } else {
        // The error arrives after loading has ended, in an emission of its own.
        QCOMPARE(loading, (QList<bool>{true, false, false}));
        QVERIFY(cubit.state().errorMessage.has_value());
        QVERIFY2(cubit.state().errorMessage->contains(error),
                 qPrintable(*cubit.state().errorMessage));
    }
}

// A 503 stores an error and the 204 after it leaves that error in place, so errorMessage tells
// that some post failed, not that the last one did.
void TestUserEvents::aLaterSuccessKeepsTheErrorOfAFailedPost() {
    UserEventCubit cubit;
    m_backend->script("POST", "/Events", FakeResponse::json(503, QJsonObject()));
    QCoro::waitFor(cubit.createOne(UserEvent::sendSettingsStarted(2)));
    const std::optional<QString> failure = cubit.state().errorMessage;
    QVERIFY(failure.has_value());

    m_backend->script("POST", "/Events", FakeResponse::empty(204));
    QCoro::waitFor(cubit.createOne(UserEvent::sendSettingsSuccess(2)));
    QCOMPARE(cubit.state().errorMessage, failure);
    // Two requests in all: the failed post was not repeated, and the stored error did not hold
    // back the second.
    QCOMPARE(m_backend->requestsTo("POST", "/Events").size(), 2);
}
