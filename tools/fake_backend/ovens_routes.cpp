#include "ovens_routes.h"

#include "fake_backend.h"
#include "json_collection.h"
#include "route_answers.h"

namespace {
const QString kOvens = QStringLiteral("Ovens");

// Settings every new oven starts with: Celsius, English, mid volume and brightness.
QJsonObject defaultSettings(qint64 ovenId) {
    return QJsonObject{
        {"id", ovenId},
        {"ovenId", ovenId},
        {"preheatTemperature", 200},
        {"lowestCookingTemperature", 50},
        {"loudness", 2},
        {"lengthOfBeep", 1},
        {"pitchOfBeep", 1},
        {"preheatedBeep", 1},
        {"doorAlarm", 1},
        {"pitchOfBeepClean", 1},
        {"memoryNumberDigit", 2},
        {"lcdBrightness", 3},
        {"homeSettings", 0},
        {"temperatureUnit", 0},
        {"callForCavityCleaning", 1},
        {"firstLanguage", 0},
        {"secondLanguage", 1},
    };
}

// The stored form of a written oven, or none when the body is not an oven.
std::optional<QJsonObject> writtenOven(const FakeBackend& backend, const FakeRequest& request,
                                       qint64 id, const std::optional<QJsonObject>& previous) {
    std::optional<QJsonObject> oven = objectBody(request);
    if (!oven || !textOf(oven->value("name")) || !textOf(oven->value("serialNumber")) ||
        !textOf(oven->value("ip")))
        return std::nullopt;
    oven->insert(QStringLiteral("id"), id);
    QJsonObject settings = oven->value("ovenSettings").isObject()
                               ? oven->value("ovenSettings").toObject()
                           : previous ? previous->value("ovenSettings").toObject()
                                      : defaultSettings(id);
    settings.insert(QStringLiteral("ovenId"), id);
    oven->insert(QStringLiteral("ovenSettings"), settings);
    const auto store =
        findById(backend.collection(QStringLiteral("Stores")), oven->value("storeId").toInteger());
    oven->insert(QStringLiteral("storeName"),
                 store ? store->value("storeName") : QJsonValue(QJsonValue::Null));
    return oven;
}

FakeResponse createOven(FakeBackend& backend, const FakeRequest& request) {
    QJsonArray ovens = backend.collection(kOvens);
    const std::optional<QJsonObject> oven =
        writtenOven(backend, request, nextId(ovens), std::nullopt);
    if (!oven)
        return invalidData();
    ovens.append(*oven);
    backend.setCollection(kOvens, ovens);
    return FakeResponse::json(200, *oven);
}

FakeResponse updateOven(FakeBackend& backend, const FakeRequest& request) {
    QJsonArray ovens = backend.collection(kOvens);
    const auto body = objectBody(request);
    const std::optional<qint64> id = body ? integerOf(body->value("id")) : std::nullopt;
    const qsizetype index = id ? indexOfId(ovens, *id) : -1;
    if (index < 0)
        return notFound();
    const std::optional<QJsonObject> oven =
        writtenOven(backend, request, *id, ovens.at(index).toObject());
    if (!oven)
        return invalidData();
    ovens.replace(index, *oven);
    backend.setCollection(kOvens, ovens);
    return FakeResponse::json(200, *oven);
}

FakeResponse deleteOven(FakeBackend& backend, const FakeRequest& request) {
    QJsonArray ovens = backend.collection(kOvens);
    const qsizetype index = indexOfId(ovens, pathId(request).value_or(0));
    if (index < 0)
        return notFound();
    ovens.removeAt(index);
    backend.setCollection(kOvens, ovens);
    return FakeResponse::empty(200);
}

FakeResponse ovenWithSettings(const FakeBackend& backend, const FakeRequest& request) {
    const auto oven = findById(backend.collection(kOvens), pathId(request).value_or(0));
    return oven ? FakeResponse::json(200, *oven) : notFound();
}
} // namespace

void addOvensRoutes(FakeBackend& backend) {
    backend.addRoute("GET", QStringLiteral("/Ovens"), [&backend](const FakeRequest&) {
        return FakeResponse::json(200, backend.collection(kOvens));
    });
    backend.addRoute("GET", "/Ovens/{id}/settings", [&backend](const FakeRequest& request) {
        return ovenWithSettings(backend, request);
    });
    backend.addRoute("POST", "/Ovens/settings", [&backend](const FakeRequest& request) {
        return createOven(backend, request);
    });
    backend.addRoute("PUT", "/Ovens/settings", [&backend](const FakeRequest& request) {
        return updateOven(backend, request);
    });
    backend.addRoute("DELETE", "/Ovens/{id}", [&backend](const FakeRequest& request) {
        return deleteOven(backend, request);
    });
}
