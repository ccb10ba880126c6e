#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Every address of the back-end, each a complete address: the base from api() and a path.
// Ids are the records' 64-bit ids, written in decimal.
class EndpointsMapper {
public:
    // API_BASE of the loaded configuration asset when set, else AppConfig's built-in base;
    // read anew for every address.
    QString api() const;

    QString login() const;
    // Only the ids given become query parameters; with neither the address ends in "?".
    QString loginAdmin(std::optional<qint64> regionId, std::optional<qint64> retailChainId) const;
    QString users() const;
    QString usersId(qint64 id) const;
    QString userRoles() const;
    QString stores() const;
    QString storesId(qint64 id) const;
    QString region() const;
    QString regionId(qint64 id) const;
    QString retailChains() const;
    QString retailChainsId(qint64 id) const;
    QString ovens() const;
    QString ovensId(qint64 id) const;
    QString ovenSettingsById(qint64 id) const;
    QString ovensSettings() const;
    // The next four get their "id" query parameter from the caller, given apart.
    QString ovenRecipeSet() const;
    QString ovenSettingsByIdForTransfer() const;
    QString ovenRecipeSetUsb() const;
    QString ovenSettingsByIdForFileSave() const;
    // The password travels strictly percent-encoded as the "password" query value.
    QString ovenUsbRecipesetWithPassword(const QString& password) const;
    QString ovenUsbSettingsWithPassword(const QString& password) const;
    QString recipes() const;
    QString recipesGetAll() const;
    QString recipesHierarchy() const;
    QString recipeListHistory() const;
    QString recipeListHistoryById(qint64 id) const;
    QString userEvents() const;
    QString userEventsDashboardExport() const;

private:
    QString at(const QString& path) const;
    QString withId(const QString& path, qint64 id) const;
    QString withPassword(const QString& path, const QString& password) const;
};
