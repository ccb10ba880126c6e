#include "core/data/models/user_event/user_event.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

namespace {
UserEvent eventOf(qint64 eventType, qint64 ovenId) {
    return UserEvent{.eventType = eventType, .ovenId = ovenId, .id = std::nullopt};
}
} // namespace

UserEvent UserEvent::sendSettingsStarted(qint64 ovenId) {
    return eventOf(1, ovenId);
}

UserEvent UserEvent::sendSettingsSuccess(qint64 ovenId) {
    return eventOf(2, ovenId);
}

UserEvent UserEvent::sendSettingsError(qint64 ovenId) {
    return eventOf(3, ovenId);
}

UserEvent UserEvent::sendRecipesStarted(qint64 ovenId) {
    return eventOf(5, ovenId);
}

UserEvent UserEvent::sendRecipesSuccess(qint64 ovenId) {
    return eventOf(6, ovenId);
}

UserEvent UserEvent::sendRecipesError(qint64 ovenId) {
    return eventOf(7, ovenId);
}

JsonResult<UserEvent> UserEvent::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "UserEvent");
    UserEvent event{
        .eventType = read.integer("eventType"),
        .ovenId = read.integer("ovenId"),
        .id = read.optionalInteger("id"),
    };
    return read.result(std::move(event));
}

OrderedJsonObject UserEvent::toJson() const {
    OrderedJsonObject json;
    json.insert("eventType", eventType).insert("ovenId", ovenId).insert("id", id);
    return json;
}

QString UserEvent::toString() const {
    return RecordText("UserEvent")
        .field("eventType", eventType)
        .field("ovenId", ovenId)
        .field("id", id)
        .toString();
}

size_t qHash(const UserEvent& event, size_t seed) {
    return hashFields(seed, event.eventType, event.ovenId, event.id);
}
