/*
 * Writes the error, the loading flag and both lists as JSON; statisticsErrorMessage is left out
 * too.
 */
#include "core/features/store/cubit/state/store_cubit_state.h"

OrderedJsonObject StoreCubitState::toJson() const {
    OrderedJsonObject json;
    json.insert("errorMessage", errorMessage)
        .insert("isLoading", isLoading)
        .insert("stores", stores)
        .insert("dashboardExports", dashboardExports);
    return json;
}
