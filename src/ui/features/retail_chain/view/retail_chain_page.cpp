/*
 * Configures the generic record list page for retail chains and offers the same create flow as a
 * standalone function. Both take their texts and rules from description() and their operations
 * from the scope's retail chain cubit, so the page and the flow cannot drift apart.
 */
#include "ui/features/retail_chain/view/retail_chain_page.h"

#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/shared/permissions/permissions.h"

RetailChainPage::RetailChainPage(AppScope& scope, QWidget* parent)
    : RecordListPage(scope, description(scope), parent) {}

// Needs no page instance: the constructor passes its result to the base class, and the create flow
// uses it on its own.
RecordListDescription<RetailChain> RetailChainPage::description(AppScope& scope) {
    return addressListDescription<RetailChain>(
        {
            .objectName = QStringLiteral("RetailChainRoute"),
            .lockPermission = permissions::retailChainsLockToggle,
            .title = &AppLocalizations::retailChains,
            .subtitle = &AppLocalizations::manageRetailChains,
            .listTitle = &AppLocalizations::retailChainsList,
            .addText = &AppLocalizations::addRetailChain,
            .addTitle = &AppLocalizations::addRetailChain,
            .editTitle = &AppLocalizations::editRetailChain,
            .invalidDataText = &AppLocalizations::retailChainInvalidDataError,
            .nameError = &AppLocalizations::nameErrorMessage,
            .deleteRefusal = &AppLocalizations::retailChainDeleteError,
            .addressTitle = &AppLocalizations::address,
        },
        [](AppScope& held) { return recordListOperations(held.retailChainCubit()); },
        [&scope]() -> std::optional<qint64> {
            // The user is read at each call, so a later login is taken into account. A user on
            // chain 12 gives 12; no user, or a user without a chain, gives an empty result. The
            // explicit optional type is needed because a plain id and std::nullopt have no common
            // type for the conditional.
            const auto user = scope.authCubit()->state().user;
            return user && user->retailChainId ? std::optional<qint64>(*user->retailChainId)
                                               : std::nullopt;
        });
}

std::function<void()> buildHandleCreateRetailChain(QWidget* context, AppScope& scope) {
    // The widget is held through a guarded pointer, as it may be gone when the closure runs. The
    // scope is captured by reference and has to outlive the closure.
    return [context = QPointer<QWidget>(context), &scope] {
        runCreateRecord<RetailChain>(context, RetailChainPage::description(scope),
                                     recordListOperations(scope.retailChainCubit()));
    };
}
