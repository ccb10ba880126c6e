#include "record_routes.h"

#include "fake_backend.h"
#include "json_collection.h"
#include "route_answers.h"

namespace {
std::optional<QJsonObject> validRecord(const FakeRequest& request, const RecordResource& resource) {
    std::optional<QJsonObject> record = objectBody(request);
    if (!record || !integerOf(record->value(QLatin1String("id"))))
        return std::nullopt;
    for (const QString& key : resource.required) {
        if (!textOf(record->value(key)))
            return std::nullopt;
    }
    for (const QString& key : resource.texts) {
        if (!record->value(key).isString())
            record->insert(key, QStringLiteral("-"));
    }
    return record;
}

FakeResponse create(FakeBackend& backend, const RecordResource& resource,
                    const FakeRequest& request) {
    std::optional<QJsonObject> record = validRecord(request, resource);
    if (!record)
        return invalidData();
    QJsonArray items = backend.collection(resource.collection);
    record->insert(QStringLiteral("id"), nextId(items));
    items.append(*record);
    backend.setCollection(resource.collection, items);
    return FakeResponse::json(200, *record);
}

FakeResponse update(FakeBackend& backend, const RecordResource& resource,
                    const FakeRequest& request) {
    const std::optional<QJsonObject> record = validRecord(request, resource);
    if (!record)
        return invalidData();
    QJsonArray items = backend.collection(resource.collection);
    const qsizetype index = indexOfId(items, record->value(QLatin1String("id")).toInteger());
    if (index < 0)
        return notFound();
    items.replace(index, *record);
    backend.setCollection(resource.collection, items);
    return FakeResponse::json(200, *record);
}

FakeResponse remove(FakeBackend& backend, const RecordResource& resource,
                    const FakeRequest& request) {
    QJsonArray items = backend.collection(resource.collection);
    const qsizetype index = indexOfId(items, pathId(request).value_or(0));
    if (index < 0)
        return notFound();
    items.removeAt(index);
    backend.setCollection(resource.collection, items);
    return FakeResponse::empty(200);
}
} // namespace

void addRecordRoutes(FakeBackend& backend, const RecordResource& resource) {
    backend.addRoute("GET", resource.path, [&backend, resource](const FakeRequest&) {
        return FakeResponse::json(200, backend.collection(resource.collection));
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
