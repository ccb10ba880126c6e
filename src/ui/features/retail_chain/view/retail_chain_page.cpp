#include "ui/features/retail_chain/view/retail_chain_page.h"

RetailChainPage::RetailChainPage(AppScope& scope, AppRouter&, QWidget* parent)
    : AddressListPage(scope, description(scope), parent) {}

AddressListDescription<RetailChain> RetailChainPage::description(AppScope& scope) {
    return {
        .objectName = QStringLiteral("RetailChainRoute"),
        .lockPermission = QStringLiteral("retailChains.screen.lockToggle"),
        .title = &AppLocalizations::retailChains,
        .subtitle = &AppLocalizations::manageRetailChains,
        .listTitle = &AppLocalizations::retailChainsList,
        .addText = &AppLocalizations::addRetailChain,
        .addTitle = &AppLocalizations::addRetailChain,
        .editTitle = &AppLocalizations::editRetailChain,
        .invalidDataText = &AppLocalizations::retailChainInvalidDataError,
        .deleteRefusal = &AppLocalizations::retailChainDeleteError,
        .nameError = &AppLocalizations::nameErrorMessage,
        .addressTitle = &AppLocalizations::address,
        .operations = [](AppScope& held) { return recordListOperations(held.retailChainCubit()); },
        .scopedId = [&scope]() -> std::optional<qint64> {
            const auto user = scope.authCubit()->state().user;
            return user && user->retailChainId ? std::optional<qint64>(*user->retailChainId)
                                               : std::nullopt;
        },
    };
}

std::function<void()> buildHandleCreateRetailChain(QWidget* context, AppScope& scope) {
    return [context = QPointer<QWidget>(context), &scope] {
        runCreateAddressRecord<RetailChain>(context, RetailChainPage::description(scope),
                                            recordListOperations(scope.retailChainCubit()));
    };
}
