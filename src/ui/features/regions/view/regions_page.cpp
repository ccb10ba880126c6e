/*
 * Supplies the generic record list page with what is particular to regions: texts, lock
 * permission, cubit operations and the id of the region in use. The same description serves the
 * page and the create flow that other screens can start without it.
 */
#include "ui/features/regions/view/regions_page.h"

#include "core/features/auth/utils/login_choices.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/shared/permissions/permissions.h"

RegionsPage::RegionsPage(AppScope& scope, QWidget* parent)
    : RecordListPage(scope, description(scope), parent) {}

// Static, because the constructor calls it before the base class is built and the create flow
// calls it with no page at all.
RecordListDescription<Region> RegionsPage::description(AppScope& scope) {
    return addressListDescription<Region>(
        {
            .objectName = QStringLiteral("RegionsRoute"),
            .lockPermission = permissions::regionsLockToggle,
            .title = &AppLocalizations::regions,
            .subtitle = &AppLocalizations::manageRegions,
            .listTitle = &AppLocalizations::regionsList,
            .addText = &AppLocalizations::addRegions,
            .addTitle = &AppLocalizations::addRegion,
            .editTitle = &AppLocalizations::editRegion,
            .invalidDataText = &AppLocalizations::regionInvalidDataError,
            .nameError = &AppLocalizations::nameErrorMessage,
            .deleteRefusal = &AppLocalizations::regionDeleteError,
            .addressTitle = &AppLocalizations::address,
        },
        [](AppScope& held) { return recordListOperations(held.regionsCubit()); },
        // The login never sets the user's region; the remembered choice is the scope.
        [&scope]() -> std::optional<qint64> {
            // The user's own region wins over the remembered one. With user region 7 and stored
            // region 4 the result is 7; without a user region it is 4.
            if (const auto user = scope.authCubit()->state().user; user && user->regionId)
                return *user->regionId;
            // A stored id of 0 counts as no selection, so the result is then empty, as it is when
            // nothing is stored.
            const auto stored = LoginChoices::stored();
            if (stored && stored->selectedRegionId != 0)
                return stored->selectedRegionId;
            return std::nullopt;
        });
}

std::function<void()> buildHandleCreateRegion(QWidget* context, AppScope& scope) {
    // The closure may outlive the widget, so it holds a guarded pointer; the scope is held by
    // reference and must outlive the closure. The description and operations are built anew on
    // each call.
    return [context = QPointer<QWidget>(context), &scope] {
        runCreateRecord<Region>(context, RegionsPage::description(scope),
                                recordListOperations(scope.regionsCubit()));
    };
}
