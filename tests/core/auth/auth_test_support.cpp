/*
 * Lets the auth tests read and write the stored login without going through the cubit, and log in
 * with a blocking call. storeUser and storedUser mirror each other, both using the database's own
 * dataProtection.
 */
#include "auth_test_support.h"

#include "core/features/auth/cubit/auth_cubit.h"

#include <QCoro/QCoroTask>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace auth_test {

int storedUserCount(const LocalDatabase& database) {
    const QString name = QUuid::createUuid().toString();
    // Stays -1 when opening or querying fails, so a failure cannot pass for an empty table.
    int count = -1;
    {
        // The query and connection must be destroyed before removeDatabase, hence the inner block.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        raw.setDatabaseName(database.filePath());
        QSqlQuery query(raw);
        if (raw.open() &&
            query.exec(QStringLiteral("SELECT COUNT(*) FROM AuthenticatedUserIsar")) &&
            query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

std::optional<AuthenticatedUser> storedUser(const LocalDatabase& database) {
    const auto stored = database.firstAuthenticatedUser();
    // A failed read and an empty table look the same to the caller.
    if (!stored.ok() || !stored.value)
        return std::nullopt;
    return stored.value->toEntity(database.dataProtection());
}

bool storeUser(LocalDatabase& database, const AuthenticatedUser& user) {
    const auto record = AuthenticatedUserIsar::fromEntity(user, database.dataProtection());
    return record.ok() && database.replaceAuthenticatedUser(*record.value).ok();
}

std::optional<AuthenticatedUser> logIn(AuthCubit& auth, const QString& name) {
    return QCoro::waitFor(auth.login(name, name));
}

} // namespace auth_test
