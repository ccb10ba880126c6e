#include "ui/features/regions/view/regions_page.h"

#include "core/features/auth/utils/login_choices.h"

RegionsPage::RegionsPage(AppScope& scope, AppRouter&, QWidget* parent)
    : AddressListPage(scope, description(scope), parent) {}

AddressListDescription<Region> RegionsPage::description(AppScope& scope) {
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
        .nameError = &AppLocalizations::nameErrorMessage,
        .addressTitle = &AppLocalizations::address,
        .operations = [](AppScope& held) { return recordListOperations(held.regionsCubit()); },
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
        runCreateAddressRecord<Region>(context, RegionsPage::description(scope),
                                       recordListOperations(scope.regionsCubit()));
    };
}
