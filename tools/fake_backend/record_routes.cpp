/*
 * Gives a resource its list, create, update and delete routes, driven by the RecordResource that
 * names its path, collection and texts. A write runs in a fixed order: validate the body, fill in
 * missing links from the token's scope or the old record, check the scope and the unique name,
 * then store. The order matters, since links left out could otherwise fail the scope check.
 * Records outside the scope are answered as not found.
 */
#include "record_routes.h"

#include "fake_backend.h"
#include "json_collection.h"
#include "route_answers.h"
#include "token_scope.h"

namespace {
std::optional<QJsonObject> validRecord(const FakeRequest& request, const RecordResource& resource) {
    std::optional<QJsonObject> record = objectBody(request);
    // An integer id is demanded for new records too, though create then replaces it.
    if (!record || !integerOf(record->value(QLatin1String("id"))))
        return std::nullopt;
    for (const QString& key : resource.required) {
        if (!textOf(record->value(key)))
            return std::nullopt;
    }
    for (const QString& key : resource.texts) {
        // A null or a number is replaced like a missing text, while an empty string stays. On an
        // update the dash overwrites the stored text, as nothing is merged from it here.
        if (!record->value(key).isString())
            record->insert(key, QStringLiteral("-"));
    }
    return record;
}

// Names are unique within a resource, as the back-end's own check has it.
bool nameTaken(const QJsonArray& items, const QJsonObject& record) {
    for (const QJsonValue& item : items) {
        const QJsonObject other = item.toObject();
        // The id comparison lets a record keep its own name on an update. Names must match
        // exactly, so case counts.
        if (other.value(QLatin1String("name")) == record.value(QLatin1String("name")) &&
            other.value(QLatin1String("id")) != record.value(QLatin1String("id")))
            return true;
    }
    return false;
}

FakeResponse create(FakeBackend& backend, const RecordResource& resource,
                    const FakeRequest& request) {
    const TokenScope scope = TokenScope::of(backend, request);
    std::optional<QJsonObject> record = validRecord(request, resource);
    if (!record)
        return invalidData();
    QJsonArray items = backend.collection(resource.collection);
    // Set before the name check: a sent id that equals another record's would hide a clash with
    // that record's name.
    record->insert(QStringLiteral("id"), nextId(items));
    *record = scope.placed(resource.collection, *record, std::nullopt);
    // Names are compared with the whole collection, so a clash can come from a record the token
    // does not see.
    if (!scope.covers(resource.collection, *record) || nameTaken(items, *record))
        return invalidData();
    items.append(*record);
    backend.setCollection(resource.collection, items);
    return FakeResponse::json(200, *record);
}

// The index of the record with that id when the token's scope covers it, else -1.
qsizetype indexInScope(const TokenScope& scope, const RecordResource& resource,
                       const QJsonArray& items, qint64 id) {
    const qsizetype index = indexOfId(items, id);
    return index >= 0 && scope.covers(resource.collection, items.at(index).toObject()) ? index : -1;
}

FakeResponse update(FakeBackend& backend, const RecordResource& resource,
                    const FakeRequest& request) {
    const TokenScope scope = TokenScope::of(backend, request);
    std::optional<QJsonObject> record = validRecord(request, resource);
    if (!record)
        return invalidData();
    QJsonArray items = backend.collection(resource.collection);
    // Tests the stored record; the check further down tests the new one, so an update can move a
    // record neither into nor out of the scope.
    const qsizetype index =
        indexInScope(scope, resource, items, record->value(QLatin1String("id")).toInteger());
    if (index < 0)
        return notFound();
    *record = scope.placed(resource.collection, *record, items.at(index).toObject());
    if (!scope.covers(resource.collection, *record) || nameTaken(items, *record))
        return invalidData();
    items.replace(index, *record);
    backend.setCollection(resource.collection, items);
    return FakeResponse::json(200, *record);
}

FakeResponse remove(FakeBackend& backend, const RecordResource& resource,
                    const FakeRequest& request) {
    QJsonArray items = backend.collection(resource.collection);
    const qsizetype index = indexInScope(TokenScope::of(backend, request), resource, items,
                                         pathId(request).value_or(0));
    if (index < 0)
        return notFound();
    items.removeAt(index);
    backend.setCollection(resource.collection, items);
    return FakeResponse::empty(200);
}
} // namespace

void addRecordRoutes(FakeBackend& backend, const RecordResource& resource) {
    // The resource is copied into each handler because addOrganisationRoutes passes temporaries;
    // the backend is held by reference and must outlive the routes.
    backend.addRoute("GET", resource.path, [&backend, resource](const FakeRequest& request) {
        return FakeResponse::json(
            200, TokenScope::of(backend, request)
                     .visible(resource.collection, backend.collection(resource.collection)));
    });
    backend.addRoute("POST", resource.path, [&backend, resource](const FakeRequest& request) {
        return create(backend, resource, request);
    });
    backend.addRoute("PUT", resource.path, [&backend, resource](const FakeRequest& request) {
        return update(backend, resource, request);
    });
    backend.addRoute("DELETE", resource.path + QStringLiteral("/{id}"),
                     [&backend, resource](const FakeRequest& request) {
                         return remove(backend, resource, request);
                     });
}
