/*
 * Derives the progress text and the JSON form from the current values of the state, changing
 * nothing.
 */
#include "core/features/oven_communication/cubit/state/oven_communication_state.h"

QString OvenCommunicationState::progressFigure() const {
    // Without texts the division below would be by zero.
    if (data.isEmpty())
        return {};
    // The factor 100.0 keeps the fraction: index 1 of 3 gives "33.3%".
    const double percent = currentDataIndex * 100.0 / static_cast<double>(data.size());
    return QString::number(percent, 'f', 1) + QLatin1Char('%');
}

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
