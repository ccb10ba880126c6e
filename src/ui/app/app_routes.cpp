#include "ui/app/app_routes.h"

#include "ui/features/category/view/category_page.h"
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
#include "ui/features/recipes/view/recipes_page.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview.h"
#include "ui/features/regions/view/regions_page.h"
#include "ui/features/retail_chain/view/retail_chain_page.h"
#include "ui/features/splash/view/splash_page.h"
#include "ui/features/store/view/dashboard_page.h"
#include "ui/features/support/view/support_page.h"
#include "ui/features/system_settings/view/system_settings_page.h"
#include "ui/features/user_options/view/user_options_page.h"
#include "ui/features/users/view/users_page.h"

namespace {

template <typename Page>
AppRoute::PageFactory build() {
    return [](AppScope& scope, AppRouter& router) -> QWidget* { return new Page(scope, router); };
}

// The home page leads to the frame's other children, each shown alone as the menu goes.
QWidget* homePage(AppScope&, AppRouter&) {
    auto* page = new HomePage;
    QObject::connect(page, &HomePage::childRequested, page, [page](const QString& child) {
        if (OvenPage* frame = OvenPage::of(page))
            frame->goToChild(child);
    });
    return page;
}

// The recipe page places the oven link's and the file buttons that the application hands in.
QWidget* recipesPage(AppScope& scope, AppRouter& router) {
    RecipePageSlots pageSlots;
    pageSlots.sendRecipeSet = [&scope](QWidget* parent) -> QWidget* {
        return new SendRecipeSetButton(scope, SendRecipeSetButton::EditsNotUploaded::AskFirst,
                                       parent);
    };
    pageSlots.exportRecipesFile = [&scope](QWidget* parent) -> QWidget* {
        return new ExportRecipesFileButton(scope, parent);
    };
    pageSlots.importRecipesFile = [&scope](QWidget* parent) -> QWidget* {
        return new ImportRecipesFileButton(scope, parent);
    };
    return new RecipesPage(scope, router, pageSlots);
}

// The settings page sends what the back-end holds through the oven link's handler.
QWidget* ovenSettingsPage(AppScope& scope, AppRouter&) {
    OvenSettingsActions actions;
    actions.sendToOven = [&scope](QWidget* context) {
        return buildHandleSendOvenSettings(context, scope)();
    };
    actions.exportButton = [&scope](QWidget* parent) -> QWidget* {
        return new ExportSettingsFileButton(scope, parent);
    };
    actions.importButton = [&scope](QWidget* parent) -> QWidget* {
        return new ImportSettingsFileButton(scope, parent);
    };
    return new OvenSettingsPage(scope, actions);
}

QWidget* menuTransferPage(AppScope& scope, AppRouter&) {
    return new MenuTransferPage(scope, &RecipeOvenPreview::createReadOnly);
}

// Links open in the platform's web browser.
QWidget* supportPage(AppScope&, AppRouter&) {
    return new SupportPage;
}

// The login's empty lists offer the creation dialogs of the administration pages.
QWidget* buildLoginPage(AppScope& scope, AppRouter& router) {
    auto* page = new LoginPage(scope, router);
    page->view()->setCreateHandlers({.region = buildHandleCreateRegion(page, scope),
                                     .retailChain = buildHandleCreateRetailChain(page, scope),
                                     .store = buildHandleCreateStore(page, scope)});
    return page;
}

} // namespace

const QList<AppRoute>& appRoutes() {
    static const QList<AppRoute> table{
        {"/oven",
         "OvenRoute",
         build<OvenPage>(),
         {
             {"home", "HomeRoute", homePage},
             {"recipes", "RecipesRoute", recipesPage, {}, true},
             {"recipe_category", "CategoryRoute", build<CategoryPage>()},
             {"menu_transfer", "MenuTransferRoute", menuTransferPage},
             {"oven_settings", "OvenSettingsRoute", ovenSettingsPage},
             {"support", "SupportRoute", supportPage},
             {"system_settings", "SystemSettingsRoute", build<SystemSettingsPage>()},
             {"user_options", "UserOptionsRoute", build<UserOptionsPage>()},
             {"retail_chains", "RetailChainRoute", build<RetailChainPage>()},
             {"stores", "DashboardRoute", build<DashboardPage>()},
             {"users", "UsersRoute", build<UsersPage>()},
             {"regions", "RegionsRoute", build<RegionsPage>()},
         }},
        {"/login", "LoginRoute", &buildLoginPage},
        {"/splash", "SplashRoute", build<SplashPage>(), {}, true},
    };
    return table;
}
