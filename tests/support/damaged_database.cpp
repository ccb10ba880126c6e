/*
 * Makes database files that are broken, outdated or tampered with, for tests of how the
 * application copes with them. write() picks a form by name; bytesOf() makes its content, from
 * scratch or by altering the healthy file that LocalDatabase itself writes in a temporary folder.
 * SQL changes go through runOn(), which has a connection apart from the application's. Failures
 * travel up as empty bytes or false.
 */
#include "damaged_database.h"

#include "core/data/local/local_database.h"
#include "core/foundation/data_protection/aes_gcm_data_protection.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace damaged_database {
namespace {

constexpr qsizetype pageSize = 4096;

// A file of the current layout with a login and the login choices, as the application
// leaves it.
QByteArray healthyFile() {
    QTemporaryDir folder;
    {
        // The inner block lets go of the database before the file is read below, so that the bytes
        // are those of a closed database.
        auto opened = LocalDatabase::open(
            folder.path(), std::make_shared<AesGcmDataProtection>(folder.filePath("key")));
        if (!opened.ok())
            return {};
        LocalDatabase& database = **opened.value;
        const AuthenticatedUser user{.username = "anna",
                                     .token = "stored-token",
                                     .permissions = {"regions.screen.lockToggle"},
                                     .storeId = 5,
                                     .retailChainId = 2};
        const auto record = AuthenticatedUserIsar::fromEntity(user, database.dataProtection());
        if (!record.ok() || !database.putAuthenticatedUser(*record.value).ok() ||
            !database.putAppData(AppDataIsar{.isTnCAccepted = true, .selectedStoreId = 5}).ok())
            return {};
    }
    QFile file(QDir(folder.path()).filePath(LocalDatabase::fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the statements on the database file at path, through a connection of their own.
bool runOn(const QString& path, const QStringList& statements) {
    bool done = true;
    {
        // The handle and the query must be gone before removeDatabase() below, as Qt requires;
        // hence the block. The connection name is fixed, so calls must not overlap.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "damaged-database");
        database.setDatabaseName(path);
        done = database.open();
        QSqlQuery query(database);
        // The first statement that fails stops the rest from running.
        for (const QString& statement : statements)
            done = done && query.exec(statement);
    }
    QSqlDatabase::removeDatabase("damaged-database");
    return done;
}

// The file start with these statements run on it: an older version's tables, or what a
// foreign program adds.
QByteArray changedFile(const QByteArray& start, const QStringList& statements) {
    // An empty start works too: SQLite takes an empty file for a new database, which is how the
    // older layout is made.
    QTemporaryDir folder;
    const QString path = folder.filePath("made.sqlite");
    QFile startFile(path);
    if (!startFile.open(QIODevice::WriteOnly) || startFile.write(start) != start.size())
        return {};
    // Closing flushes the bytes to the file before SQLite opens it.
    startFile.close();
    const bool written = runOn(path, statements);
    QFile file(path);
    return written && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray randomBytes(qsizetype size) {
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

QByteArray bytesOf(const QString& form) {
    if (form == "random bytes")
        return randomBytes(3 * pageSize);
    // These tables have no column for retailChainId or isTnCAccepted, both of which the healthy
    // file is given.
    if (form == "older layout")
        return changedFile(
            {}, {"CREATE TABLE AuthenticatedUserIsar (id INTEGER PRIMARY KEY "
                 "AUTOINCREMENT, permissions TEXT, storeId INTEGER, token TEXT, "
                 "username TEXT)",
                 "CREATE TABLE AppDataIsar (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "selectedStoreId INTEGER NOT NULL DEFAULT 0)",
                 "INSERT INTO AuthenticatedUserIsar (storeId, username) VALUES (5, 'anna')",
                 "INSERT INTO AppDataIsar (selectedStoreId) VALUES (5)"});
    QByteArray bytes = healthyFile();
    // Three pages are the least that the cuts below need; this also catches the empty result of a
    // failed healthyFile().
    if (bytes.size() < 3 * pageSize)
        return {};
    // Takes off 5096 bytes, so the end falls inside a page: 12288 bytes become 7192, one whole
    // page and 3096 bytes of the next.
    if (form == "truncated file")
        return bytes.left(bytes.size() - pageSize - 1000);
    // Overwrites the second page, bytes 4096 to 8191. The first page with the SQLite header stays,
    // so the file still looks like a database when opened.
    if (form == "garbled page")
        return bytes.replace(pageSize, pageSize, QByteArray(pageSize, '\x5a'));
    if (form == "too large")
        return bytes + QByteArray(17 * 1024 * 1024, '\0');
    // The trigger adds a row for each login deleted, so the table is not empty even after a delete
    // that succeeded.
    if (form == "trigger beside the tables")
        return changedFile(bytes, {"CREATE TRIGGER keep AFTER DELETE ON AuthenticatedUserIsar "
                                   "BEGIN INSERT INTO AuthenticatedUserIsar (username) VALUES "
                                   "('intruder'); END"});
    return {};
}

} // namespace

// The oversized file, the added trigger and the folder are not listed here; a test has to ask for
// them by name.
QStringList commonForms() {
    return {"random bytes", "truncated file", "garbled page", "older layout"};
}

// Returns what was written, so that a test can compare the file later. Empty means a failure or an
// unknown form, but also the folder form, which has no bytes.
QByteArray write(const QString& path, const QString& form) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    if (form == "folder in its place") {
        QDir().mkpath(path);
        return {};
    }
    const QByteArray bytes = bytesOf(form);
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size())
        return {};
    return bytes;
}

// Deleting a stored login then fails with this message and is undone, while reading and adding
// still work. The trigger fires per row, so a delete on an empty table succeeds. The login table
// must already exist, or this returns false.
bool refuseRemovingLogins(const QString& path) {
    return runOn(path, {"CREATE TRIGGER refuse BEFORE DELETE ON AuthenticatedUserIsar BEGIN "
                        "SELECT RAISE(ABORT, 'the disk is read-only'); END"});
}

} // namespace damaged_database
