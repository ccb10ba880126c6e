#include "ui/features/regions/view/regions_page.h"

#include "core/features/auth/utils/login_choices.h"

RegionsPage::RegionsPage(AppScope& scope, AppRouter&, QWidget* parent)
    : AddressListPage(scope, description(scope), parent) {}

AddressListDescription<RegionsCubit> RegionsPage::description(AppScope& scope) {
    return {
        .objectName = QStringLiteral("RegionsRoute"),
        .lockPermission = QStringLiteral("regions.screen.lockToggle"),
        .title = &AppLocalizations::regions,
        .subtitle = &AppLocalizations::manageRegions,
        .listTitle = &AppLocalizations::regionsList,
        .addText = &AppLocalizations::addRegions,
        .addTitle = &AppLocalizations::addRegion,
        .editTitle = &AppLocalizations::editRegion,
        .invalidDataText = &AppLocalizations::regionInvalidDataError,
        .deleteRefusal = &AppLocalizations::regionDeleteError,
        .holder = [](AppScope& held) { return held.regionsCubit(); },
        // The login never sets the user's region; the remembered choice is the scope.
        .scopedId = [&scope]() -> std::optional<qint64> {
            if (const auto user = scope.authCubit()->state().user; user && user->regionId)
                return *user->regionId;
            const auto stored = LoginChoices::stored();
            if (stored && stored->selectedRegionId != 0)
                return stored->selectedRegionId;
            return std::nullopt;
        },
    };
}

std::function<void()> buildHandleCreateRegion(QWidget* context, AppScope& scope) {
    return [context = QPointer<QWidget>(context), &scope] {
        runCreateAddressRecord<RegionsCubit>(context, RegionsPage::description(scope),
                                             scope.regionsCubit(), std::nullopt, std::nullopt);
    };
}
