/*
 * Works out the region, retail chain and store that apply to the current user. For each, lookUp()
 * lets scopeId() choose an id and findById() resolve it against the list in the matching holder's
 * state. A missing id, or one that is not in the list, leaves that part empty.
 */
#include "core/app/user_scope.h"

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/login_choices.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"

#include <algorithm>

namespace {

template <typename Unit>
std::optional<Unit> findById(const QList<Unit>& units, std::optional<qint64> id) {
    if (!id)
        return std::nullopt;
    const auto found = std::find_if(units.cbegin(), units.cend(),
                                    [id](const Unit& unit) { return unit.id == *id; });
    // Returns a copy, so the result does not depend on the holder's list staying unchanged.
    return found == units.cend() ? std::nullopt : std::optional<Unit>(*found);
}

// The user's own id, else the selection stored by the login steps.
std::optional<qint64> scopeId(const std::optional<qint64>& userId,
                              const std::optional<AppDataIsar>& appData,
                              qint64 AppDataIsar::*selection) {
    if (userId)
        return *userId;
    // A stored record always supplies an id, even if nothing matches it; findById() then turns
    // that into nullopt.
    if (appData)
        return (*appData).*selection;
    return std::nullopt;
}

} // namespace

UserScope UserScope::lookUp(AppScope& scope) {
    const std::optional<AuthenticatedUser> user = scope.authCubit()->state().user;
    const std::optional<AppDataIsar> appData = LoginChoices::stored();
    // The member pointers let one lambda serve all three units. With an own region id of 4 and a
    // stored selection of 7 the result is 4; without an own id it is 7.
    const auto id = [&](std::optional<qint64> AuthenticatedUser::*own,
                        qint64 AppDataIsar::*selection) {
        return scopeId(user ? (*user).*own : std::nullopt, appData, selection);
    };
    // The accessors create holders that do not exist yet, so the result reflects only what their
    // states contain at this moment.
    return UserScope{
        .region = findById(scope.regionsCubit()->state().regions,
                           id(&AuthenticatedUser::regionId, &AppDataIsar::selectedRegionId)),
        .retailChain =
            findById(scope.retailChainCubit()->state().retailChains,
                     id(&AuthenticatedUser::retailChainId, &AppDataIsar::selectedRetailChainId)),
        .store = findById(scope.storeCubit()->state().stores,
                          id(&AuthenticatedUser::storeId, &AppDataIsar::selectedStoreId)),
    };
}
