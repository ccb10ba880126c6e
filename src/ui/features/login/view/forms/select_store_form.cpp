/*
 * Supplies the store wording, permission and list to the shared SelectForm, whose Back handling
 * here runs without a logout.
 */
#include "ui/features/login/view/forms/select_store_form.h"

#include "core/app/app_scope.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/shared/permissions/permissions.h"

namespace {
SelectFormConfig config(AppScope& scope) {
    // Serves two purposes: as listHolder its state changes make the form render again, and in
    // readList it provides the stores shown by that render. Both must refer to the same cubit, or
    // the list would go stale.
    StoreCubit* holder = scope.storeCubit();
    return SelectFormConfig{
        .objectName = QStringLiteral("selectStoreForm"),
        .permission = permissions::dashboardLockToggle,
        .listHolder = holder,
        .readList =
            [holder] {
                return SelectFormList{holder->state().isLoading,
                                      selectFormEntries(holder->state().stores)};
            },
        .notAssigned = &AppLocalizations::userNotAssignedStoreError,
        .title = &AppLocalizations::selectStore,
        .loading = &AppLocalizations::loadingStores,
        .empty = &AppLocalizations::noStoresAvailable,
        .create = &AppLocalizations::createStore,
        .dropdownLabel = &AppLocalizations::storeId,
        .emptyBack = &AppLocalizations::back,
        .backLogsOut = false,
    };
}
} // namespace

// Both handlers are taken by value and moved on, so the base class ends up owning them.
SelectStoreForm::SelectStoreForm(AppScope& scope, Navigator& navigator, NextHandler onNext,
                                 BackHandler onBack, QWidget* parent)
    : SelectForm(scope, navigator, config(scope), std::move(onNext), std::move(onBack), parent) {}
