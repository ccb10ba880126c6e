#include "core/data/local/local_database.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {
const QString kCreateUsers = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS AuthenticatedUserIsar (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "permissions TEXT, regionId INTEGER, retailChainId INTEGER, storeId INTEGER, token TEXT, "
    "username TEXT)");
const QString kCreateAppData = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS AppDataIsar (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "isTnCAccepted INTEGER NOT NULL DEFAULT 0, selectedRegionId INTEGER NOT NULL DEFAULT 0, "
    "selectedRetailChainId INTEGER NOT NULL DEFAULT 0, selectedStoreId INTEGER NOT NULL "
    "DEFAULT 0)");

QString failureText(const QSqlError& error) {
    return QStringLiteral("The local database failed: %1").arg(error.text());
}

template <typename T>
QVariant sqlValue(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

QVariant sqlValue(const std::optional<QStringList>& value) {
    if (!value)
        return QVariant();
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(*value)).toJson(QJsonDocument::Compact));
}

std::optional<qint64> optionalInt(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

std::optional<QString> optionalText(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

// Permissions are stored as a JSON array of texts.
Outcome<QStringList> permissionsOf(const QVariant& value) {
    if (value.isNull())
        return Outcome<QStringList>::success(std::nullopt);
    const auto damaged = [] {
        return Outcome<QStringList>::failure(QStringLiteral("The stored permissions are damaged"));
    };
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8());
    if (!document.isArray())
        return damaged();
    QStringList permissions;
    for (const QJsonValue& entry : document.array()) {
        if (!entry.isString())
            return damaged();
        permissions.append(entry.toString());
    }
    return Outcome<QStringList>::success(permissions);
}

Outcome<AuthenticatedUserIsar> userOf(const QSqlQuery& query) {
    const Outcome<QStringList> permissions =
        permissionsOf(query.value(QStringLiteral("permissions")));
    if (!permissions.ok())
        return Outcome<AuthenticatedUserIsar>::failure(permissions.error);
    AuthenticatedUserIsar record;
    record.id = query.value(QStringLiteral("id")).toLongLong();
    record.permissions = permissions.value;
    record.regionId = optionalInt(query.value(QStringLiteral("regionId")));
    record.retailChainId = optionalInt(query.value(QStringLiteral("retailChainId")));
    record.storeId = optionalInt(query.value(QStringLiteral("storeId")));
    record.token = optionalText(query.value(QStringLiteral("token")));
    record.username = optionalText(query.value(QStringLiteral("username")));
    return Outcome<AuthenticatedUserIsar>::success(std::move(record));
}

AppDataIsar appDataOf(const QSqlQuery& query) {
    AppDataIsar record;
    record.id = query.value(QStringLiteral("id")).toLongLong();
    record.isTnCAccepted = query.value(QStringLiteral("isTnCAccepted")).toBool();
    record.selectedRegionId = query.value(QStringLiteral("selectedRegionId")).toLongLong();
    record.selectedRetailChainId =
        query.value(QStringLiteral("selectedRetailChainId")).toLongLong();
    record.selectedStoreId = query.value(QStringLiteral("selectedStoreId")).toLongLong();
    return record;
}

Outcome<qint64> insertedId(QSqlQuery& query) {
    if (!query.exec())
        return Outcome<qint64>::failure(failureText(query.lastError()));
    return Outcome<qint64>::success(query.lastInsertId().toLongLong());
}
} // namespace

LocalDatabase::LocalDatabase(QString connectionName, QString filePath,
                             std::shared_ptr<const DataProtection> protection)
    : m_connectionName(std::move(connectionName))
    , m_filePath(std::move(filePath))
    , m_protection(std::move(protection)) {}

LocalDatabase::~LocalDatabase() {
    connection().close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

Outcome<std::shared_ptr<LocalDatabase>>
LocalDatabase::open(const QString& folder, std::shared_ptr<const DataProtection> protection) {
    using Result = Outcome<std::shared_ptr<LocalDatabase>>;
    if (!QDir().mkpath(folder))
        return Result::failure(QStringLiteral("Cannot create the database folder %1").arg(folder));
    const QString connectionName = QStringLiteral("kmv-local-") + QUuid::createUuid().toString();
    std::shared_ptr<LocalDatabase> database(new LocalDatabase(
        connectionName, QDir(folder).filePath(QLatin1String(kFileName)), std::move(protection)));

    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    connection.setDatabaseName(database->filePath());
    if (!connection.open())
        return Result::failure(failureText(connection.lastError()));
    if (const Outcome<void> created = database->createTables(); !created.ok())
        return Result::failure(created.error);
    return Result::success(std::move(database));
}

Outcome<AuthenticatedUserIsar> LocalDatabase::firstAuthenticatedUser() const {
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("SELECT * FROM AuthenticatedUserIsar ORDER BY id LIMIT 1")))
        return Outcome<AuthenticatedUserIsar>::failure(failureText(query.lastError()));
    if (!query.next())
        return Outcome<AuthenticatedUserIsar>::success(std::nullopt);
    return userOf(query);
}

Outcome<qint64> LocalDatabase::putAuthenticatedUser(const AuthenticatedUserIsar& record) {
    return inTransaction<Outcome<qint64>>([&] { return insertUser(record); });
}

Outcome<qint64> LocalDatabase::replaceAuthenticatedUser(const AuthenticatedUserIsar& record) {
    return inTransaction<Outcome<qint64>>([&] {
        if (const Outcome<void> deleted = deleteUsers(); !deleted.ok())
            return Outcome<qint64>::failure(deleted.error);
        return insertUser(record);
    });
}

Outcome<void> LocalDatabase::clearAuthenticatedUsers() {
    return inTransaction<Outcome<void>>([&] { return deleteUsers(); });
}

std::optional<QString> LocalDatabase::storedToken() const {
    const Outcome<AuthenticatedUserIsar> first = firstAuthenticatedUser();
    if (!first.ok() || !first.value)
        return std::nullopt;
    return first.value->unprotectedToken(*m_protection);
}

Outcome<AppDataIsar> LocalDatabase::firstAppData() const {
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("SELECT * FROM AppDataIsar ORDER BY id LIMIT 1")))
        return Outcome<AppDataIsar>::failure(failureText(query.lastError()));
    if (!query.next())
        return Outcome<AppDataIsar>::success(std::nullopt);
    return Outcome<AppDataIsar>::success(appDataOf(query));
}

Outcome<qint64> LocalDatabase::putAppData(const AppDataIsar& record) {
    return inTransaction<Outcome<qint64>>([&] { return writeAppData(record); });
}

Outcome<void> LocalDatabase::updateFirstAppData(const std::function<void(AppDataIsar&)>& change) {
    return inTransaction<Outcome<void>>([&] {
        const Outcome<AppDataIsar> stored = firstAppData();
        if (!stored.ok())
            return Outcome<void>::failure(stored.error);
        if (!stored.value)
            return Outcome<void>::success();
        AppDataIsar record = *stored.value;
        change(record);
        const Outcome<qint64> written = writeAppData(record);
        return written.ok() ? Outcome<void>::success() : Outcome<void>::failure(written.error);
    });
}

Outcome<qint64> LocalDatabase::writeAppData(const AppDataIsar& record) {
    QSqlQuery query(connection());
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO AppDataIsar (id, isTnCAccepted, selectedRegionId, "
                       "selectedRetailChainId, selectedStoreId) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(sqlValue(record.id));
    query.addBindValue(record.isTnCAccepted);
    query.addBindValue(record.selectedRegionId);
    query.addBindValue(record.selectedRetailChainId);
    query.addBindValue(record.selectedStoreId);
    return insertedId(query);
}

QSqlDatabase LocalDatabase::connection() const {
    return QSqlDatabase::database(m_connectionName, false);
}

Outcome<void> LocalDatabase::createTables() {
    QSqlQuery query(connection());
    for (const QString& statement : {kCreateUsers, kCreateAppData}) {
        if (!query.exec(statement))
            return Outcome<void>::failure(failureText(query.lastError()));
    }
    return Outcome<void>::success();
}

Outcome<qint64> LocalDatabase::insertUser(const AuthenticatedUserIsar& record) {
    QSqlQuery query(connection());
    query.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO AuthenticatedUserIsar (id, permissions, regionId, retailChainId, "
        "storeId, token, username) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(sqlValue(record.id));
    query.addBindValue(sqlValue(record.permissions));
    query.addBindValue(sqlValue(record.regionId));
    query.addBindValue(sqlValue(record.retailChainId));
    query.addBindValue(sqlValue(record.storeId));
    query.addBindValue(sqlValue(record.token));
    query.addBindValue(sqlValue(record.username));
    return insertedId(query);
}

Outcome<void> LocalDatabase::deleteUsers() {
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("DELETE FROM AuthenticatedUserIsar")))
        return Outcome<void>::failure(failureText(query.lastError()));
    return Outcome<void>::success();
}

template <typename Result, typename Write>
Result LocalDatabase::inTransaction(Write write) {
    QSqlDatabase database = connection();
    if (!database.transaction())
        return Result::failure(failureText(database.lastError()));
    Result result = write();
    if (!result.ok()) {
        database.rollback();
        return result;
    }
    if (!database.commit()) {
        database.rollback();
        return Result::failure(failureText(database.lastError()));
    }
    return result;
}
