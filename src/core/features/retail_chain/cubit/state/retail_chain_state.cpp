/*
 * Writes the retail chain state into one JSON object, the error and flags before the list.
 */
#include "core/features/retail_chain/cubit/state/retail_chain_state.h"

OrderedJsonObject RetailChainState::toJson() const {
    OrderedJsonObject json;
    json.insert("errorMessage", errorMessage)
        .insert("isLoading", isLoading)
        .insert("isEditingEnabled", isEditingEnabled)
        .insert("retailChains", retailChains);
    return json;
}
