/*
 * Keeps the login row and the login choices in one SQLite file. open() makes the folder, registers
 * a connection and runs openChecked, which looks at the file, then its integrity, then its tables;
 * an unusable file is renamed and the checks run once more on a new one. Reads take the row with
 * the lowest id. Public writes go through inTransaction, which commits only if the work inside
 * succeeded, while the helpers that insert and delete start no transaction themselves. The object
 * holds the connection's name, and methods look the connection up by it.
 */
#include "core/data/local/local_database.h"

#include "core/foundation/utils/private_folder.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// SQLite keeps these statements as the tables' layout, so they are also what a stored file
// is compared with.
const QString createUsers = QStringLiteral(
    "CREATE TABLE AuthenticatedUserIsar (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "permissions TEXT, regionId INTEGER, retailChainId INTEGER, storeId INTEGER, token TEXT, "
    "username TEXT)");
// The defaults match those of AppDataIsar. Changing even a blank in either statement makes
// existing files fail the comparison in checkedLayout, which sets them aside.
const QString createAppData = QStringLiteral(
    "CREATE TABLE AppDataIsar (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "isTnCAccepted INTEGER NOT NULL DEFAULT 0, selectedRegionId INTEGER NOT NULL DEFAULT 0, "
    "selectedRetailChainId INTEGER NOT NULL DEFAULT 0, selectedStoreId INTEGER NOT NULL "
    "DEFAULT 0)");
const QString driverName = QStringLiteral("QSQLITE");
// Two small rows never come near this; a larger file is not ours and is not read.
constexpr qint64 largestFile = qint64(16) * 1024 * 1024;
// SQLite's primary result codes for a file that is damaged or no database at all, and for a
// write refused because the file or its folder cannot be written.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;
constexpr int sqliteReadOnly = 8;

// SQLite's extended codes carry the primary code in their low byte: 267 is 256 + 11 and gives 11.
// An error without a numeric code gives none.
std::optional<int> primaryCode(const QSqlError& error) {
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    return isNumber ? std::optional(code) : std::nullopt;
}

// An absent code equals neither constant, so an error without a number does not count as damage.
bool meansDamage(const QSqlError& error) {
    const std::optional<int> code = primaryCode(error);
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

// The file was checked to be writable when it was opened, so a refused write means that
// SQLite cannot write its journal beside it: the folder is read-only.
QString failureText(const QSqlError& error, const QString& filePath) {
    if (primaryCode(error) == sqliteReadOnly) {
        return QStringLiteral("The folder %1 cannot be written, so the local database cannot "
                              "store anything there (%2)")
            .arg(QDir::toNativeSeparators(QFileInfo(filePath).absolutePath()), error.text());
    }
    return QStringLiteral("The local database failed: %1").arg(error.text());
}

// One table, trigger, view or index of a stored layout; a layout is the sorted list of them.
QString layoutEntry(const QString& type, const QString& name, const QString& sql) {
    return type + QLatin1Char(' ') + name + QStringLiteral(": ") + sql;
}

QStringList expectedLayout() {
    QStringList layout{
        layoutEntry(QStringLiteral("table"), QStringLiteral("AuthenticatedUserIsar"), createUsers),
        layoutEntry(QStringLiteral("table"), QStringLiteral("AppDataIsar"), createAppData)};
    // Sorted as the list read from the file is, so the order in which SQLite names its tables does
    // not matter.
    layout.sort();
    return layout;
}

// Renames the file to a free name beside it; gives that name. A journal left behind does no
// harm: SQLite drops a journal that lies beside an empty file.
Outcome<QString> setAsideFile(const QString& path) {
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(
        info.completeBaseName() + QStringLiteral("-damaged-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString kept = stem + QStringLiteral(".sqlite");
    // Files set aside within the same second share the stem: the second gets "-2", the third "-3".
    for (int attempt = 2; QFileInfo::exists(kept); ++attempt)
        kept = stem + QStringLiteral("-%1.sqlite").arg(attempt);
    if (!QDir().rename(path, kept))
        return Outcome<QString>::failure(
            QStringLiteral("The unusable database file %1 could not be set aside").arg(path));
    return Outcome<QString>::success(kept);
}

// An absent value becomes an invalid QVariant, which is bound as NULL. For an id this makes SQLite
// choose the next automatic one.
template <typename T>
QVariant sqlValue(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

// Overload resolution prefers this plain function to the template for lists. An empty list is
// stored as "[]" and so stays distinct from an absent one, which is NULL.
QVariant sqlValue(const std::optional<QStringList>& value) {
    if (!value)
        return QVariant();
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(*value)).toJson(QJsonDocument::Compact));
}

// Without the null test a NULL would read as 0 and could not be told from a stored 0.
std::optional<qint64> optionalInt(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

std::optional<QString> optionalText(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

// Permissions are stored as a JSON array of texts.
Outcome<QStringList> permissionsOf(const QVariant& value) {
    // NULL means that no permissions were stored, which is a success without a value and not
    // damage.
    if (value.isNull())
        return Outcome<QStringList>::success(std::nullopt);
    const auto damaged = [] {
        return Outcome<QStringList>::failure(QStringLiteral("The stored permissions are damaged"));
    };
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8());
    if (!document.isArray())
        return damaged();
    QStringList permissions;
    // One entry of another kind condemns the whole list: ["a",1] fails instead of giving just "a".
    for (const QJsonValue& entry : document.array()) {
        if (!entry.isString())
            return damaged();
        permissions.append(entry.toString());
    }
    return Outcome<QStringList>::success(permissions);
}

// Reads the row the query stands on, so next() must have returned true before. Damaged permissions
// fail the whole record, and storedToken then gives no token even if the token column is intact.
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

// Needs a query that stands on a row, as userOf does, but has no failure to report: the id is the
// primary key and the other columns are declared NOT NULL.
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

// Expects a prepared insert with its values bound. For a record without an id, the result is the
// id SQLite has just chosen.
Outcome<qint64> insertedId(QSqlQuery& query, const QString& filePath) {
    if (!query.exec())
        return Outcome<qint64>::failure(failureText(query.lastError(), filePath));
    return Outcome<qint64>::success(query.lastInsertId().toLongLong());
}
} // namespace

// Only stores its arguments; open() registers the connection under this name afterwards.
LocalDatabase::LocalDatabase(QString connectionName, QString filePath,
                             std::shared_ptr<const DataProtection> protection)
    : m_connectionName(std::move(connectionName))
    , m_filePath(std::move(filePath))
    , m_protection(std::move(protection)) {}

// Does the loading on a thread of the global pool. It uses a throwaway connection with a name of
// its own, because Qt lets a connection be used only in the thread that created it.
QFuture<void> LocalDatabase::loadDriverAhead() {
    return QtConcurrent::run([] {
        if (!QSqlDatabase::isDriverAvailable(driverName))
            return;
        // The driver's plug-in stays loaded once the connection is gone.
        const QString name = QStringLiteral("kmv-driver-ahead-") + QUuid::createUuid().toString();
        // The returned handle is a temporary that ends with this statement, so no copy is in use
        // when the connection is removed.
        QSqlDatabase::addDatabase(driverName, name);
        QSqlDatabase::removeDatabase(name);
    });
}

// The temporary handle is gone before removeDatabase runs; Qt warns when a connection is removed
// while a copy is still in use. An open() that fails after making the object ends here too, so its
// connection does not stay registered.
LocalDatabase::~LocalDatabase() {
    connection().close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// What opening the stored file found: usable, unusable (set it aside), or a failure that
// says nothing about the file, such as a lock held by another program.
struct LocalDatabase::FileCheck {
    // On the first check, unusable leads to the file being renamed and replaced, while failed ends
    // open() and leaves the file where it is.
    enum class Verdict { usable, unusable, failed };
    Verdict verdict = Verdict::usable;
    QString error;

    static FileCheck unusable(QString reason) { return {Verdict::unusable, std::move(reason)}; }
    // Code 11 gives unusable, whereas code 8, a refused write, gives failed: the stored data may
    // be whole, so it is not set aside.
    static FileCheck of(const QSqlError& error, const QString& filePath) {
        return {meansDamage(error) ? Verdict::unusable : Verdict::failed,
                failureText(error, filePath)};
    }
    // For steps that make something new, the file or its tables; their failure never condemns a
    // stored file.
    static FileCheck of(const Outcome<void>& outcome) {
        return {outcome.ok() ? Verdict::usable : Verdict::failed, outcome.error};
    }
};

// Gives a database that passed the checks, or an error text. The replacement is tried once: if the
// new file fails as well, its error is returned, and the old file keeps the name it was given.
Outcome<std::shared_ptr<LocalDatabase>>
LocalDatabase::open(const QString& folder, std::shared_ptr<const DataProtection> protection) {
    using Result = Outcome<std::shared_ptr<LocalDatabase>>;
    using Verdict = FileCheck::Verdict;
    // The folder has to exist before checkedFile can create the file in it.
    if (const Outcome<void> made = makePrivateFolder(folder); !made.ok())
        return Result::failure(
            QStringLiteral("The database folder could not be made: %1").arg(made.error));
    // addDatabase replaces a connection of the same name, so a unique name keeps several open
    // databases apart.
    const QString connectionName = QStringLiteral("kmv-local-") + QUuid::createUuid().toString();
    std::shared_ptr<LocalDatabase> database(new LocalDatabase(
        connectionName, QDir(folder).filePath(QLatin1String(fileName)), std::move(protection)));
    QSqlDatabase::addDatabase(driverName, connectionName).setDatabaseName(database->filePath());

    FileCheck check = database->openChecked();
    if (check.verdict == Verdict::unusable) {
        // The file must be closed before it is renamed: Windows refuses to rename a file SQLite
        // holds open, and elsewhere the connection would go on using the renamed one.
        database->connection().close();
        const Outcome<QString> kept = setAsideFile(database->filePath());
        // The text tells both why the file could not be moved and why it had to be.
        if (!kept.ok())
            return Result::failure(kept.error + QStringLiteral(": ") + check.error);
        qWarning().noquote() << QStringLiteral(
                                    "The local database %1 could not be used (%2); it is kept "
                                    "as %3 and a new one is started")
                                    .arg(database->filePath(), check.error, *kept.value);
        database->m_setAside = SetAside{*kept.value, check.error};
        // The path is free now, so this run creates an empty file and then its tables.
        check = database->openChecked();
    }
    if (check.verdict != Verdict::usable)
        return Result::failure(check.error);
    return Result::success(std::move(database));
}

// The order matters. The file is created or restricted before SQLite opens it, and its integrity
// is checked before its layout is trusted to be readable. The first result that is not usable ends
// the run.
LocalDatabase::FileCheck LocalDatabase::openChecked() {
    if (FileCheck file = checkedFile(); file.verdict != FileCheck::Verdict::usable)
        return file;
    // Copies of a QSqlDatabase share one connection, so opening this copy also opens it for later
    // calls of connection().
    QSqlDatabase database = connection();
    if (!database.open())
        return FileCheck::of(database.lastError(), m_filePath);
    if (FileCheck integrity = checkedIntegrity(); integrity.verdict != FileCheck::Verdict::usable)
        return integrity;
    return checkedLayout();
}

// The file as the file system has it: ours alone, readable, writable, of a size it can have.
LocalDatabase::FileCheck LocalDatabase::checkedFile() const {
    if (!QFileInfo::exists(m_filePath)) {
        // SQLite would make it readable by everyone.
        QFile created(m_filePath);
        // NewOnly fails if the file has appeared since the test above, and the permissions are
        // given with the creation instead of being set afterwards. The file stays empty, which
        // SQLite accepts as a database without tables.
        if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
            return {};
        return FileCheck::of(
            Outcome<void>::failure(QStringLiteral("The database file %1 could not be made: %2")
                                       .arg(m_filePath, created.errorString())));
    }
    // Files of earlier versions were readable by everyone. A link may lead to a file that
    // is not ours: it keeps its permissions.
    if (const QFileInfo stored(m_filePath); stored.isFile() && !stored.isSymLink())
        QFile::setPermissions(m_filePath, ownerOnly);
    // QFileInfo caches what it has read, so a new one is made after the permissions may have
    // changed.
    const QFileInfo file(m_filePath);
    // isFile follows links, so a link to a readable and writable file passes, while a folder of
    // this name does not.
    if (!file.isFile() || !file.isReadable() || !file.isWritable())
        return FileCheck::unusable(QStringLiteral("The file cannot be read and written"));
    if (file.size() > largestFile)
        return FileCheck::unusable(QStringLiteral("The file is too large to be ours"));
    return {};
}

// The 3 limits how many problems SQLite lists; a sound file gives the single row "ok".
LocalDatabase::FileCheck LocalDatabase::checkedIntegrity() {
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("PRAGMA integrity_check(3)")))
        return FileCheck::of(query.lastError(), m_filePath);
    QStringList problems;
    while (query.next())
        problems.append(query.value(0).toString());
    // Comparing the whole list means that an answer without rows counts as unusable too.
    if (problems != QStringList{QStringLiteral("ok")})
        return FileCheck::unusable(problems.join(QStringLiteral("; ")).simplified());
    return {};
}

// An empty file gets the tables; a file with any other layout than ours is not used, so
// that nothing in it changes what the statements here do.
LocalDatabase::FileCheck LocalDatabase::checkedLayout() {
    QSqlQuery query(connection());
    // SQLite makes sqlite_sequence itself to keep the AUTOINCREMENT counters, so it is left out of
    // the comparison.
    if (!query.exec(QStringLiteral(
            "SELECT type, name, sql FROM sqlite_master WHERE name <> 'sqlite_sequence'")))
        return FileCheck::of(query.lastError(), m_filePath);
    QStringList layout;
    while (query.next())
        layout.append(layoutEntry(query.value(0).toString(), query.value(1).toString(),
                                  query.value(2).toString()));
    layout.sort();
    if (layout.isEmpty())
        return FileCheck::of(createTables());
    // The full SQL text is compared, so one added column, index or trigger is enough to have the
    // file set aside.
    if (layout != expectedLayout())
        return FileCheck::unusable(QStringLiteral("The tables are of another layout"));
    return {};
}

// Fails when the query fails or the row is damaged; an empty table is a success without a value.
// ORDER BY makes the choice definite when several rows exist.
Outcome<AuthenticatedUserIsar> LocalDatabase::firstAuthenticatedUser() const {
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("SELECT * FROM AuthenticatedUserIsar ORDER BY id LIMIT 1")))
        return Outcome<AuthenticatedUserIsar>::failure(failureText(query.lastError(), m_filePath));
    if (!query.next())
        return Outcome<AuthenticatedUserIsar>::success(std::nullopt);
    return userOf(query);
}

// Adds the record or replaces the row with the same id. Other rows stay, so firstAuthenticatedUser
// may still give an older one.
Outcome<qint64> LocalDatabase::putAuthenticatedUser(const AuthenticatedUserIsar& record) {
    return inTransaction<Outcome<qint64>>([&] { return insertUser(record); });
}

// Deleting and inserting share one transaction: if the insert fails, the former login comes back
// instead of being lost. On success the record is the only row.
Outcome<qint64> LocalDatabase::replaceAuthenticatedUser(const AuthenticatedUserIsar& record) {
    return inTransaction<Outcome<qint64>>([&] {
        if (const Outcome<void> deleted = deleteUsers(); !deleted.ok())
            return Outcome<qint64>::failure(deleted.error);
        return insertUser(record);
    });
}

// An already empty table is a success as well.
Outcome<void> LocalDatabase::clearAuthenticatedUsers() {
    return inTransaction<Outcome<void>>([&] { return deleteUsers(); });
}

// A failed read, a missing row and a token that does not unprotect all give none;
// firstAuthenticatedUser reports a failed read separately.
std::optional<QString> LocalDatabase::storedToken() const {
    const Outcome<AuthenticatedUserIsar> first = firstAuthenticatedUser();
    if (!first.ok() || !first.value)
        return std::nullopt;
    return first.value->unprotectedToken(*m_protection);
}

// Gives the same outcomes as firstAuthenticatedUser: a success without a value means that no
// record was stored yet.
Outcome<AppDataIsar> LocalDatabase::firstAppData() const {
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("SELECT * FROM AppDataIsar ORDER BY id LIMIT 1")))
        return Outcome<AppDataIsar>::failure(failureText(query.lastError(), m_filePath));
    if (!query.next())
        return Outcome<AppDataIsar>::success(std::nullopt);
    return Outcome<AppDataIsar>::success(appDataOf(query));
}

Outcome<qint64> LocalDatabase::putAppData(const AppDataIsar& record) {
    return inTransaction<Outcome<qint64>>([&] { return writeAppData(record); });
}

// Reads, changes and writes the record in one transaction. The callback gets a copy and runs
// before this method returns. It must not call this object's writing methods, because SQLite
// refuses to begin a transaction inside another.
Outcome<void> LocalDatabase::updateFirstAppData(const std::function<void(AppDataIsar&)>& change) {
    return inTransaction<Outcome<void>>([&] {
        const Outcome<AppDataIsar> stored = firstAppData();
        if (!stored.ok())
            return Outcome<void>::failure(stored.error);
        // With nothing stored the callback is not run, and the result is still a success.
        if (!stored.value)
            return Outcome<void>::success();
        AppDataIsar record = *stored.value;
        change(record);
        // The record keeps the id it was read with unless the callback alters it, so this
        // overwrites the same row instead of adding one.
        const Outcome<qint64> written = writeAppData(record);
        return written.ok() ? Outcome<void>::success() : Outcome<void>::failure(written.error);
    });
}

Outcome<qint64> LocalDatabase::writeAppData(const AppDataIsar& record) {
    QSqlQuery query(connection());
    // REPLACE removes a row with the same id and inserts a complete new one, so the record must
    // carry all fields, not just the changed ones. A NULL id collides with no row and adds one.
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO AppDataIsar (id, isTnCAccepted, selectedRegionId, "
                       "selectedRetailChainId, selectedStoreId) VALUES (?, ?, ?, ?, ?)"));
    // Values are bound by position, so these calls must follow the order of the column list.
    query.addBindValue(sqlValue(record.id));
    query.addBindValue(record.isTnCAccepted);
    query.addBindValue(record.selectedRegionId);
    query.addBindValue(record.selectedRetailChainId);
    query.addBindValue(record.selectedStoreId);
    return insertedId(query, m_filePath);
}

// The false keeps Qt from opening the connection by itself, which leaves that to openChecked,
// after the file check. As Qt ties a connection to the thread that created it, the object is to be
// used in the thread that called open().
QSqlDatabase LocalDatabase::connection() const {
    return QSqlDatabase::database(m_connectionName, false);
}

// SQLite can roll back CREATE TABLE, so a failure at the second table also undoes the first. A
// file left with one table would fail the layout check at the next opening.
Outcome<void> LocalDatabase::createTables() {
    return inTransaction<Outcome<void>>([this] {
        QSqlQuery query(connection());
        for (const QString& statement : {createUsers, createAppData}) {
            if (!query.exec(statement))
                return Outcome<void>::failure(failureText(query.lastError(), m_filePath));
        }
        return Outcome<void>::success();
    });
}

// Starts no transaction, so that replaceAuthenticatedUser can run it together with deleteUsers;
// callers provide one.
Outcome<qint64> LocalDatabase::insertUser(const AuthenticatedUserIsar& record) {
    QSqlQuery query(connection());
    query.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO AuthenticatedUserIsar (id, permissions, regionId, retailChainId, "
        "storeId, token, username) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // The seven values follow the order of the column list, and absent ones go in as NULL.
    query.addBindValue(sqlValue(record.id));
    query.addBindValue(sqlValue(record.permissions));
    query.addBindValue(sqlValue(record.regionId));
    query.addBindValue(sqlValue(record.retailChainId));
    query.addBindValue(sqlValue(record.storeId));
    query.addBindValue(sqlValue(record.token));
    query.addBindValue(sqlValue(record.username));
    return insertedId(query, m_filePath);
}

// Needs the caller's transaction, like insertUser. AUTOINCREMENT keeps its counter when rows are
// deleted, so a new login gets a higher id instead of starting at 1 again.
Outcome<void> LocalDatabase::deleteUsers() {
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("DELETE FROM AuthenticatedUserIsar")))
        return Outcome<void>::failure(failureText(query.lastError(), m_filePath));
    return Outcome<void>::success();
}

// Runs write between the begin and the end of a transaction. Result needs ok() and a static
// failure(text), and write must report trouble through its result, since that alone decides
// between commit and rollback. Calls must not be nested.
template <typename Result, typename Write>
Result LocalDatabase::inTransaction(Write write) {
    QSqlDatabase database = connection();
    if (!database.transaction())
        return Result::failure(failureText(database.lastError(), m_filePath));
    Result result = write();
    // The result of write is returned whatever the rollback gives, so the first cause reaches the
    // caller.
    if (!result.ok()) {
        database.rollback();
        return result;
    }
    // A commit can fail, for instance while another program holds a lock. SQLite may then keep the
    // transaction open, and the rollback ends it so that the next one can begin.
    if (!database.commit()) {
        database.rollback();
        return Result::failure(failureText(database.lastError(), m_filePath));
    }
    return result;
}
