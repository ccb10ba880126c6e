/*
 * Supplies the retail-chain wording, permission and list to the shared SelectForm, which does the
 * building, rendering and navigation; this class adds only its configuration.
 */
#include "ui/features/login/view/forms/select_chain_form.h"

#include "core/app/app_scope.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/shared/permissions/permissions.h"

namespace {
SelectFormConfig config(AppScope& scope) {
    // The lambda below keeps this pointer and reads the cubit's state anew on each call, so
    // SelectForm gets the current chains on each render and not those from construction time.
    RetailChainCubit* holder = scope.retailChainCubit();
    // Designated initialisers must stay in the order in which SelectFormConfig declares its
    // fields, or the code does not compile.
    return SelectFormConfig{
        .objectName = QStringLiteral("selectChainForm"),
        .permission = permissions::retailChainsLockToggle,
        .listHolder = holder,
        .readList =
            [holder] {
                return SelectFormList{holder->state().isLoading,
                                      selectFormEntries(holder->state().retailChains)};
            },
        .notAssigned = &AppLocalizations::userNotAssignedRetailChainError,
        .title = &AppLocalizations::selectRetailChain,
        .loading = &AppLocalizations::loadingRetailChains,
        .empty = &AppLocalizations::noRetailChainsAvailable,
        .create = &AppLocalizations::createRetailChain,
        .dropdownLabel = &AppLocalizations::selectRetailChain,
        .emptyBack = [](const AppLocalizations&) { return QStringLiteral("Back"); },
        .backLogsOut = true,
    };
}
} // namespace

SelectChainForm::SelectChainForm(AppScope& scope, Navigator& navigator, NextHandler onNext,
                                 BackHandler onBack, QWidget* parent)
    : SelectForm(scope, navigator, config(scope), std::move(onNext), std::move(onBack), parent) {}
