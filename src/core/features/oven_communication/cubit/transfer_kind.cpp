/*
 * Holds the two transfer kinds as constants built at first use and finds one by its type text.
 */
#include "core/features/oven_communication/cubit/transfer_kind.h"

const TransferKind& TransferKind::recipeSet() {
    // Filled by position. The three event builders share one type, so swapping them would still
    // compile and publish the wrong event.
    static const TransferKind kind{QLatin1StringView("RECIPESET"), &OvenRepository::getRecipeSet,
                                   &UserEvent::sendRecipesStarted, &UserEvent::sendRecipesSuccess,
                                   &UserEvent::sendRecipesError};
    return kind;
}

const TransferKind& TransferKind::settings() {
    static const TransferKind kind{QLatin1StringView("SETTINGS"),
                                   &OvenRepository::getSystemSettings,
                                   &UserEvent::sendSettingsStarted, &UserEvent::sendSettingsSuccess,
                                   &UserEvent::sendSettingsError};
    return kind;
}

const TransferKind* TransferKind::ofType(const QString& type) {
    for (const TransferKind* kind : {&recipeSet(), &settings()}) {
        if (kind->type == type)
            return kind;
    }
    // Any unknown text ends here, so callers must check before dereferencing.
    return nullptr;
}
