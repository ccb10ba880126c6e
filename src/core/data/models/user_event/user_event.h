#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <tuple>

// A transfer event reported to the back-end. The system makes events only through the
// named constructors, which leave id none. There is no event type 4.
struct UserEvent : FieldListRecord<UserEvent> {
    static constexpr const char* recordName = "UserEvent";

    qint64 eventType = 0;
    qint64 ovenId = 0;
    std::optional<qint64> id;

    static constexpr auto fields = std::tuple{
        field("eventType", &UserEvent::eventType),
        field("ovenId", &UserEvent::ovenId),
        field("id", &UserEvent::id),
    };

    bool operator==(const UserEvent&) const = default;

    static UserEvent sendSettingsStarted(qint64 ovenId);
    static UserEvent sendSettingsSuccess(qint64 ovenId);
    static UserEvent sendSettingsError(qint64 ovenId);
    static UserEvent sendRecipesStarted(qint64 ovenId);
    static UserEvent sendRecipesSuccess(qint64 ovenId);
    static UserEvent sendRecipesError(qint64 ovenId);
};
