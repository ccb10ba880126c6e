/*
 * Reads and changes the stored login choices, fetching the database from the registry at each
 * call. Failures of the database go to the log and not to the caller, who sees just a missing
 * record or no change.
 */
#include "core/features/auth/utils/login_choices.h"

#include "core/data/local/local_database.h"
#include "core/foundation/service_registry.h"

#include <QDebug>

std::optional<AppDataIsar> LoginChoices::stored() {
    const auto database = ServiceRegistry::instance().get<LocalDatabase>();
    if (!database)
        return std::nullopt;
    const Outcome<AppDataIsar> stored = database->firstAppData();
    if (!stored.ok()) {
        qWarning().noquote() << "The stored login choices could not be read:" << stored.error;
        return std::nullopt;
    }
    // Can be empty without an error when no record exists yet; that case is not logged.
    return stored.value;
}

bool LoginChoices::termsAccepted() {
    const std::optional<AppDataIsar> record = stored();
    return record && record->isTnCAccepted;
}

void LoginChoices::update(const std::function<void(AppDataIsar&)>& change) {
    const auto database = ServiceRegistry::instance().get<LocalDatabase>();
    if (!database)
        return;
    const Outcome<void> written = database->updateFirstAppData(change);
    if (!written.ok())
        qWarning().noquote() << "The login choices could not be stored:" << written.error;
}
