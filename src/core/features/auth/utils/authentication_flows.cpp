#include "core/features/auth/utils/authentication_flows.h"

#include "core/app/app_scope.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/dashboard/cubit/dashboard_cubit.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/system_settings/cubit/system_settings_cubit.h"
#include "core/features/users/cubit/user_cubit.h"
#include "core/shared/service_registry.h"

#include <QDebug>

#include <initializer_list>
#include <utility>

void AuthenticationFlows::clearEditableState(AppScope& scope) {
    const std::initializer_list<EditableFeature*> holders{
        scope.recipeCubit(),      scope.categoryCubit(),       scope.menuTransferCubit(),
        scope.ovenCubit(),        scope.userCubit(),           scope.dashboardCubit(),
        scope.retailChainCubit(), scope.systemSettingsCubit(), scope.regionsCubit()};
    for (EditableFeature* holder : holders)
        holder->resetEditing();
}

QCoro::Task<Outcome<void>> AuthenticationFlows::clearDatabase() {
    const auto database = ServiceRegistry::instance().get<LocalDatabase>();
    if (!database)
        co_return Outcome<void>::failure(QStringLiteral("The local database is not open"));
    co_return database->updateFirstAppData([](AppDataIsar& record) {
        record.selectedRegionId = 0;
        record.selectedRetailChainId = 0;
        record.selectedStoreId = 0;
    });
}

QCoro::Task<> AuthenticationFlows::logOut(AppScope& scope) {
    co_await scope.authCubit()->logout();
    clearEditableState(scope);
    const Outcome<void> cleared = co_await clearDatabase();
    if (!cleared.ok())
        qWarning().noquote() << "The login choices could not be cleared:" << cleared.error;
}

std::function<void()>
AuthenticationFlows::buildHandleLogout(AppScope& scope, std::function<void()> navigateToLogin) {
    return [&scope, navigateToLogin = std::move(navigateToLogin)] {
        [](AppScope& scope, std::function<void()> navigate) -> QCoro::Task<> {
            co_await logOut(scope);
            navigate();
        }(scope, navigateToLogin);
    };
}
