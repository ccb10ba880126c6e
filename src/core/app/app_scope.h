#pragma once

#include "core/features/auth/utils/authentication_scope.h"
#include "core/features/file_export/file_exchange_links.h"
#include "core/shared/cubit_contracts/recipe_list_reload.h"

#include <QList>
#include <QObject>
#include <QStringList>

class AppCubit;
class AuthCubit;
class CategoryCubit;
class DashboardCubit;
class EditableFeature;
class MenuTransferCubit;
class OvenCommunicationCubit;
class OvenCubit;
class OvenSettingsCubit;
class RecipeCubit;
class RegionsCubit;
class RetailChainCubit;
class StoreCubit;
class SystemSettingsCubit;
class UserCubit;
class UserEventCubit;

// The application-wide state holders. Each is created on its first look-up by its
// constructor without arguments and lives as long as the scope, which the root owns.
class AppScope : public QObject, public AuthenticationScope {
    Q_OBJECT
public:
    explicit AppScope(QObject* parent = nullptr);

    RegionsCubit* regionsCubit();
    RetailChainCubit* retailChainCubit();
    StoreCubit* storeCubit();
    UserEventCubit* userEventCubit();
    AppCubit* appCubit();
    AuthCubit* authCubit() override;
    OvenCubit* ovenCubit();
    // Every user event that this holder publishes is posted by the user-event holder.
    OvenCommunicationCubit* ovenCommunicationCubit();
    UserCubit* userCubit();
    RecipeCubit* recipeCubit();
    CategoryCubit* categoryCubit();
    // A revision it makes the newest menu is told to the category holder, if there is one.
    MenuTransferCubit* menuTransferCubit();
    OvenSettingsCubit* ovenSettingsCubit();
    DashboardCubit* dashboardCubit();
    SystemSettingsCubit* systemSettingsCubit();

    // The recipe, category, menu-transfer, oven, user, dashboard, store, retail-chain,
    // system-settings and oven-settings holders, in that order, and last the regions holder.
    // The oven settings and the stores are among them so that the next user never sees,
    // uploads or exports the previous user's oven or stores.
    QList<EditableFeature*> editableFeatures() override;

    // Recipe or menu edits not uploaded yet: the recipe set that the oven gets comes from the
    // back-end and lacks them. Creates no holder.
    bool hasEditsNotUploaded() const;
    // Recipe, menu or oven settings edits not uploaded yet: what a log-out or closing the
    // window would drop. Creates no holder.
    bool hasUnsavedEdits() const;

    // The export and import files' calls into the recipe, category and oven settings holders,
    // each holder looked up when its call is made.
    FileExchangeLinks fileExchangeLinks();

    // Class names of the holders created so far, in creation order.
    QStringList createdHolders() const { return m_created; }

private:
    template <typename T, typename... Arguments>
    T* lookUp(T*& slot, Arguments&&... arguments);
    RecipeListReload recipeListReload();
    void forwardUserEvents(OvenCommunicationCubit* transfers);
    void forwardNewestMenus(MenuTransferCubit* revisions);

    RegionsCubit* m_regions = nullptr;
    RetailChainCubit* m_retailChain = nullptr;
    StoreCubit* m_store = nullptr;
    UserEventCubit* m_userEvent = nullptr;
    AppCubit* m_app = nullptr;
    AuthCubit* m_auth = nullptr;
    OvenCubit* m_oven = nullptr;
    OvenCommunicationCubit* m_ovenCommunication = nullptr;
    UserCubit* m_user = nullptr;
    RecipeCubit* m_recipe = nullptr;
    CategoryCubit* m_category = nullptr;
    MenuTransferCubit* m_menuTransfer = nullptr;
    OvenSettingsCubit* m_ovenSettings = nullptr;
    DashboardCubit* m_dashboard = nullptr;
    SystemSettingsCubit* m_systemSettings = nullptr;
    QStringList m_created;
};
