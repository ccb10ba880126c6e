#pragma once

#include "core/data/models/region/region.h"
#include "core/data/models/retail_chain/retail_chain.h"
#include "core/data/models/store/store.h"

#include <optional>

class AppScope;

// The region, retail chain and store the logged-in user works in, as the application bar
// and the user-options page show them.
struct UserScope {
    std::optional<Region> region;
    std::optional<RetailChain> retailChain;
    std::optional<Store> store;

    // Each by the user's own id, else by the selection stored by the login steps, found in
    // the holders' lists as they are now: a list never loaded finds nothing.
    static UserScope lookUp(AppScope& scope);

    bool operator==(const UserScope&) const = default;
};
