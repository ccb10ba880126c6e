#pragma once

#include "core/data/convertors/field_list_record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <tuple>

// The logged-in user as the rest of the application sees it. A plain value: copy it and
// change a field to get a changed user. It has no JSON reader: the login calls build it.
struct AuthenticatedUser : FieldListRecord<AuthenticatedUser> {
    static constexpr const char* recordName = "AuthenticatedUser";

    QString username;
    QString token; // exactly as the login answer gave it; secret
    QStringList permissions;
    std::optional<qint64> localId; // id of the stored record this value came from
    std::optional<qint64> storeId;
    std::optional<qint64> retailChainId;
    std::optional<qint64> regionId;

    // The token shows in the text form only as set or not.
    static constexpr auto fields = std::tuple{
        field("username", &AuthenticatedUser::username),
        secretField("token", &AuthenticatedUser::token),
        field("permissions", &AuthenticatedUser::permissions),
        field("localId", &AuthenticatedUser::localId),
        field("storeId", &AuthenticatedUser::storeId),
        field("retailChainId", &AuthenticatedUser::retailChainId),
        field("regionId", &AuthenticatedUser::regionId),
    };

    bool operator==(const AuthenticatedUser&) const = default;

    // The login answer's permission text: empty gives no entries, anything else is split at
    // every single blank, so adjacent or outer blanks give empty entries.
    static QStringList computePermissions(const QString& permissions);
};
