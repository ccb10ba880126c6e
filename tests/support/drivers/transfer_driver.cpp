/*
 * Joins a simulated oven, the oven library and the fake back-end around one window, and records
 * the user events the transfer cubit publishes. The library is loaded before the first transfer
 * and released after the last; show() must succeed before a transfer starts, and awaitEvents()
 * ends it by comparing both the posted and the published events.
 */
#include "transfer_driver.h"

#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "oven_simulator.h"
#include "ui/app/view/oven_communication_listener.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QTest>

#include <algorithm>

const QString TransferDriver::busyText =
    QStringLiteral("  Device is busy - Code 0x84\nData is being sent to the oven. Try again after "
                   "the oven has finished receiving data.\n  ");

std::optional<QString> TransferDriver::loadOvenLibrary() {
    return QCoro::waitFor(initializeNativeHub(QStringLiteral(KMV_HUB_DIR)));
}

void TransferDriver::releaseOvenLibrary() {
    QCoro::waitFor(finalizeNativeHub());
}

TransferDriver::TransferDriver(BackendFixture& world)
    : m_world(world)
    , m_oven(std::make_unique<OvenSimulator>())
    , m_ovenListens(m_oven->listen()) {
    // Set before anything of the application starts.
    if (m_ovenListens)
        qputenv("KMV_HUB_OVEN_URL", m_oven->url().toString().toUtf8());
    m_window = std::make_unique<QWidget>();
    // The window is the parent of the scope and the listener and so deletes both; the raw pointers
    // are valid only as long as it lives.
    m_scope = new AppScope(m_window.get());
    m_listener = new OvenCommunicationListener(*m_scope, m_window.get());
    QObject::connect(&transfers(), &OvenCommunicationCubit::userEventStream, m_window.get(),
                     [this](const UserEvent& event) { m_published.append(event.eventType); });
}

TransferDriver::~TransferDriver() {
    // The window, and with it the listener, before the oven it may still talk to.
    m_window.reset();
    m_oven.reset();
    // The timeouts are cleared too, though the constructor does not set them, so that no value
    // reaches the next driver.
    for (const char* variable :
         {"KMV_HUB_OVEN_URL", "KMV_HUB_CONNECT_TIMEOUT_MS", "KMV_HUB_ANSWER_TIMEOUT_MS"})
        qunsetenv(variable);
}

bool TransferDriver::show() {
    if (!m_ovenListens)
        return false;
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get()) &&
           QTest::qWaitFor([this] { return m_listener->isListening(); });
}

OvenCommunicationCubit& TransferDriver::transfers() {
    return *m_scope->ovenCommunicationCubit();
}

void TransferDriver::serveRecipeSet(const QStringList& texts) {
    m_world.backend().script("GET", "/Ovens/recipesetpayload",
                             FakeResponse::json(200, QJsonArray::fromStringList(texts)));
}

// Posted events are compared in ascending order, published ones in the order given: for {7, 3} the
// back-end must show {3, 7} and m_published {7, 3}. A failed check returns only from this
// function, so the caller runs on.
void TransferDriver::awaitEvents(const QList<qint64>& events) {
    QTRY_COMPARE(transfers().state().isLoading, false);
    QList<qint64> posted = events;
    std::sort(posted.begin(), posted.end());
    QTRY_COMPARE(m_world.postedEventTypes(), posted);
    // Leaves time for a surplus event to arrive, which the second comparison then catches.
    QTest::qWait(100);
    QCOMPARE(m_world.postedEventTypes(), posted);
    QCOMPARE(m_published, events);
}
