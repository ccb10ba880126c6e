#include "core/data/models/authenticated_user/authenticated_user.h"

#include <QHashFunctions>
#include <QJsonArray>

namespace {
template <typename Int>
QJsonValue jsonOf(const std::optional<Int>& value) {
    return value ? QJsonValue(static_cast<qint64>(*value)) : QJsonValue(QJsonValue::Null);
}

template <typename Int>
QString textOf(const std::optional<Int>& value) {
    return value ? QString::number(*value) : QStringLiteral("none");
}
} // namespace

QJsonObject AuthenticatedUser::toJson() const {
    return QJsonObject{
        {QStringLiteral("username"), username},
        {QStringLiteral("token"), token},
        {QStringLiteral("permissions"), QJsonArray::fromStringList(permissions)},
        {QStringLiteral("localId"), jsonOf(localId)},
        {QStringLiteral("storeId"), jsonOf(storeId)},
        {QStringLiteral("retailChainId"), jsonOf(retailChainId)},
        {QStringLiteral("regionId"), jsonOf(regionId)},
    };
}

QString AuthenticatedUser::toString() const {
    return QStringLiteral("AuthenticatedUser(username: %1, token: <hidden>, permissions: [%2], "
                          "localId: %3, storeId: %4, retailChainId: %5, regionId: %6)")
        .arg(username, permissions.join(QStringLiteral(", ")), textOf(localId), textOf(storeId),
             textOf(retailChainId), textOf(regionId));
}

QStringList AuthenticatedUser::computePermissions(const QString& permissions) {
    if (permissions.isEmpty())
        return {};
    return permissions.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

size_t qHash(const AuthenticatedUser& user, size_t seed) {
    const auto optionalHash = [](const auto& value) { return value ? qHash(*value) : size_t{0}; };
    return qHashMulti(seed, user.username, user.token, user.permissions, optionalHash(user.localId),
                      optionalHash(user.storeId), optionalHash(user.retailChainId),
                      optionalHash(user.regionId));
}
