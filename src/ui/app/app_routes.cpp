#include "ui/app/app_routes.h"

#include "ui/app/pending_page.h"
#include "ui/features/login/view/login_page.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/splash/view/splash_page.h"

namespace {

template <typename Page>
AppRoute::PageFactory build() {
    return [](AppScope& scope, AppRouter& router) -> QWidget* { return new Page(scope, router); };
}

// A route whose feature is still to come shows an empty page under the route's name.
AppRoute pending(const QString& path, const QString& name, bool isInitial = false) {
    return {path,
            name,
            [name](AppScope&, AppRouter&) -> QWidget* { return new PendingPage(name); },
            {},
            isInitial};
}

} // namespace

const QList<AppRoute>& appRoutes() {
    static const QList<AppRoute> table{
        {"/oven",
         "OvenRoute",
         build<OvenPage>(),
         {
             pending("home", "HomeRoute"),
             pending("recipes", "RecipesRoute", true),
             pending("recipe_category", "CategoryRoute"),
             pending("menu_transfer", "MenuTransferRoute"),
             pending("oven_settings", "OvenSettingsRoute"),
             pending("support", "SupportRoute"),
             pending("system_settings", "SystemSettingsRoute"),
             pending("user_options", "UserOptionsRoute"),
             pending("retail_chains", "RetailChainRoute"),
             pending("stores", "DashboardRoute"),
             pending("users", "UsersRoute"),
             pending("regions", "RegionsRoute"),
         }},
        {"/login", "LoginRoute", build<LoginPage>()},
        {"/splash", "SplashRoute", build<SplashPage>(), {}, true},
    };
    return table;
}
