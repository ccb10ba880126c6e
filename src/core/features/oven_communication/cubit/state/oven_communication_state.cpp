#include "core/features/oven_communication/cubit/state/oven_communication_state.h"

OrderedJsonObject OvenCommunicationState::toJson() const {
    OrderedJsonObject json;
    json.insert("errorMessage", errorMessage)
        .insert("isLoading", isLoading)
        .insert("isCanceled", isCanceled)
        .insert("connectionError", connectionError)
        .insert("currentDataIndex", currentDataIndex)
        .insert("connectionId", connectionId)
        .insert("ovenId", ovenId)
        .insert("communicationType", communicationType);
    return json;
}
