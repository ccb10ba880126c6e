/*
 * Gathers the whole editor state, both hierarchies included, into one JSON object for diagnostics.
 */
#include "core/features/category/cubit/state/category_cubit_state.h"

#include <QJsonObject>
#include <QJsonValue>

OrderedJsonObject CategoryCubitState::toJson() const {
    // A QVariantMap has to be turned into a JSON object first. An absent payload becomes an
    // explicit null, while an empty map stays an empty object.
    const QJsonValue payload = errorPayload ? QJsonValue(QJsonObject::fromVariantMap(*errorPayload))
                                            : QJsonValue(QJsonValue::Null);
    OrderedJsonObject json;
    json.insert("working", working)
        .insert("resources", resources)
        .insert("isLoading", isLoading)
        .insert("errorMessage", errorMessage)
        .insert("dialogErrorMessage", dialogErrorMessage)
        .insert("errorPayload", payload)
        .insert("isEditingEnabled", isEditingEnabled)
        .insert("currentAction", categoryActionName(currentAction))
        .insert("dragDropDestination", dragDropDestination);
    return json;
}
