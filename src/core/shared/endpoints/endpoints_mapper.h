#pragma once

#include <QString>

#include <optional>

// Every address of the back-end, each a complete address: the base from api() and a path.
class EndpointsMapper {
public:
    // API_BASE of the loaded configuration asset when set, else AppConfig's built-in base;
    // read anew for every address.
    QString api() const;

    QString login() const;
    // Only the ids given become query parameters; with neither the address ends in "?".
    QString loginAdmin(std::optional<int> regionId, std::optional<int> retailChainId) const;
    QString users() const;
    QString usersId(int id) const;
    QString userRoles() const;
    QString stores() const;
    QString storesId(int id) const;
    QString region() const;
    QString regionId(int id) const;
    QString retailChains() const;
    QString retailChainsId(int id) const;
    QString ovens() const;
    QString ovensId(int id) const;
    QString ovenSettingsById(int id) const;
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
    QString recipeListHistoryById(int id) const;
    QString userEvents() const;
    QString userEventsDashboardExport() const;

private:
    QString at(const QString& path) const;
    QString withId(const QString& path, int id) const;
    QString withPassword(const QString& path, const QString& password) const;
};
