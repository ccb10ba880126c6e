/*
 * Builds back-end addresses by joining a base to a fixed path. Apart from api() itself, the public
 * methods go through at(), directly or by way of withId() and withPassword(), and at() asks api()
 * for the base. Nothing is cached here. The paths begin with a slash and are joined as plain text,
 * so a base that ends in a slash yields a double one.
 */
#include "core/data/endpoints/endpoints_mapper.h"

#include "core/configs/app_config.h"
#include "core/configs/environment_config.h"
#include "core/foundation/service_registry.h"

#include <QStringList>
#include <QUrl>

QString EndpointsMapper::api() const {
    const auto& registry = ServiceRegistry::instance();
    if (const auto environment = registry.get<EnvironmentConfig>()) {
        // A missing value and an empty one both become an empty string here, so either falls
        // through to AppConfig.
        QString base =
            environment->value(QLatin1String(EnvironmentConfig::apiBaseName)).value_or(QString());
        if (!base.isEmpty())
            return base;
    }
    const auto config = registry.get<AppConfig>();
    // With neither source the base is empty, and at() then returns the bare path, such as
    // "/Users".
    return config ? config->apiBaseUrl() : QString();
}

QString EndpointsMapper::login() const {
    return at(QStringLiteral("/Users/login"));
}

QString EndpointsMapper::loginAdmin(std::optional<qint64> regionId,
                                    std::optional<qint64> retailChainId) const {
    // Joining a list puts the "&" only between parts that exist: ids 3 and 7 give
    // "regionId=3&retailChainId=7", the second alone "retailChainId=7".
    QStringList parts;
    if (regionId)
        parts.append(QStringLiteral("regionId=%1").arg(*regionId));
    if (retailChainId)
        parts.append(QStringLiteral("retailChainId=%1").arg(*retailChainId));
    return at(QStringLiteral("/Users/adminlogin?") + parts.join(QLatin1Char('&')));
}

QString EndpointsMapper::users() const {
    return at(QStringLiteral("/Users"));
}

QString EndpointsMapper::usersId(qint64 id) const {
    return withId(QStringLiteral("/Users/"), id);
}

QString EndpointsMapper::userRoles() const {
    return at(QStringLiteral("/UserRoles"));
}

QString EndpointsMapper::stores() const {
    return at(QStringLiteral("/Stores"));
}

QString EndpointsMapper::storesId(qint64 id) const {
    return withId(QStringLiteral("/Stores/"), id);
}

QString EndpointsMapper::region() const {
    return at(QStringLiteral("/Region"));
}

QString EndpointsMapper::regionId(qint64 id) const {
    return withId(QStringLiteral("/Region/"), id);
}

QString EndpointsMapper::retailChains() const {
    return at(QStringLiteral("/RetailChain"));
}

QString EndpointsMapper::retailChainsId(qint64 id) const {
    return withId(QStringLiteral("/RetailChain/"), id);
}

QString EndpointsMapper::ovens() const {
    return at(QStringLiteral("/Ovens"));
}

QString EndpointsMapper::ovensId(qint64 id) const {
    return withId(QStringLiteral("/Ovens/"), id);
}

QString EndpointsMapper::ovenSettingsById(qint64 id) const {
    // The id sits in the middle of the path, so the suffix is added to the finished address: id 5
    // ends in "/Ovens/5/settings".
    return withId(QStringLiteral("/Ovens/"), id) + QStringLiteral("/settings");
}

QString EndpointsMapper::ovensSettings() const {
    return at(QStringLiteral("/Ovens/settings"));
}

QString EndpointsMapper::ovenRecipeSet() const {
    return at(QStringLiteral("/Ovens/recipesetpayload"));
}

QString EndpointsMapper::ovenSettingsByIdForTransfer() const {
    return at(QStringLiteral("/Ovens/systemdatapayload"));
}

QString EndpointsMapper::ovenRecipeSetUsb() const {
    return at(QStringLiteral("/Ovens/usbrecipeset"));
}

QString EndpointsMapper::ovenSettingsByIdForFileSave() const {
    return at(QStringLiteral("/Ovens/usbsystemdata"));
}

// The result already carries a query, so a further parameter must be joined with "&", not a second
// "?".
QString EndpointsMapper::ovenUsbRecipesetWithPassword(const QString& password) const {
    return withPassword(QStringLiteral("/Ovens/usbrecipeset"), password);
}

QString EndpointsMapper::ovenUsbSettingsWithPassword(const QString& password) const {
    return withPassword(QStringLiteral("/Ovens/usbsystemdata"), password);
}

QString EndpointsMapper::recipes() const {
    return at(QStringLiteral("/Recipes"));
}

QString EndpointsMapper::recipesGetAll() const {
    return at(QStringLiteral("/Recipes/complete"));
}

QString EndpointsMapper::recipesHierarchy() const {
    return at(QStringLiteral("/Recipes/hierarchy"));
}

QString EndpointsMapper::recipeListHistory() const {
    return at(QStringLiteral("/RecipeListHistory"));
}

QString EndpointsMapper::recipeListHistoryById(qint64 id) const {
    return withId(QStringLiteral("/RecipeListHistory/"), id);
}

QString EndpointsMapper::userEvents() const {
    return at(QStringLiteral("/Events"));
}

QString EndpointsMapper::userEventsDashboardExport() const {
    return at(QStringLiteral("/Events/export"));
}

QString EndpointsMapper::at(const QString& path) const {
    return api() + path;
}

// The id is not checked: zero or a negative number goes into the path as it stands.
QString EndpointsMapper::withId(const QString& path, qint64 id) const {
    return at(path + QString::number(id));
}

// Only the password is encoded, as encoding the path would also escape its slashes. Reserved
// characters are escaped too: "a&b" becomes "a%26b" and cannot begin another parameter. The
// encoded form is pure ASCII, so fromLatin1 loses nothing.
QString EndpointsMapper::withPassword(const QString& path, const QString& password) const {
    return at(path + QStringLiteral("?password=") +
              QString::fromLatin1(QUrl::toPercentEncoding(password)));
}
