#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Stored database files as a crash, a faulty disk, a foreign program or an older version of
// the application leaves them. Each holds a login, so a test sees it is not read.
namespace damaged_database {

// The forms found after a crash or a disk fault, or left by an older version: "random bytes",
// "truncated file", "garbled page", "older layout".
QStringList commonForms();

// Writes the database file at path in that form (one of commonForms(), or "trigger beside
// the tables", "folder in its place", "too large"); gives the bytes it wrote, empty for the
// folder and when it failed.
QByteArray write(const QString& path, const QString& form);

// Makes every removal of a stored login from the open database at path fail, as a disk that
// went read-only does; false when it could not.
bool refuseRemovingLogins(const QString& path);

} // namespace damaged_database
