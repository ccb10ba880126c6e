#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// A transfer event reported to the back-end. The system makes events only through the
// named constructors, which leave id none. There is no event type 4.
struct UserEvent {
    qint64 eventType = 0;
    qint64 ovenId = 0;
    std::optional<qint64> id;

    bool operator==(const UserEvent&) const = default;

    static UserEvent sendSettingsStarted(qint64 ovenId);
    static UserEvent sendSettingsSuccess(qint64 ovenId);
    static UserEvent sendSettingsError(qint64 ovenId);
    static UserEvent sendRecipesStarted(qint64 ovenId);
    static UserEvent sendRecipesSuccess(qint64 ovenId);
    static UserEvent sendRecipesError(qint64 ovenId);

    static JsonResult<UserEvent> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const UserEvent& event, size_t seed = 0);
