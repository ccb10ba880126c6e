/*
 * Converts the logged-in user between the entity and the stored row. On the way in the token's
 * UTF-8 bytes are protected and then written as base64; unprotectedToken undoes these steps in
 * reverse order, and toEntity relies on it. The other fields are copied, with an absent user name
 * or permission list becoming an empty one.
 */
#include "core/data/local/authenticated_user_isar.h"

#include "core/foundation/data_protection/data_protection.h"

Outcome<AuthenticatedUserIsar> AuthenticatedUserIsar::fromEntity(const AuthenticatedUser& user,
                                                                 const DataProtection& protection) {
    const Outcome<QByteArray> protectedToken = protection.protect(user.token.toUtf8());
    if (!protectedToken.ok())
        return Outcome<AuthenticatedUserIsar>::failure(
            QStringLiteral("The login token could not be protected for storing: %1")
                .arg(protectedToken.error));
    AuthenticatedUserIsar record;
    record.id = user.localId;
    record.permissions = user.permissions;
    record.regionId = user.regionId;
    record.retailChainId = user.retailChainId;
    record.storeId = user.storeId;
    // The protected form is raw bytes; base64 turns it into plain ASCII that fits a text column.
    record.token = QString::fromLatin1(protectedToken.value->toBase64());
    record.username = user.username;
    return Outcome<AuthenticatedUserIsar>::success(std::move(record));
}

AuthenticatedUser AuthenticatedUserIsar::toEntity(const DataProtection& protection) const {
    AuthenticatedUser user;
    user.username = username.value_or(QString());
    user.token = unprotectedToken(protection).value_or(QString());
    user.permissions = permissions.value_or(QStringList());
    user.localId = id;
    user.storeId = storeId;
    user.retailChainId = retailChainId;
    user.regionId = regionId;
    return user;
}

std::optional<QString>
AuthenticatedUserIsar::unprotectedToken(const DataProtection& protection) const {
    if (!token)
        return std::nullopt;
    // Decoding is strict: one invalid character gives no token, where the lenient mode would skip
    // it and hand altered bytes to unprotect.
    const auto decoded =
        QByteArray::fromBase64Encoding(token->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const std::optional<QByteArray> plain = protection.unprotect(*decoded);
    // An empty token counts as none, so a token that is returned has content.
    if (!plain || plain->isEmpty())
        return std::nullopt;
    return QString::fromUtf8(*plain);
}
