/*
 * Defines the route table and the functions that build its pages. AppRouter searches the table by
 * path or name and calls the row's factory with the application scope and the navigator; each call
 * makes a new page. Pages that need buttons or handlers from other features receive them as
 * callbacks put together here, so those pages need not include the features themselves. The
 * callbacks hold the scope by reference, so it must outlive every page built from the table.
 */
#include "ui/app/app_routes.h"

#include "core/shared/permissions/permissions.h"
#include "ui/features/category/view/category_page.h"
#include "ui/features/category/view/category_page_slots.h"
#include "ui/features/dashboard/view/dashboard_page.h"
#include "ui/features/file_export/view/widgets/export_recipes_file_button.h"
#include "ui/features/file_export/view/widgets/export_settings_file_button.h"
#include "ui/features/file_export/view/widgets/import_recipes_file_button.h"
#include "ui/features/file_export/view/widgets/import_settings_file_button.h"
#include "ui/features/home/view/home_page.h"
#include "ui/features/login/view/login_page.h"
#include "ui/features/login/view/login_view.h"
#include "ui/features/menu_transfer/view/menu_transfer_page.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/oven_communication/utils/oven_communication_handlers.h"
#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"
#include "ui/features/oven_settings/view/oven_settings_page.h"
#include "ui/features/recipes/view/recipe_page_actions.h"
#include "ui/features/recipes/view/recipes_page.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview.h"
#include "ui/features/regions/view/regions_page.h"
#include "ui/features/retail_chain/view/retail_chain_page.h"
#include "ui/features/splash/view/splash_page.h"
#include "ui/features/support/view/support_page.h"
#include "ui/features/system_settings/view/system_settings_page.h"
#include "ui/features/user_options/view/user_options_page.h"
#include "ui/features/users/view/users_page.h"
#include "ui/shared/navigation/navigator.h"

#include <type_traits>

namespace {

// A page that never navigates does not take the navigator.
template <typename Page>
AppRoute::PageFactory build() {
    // The lambda captures nothing: scope and navigator arrive with each call, so one factory in
    // the static table can build any number of pages. The page gets no parent here; that is left
    // to whoever takes it in.
    return [](AppScope& scope, Navigator& navigator) -> QWidget* {
        // The choice is made at compile time and the other branch is dropped, so a page without
        // the two-argument constructor still compiles. A constructor whose second parameter is a
        // parent pointer does not match, and such a page is given the scope alone.
        if constexpr (std::is_constructible_v<Page, AppScope&, Navigator&>)
            return new Page(scope, navigator);
        else
            return new Page(scope);
    };
}

// The home page leads to the frame's other children, each shown alone as the menu goes.
QWidget* homePage(AppScope&, Navigator& navigator) {
    auto* page = new HomePage(navigator.childRoutes());
    // The page is also the context object of the connection, which therefore ends with the page,
    // and the captured pointer is not used after that.
    QObject::connect(page, &HomePage::childRequested, page, [page](const QString& child) {
        // The frame is looked up at each request, not while the page is built, because the page
        // has no parent yet at that point. Without a frame the request is dropped.
        if (OvenPage* frame = OvenPage::of(page))
            frame->goToChild(child);
    });
    return page;
}

// The oven link's send button and the file buttons of the pages that work on the recipe set;
// editsNotUploaded says whether "Send to Oven" asks first about edits not uploaded yet.
RecipeSetSlots recipeSetSlots(AppScope& scope,
                              SendRecipeSetButton::EditsNotUploaded editsNotUploaded) {
    // Each slot is a function that creates its button when the page calls it, with the parent the
    // page passes in. Nothing is created while the slots are filled.
    RecipeSetSlots pageSlots;
    // editsNotUploaded is captured by value, since the parameter is gone by the time the page asks
    // for the button; the scope is captured by reference and stays shared.
    pageSlots.sendRecipeSet = [&scope, editsNotUploaded](QWidget* parent) -> QWidget* {
        return new SendRecipeSetButton(scope, editsNotUploaded, parent);
    };
    pageSlots.exportRecipesFile = [&scope](QWidget* parent) -> QWidget* {
        return new ExportRecipesFileButton(
            scope,
            [&scope](QWidget* context) { return buildHandleSaveRecipesFile(context, scope)(); },
            parent);
    };
    pageSlots.importRecipesFile = [&scope](QWidget* parent) -> QWidget* {
        return new ImportRecipesFileButton(scope, parent);
    };
    // Returned by value, so a caller can change its own set of slots without touching those of
    // another page, as menuTransferPage does.
    return pageSlots;
}

QWidget* recipesPage(AppScope& scope, Navigator&) {
    return new RecipesPage(scope,
                           recipeSetSlots(scope, SendRecipeSetButton::EditsNotUploaded::AskFirst));
}

// The menu editor's "Create new" adds a recipe to the recipe editor.
QWidget* categoryPage(AppScope& scope, Navigator&) {
    CategoryPageSlots pageSlots;
    // The same slots as on the recipes page, with the same question before sending, so both
    // editors treat edits not uploaded alike.
    pageSlots.recipeSet = recipeSetSlots(scope, SendRecipeSetButton::EditsNotUploaded::AskFirst);
    // The recipe holder is looked up only when a recipe is created; a title edit the recipe page
    // has not applied yet is not dropped without asking.
    pageSlots.createNewRecipe = [&scope](QWidget* context) {
        recipe_page_actions::createNew(context, *scope.recipeCubit());
    };
    return new CategoryPage(scope, pageSlots);
}

// The settings page sends what the back-end holds through the oven link's handler.
QWidget* ovenSettingsPage(AppScope& scope, Navigator&) {
    OvenSettingsActions actions;
    actions.sendToOven = [&scope](QWidget* context) {
        // As with the file buttons, the handler is made afresh for each call and run at once, and
        // what it returns is passed on to the page.
        return buildHandleSendOvenSettings(context, scope)();
    };
    actions.exportButton = [&scope](QWidget* parent) -> QWidget* {
        return new ExportSettingsFileButton(
            scope,
            [&scope](QWidget* context) { return buildHandleSaveSettingsFile(context, scope)(); },
            parent);
    };
    actions.importButton = [&scope](QWidget* parent) -> QWidget* {
        return new ImportSettingsFileButton(scope, parent);
    };
    return new OvenSettingsPage(scope, actions);
}

// The history page sends and saves without asking and offers no import.
QWidget* menuTransferPage(AppScope& scope, Navigator&) {
    MenuTransferPageSlots pageSlots;
    pageSlots.recipeOvenPreview = &RecipeOvenPreview::createReadOnly;
    pageSlots.recipeSet = recipeSetSlots(scope, SendRecipeSetButton::EditsNotUploaded::Ignored);
    // Must come after the assignment above, which fills all the slots of the set and would bring
    // the import button back.
    pageSlots.recipeSet.importRecipesFile = {};
    return new MenuTransferPage(scope, pageSlots);
}

// Links open in the platform's web browser.
QWidget* supportPage(AppScope&, Navigator&) {
    // build() would pass the scope to the constructor; this page is made without arguments and so
    // has a function of its own.
    return new SupportPage;
}

// The login's empty lists offer the creation dialogs of the administration pages.
QWidget* buildLoginPage(AppScope& scope, Navigator& navigator) {
    auto* page = new LoginPage(scope, navigator);
    // The handlers take the page as their context, so it has to exist first and they are set
    // afterwards. Unlike the handlers of the file buttons, they are built once for the life of the
    // page.
    page->view()->setCreateHandlers({.region = buildHandleCreateRegion(page, scope),
                                     .retailChain = buildHandleCreateRetailChain(page, scope),
                                     .store = buildHandleCreateStore(page, scope)});
    return page;
}

} // namespace

const QList<AppRoute>& appRoutes() {
    using Place = RouteEntry::Place;
    // Built on the first call and not changed afterwards, so the row pointers that AppRouter takes
    // stay valid. In each row the braces hold the RouteEntry part first, then the factory, the
    // children and isInitial; a row that is initial but has no children needs the empty braces in
    // between. Here "/splash" is the initial page although "/oven" stands first, and "/oven" alone
    // opens "recipes", not "home". Names must differ across both levels, because createPage finds
    // a row, child rows included, by its name.
    static const QList<AppRoute> table{
        {{.path = "/oven", .name = "OvenRoute"},
         build<OvenPage>(),
         {
             {{.path = "home",
               .name = "HomeRoute",
               .labelKey = "navigationHomeLabel",
               .icon = "home",
               .manualPage = 1,
               .place = Place::Top},
              homePage},
             {{.path = "recipes",
               .name = "RecipesRoute",
               .labelKey = "navigationRecipeLabel",
               .icon = "recipe",
               .manualPage = 2,
               .place = Place::Top,
               .tile = {"assets/images/home_1.jpg", "recipeSubtitle"}},
              recipesPage,
              {},
              true},
             {{.path = "recipe_category",
               .name = "CategoryRoute",
               .labelKey = "navigationCategoryLabel",
               .icon = "category",
               .manualPage = 3,
               .place = Place::Top,
               .tile = {"assets/images/home_2.jpg", "categorySubtitle"}},
              categoryPage},
             {{.path = "menu_transfer",
               .name = "MenuTransferRoute",
               .labelKey = "navigationMenuTransferLabel",
               .icon = "menu_transfer",
               .manualPage = 4,
               .place = Place::Top,
               .tile = {"assets/images/home_3.jpg", "navigationMenuTransferSubtitle"}},
              menuTransferPage},
             {{.path = "oven_settings",
               .name = "OvenSettingsRoute",
               .labelKey = "homeOvenTitle",
               .icon = "settings",
               .manualPage = 5,
               .place = Place::Top,
               .tile = {"assets/images/home_4.jpg", "homeOvenSubtitle"}},
              ovenSettingsPage},
             {{.path = "regions",
               .name = "RegionsRoute",
               .labelKey = "regions",
               .icon = "regions",
               .manualPage = 6,
               .permission = permissions::regionsView,
               .place = Place::Top},
              build<RegionsPage>()},
             {{.path = "retail_chains",
               .name = "RetailChainRoute",
               .labelKey = "retailChains",
               .icon = "retail_chains",
               .manualPage = 7,
               .permission = permissions::retailChainsView,
               .place = Place::Top},
              build<RetailChainPage>()},
             {{.path = "stores",
               .name = "DashboardRoute",
               .labelKey = "stores",
               .icon = "stores",
               .manualPage = 8,
               .permission = permissions::dashboardView,
               .place = Place::Top},
              build<DashboardPage>()},
             {{.path = "users",
               .name = "UsersRoute",
               .labelKey = "users",
               .icon = "users",
               .manualPage = 9,
               .permission = permissions::usersView,
               .place = Place::Top},
              build<UsersPage>()},
             {{.path = "system_settings",
               .name = "SystemSettingsRoute",
               .labelKey = "navigationSystemSettingsLabel",
               .icon = "system_settings",
               .manualPage = 10,
               .place = Place::Bottom},
              build<SystemSettingsPage>()},
             {{.path = "support",
               .name = "SupportRoute",
               .labelKey = "navigationSupportLabel",
               .icon = "support",
               .manualPage = 11,
               .place = Place::Bottom},
              supportPage},
             {{.path = "user_options", .name = "UserOptionsRoute"}, build<UserOptionsPage>()},
         }},
        {{.path = "/login", .name = "LoginRoute"}, &buildLoginPage},
        {{.path = "/splash", .name = "SplashRoute"}, build<SplashPage>(), {}, true},
    };
    // Handed out by reference: a copy would leave row pointers dangling once it was destroyed.
    return table;
}
