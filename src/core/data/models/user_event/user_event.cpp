/*
 * Builds the transfer events from an oven's id, with one fixed type number for each stage of
 * sending settings or recipes.
 */
#include "core/data/models/user_event/user_event.h"

namespace {
// The single place where events are put together: sendRecipesError(12) gives eventType 7, ovenId
// 12 and no id.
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
