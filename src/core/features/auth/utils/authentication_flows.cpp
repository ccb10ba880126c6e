/*
 * Runs the log-out as a fixed sequence: first the login itself, then the editing holders, then the
 * stored login choices. No step is skipped when an earlier one fails.
 */
#include "core/features/auth/utils/authentication_flows.h"

#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/foundation/service_registry.h"
#include "core/shared/cubit_contracts/editable_feature.h"

#include <QDebug>

void AuthenticationFlows::clearEditableState(AuthenticationScope& scope) {
    for (EditableFeature* holder : scope.editableFeatures())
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

QCoro::Task<bool> AuthenticationFlows::logOut(AuthenticationScope& scope) {
    const bool forgotten = co_await scope.authCubit()->logout();
    clearEditableState(scope);
    // Awaited so that the choices are reset before the caller goes on. A failure is only logged,
    // because the returned value speaks of the saved login alone.
    const Outcome<void> cleared = co_await clearDatabase();
    if (!cleared.ok())
        qWarning().noquote() << "The login choices could not be cleared:" << cleared.error;
    co_return forgotten;
}
