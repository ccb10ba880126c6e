/*
 * Checks the route table and the way the router moves between pages. Static lookups turn a path
 * into a route name, and createPage() turns a name into a widget. The navigation tests build a
 * fresh AppScope and AppRouter, drive the router by path and read the outcome from currentPath()
 * or from the RouteStack behind view(). The oven page is a frame with child pages of its own: the
 * stack lists it as "/oven" while currentPath() adds the child, as in "/oven/home". The frame's
 * child reaches the AppCubit state later, through the event loop.
 */
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/l10n/app_localizations.h"
#include "ui/app/app_router.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/shared/navigation/route_stack.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestAppRouter : public QObject {
    Q_OBJECT
private slots:
    void routeTable_data();
    void routeTable();
    void everyRouteBuildsItsPage();
    void childRouteTextsAreInEveryCatalogue();
    void startsOnSplash();
    void ovenWithoutChildShowsRecipes();
    void pushKeepsPageBelowAndReplaceDropsIt();
    void replaceAllLeavesOnePage();
    void everyCurrentPageIsObserved();
    void frameReportsChildAfterTheFrame();
    void unknownPathChangesNothing();
};

// The first three paths carry a leading slash and are top-level pages; the bare ones are children
// of the oven frame. A name cannot be derived from its path: "stores" leads to DashboardRoute.
void TestAppRouter::routeTable_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("oven") << "/oven"
                          << "OvenRoute";
    QTest::newRow("login") << "/login"
                           << "LoginRoute";
    QTest::newRow("splash") << "/splash"
                            << "SplashRoute";
    QTest::newRow("home") << "home"
                          << "HomeRoute";
    QTest::newRow("recipes") << "recipes"
                             << "RecipesRoute";
    QTest::newRow("category") << "recipe_category"
                              << "CategoryRoute";
    QTest::newRow("menu transfer") << "menu_transfer"
                                   << "MenuTransferRoute";
    QTest::newRow("oven settings") << "oven_settings"
                                   << "OvenSettingsRoute";
    QTest::newRow("support") << "support"
                             << "SupportRoute";
    QTest::newRow("system settings") << "system_settings"
                                     << "SystemSettingsRoute";
    QTest::newRow("user options") << "user_options"
                                  << "UserOptionsRoute";
    QTest::newRow("retail chains") << "retail_chains"
                                   << "RetailChainRoute";
    QTest::newRow("stores") << "stores"
                            << "DashboardRoute";
    QTest::newRow("users") << "users"
                           << "UsersRoute";
    QTest::newRow("regions") << "regions"
                             << "RegionsRoute";
    // An unknown path gives an empty name, not an error.
    QTest::newRow("unknown") << "/nowhere"
                             << "";
}

void TestAppRouter::routeTable() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(AppRouter::routeName(path), name);
}

// Walks the routes and their children, so a new route is built here without a row of its own.
void TestAppRouter::everyRouteBuildsItsPage() {
    AppScope scope;
    AppRouter router(scope);
    QStringList names;
    for (const AppRoute& route : AppRouter::routes()) {
        names.append(route.name);
        for (const AppRoute& child : route.children)
            names.append(child.name);
    }
    // Three top-level routes and twelve children, the known rows of routeTable_data(). Adding or
    // removing a route means changing this number.
    QCOMPARE(names.size(), 15);
    for (const QString& name : names) {
        // The unique_ptr owns the page, so it is destroyed before the next one is built and before
        // the router and the scope go.
        std::unique_ptr<QWidget> page(router.createPage(name));
        QVERIFY2(page, qPrintable(name));
        // A page carries its route name as object name, which ties the widget to the table.
        QCOMPARE(page->objectName(), name);
    }
    // An unknown name gives null, so callers have to check the result.
    QVERIFY(!router.createPage("NowhereRoute"));
}

// The navigation finds the titles by their catalogue keys: a key that names no text would
// leave an entry, a tile or a bar without its title.
void TestAppRouter::childRouteTextsAreInEveryCatalogue() {
    for (const QString& code : AppLocalizations::supportedLanguageCodes()) {
        const AppLocalizations* texts = lookupAppLocalizations(code);
        QVERIFY(texts);
        for (const RouteEntry& route : AppRouter::childRouteEntries()) {
            const QString where = code + ": " + route.path;
            // The entries and the route table must agree on the name of a path.
            QCOMPARE(AppRouter::routeName(route.path), route.name);
            // Just an entry with no place in the navigation may lack an icon.
            QVERIFY2(route.place == RouteEntry::Place::None || !route.icon.isEmpty(),
                     qPrintable(where));
            // Both keys are optional: an empty one is skipped, a filled one must find a text in
            // this language.
            for (const QString& key : {route.labelKey, route.tile.subtitleKey}) {
                if (!key.isEmpty())
                    QVERIFY2(!texts->text(key).isEmpty(), qPrintable(where + " " + key));
            }
        }
    }
}

void TestAppRouter::startsOnSplash() {
    AppScope scope;
    AppRouter router(scope);
    router.start();
    QCOMPARE(router.currentPath(), QString("/splash"));
}

void TestAppRouter::ovenWithoutChildShowsRecipes() {
    AppScope scope;
    AppRouter router(scope);
    // Pushed without a child, the frame picks "recipes" by itself.
    router.push("/oven");
    QCOMPARE(router.currentPath(), QString("/oven/recipes"));
}

void TestAppRouter::pushKeepsPageBelowAndReplaceDropsIt() {
    AppScope scope;
    AppRouter router(scope);
    auto* stack = qobject_cast<RouteStack*>(router.view());
    router.start();
    router.push("/oven/home");
    // The stack holds the frame's path without its child, hence "/oven" and not "/oven/home".
    QCOMPARE(stack->paths(), QStringList({"/splash", "/oven"}));
    // Replaces just the top page: "/oven" goes and "/splash" stays below.
    router.replace("/login");
    QCOMPARE(stack->paths(), QStringList({"/splash", "/login"}));
    QVERIFY(router.pop());
    QCOMPARE(router.currentPath(), QString("/splash"));
    // The last page cannot be popped; the router reports that with false.
    QVERIFY(!router.pop());
}

void TestAppRouter::replaceAllLeavesOnePage() {
    AppScope scope;
    AppRouter router(scope);
    auto* stack = qobject_cast<RouteStack*>(router.view());
    router.start();
    router.push("/oven/home");
    // Both "/splash" and "/oven" go, unlike with replace(), which would keep the splash below.
    router.replaceAll("/login");
    QCOMPARE(stack->paths(), QStringList({"/login"}));
}

void TestAppRouter::everyCurrentPageIsObserved() {
    AppScope scope;
    AppRouter router(scope);
    // The spy has to be connected before start(), or the signal for the splash would be missed.
    QSignalSpy spy(&router, &AppRouter::pageBecameCurrent);
    router.start();
    router.push("/oven/home");
    auto* frame = qobject_cast<OvenPage*>(qobject_cast<RouteStack*>(router.view())->currentPage());
    QVERIFY(frame);
    // Changing the child inside the frame moves currentPath() to "/oven/support" but has emitted
    // no pageBecameCurrent when the list is read, so the last path seen is still "/oven/home".
    frame->replaceChild("support");
    QStringList seen;
    for (const auto& call : spy)
        seen.append(call.at(0).toString());
    QCOMPARE(seen.first(), QString("/splash"));
    QCOMPARE(seen.last(), QString("/oven/home"));
    QCOMPARE(router.currentPath(), QString("/oven/support"));
}

void TestAppRouter::frameReportsChildAfterTheFrame() {
    AppScope scope;
    AppRouter router(scope);
    router.push("/oven/home");
    // Read before the event loop turns: the push itself must not have touched the state yet. A
    // QTRY check here would hide a report that comes too early.
    QCOMPARE(scope.appCubit()->state().currentRoute, QString());
    // The state gets the child's bare path, "home", not "/oven/home".
    QTRY_COMPARE(scope.appCubit()->state().currentRoute, QString("home"));
    auto* frame = qobject_cast<OvenPage*>(qobject_cast<RouteStack*>(router.view())->currentPage());
    frame->replaceChild("users");
    QTRY_COMPARE(scope.appCubit()->state().currentRoute, QString("users"));
    // A pushed child is reported in the same way as a replaced one.
    frame->pushChild("regions");
    QTRY_COMPARE(scope.appCubit()->state().currentRoute, QString("regions"));
}

void TestAppRouter::unknownPathChangesNothing() {
    AppScope scope;
    AppRouter router(scope);
    router.start();
    // Has to stand before the push. Qt Test also fails the test if the announced warning does not
    // come, so the warning is part of what is checked.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown route"));
    router.push("/nowhere");
    QCOMPARE(router.currentPath(), QString("/splash"));
}

QTEST_MAIN(TestAppRouter)
#include "tst_app_router.moc"
