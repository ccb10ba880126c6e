/*
 * Takes in posted events and serves the statistics drawn from them. A valid event gets an id and
 * is stored in one collection; its type then updates the rows of a second collection that carry
 * the serial number of the event's oven. The export returns that second collection as it stands.
 * No row is added to it here, so an oven without a row gets no statistics.
 */
#include "events_routes.h"

#include "fake_backend.h"
#include "json_collection.h"
#include "route_answers.h"

#include <QDateTime>

namespace {
const QString eventsCollection = QStringLiteral("Events");
const QString eventsExportCollection = QStringLiteral("EventsExport");

// Event types: 1 and 5 start a settings or recipe transfer, 2 and 6 end one successfully,
// 3 and 7 end one with an error.
void count(QJsonObject& row, qint64 eventType) {
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    // A row without the counter starts from 0, because toInteger() falls back to 0, so its first
    // attempt stores 1. Types other than the six handled here leave the row as it was.
    if (eventType == 1 || eventType == 5)
        row.insert(QStringLiteral("numberOfAttempts"),
                   row.value("numberOfAttempts").toInteger() + 1);
    else if (eventType == 2 || eventType == 6)
        row.insert(QStringLiteral("lastSuccessfulTransferDate"), now);
    else if (eventType == 3 || eventType == 7)
        row.insert(QStringLiteral("lastErrorTransferDate"), now);
}

void countInExport(FakeBackend& backend, const QJsonObject& event) {
    const auto oven =
        findById(backend.collection(QStringLiteral("Ovens")), event.value("ovenId").toInteger());
    // An event for an unknown oven still gets stored and answered with 200; it just counts
    // nowhere.
    if (!oven)
        return;
    QJsonArray rows = backend.collection(eventsExportCollection);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        QJsonObject row = rows.at(index).toObject();
        if (row.value("ovenSerialNumber") == oven->value("serialNumber")) {
            count(row, event.value("eventType").toInteger());
            // The row and the array are both copies, so the row must go back into the array and
            // the array into the backend.
            rows.replace(index, row);
        }
    }
    backend.setCollection(eventsExportCollection, rows);
}

FakeResponse createEvent(FakeBackend& backend, const FakeRequest& request) {
    std::optional<QJsonObject> event = objectBody(request);
    // Only the presence of an integer is tested: 0 passes, the text "1" does not.
    if (!event || !integerOf(event->value("eventType")) || !integerOf(event->value("ovenId")))
        return invalidData();
    QJsonArray events = backend.collection(eventsCollection);
    event->insert(QStringLiteral("id"), nextId(events));
    events.append(*event);
    backend.setCollection(eventsCollection, events);
    countInExport(backend, *event);
    return FakeResponse::json(200, *event);
}
} // namespace

void addEventsRoutes(FakeBackend& backend) {
    backend.addRoute("POST", "/Events", [&backend](const FakeRequest& request) {
        return createEvent(backend, request);
    });
    backend.addRoute("GET", "/Events/export", [&backend](const FakeRequest&) {
        return FakeResponse::json(200, backend.collection(eventsExportCollection));
    });
}
