/*
 * Creates the application's state holders on demand and wires them to one another. The accessors
 * use lookUp(), which fills a holder's slot on first use and returns the same pointer from then
 * on; three of them also add a connection or callbacks at creation. The links between holders are
 * lambdas that call the accessors or read the slots when they run, so creating one holder here
 * does not create the others. The lambdas capture the scope, which therefore has to outlive
 * whatever calls them.
 */
#include "core/app/app_scope.h"

#include "core/app/cubit/app_cubit.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/dashboard/cubit/dashboard_cubit.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/features/system_settings/cubit/system_settings_cubit.h"
#include "core/features/user_event/cubit/user_event_cubit.h"
#include "core/features/users/cubit/user_cubit.h"

AppScope::AppScope(QObject* parent)
    : QObject(parent) {}

// slot is a reference to the member itself, so the pointer stored here is what the next look-up
// finds. The holder's own arguments come first and the scope last, as the QObject parent that
// deletes it.
template <typename T, typename... Arguments>
T* AppScope::lookUp(T*& slot, Arguments&&... arguments) {
    if (!slot) {
        slot = new T(std::forward<Arguments>(arguments)..., this);
        // The name comes from the meta-object, so a holder class without Q_OBJECT would be listed
        // under its base class's name.
        m_created.append(QString::fromLatin1(T::staticMetaObject.className()));
    }
    return slot;
}

RegionsCubit* AppScope::regionsCubit() {
    return lookUp(m_regions);
}
RetailChainCubit* AppScope::retailChainCubit() {
    return lookUp(m_retailChain);
}
StoreCubit* AppScope::storeCubit() {
    return lookUp(m_store);
}
UserEventCubit* AppScope::userEventCubit() {
    return lookUp(m_userEvent);
}
AppCubit* AppScope::appCubit() {
    return lookUp(m_app);
}
AuthCubit* AppScope::authCubit() {
    return lookUp(m_auth);
}
OvenCubit* AppScope::ovenCubit() {
    return lookUp(m_oven);
}
OvenCommunicationCubit* AppScope::ovenCommunicationCubit() {
    // Checked here as well as in lookUp(), because the connection must be made only at creation: a
    // second one would post each event twice.
    if (!m_ovenCommunication)
        forwardUserEvents(lookUp(m_ovenCommunication));
    return m_ovenCommunication;
}
UserCubit* AppScope::userCubit() {
    return lookUp(m_user);
}
RecipeCubit* AppScope::recipeCubit() {
    return lookUp(m_recipe);
}
CategoryCubit* AppScope::categoryCubit() {
    // Arguments are evaluated before lookUp() can see that the slot is filled, so this check keeps
    // later calls from building the reload callbacks for nothing.
    return m_category ? m_category : lookUp(m_category, recipeListReload());
}
MenuTransferCubit* AppScope::menuTransferCubit() {
    // Connected at creation only, as for the oven communication holder, so that one replaced menu
    // leads to one call.
    if (!m_menuTransfer)
        forwardNewestMenus(lookUp(m_menuTransfer));
    return m_menuTransfer;
}
OvenSettingsCubit* AppScope::ovenSettingsCubit() {
    return lookUp(m_ovenSettings);
}
DashboardCubit* AppScope::dashboardCubit() {
    return lookUp(m_dashboard);
}
SystemSettingsCubit* AppScope::systemSettingsCubit() {
    return lookUp(m_systemSettings);
}

QList<EditableFeature*> AppScope::editableFeatures() {
    // The accessors create each listed holder that does not exist yet, unlike the two checks
    // below. A braced list is evaluated from left to right, so new holders appear in
    // createdHolders() in this order.
    return {recipeCubit(),         categoryCubit(),     menuTransferCubit(), ovenCubit(),
            userCubit(),           dashboardCubit(),    storeCubit(),        retailChainCubit(),
            systemSettingsCubit(), ovenSettingsCubit(), regionsCubit()};
}

bool AppScope::hasEditsNotUploaded() const {
    // Reads the slots instead of calling the accessors: a holder that was never created has no
    // edits, so a null slot counts as none.
    return (m_recipe && m_recipe->state().hasUnsavedChanges()) ||
           (m_category && m_category->hasUnuploadedMenu());
}

bool AppScope::hasUnsavedEdits() const {
    // Edits to the oven settings alone make this true while hasEditsNotUploaded() stays false;
    // recipe or menu edits make both true.
    return hasEditsNotUploaded() || (m_ovenSettings && m_ovenSettings->state().hasUnsavedEdits());
}

// The scope is the connection's context object, so the connection ends when either the scope or
// the publisher is destroyed.
void AppScope::forwardUserEvents(OvenCommunicationCubit* transfers) {
    // Connected as the publisher is created, so no event goes unrecorded; the recording holder
    // is created by the first event.
    connect(transfers, &OvenCommunicationCubit::userEventStream, this,
            [this](const UserEvent& event) {
                // Not awaited: two events may be posted at the same time.
                userEventCubit()->createOne(event);
            });
}

void AppScope::forwardNewestMenus(MenuTransferCubit* revisions) {
    // A category holder created later starts with nothing stored.
    connect(revisions, &MenuTransferCubit::newestMenuReplaced, this, [this] {
        // Uses the slot directly, since categoryCubit() would create a holder just to clear it.
        if (m_category)
            m_category->forgetStoredMenu();
    });
}

RecipeListReload AppScope::recipeListReload() {
    // The recipe holder is looked up only when an upload has succeeded.
    return RecipeListReload{
        .hasUnsavedChanges = [this] { return recipeCubit()->state().hasUnsavedChanges(); },
        .reload = [this] { recipeCubit()->refreshRecipes(); }};
}

// The callbacks capture the scope rather than any holder, so they can be kept and copied for as
// long as the scope lives. The designated initializers must follow the order in which
// FileExchangeLinks declares its members; a new entry has to go in its declared place.
FileExchangeLinks AppScope::fileExchangeLinks() {
    using Rows = QList<menu::HierarchyItem>;
    return FileExchangeLinks{
        .getRecipesWithChanges = [this] { return recipeCubit()->getRecipesWithChanges(); },
        .importFileRecipes =
            [this](const QList<Recipe>& recipes) { recipeCubit()->importFileRecipes(recipes); },
        .selectRecipe = [this](const QString& uuid) { recipeCubit()->selectRecipe(uuid); },
        .selectStep = [this](const QString& uuid) { recipeCubit()->selectStep(uuid); },
        .resources =
            [this] {
                // Copies the items themselves out of the rows, so the caller's list does not
                // change with the category state. Each row's item must be set, as it is
                // dereferenced here.
                Rows rows;
                for (const MenuRow& row : categoryCubit()->state().resources.items)
                    rows.append(*row.item);
                return rows;
            },
        .setResources = [this](const Rows& rows) { return categoryCubit()->setResources(rows); },
        .decodeRecipesUsbFile =
            [this](QString file, QString password) {
                // The strings are taken by value and moved on, so passing them through adds no
                // further copy.
                return categoryCubit()->decodeRecipesUsbFile(std::move(file), std::move(password));
            },
        .loadUsbFileData =
            [this](const Rows& rows) { return categoryCubit()->loadUsbFileData(rows); },
        .ovenSettings = [this] { return ovenSettingsCubit()->state().ovenSettings; },
        .ovenSettingsOnTheirWay = [this] { return ovenSettingsCubit()->hasSettingsOnTheirWay(); },
        .setOvenSettings =
            [this](const OvenSettings& settings) {
                return ovenSettingsCubit()->setOvenSettings(settings);
            },
        .decodeSettingsUsbFile =
            [this](QString file, QString password) {
                return ovenSettingsCubit()->decodeSettingsUsbFile(std::move(file),
                                                                  std::move(password));
            },
    };
}
