/*
 * Lists, reads, creates, updates and deletes ovens, each stored as one object with its settings
 * inside. Writes go through writtenOven, which checks the body and fills in the id, the settings
 * and the store name; the result must then lie inside the token's scope. Handlers work on a local
 * copy of the list and store it only after the checks, so a refused request changes nothing. An
 * existing oven outside the scope is answered like one that does not exist, with 404.
 */
#include "ovens_routes.h"

#include "fake_backend.h"
#include "json_collection.h"
#include "route_answers.h"
#include "token_scope.h"

#include <QStringList>

#include <algorithm>

namespace {
const QString ovensCollection = QStringLiteral("Ovens");

// The keys a sent settings record must have; defaultSettings has to fill the same ones, or a new
// oven's settings could not be sent back unchanged.
const QStringList settingsKeys{"id",
                               "ovenId",
                               "preheatTemperature",
                               "lowestCookingTemperature",
                               "loudness",
                               "lengthOfBeep",
                               "pitchOfBeep",
                               "preheatedBeep",
                               "doorAlarm",
                               "pitchOfBeepClean",
                               "memoryNumberDigit",
                               "lcdBrightness",
                               "homeSettings",
                               "temperatureUnit",
                               "callForCavityCleaning",
                               "firstLanguage",
                               "secondLanguage"};

// Settings every new oven starts with: Celsius, German then English, mid volume and brightness.
QJsonObject defaultSettings(qint64 ovenId) {
    // The settings take the oven's id as their own, so both ids match from the start.
    return QJsonObject{
        {"id", ovenId},
        {"ovenId", ovenId},
        {"preheatTemperature", 220},
        {"lowestCookingTemperature", 250},
        {"loudness", 2},
        {"lengthOfBeep", 2},
        {"pitchOfBeep", 2},
        {"preheatedBeep", 1},
        {"doorAlarm", 1},
        {"pitchOfBeepClean", 3},
        {"memoryNumberDigit", 2},
        {"lcdBrightness", 1},
        {"homeSettings", 0},
        {"temperatureUnit", 0},
        {"callForCavityCleaning", 1},
        {"firstLanguage", 5},
        {"secondLanguage", 4},
    };
}

// A settings record as the oven stores it: all seventeen keys, each an integer.
bool isSettingsRecord(const QJsonObject& settings) {
    // Further keys are neither refused nor removed. The two ids must be integers too, although
    // writtenSettings replaces them afterwards.
    return std::all_of(settingsKeys.cbegin(), settingsKeys.cend(), [&settings](const QString& key) {
        return integerOf(settings.value(key)).has_value();
    });
}

// The settings a written oven keeps: those of the body when it sends a record, else the stored
// ones, else the defaults; the record's id stays the back-end's own. None for a body whose
// settings are no settings record.
std::optional<QJsonObject> writtenSettings(const QJsonObject& oven, qint64 id,
                                           const std::optional<QJsonObject>& previous) {
    const QJsonValue sent = oven.value("ovenSettings");
    // Also the source of the record's id: a new oven 7 sent with settings whose id and ovenId are
    // 99 is stored with 7 in both.
    const QJsonObject stored = previous && previous->value("ovenSettings").isObject()
                                   ? previous->value("ovenSettings").toObject()
                                   : defaultSettings(id);
    // Null counts as left out, so it keeps the stored settings instead of being refused.
    if (sent.isNull() || sent.isUndefined())
        return stored;
    if (!sent.isObject() || !isSettingsRecord(sent.toObject()))
        return std::nullopt;
    QJsonObject settings = sent.toObject();
    settings.insert(QStringLiteral("id"), stored.value("id"));
    settings.insert(QStringLiteral("ovenId"), id);
    return settings;
}

// The stored form of a written oven, or none when the body is not an oven.
std::optional<QJsonObject> writtenOven(const FakeBackend& backend, const FakeRequest& request,
                                       qint64 id, const std::optional<QJsonObject>& previous) {
    std::optional<QJsonObject> oven = objectBody(request);
    if (!oven || !textOf(oven->value("name")) || !textOf(oven->value("serialNumber")) ||
        !textOf(oven->value("ip")))
        return std::nullopt;
    // Overrides an id in the body: creation passes a new one, an update the one it has just looked
    // up.
    oven->insert(QStringLiteral("id"), id);
    const std::optional<QJsonObject> settings = writtenSettings(*oven, id, previous);
    if (!settings)
        return std::nullopt;
    oven->insert(QStringLiteral("ovenSettings"), *settings);
    // The name is copied from the store at each write, over one sent in the body; an oven whose
    // store is not found gets null. A storeId that is no integer is looked up as 0.
    const auto store =
        findById(backend.collection(QStringLiteral("Stores")), oven->value("storeId").toInteger());
    oven->insert(QStringLiteral("storeName"),
                 store ? store->value("storeName") : QJsonValue(QJsonValue::Null));
    return oven;
}

// The stored oven with that id when the token's scope covers it.
std::optional<QJsonObject> ovenInScope(const TokenScope& scope, const QJsonArray& ovens,
                                       qint64 id) {
    const std::optional<QJsonObject> oven = findById(ovens, id);
    return oven && scope.covers(ovensCollection, *oven) ? oven : std::nullopt;
}

FakeResponse createOven(FakeBackend& backend, const FakeRequest& request) {
    QJsonArray ovens = backend.collection(ovensCollection);
    const std::optional<QJsonObject> oven =
        writtenOven(backend, request, nextId(ovens), std::nullopt);
    // The scope is checked on the finished oven: with a narrowed token its storeId must name a
    // store inside the scope, so leaving it out is refused as well.
    if (!oven || !TokenScope::of(backend, request).covers(ovensCollection, *oven))
        return invalidData();
    ovens.append(*oven);
    backend.setCollection(ovensCollection, ovens);
    return FakeResponse::json(200, *oven);
}

FakeResponse updateOven(FakeBackend& backend, const FakeRequest& request) {
    const TokenScope scope = TokenScope::of(backend, request);
    QJsonArray ovens = backend.collection(ovensCollection);
    const auto body = objectBody(request);
    const std::optional<qint64> id = body ? integerOf(body->value("id")) : std::nullopt;
    // This checks the oven as stored, the later test the oven as sent. An oven of a store outside
    // the scope gives 404, while moving a visible oven to such a store gives INVALIDDATA.
    const std::optional<QJsonObject> previous = id ? ovenInScope(scope, ovens, *id) : std::nullopt;
    if (!previous)
        return notFound();
    // The body replaces the whole oven; fields it leaves out are dropped, apart from the settings,
    // which fall back to the stored ones, and the store name.
    const std::optional<QJsonObject> oven = writtenOven(backend, request, *id, previous);
    if (!oven || !scope.covers(ovensCollection, *oven))
        return invalidData();
    // The index is valid because ovenInScope found the id in this list, which has not changed
    // since.
    ovens.replace(indexOfId(ovens, *id), *oven);
    backend.setCollection(ovensCollection, ovens);
    return FakeResponse::json(200, *oven);
}

FakeResponse deleteOven(FakeBackend& backend, const FakeRequest& request) {
    QJsonArray ovens = backend.collection(ovensCollection);
    const qint64 id = pathId(request).value_or(0);
    if (!ovenInScope(TokenScope::of(backend, request), ovens, id))
        return notFound();
    ovens.removeAt(indexOfId(ovens, id));
    backend.setCollection(ovensCollection, ovens);
    return FakeResponse::empty(200);
}

FakeResponse ovenWithSettings(const FakeBackend& backend, const FakeRequest& request) {
    const auto oven = ovenInScope(TokenScope::of(backend, request),
                                  backend.collection(ovensCollection), pathId(request).value_or(0));
    return oven ? FakeResponse::json(200, *oven) : notFound();
}
} // namespace

void addOvensRoutes(FakeBackend& backend) {
    backend.addRoute("GET", QStringLiteral("/Ovens"), [&backend](const FakeRequest& request) {
        // A narrowed token gets a shorter list, not an error.
        return FakeResponse::json(
            200, TokenScope::of(backend, request)
                     .visible(ovensCollection, backend.collection(ovensCollection)));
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
