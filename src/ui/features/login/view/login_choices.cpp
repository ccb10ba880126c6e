/*
 * Reads and changes the login choices kept in the local database record, treating a missing
 * database and a failed read alike as nothing stored.
 */
#include "login_choices.h"

#include "data/local/local_database.h"
#include "shared/service_registry.h"

#include <QDebug>

namespace {
std::optional<AppDataIsar> storedRecord(const LocalDatabase* database) {
    if (!database)
        return std::nullopt;
    const Outcome<AppDataIsar> stored = database->firstAppData();
    if (!stored.ok()) {
        qWarning().noquote() << "The login choices could not be read:" << stored.error;
        return std::nullopt;
    }
    return stored.value;
}
} // namespace

bool LoginChoices::termsAccepted() {
    const auto database = ServiceRegistry::instance().get<LocalDatabase>();
    const std::optional<AppDataIsar> record = storedRecord(database.get());
    // The record is tested first, so the flag is read only when there is one.
    return record && record->isTnCAccepted;
}

void LoginChoices::update(const std::function<void(AppDataIsar&)>& change) {
    const auto database = ServiceRegistry::instance().get<LocalDatabase>();
    std::optional<AppDataIsar> record = storedRecord(database.get());
    if (!record)
        return;
    // Works on a copy in memory: fields that change leaves alone are written back as they were
    // read.
    change(*record);
    const Outcome<qint64> written = database->putAppData(*record);
    // A failed write is only logged; the caller gets no result to check.
    if (!written.ok())
        qWarning().noquote() << "The login choices could not be stored:" << written.error;
}
