/*
 * Tests the home page in its two layouts, tiles on a desktop-sized window and a menu on a mobile
 * one. Most tests build a HomeWorld, which shows the page alone and records its childRequested
 * signals, so a click is judged by the route it emits. One test runs the whole router instead, to
 * see the same choice change the frame's child and the path. Slots with a _data partner run once
 * per row of it. The default locale is shared by the whole process, so cleanup resets it after
 * each run.
 */
#include "core/app/app_scope.h"
#include "core/l10n/app_localizations.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/features/home/view/home_page.h"
#include "ui/features/home/view/home_view.h"
#include "ui/features/home/view/widgets/home_content.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/image_button.h"
#include "ui/shared/widgets/atoms/navigation_button.h"
#include "ui/shared/widgets/molecules/layout_switcher.h"
#include "ui/shared/widgets/molecules/page_header.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include <memory>

namespace {

const QSize desktopSize(1280, 800);
const QSize mobileSize(400, 800);

// The page is declared before the spy because the spy connects to it on construction; members are
// destroyed in reverse, so the spy goes first.
struct HomeWorld {
    HomePage page{AppRouter::childRouteEntries()};
    QSignalSpy requests{&page, &HomePage::childRequested};

    explicit HomeWorld(QSize size) {
        page.resize(size);
        page.show();
    }
    // Asked of the view on each call rather than stored, so tests can use it again after a layout
    // change.
    HomeContent* content() const { return page.view()->content(); }
    // With no request yet this gives a null string, so a comparison with a route fails cleanly
    // instead of reading the last item of an empty list.
    QString lastRequest() const {
        return requests.isEmpty() ? QString() : requests.last().at(0).toString();
    }
};

QStringList labels(const QList<NavigationButton*>& entries) {
    QStringList texts;
    for (const NavigationButton* entry : entries)
        texts.append(entry->label());
    return texts;
}

// The language choice as App makes it: the default locale, then every widget hears of it.
void switchLanguage(const QString& code) {
    // The locale has to change before the event goes out, since a widget that rereads its texts on
    // LanguageChange would otherwise still find the old default.
    QLocale::setDefault(QLocale(code));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so callers can compare texts right after this function returns.
    for (QWidget* widget : QApplication::allWidgets())
        QCoreApplication::sendEvent(widget, &change);
}

// Waits for the animation of each visible picture to stop; hidden ones are skipped. The pending
// layout requests are then delivered, so a picture taken next shows the final geometry.
void settle(QWidget* window) {
    for (ImageButton* picture : window->findChildren<ImageButton*>()) {
        if (picture->isVisible())
            QTRY_VERIFY(picture->findChild<QVariantAnimation*>()->state() ==
                        QAbstractAnimation::Stopped);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

class TestHomePage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AppThemes::apply(*qApp); }
    // QTest calls this after every test function and data row, failed ones included, so a German
    // locale cannot leak into the next test.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English)); }
    void desktopTilesLeadToTheWorkAreas_data();
    void desktopTilesLeadToTheWorkAreas();
    void mobileMenuIsTheNavigation();
    void choicesNavigateTheFrame_data();
    void choicesNavigateTheFrame();
    void layoutFollowsTheWindow();
    void textsFollowTheLanguage();
    void pictures_data();
    void pictures();
};

// The tile column is the index into tiles(), counted in reading order: 0 and 1 are the upper row,
// 2 and 3 the lower.
void TestHomePage::desktopTilesLeadToTheWorkAreas_data() {
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("route");
    QTest::newRow("top left") << 0 << "Recipe Create / Edit"
                              << "Create, manage and save your recipes. Import or download "
                                 "existing recipes."
                              << "recipes";
    QTest::newRow("top right") << 1 << "Category"
                               << "Create, edit and delete categories. Edit category recipe "
                                  "listing."
                               << "recipe_category";
    QTest::newRow("bottom left") << 2 << "History"
                                 << "Access previously saved recipe/category menu files"
                                 << "menu_transfer";
    QTest::newRow("bottom right") << 3 << "Oven Settings"
                                  << "Edit KMV Oven Settings."
                                  << "oven_settings";
}

void TestHomePage::desktopTilesLeadToTheWorkAreas() {
    QFETCH(int, tile);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(QString, route);
    HomeWorld world(desktopSize);
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    QVERIFY(!world.page.view()->layouts()->isMobileLayout());
    QCOMPARE(world.page.view()->header()->titleLabel()->text(), QString("Home"));
    QCOMPARE(world.page.view()->header()->subtitleLabel()->text(),
             QString("Click to navigate to required area."));
    const QList<ImageButton*> tiles = world.content()->tiles();
    QCOMPARE(tiles.size(), 4);
    // Only the current layout offers its choices; the mobile test checks the reverse.
    QVERIFY(world.content()->menuEntries().isEmpty());
    ImageButton* button = tiles.at(tile);
    QCOMPARE(button->title(), title);
    QCOMPARE(button->subtitle(), subtitle);
    // Two by two, read row by row.
    QCOMPARE(button->x() > tiles.at(0)->x(), tile % 2 == 1);
    // Tile 2, for example, has 2 % 2 == 0 and 2 >= 2, so it must share the x of tile 0 and lie
    // below it.
    QCOMPARE(button->y() > tiles.at(0)->y(), tile >= 2);
    QCOMPARE(button->width(), tiles.at(0)->width());
    // Two rows cannot share an odd number of pixels equally: 601 would split into 301 and 300.
    QVERIFY(std::abs(button->height() - tiles.at(0)->height()) <= 1);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(world.requests.size(), 1);
    QCOMPARE(world.lastRequest(), route);
}

void TestHomePage::mobileMenuIsTheNavigation() {
    HomeWorld world(mobileSize);
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    QVERIFY(world.page.view()->layouts()->isMobileLayout());
    HomeContent* content = world.content();
    QVERIFY(content->tiles().isEmpty());
    // Searches the whole page, not just the content's own list, so a tile left visible anywhere
    // fails the test.
    for (const ImageButton* tile : world.page.findChildren<ImageButton*>())
        QVERIFY(!tile->isVisible());
    const QList<NavigationButton*> entries = content->menuEntries();
    QCOMPARE(labels(entries), QStringList({"Home", "Recipe Create / Edit", "Category", "History",
                                           "Oven Settings", "System Settings", "Support"}));
    QStringList routes;
    // The seven expected routes all differ, so an entry that emits nothing would repeat the
    // previous route and break the comparison below.
    for (NavigationButton* entry : entries) {
        QTest::mouseClick(entry, Qt::LeftButton);
        routes.append(world.lastRequest());
    }
    QCOMPARE(routes, QStringList({"home", "recipes", "recipe_category", "menu_transfer",
                                  "oven_settings", "system_settings", "support"}));
    // System Settings and Support stand at the bottom, the others from the top.
    const int freeSpace = entries.at(5)->y() - (entries.at(4)->geometry().bottom() + 8);
    // The gap of 8 between neighbours is already taken off, so this is the extra space that
    // separates the two groups.
    QVERIFY(freeSpace > 200);
    QVERIFY(content->height() - entries.at(6)->geometry().bottom() <= 10);
    // QRect::bottom() is y + height - 1, hence the extra 1: an entry at y 0 with height 40 ends at
    // 39, and the next at 48 gives 48 - 39 - 1 = 8.
    QCOMPARE(entries.at(1)->y() - entries.at(0)->geometry().bottom() - 1, 8);
}

void TestHomePage::choicesNavigateTheFrame_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("child");
    QTest::newRow("tile") << desktopSize << "homeTile_menu_transfer"
                          << "menu_transfer";
    QTest::newRow("menu entry") << mobileSize << "homeEntry_support"
                                << "support";
    QTest::newRow("menu entry home stays") << mobileSize << "homeEntry_home"
                                           << "home";
}

// Inside the navigation frame, each choice shows that child alone.
void TestHomePage::choicesNavigateTheFrame() {
    QFETCH(QSize, size);
    QFETCH(QString, button);
    QFETCH(QString, child);
    // The router works on this scope, so the scope is declared first and outlives it.
    AppScope scope;
    AppRouter router(scope);
    router.push("/oven/home");
    QWidget* window = router.view();
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* frame = qobject_cast<OvenPage*>(qobject_cast<RouteStack*>(window)->currentPage());
    QVERIFY(frame);
    auto* home = qobject_cast<HomePage*>(frame->childStack()->currentPage());
    QVERIFY(home);
    // Looked up by object name through the common button base, so one test serves tiles and menu
    // entries alike.
    auto* choice = home->findChild<QAbstractButton*>(button);
    QVERIFY(choice && choice->isVisible());
    QTest::mouseClick(choice, Qt::LeftButton);
    QCOMPARE(frame->currentChild(), child);
    // A single path proves that the choice replaced the earlier child instead of stacking on it.
    QCOMPARE(frame->childStack()->paths(), QStringList{child});
    QCOMPARE(router.currentPath(), "/oven/" + child);
}

void TestHomePage::layoutFollowsTheWindow() {
    HomeWorld world(desktopSize);
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    // A height of 599 is enough for the menu, even at 1024 wide; 600 by 600 below brings the tiles
    // back.
    world.page.resize(1024, 599);
    QTRY_VERIFY(world.page.view()->layouts()->isMobileLayout());
    QCOMPARE(world.content()->menuEntries().size(), 7);
    world.page.resize(600, 600);
    QTRY_VERIFY(!world.page.view()->layouts()->isMobileLayout());
    QCOMPARE(world.content()->tiles().size(), 4);
}

void TestHomePage::textsFollowTheLanguage() {
    HomeWorld world(desktopSize);
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    switchLanguage("de");
    const auto* texts = lookupAppLocalizations(QStringLiteral("de"));
    QVERIFY(texts);
    QCOMPARE(world.page.view()->header()->titleLabel()->text(), texts->navigationHomeLabel());
    QCOMPARE(world.content()->tiles().at(3)->title(), texts->homeOvenTitle());
    QCOMPARE(world.content()->tiles().at(0)->subtitle(), texts->recipeSubtitle());
    // The menu is first needed after the language change, and must come up in German too.
    world.page.resize(mobileSize);
    QTRY_VERIFY(world.page.view()->layouts()->isMobileLayout());
    QCOMPARE(labels(world.content()->menuEntries()).last(), texts->navigationSupportLabel());
    QCOMPARE(labels(world.content()->menuEntries()).first(), texts->navigationHomeLabel());
    // Were the German title the same as the English one, the title comparison above would pass
    // without any translation.
    QVERIFY(texts->homeOvenTitle() != QString("Oven Settings"));
}

void TestHomePage::pictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    QTest::newRow("desktop") << desktopSize << "home_desktop";
    QTest::newRow("mobile") << mobileSize << "home_mobile";
}

void TestHomePage::pictures() {
    QFETCH(QSize, size);
    QFETCH(QString, name);
    HomeWorld world(size);
    QVERIFY(QTest::qWaitForWindowExposed(&world.page));
    // A QWidget subclass paints a style-sheet background only with this attribute set, and here
    // the page is the window itself.
    world.page.setAttribute(Qt::WA_StyledBackground);
    settle(&world.page);
    QVERIFY(screenshot::save(&world.page, name));
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TestHomePage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_home_page.moc"
