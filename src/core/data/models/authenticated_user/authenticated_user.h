#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The logged-in user as the rest of the application sees it. A plain value: copy it and
// change a field to get a changed user.
struct AuthenticatedUser {
    QString username;
    QString token; // exactly as the login answer gave it; secret
    QStringList permissions;
    std::optional<qint64> localId; // id of the stored record this value came from
    std::optional<int> storeId;
    std::optional<int> retailChainId;
    std::optional<int> regionId;

    bool operator==(const AuthenticatedUser&) const = default;

    // Keys "username", "token", "permissions", "localId", "storeId", "retailChainId",
    // "regionId"; absent values as null.
    QJsonObject toJson() const;
    // For diagnostics: every field but the token, which is never shown.
    QString toString() const;

    // The login answer's permission text: empty gives no entries, anything else is split at
    // every single blank, so adjacent or outer blanks give empty entries.
    static QStringList computePermissions(const QString& permissions);
};

size_t qHash(const AuthenticatedUser& user, size_t seed = 0);
