/*
 * Supplies the region wording, permission and list to the shared SelectForm, which then handles
 * display, choice and navigation for this step.
 */
#include "ui/features/login/view/forms/select_region_form.h"

#include "core/app/app_scope.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/shared/permissions/permissions.h"

namespace {
SelectFormConfig config(AppScope& scope) {
    RegionsCubit* holder = scope.regionsCubit();
    return SelectFormConfig{
        .objectName = QStringLiteral("selectRegionForm"),
        .permission = permissions::regionsLockToggle,
        .listHolder = holder,
        .readList =
            [holder] {
                // Runs on each render of the form, so a region list that arrives after
                // construction is picked up. The records are reduced to id and name in their
                // original order.
                return SelectFormList{holder->state().isLoading,
                                      selectFormEntries(holder->state().regions)};
            },
        .notAssigned = &AppLocalizations::userNotAssignedRegionError,
        .title = &AppLocalizations::selectRegion,
        .loading = &AppLocalizations::loadingRegions,
        .empty = &AppLocalizations::noRegionsAvailable,
        .create = &AppLocalizations::createRegion,
        .dropdownLabel = &AppLocalizations::selectRegion,
        .emptyBack = &AppLocalizations::back,
        .backLogsOut = true,
    };
}
} // namespace

// The configuration is built while the base class is being constructed, so config() is a free
// function that relies on the scope alone and on no member of this class.
SelectRegionForm::SelectRegionForm(AppScope& scope, Navigator& navigator, NextHandler onNext,
                                   BackHandler onBack, QWidget* parent)
    : SelectForm(scope, navigator, config(scope), std::move(onNext), std::move(onBack), parent) {}
