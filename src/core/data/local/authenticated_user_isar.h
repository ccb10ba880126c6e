#pragma once

#include "core/data/models/authenticated_user/authenticated_user.h"
#include "core/foundation/outcome.h"

#include <QString>
#include <QStringList>

#include <optional>

class DataProtection;

// The stored login row: the local database's one record of the logged-in user. token holds
// only the protected form (base64), never the token in the clear.
struct AuthenticatedUserIsar {
    std::optional<qint64> id; // none: the next put gives an automatic id
    std::optional<QStringList> permissions;
    std::optional<qint64> regionId;
    std::optional<qint64> retailChainId;
    std::optional<qint64> storeId;
    std::optional<QString> token;
    std::optional<QString> username;

    bool operator==(const AuthenticatedUserIsar&) const = default;

    // Fails when the token cannot be protected; the clear token is never stored instead.
    static Outcome<AuthenticatedUserIsar> fromEntity(const AuthenticatedUser& user,
                                                     const DataProtection& protection);
    // A token that is absent or does not unprotect gives the empty text.
    AuthenticatedUser toEntity(const DataProtection& protection) const;
    // The token in the clear; none when absent, empty or not unprotectable.
    std::optional<QString> unprotectedToken(const DataProtection& protection) const;
};
