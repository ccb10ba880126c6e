/*
 * Clicks through the oven page in a window and checks that the drawer, the desktop and mobile
 * bars, the child stack and the app cubit's current route agree. The child stack changes within
 * the call that navigates, while the current route is reported later, so cases call waitForReport
 * before they go on. Where permissions matter, the login comes before openFrame. Expected manual
 * pages rest on the route table, which the first case checks without opening a frame.
 */
#include "tst_oven_frame_navigation.h"

void TestOvenFrameNavigation::routePagesAndTitles() {
    const QList<RouteEntry>& routes = AppRouter::childRouteEntries();
    QList<std::pair<int, QString>> pages;
    for (const RouteEntry& route : routes) {
        if (route.manualPage > 0)
            pages.append({route.manualPage, route.path});
    }
    std::sort(pages.begin(), pages.end());
    QCOMPARE(pages.size(), 11);
    QStringList order;
    for (const auto& [page, path] : pages) {
        order.append(path);
        // The path was just appended, so the list size is its position counted from 1. Pages must
        // run without gap or repeat: pages 1, 2, 4 would fail at the third path with 4 against 3.
        QCOMPARE(page, int(order.size()));
        QCOMPARE(manualPageOf(routes, path), page);
    }
    QCOMPARE(order, QStringList({"home", "recipes", "recipe_category", "menu_transfer",
                                 "oven_settings", "regions", "retail_chains", "stores", "users",
                                 "system_settings", "support"}));
    // Both fall back to the first page. An empty route is what the app cubit holds before the
    // first child is reported.
    QCOMPARE(manualPageOf(routes, "user_options"), 1);
    QCOMPARE(manualPageOf(routes, QString()), 1);

    // The mobile bar titles the work areas alone; "user_options" and the administration
    // pages have the empty title.
    const QHash<QString, QString> titles = buildAppBarLabels(nullptr, routes);
    // The 11 paged routes less the four administration pages (regions, retail chains, stores,
    // users) leave seven titles.
    QCOMPARE(titles.size(), 7);
    QCOMPARE(titles.value("home"), QString("Home"));
    QCOMPARE(titles.value("oven_settings"), QString("Oven Settings"));
    QVERIFY(!titles.contains("user_options"));
    QVERIFY(!titles.contains("users"));
}

void TestOvenFrameNavigation::drawerEntriesFollowPermissions_data() {
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<QStringList>("extraRoutes");
    QTest::newRow("no view right") << QStringList{"users.screen.lockToggle"} << QStringList{};
    QTest::newRow("users only") << QStringList{"users.screen.view"} << QStringList{"users"};
    QTest::newRow("stores and regions")
        << QStringList{"dashboard.screen.view", "regions.screen.view"}
        << QStringList{"regions", "stores"};
    // The expected order is that of the drawer, not of the permissions: the users right comes
    // first in the list and its entry last.
    QTest::newRow("all four") << QStringList{"users.screen.view", "retailChains.screen.view",
                                             "dashboard.screen.view", "regions.screen.view"}
                              << QStringList{"regions", "retail_chains", "stores", "users"};
}

void TestOvenFrameNavigation::drawerEntriesFollowPermissions() {
    QFETCH(QStringList, permissions);
    QFETCH(QStringList, extraRoutes);
    logInWith({.username = "store",
               .token = "t",
               .permissions = permissions,
               .storeId = 1,
               .retailChainId = 1});
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    const AppNavigationDrawer& drawer = *frame->drawer();
    QCOMPARE(routesOf(drawer.buildTopNavigationArgs()), fixedTopRoutes + extraRoutes);
    QCOMPARE(routesOf(drawer.buildBottomNavigationArgs()), bottomRoutes);
    // The arguments above are computed on demand, the buttons are widgets. Both are compared, so a
    // drawer that computes the right entries but shows others fails.
    QStringList shown;
    for (const OvenDrawerButton* button : drawer.buttons())
        shown.append(button->route());
    QCOMPARE(shown, fixedTopRoutes + extraRoutes + bottomRoutes);
    if (extraRoutes == QStringList{"users"})
        QCOMPARE(
            drawer.buildTopNavigationArgs().last(),
            (NavigationButtonArgs{"assets/icons/navigation/icon_users.png", "Users", "users"}));
    QCOMPARE(drawer.buildBottomNavigationArgs().first().label, QString("System Settings"));
}

void TestOvenFrameNavigation::drawerEntriesFollowTheLogin() {
    logInDemo("admin");
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    // Seven entries that stay after the logout plus the four administration ones: 7 + 4 = 11.
    QCOMPARE(frame->drawer()->buttons().size(), 11);
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->logout()));
    QCOMPARE(routesOf(frame->drawer()->buildTopNavigationArgs()), fixedTopRoutes);
    // The entries computed above must reflect the logout at once, but the buttons get time in the
    // event loop to be rebuilt, hence a retrying check here and a plain one there.
    QTRY_COMPARE(frame->drawer()->buttons().size(), 7);
}

void TestOvenFrameNavigation::openedChildIsHighlightedAndReported() {
    // Pushed straight on the router, and nothing may run the event loop before the first check of
    // the current route: the report would then be in already and the comparison with the empty
    // route would fail.
    m_router->push("/oven/system_settings");
    auto* frame =
        qobject_cast<OvenPage*>(qobject_cast<RouteStack*>(m_router->view())->currentPage());
    QVERIFY(frame);
    // Reported only after the frame in which the child was pushed.
    QCOMPARE(m_scope->appCubit()->state().currentRoute, QString());
    QTRY_COMPARE(m_scope->appCubit()->state().currentRoute, QString("system_settings"));
    QCOMPARE(frame->path(), QString("system_settings"));
    QCOMPARE(selectedRoutes(*frame->drawer()), QStringList{"system_settings"});
}

void TestOvenFrameNavigation::navigationKeepsOneChild() {
    logInDemo("admin");
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    waitForReport("home");
    // Each click must leave exactly one child on the stack, so the new page replaces the old one
    // instead of covering it.
    const auto step = [&](QAbstractButton* button, const QString& expected) {
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        waitForReport(expected);
        QCOMPARE(frame->childStack()->paths(), QStringList{expected});
        QCOMPARE(frame->currentChild(), expected);
        // The user options have no drawer entry.
        QCOMPARE(selectedRoutes(*frame->drawer()),
                 expected == "user_options" ? QStringList{} : QStringList{expected});
    };
    QToolButton* user = frame->appBar()->desktop()->userButton();
    QCOMPARE(user->text(), QString("admin"));
    step(drawerButton(*frame->drawer(), "recipes"), "recipes");
    step(drawerButton(*frame->drawer(), "stores"), "stores");
    // Clicking the entry of the page already open must not stack a second copy; the user button
    // gets the same repeat below.
    step(drawerButton(*frame->drawer(), "stores"), "stores");
    step(user, "user_options");
    step(user, "user_options");
    step(drawerButton(*frame->drawer(), "support"), "support");
    step(drawerButton(*frame->drawer(), "home"), "home");
}

void TestOvenFrameNavigation::pathAlreadyStackedIsUncovered() {
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    frame->pushChild("regions");
    frame->pushChild("users");
    QCOMPARE(frame->childStack()->paths(), QStringList({"home", "regions", "users"}));
    // "regions" already lies under "users", so pushing it drops what is above it instead of adding
    // a second one: home, regions, users becomes home, regions.
    frame->pushChild("regions");
    QCOMPARE(frame->childStack()->paths(), QStringList({"home", "regions"}));
    // "home" lies right below the top page, so replacing the top with it must end at a single
    // home, not at two of them.
    frame->replaceChild("home");
    QCOMPARE(frame->childStack()->paths(), QStringList({"home"}));
    // The uncovered child is reported like any other.
    waitForReport("home");
    frame->goToChild("support");
    QCOMPARE(frame->childStack()->paths(), QStringList({"support"}));
    waitForReport("support");
}

void TestOvenFrameNavigation::manualOpensThePageOfTheCurrentRoute_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<QString>("searchText");
    QTest::newRow("stores") << "stores"
                            << "Page 8";
    // The user options have no manual page of their own, so the fallback to page 1 applies; the
    // home row reaches the same page by its own number.
    QTest::newRow("user options") << "user_options"
                                  << "Page 1";
    QTest::newRow("home") << "home"
                          << "Page 1";
    QTest::newRow("system settings") << "system_settings"
                                     << "Page 10";
    QTest::newRow("support") << "support"
                             << "Page 11";
}

void TestOvenFrameNavigation::manualOpensThePageOfTheCurrentRoute() {
    QFETCH(QString, child);
    QFETCH(QString, searchText);
    OvenPage* frame = openFrame(child);
    QVERIFY(frame);
    // The current route is empty until the first report, and an empty route maps to page 1;
    // waiting rules that out before the click.
    waitForReport(child);
    QTest::mouseClick(frame->appBar()->desktop()->manualButton(), Qt::LeftButton);
    PreviewPdfDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = frame->findChild<PreviewPdfDialog*>()));
    QCOMPARE(dialog->searchText(), searchText);
    QVERIFY(dialog->isModal() || dialog->windowModality() != Qt::NonModal);
    dialog->reject();
    // findChild also finds hidden widgets, so hiding the dialog is not enough: it has to leave the
    // frame's children.
    QTRY_VERIFY(!frame->findChild<PreviewPdfDialog*>());
}

// The rows cover the 11 paged children and the user options. A title need not resemble its path:
// "recipes" shows "Recipe Create / Edit" and "menu_transfer" shows "History".
void TestOvenFrameNavigation::mobileTitles_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<QString>("title");
    QTest::newRow("home") << "home"
                          << "";
    QTest::newRow("recipes") << "recipes"
                             << "Recipe Create / Edit";
    QTest::newRow("category") << "recipe_category"
                              << "Category";
    QTest::newRow("menu transfer") << "menu_transfer"
                                   << "History";
    QTest::newRow("oven settings") << "oven_settings"
                                   << "Oven Settings";
    QTest::newRow("system settings") << "system_settings"
                                     << "System Settings";
    QTest::newRow("support") << "support"
                             << "Support";
    QTest::newRow("regions") << "regions"
                             << "";
    QTest::newRow("retail chains") << "retail_chains"
                                   << "";
    QTest::newRow("stores") << "stores"
                            << "";
    QTest::newRow("users") << "users"
                           << "";
    QTest::newRow("user options") << "user_options"
                                  << "";
}

void TestOvenFrameNavigation::mobileTitles() {
    QFETCH(QString, child);
    QFETCH(QString, title);
    OvenPage* frame = openFrame(child, QSize(400, 800));
    QVERIFY(frame);
    OvenAppBarMobile& bar = *frame->appBar()->mobile();
    QVERIFY(frame->appBar()->showsMobile());
    QVERIFY(!frame->drawer()->isVisible());
    waitForReport(child);
    QCOMPARE(bar.title(), title);
    QCOMPARE(bar.isHome(), child == "home");
}

void TestOvenFrameNavigation::mobileButtonsAndLiveLayoutSwitch() {
    OvenPage* frame = openFrame("recipes", QSize(400, 800));
    QVERIFY(frame);
    waitForReport("recipes");
    OvenAppBarMobile& bar = *frame->appBar()->mobile();
    QTest::mouseClick(bar.optionsButton(), Qt::LeftButton);
    waitForReport("user_options");
    QCOMPARE(frame->childStack()->paths(), QStringList{"user_options"});
    QTest::mouseClick(bar.menuButton(), Qt::LeftButton);
    // Checked before waiting: the bar has to turn to home within the click itself, while the route
    // is reported later.
    QVERIFY(bar.isHome());
    QCOMPARE(bar.title(), QString());
    waitForReport("home");
    QCOMPARE(frame->childStack()->paths(), QStringList{"home"});

    // The same frame is resized to the desktop layout and back, so the bars and the drawer must
    // switch live. The mobile layout is not for phone widths alone: 800 x 500 selects it too.
    frame->resize(1280, 800);
    QTRY_VERIFY(!frame->appBar()->showsMobile());
    QVERIFY(frame->drawer()->isVisible());
    QVERIFY(frame->appBar()->desktop()->isVisible());
    frame->resize(800, 500);
    QTRY_VERIFY(frame->appBar()->showsMobile());
    QVERIFY(!frame->drawer()->isVisible());
}

void TestOvenFrameNavigation::languageChoiceRelabels() {
    OvenPage* frame = openFrame("recipes");
    QVERIFY(frame);
    waitForReport("recipes");
    LanguageMenuButton& language = *frame->appBar()->desktop()->languageButton();
    QCOMPARE(language.text(), QString("EN"));
    auto* deviceLabel = frame->appBar()->desktop()->findChild<QLabel*>("deviceLabel");
    QVERIFY(deviceLabel->isVisible());
    QCOMPARE(deviceLabel->text(), QString("Device Name"));
    QAction* japanese = nullptr;
    for (QAction* action : language.languageMenu()->actions()) {
        if (action->data() == QString("ja"))
            japanese = action;
    }
    QVERIFY(japanese);
    japanese->trigger();

    // The cubit, the default locale and the button text must have changed when the trigger
    // returns; the translated labels further down are given time to follow.
    QCOMPARE(appCubitLanguage(), QString("ja"));
    QCOMPARE(QLocale().language(), QLocale::Japanese);
    QCOMPARE(language.text(), QString("JA"));
    const AppLocalizations* texts = lookupAppLocalizations(QStringLiteral("ja"));
    QVERIFY(texts);
    QTRY_COMPARE(deviceLabel->text(), texts->appBarDeviceLabel());
    QTRY_COMPARE(drawerButton(*frame->drawer(), "home")->label(), texts->navigationHomeLabel());
    QCOMPARE(buildAppBarLabels(frame, AppRouter::childRouteEntries()).value("recipes"),
             texts->navigationRecipeLabel());
    // The desktop bar is on show, yet the mobile title must follow the language too, so that a
    // later layout switch finds it right.
    QCOMPARE(frame->appBar()->mobile()->title(), texts->navigationRecipeLabel());
    QCOMPARE(m_scope->appCubit()->state().currentRoute, QString("recipes"));
}
