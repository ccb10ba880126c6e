#include "app_walk.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "layout_fit.h"
#include "screenshot.h"
#include "text_fit.h"
#include "ui/app/app_router.h"
#include "ui/app/kmv_application.h"
#include "ui/app/view/app.h"
#include "ui/features/category/view/category_content.h"
#include "ui/features/login/view/forms/select_form.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/oven/view/widgets/app_navigation_drawer.h"
#include "ui/features/oven/view/widgets/build_app_bar_labels.h"
#include "ui/features/oven/view/widgets/oven_app_bar.h"
#include "ui/features/oven/view/widgets/oven_app_bar_desktop.h"
#include "ui/features/oven_settings/view/layouts/oven_settings_mobile_layout.h"
#include "ui/features/oven_settings/view/settings/settings_groups.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_desktop.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_mobile.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/widgets/atoms/image_button.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"
#include "ui/shared/widgets/molecules/language_menu_button.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

constexpr int stepCount = 3;
const QSize desktopSize(1280, 800);
const QSize phoneSize(400, 800);
// The pages of the frame beside the ones of the phone's bar: the administration pages have
// one layout, and on a phone only a narrowing window reaches them.
const QStringList adminPages{"regions", "retail_chains", "stores", "users"};
const QStringList framePages{"home",          "recipes",       "recipe_category", "menu_transfer",
                             "oven_settings", "support",       "system_settings", "user_options",
                             "regions",       "retail_chains", "stores",          "users"};
// Enough to read every fault of a run without drowning the log.
constexpr qsizetype reportedProblems = 40;

template <typename Widget>
Widget* shown(const QWidget* root, const QString& name = QString()) {
    for (Widget* widget : root->findChildren<Widget*>(name)) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Through a shown language menu, as the user switches; the phone's bar has none, and there
// the choice goes to the holder that the user options' list also sets.
void chooseLanguage(App* root, const QString& code) {
    if (auto* button = shown<LanguageMenuButton>(root)) {
        for (QAction* action : button->languageMenu()->actions()) {
            if (action->data() == code) {
                action->trigger();
                return;
            }
        }
    }
    root->scope().appCubit()->change(code);
}

// The holders a page fills from the back-end have answered.
bool pageSettled(AppScope& scope) {
    const auto& settings = scope.ovenSettingsCubit()->state();
    return !scope.recipeCubit()->state().isLoading && !scope.categoryCubit()->state().isLoading &&
           !scope.menuTransferCubit()->state().isLoading && !settings.isLoading;
}

QString whole(const QWidget* widget) {
    return QStringLiteral("%1x%2").arg(widget->width()).arg(widget->height());
}

// As a window system without a window manager does: the window takes the new size at once,
// whatever least size it asked for, and its pages follow.
void resizeAsTheWindowSystem(App* root, const QSize& size) {
    root->windowHandle()->resize(size);
    QTRY_COMPARE(root->windowHandle()->size(), size);
    settleLayouts();
}

// What the pages show once filled as a user fills them: the menu editor's two lists, the
// history's revisions with the tree of one, the locks open and a recipe edit not uploaded,
// so that every list, footer and badge is shown.
void fillThePages(AppScope& scope) {
    CategoryCubit* menu = scope.categoryCubit();
    QCoro::waitFor(menu->downloadRecipe());
    menu->useReferenceRecipe();
    menu->toggleEditing();
    MenuTransferCubit* history = scope.menuTransferCubit();
    QCoro::waitFor(history->getHistory());
    const QList<RecipeHistory> revisions =
        history->state().recipeHistories.value_or(QList<RecipeHistory>());
    QVERIFY(!revisions.isEmpty());
    history->selectRecipeHistory(revisions.first());
    QCoro::waitFor(history->getHierarchy());
    QVERIFY(history->state().hierarchyRoot);
    history->toggleEditing();
    RecipeCubit* recipes = scope.recipeCubit();
    QCoro::waitFor(recipes->getRecipes());
    QVERIFY(recipes->state().recipes && !recipes->state().recipes->isEmpty());
    recipes->toggleEditing();
    recipes->selectRecipe(recipes->state().recipes->first().deviceUuid);
    recipes->applyChanges();
    QCOMPARE(recipes->state().changesCount(), 1);
}

} // namespace

// Every page of the login and of the frame, filled as a user fills them, stays whole in each
// of the nine languages, on the widest and the smallest desktop window (with the drawer
// closed and open) and on a phone-sized one: no text is cut, the window keeps its size, no
// page needs sideways scrolling, no table hides columns without a scroll bar to reach them,
// no two parts of a layout lie over each other, the bar's buttons stay on screen, the recipe
// editor shows its three step cards as its layout means to and, beside the closed drawer,
// the menu editor's buttons show without scrolling. Each page is built once per size and
// then switched through the languages, as a user switches them. A window narrowed from the
// desktop to the phone in one step takes the phone's size from every page.
class TestTextsFit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();
    void narrowingInOneStepReachesThePhone_data();
    void narrowingInOneStepReachesThePhone();

private:
    App* startFilled(bool walkTheSteps);
    void reportProblems();
    void walkTheLogin(App* root);
    void walkTheFrame(App* root);
    void walkThePhoneFooters(App* root, OvenPage* frame);
    void narrowFrom(App* root, OvenPage* frame, const QString& child);
    void walkTheEditor(App* root, OvenPage* frame, const QString& where);
    void visit(App* root, OvenPage* frame, const QString& child, const QString& where);
    void goTo(App* root, OvenPage* frame, const QString& child);
    void inEveryLanguage(App* root, const QString& where,
                         const std::function<void()>& alsoCheck = {});
    void audit(App* root, const QString& where);
    QStringList barButtonsOffScreen(const App* root) const;
    void checkStepCards(App* root, const QString& where);
    void checkListButtonsShown(App* root, const QString& where);
    void noteCard(const QWidget* card, int stepNumber, const QString& where);
    void picture(App* root, const QString& language, const QString& what);

    std::unique_ptr<AppWalk> m_walk;
    QSize m_size;
    QStringList m_problems;
};

void TestTextsFit::init() {
    m_walk = std::make_unique<AppWalk>();
    m_problems.clear();
}

void TestTextsFit::cleanup() {
    m_walk.reset();
}

void TestTextsFit::everyTextFits_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide desktop") << desktopSize;
    QTest::newRow("smallest desktop") << QSize(800, 600);
    QTest::newRow("phone") << phoneSize;
}

void TestTextsFit::everyTextFits() {
    QFETCH(QSize, size);
    m_size = size;
    App* root = startFilled(true);
    if (QTest::currentTestFailed())
        return;
    walkTheFrame(root);
    if (QTest::currentTestFailed())
        return;
    reportProblems();
}

void TestTextsFit::reportProblems() {
    const qsizetype count = m_problems.size();
    QVERIFY2(count == 0, qPrintable(QStringLiteral("%1 faults:\n").arg(count) +
                                    m_problems.mid(0, reportedProblems).join('\n')));
}

void TestTextsFit::narrowingInOneStepReachesThePhone_data() {
    QTest::addColumn<bool>("drawerOpen");
    QTest::newRow("drawer closed") << false;
    QTest::newRow("drawer open") << true;
}

// From each page of the wide desktop, with the drawer as the user left it: the phone layout
// takes the window at the phone's size, and a window manager that keeps a window at its
// least size lets it narrow that far, as the desktop's least width stays under the phone's
// threshold. The pages, built on the desktop, then stay whole on the phone in every language.
void TestTextsFit::narrowingInOneStepReachesThePhone() {
    QFETCH(bool, drawerOpen);
    m_size = desktopSize;
    App* root = startFilled(false);
    if (QTest::currentTestFailed())
        return;
    auto* frame = root->findChild<OvenPage*>();
    QVERIFY(frame && !frame->appBar()->showsMobile());
    if (drawerOpen) {
        QTest::mouseClick(frame->drawer()->toggleButton(), Qt::LeftButton);
        QTRY_COMPARE(frame->drawer()->width(), AppNavigationDrawer::expandedWidth);
    }
    for (const QString& child : framePages) {
        narrowFrom(root, frame, child);
        if (QTest::currentTestFailed())
            return;
    }
    reportProblems();
}

void TestTextsFit::narrowFrom(App* root, OvenPage* frame, const QString& child) {
    resizeAsTheWindowSystem(root, desktopSize);
    QTRY_VERIFY(!frame->appBar()->showsMobile());
    goTo(root, frame, child);
    settleLayouts();
    if (!ThemeGetter::isMobileSize(QSizeF(root->minimumWidth(), desktopSize.height())))
        m_problems.append(QStringLiteral("%1: the desktop's least width %2 keeps the window "
                                         "out of the phone layout")
                              .arg(child)
                              .arg(root->minimumWidth()));
    resizeAsTheWindowSystem(root, phoneSize);
    QTRY_VERIFY(frame->appBar()->showsMobile() || root->size() != phoneSize);
    m_size = phoneSize;
    inEveryLanguage(root, child + " narrowed to the phone");
    // The footer of a settings group shows only on the phone, in a page built on the desktop.
    if (child == "oven_settings")
        walkThePhoneFooters(root, frame);
    m_size = desktopSize;
}

// Logged in as the administrator and every page filled; the login's steps are looked at in
// every language on the way when asked.
App* TestTextsFit::startFilled(bool walkTheSteps) {
    App* root = m_walk->start();
    if (!root) {
        QTest::qFail("the application did not start", __FILE__, __LINE__);
        return nullptr;
    }
    root->resize(m_size);
    if (!QTest::qWaitFor([root] { return root->router().currentPath() == "/login"; }, 5000)) {
        QTest::qFail("the login did not come up", __FILE__, __LINE__);
        return nullptr;
    }
    if (walkTheSteps) {
        walkTheLogin(root);
    } else {
        AppWalk::logIn(root, "admin");
        for (const char* step : {"selectRegionForm", "selectChainForm", "selectStoreForm"})
            AppWalk::chooseFirstAndGoOn(root, step);
    }
    if (QTest::currentTestFailed() ||
        !QTest::qWaitFor([root] { return root->router().currentPath() == "/oven/home"; }, 5000)) {
        QTest::qFail("the frame did not come up", __FILE__, __LINE__);
        return nullptr;
    }
    fillThePages(root->scope());
    return root;
}

void TestTextsFit::walkTheLogin(App* root) {
    inEveryLanguage(root, "login");
    AppWalk::logIn(root, "admin");
    for (const char* step : {"selectRegionForm", "selectChainForm", "selectStoreForm"}) {
        SelectForm* form = nullptr;
        QTRY_VERIFY((form = root->findChild<SelectForm*>(step)) &&
                    form->variant() == SelectForm::Variant::List);
        inEveryLanguage(root, step);
        AppWalk::chooseFirstAndGoOn(root, step);
    }
}

void TestTextsFit::walkTheFrame(App* root) {
    auto* frame = root->findChild<OvenPage*>();
    QVERIFY(frame);
    if (frame->appBar()->showsMobile()) {
        for (const QString& child : buildAppBarLabels(frame, AppRouter::childRouteEntries()).keys())
            visit(root, frame, child, child);
        walkThePhoneFooters(root, frame);
        walkTheEditor(root, frame, "editor");
        return;
    }
    QTRY_VERIFY(frame->appBar()->desktop()->scopeLookedUp());
    QCOMPARE(frame->appBar()->desktop()->selectionLabels().size(), 3);
    inEveryLanguage(root, "bar");
    walkTheEditor(root, frame, "editor");
    if (QTest::currentTestFailed())
        return;
    for (const QString& child : framePages) {
        if (child == "recipe_category") {
            goTo(root, frame, child);
            inEveryLanguage(root, child, [&] { checkListButtonsShown(root, child); });
        } else if (child != "recipes") {
            visit(root, frame, child, child);
        }
    }
    AppNavigationDrawer* drawer = frame->drawer();
    QTest::mouseClick(drawer->toggleButton(), Qt::LeftButton);
    QTRY_COMPARE(drawer->width(), AppNavigationDrawer::expandedWidth);
    walkTheEditor(root, frame, "editor beside the drawer");
    if (QTest::currentTestFailed())
        return;
    root->scope().recipeCubit()->clearSelectedRecipe();
    inEveryLanguage(root, "recipes beside the drawer");
    for (const QString child : {"home", "support", "user_options", "menu_transfer",
                                "recipe_category", "oven_settings", "system_settings"})
        visit(root, frame, child, child + " beside the drawer");
    for (const QString& child : adminPages)
        visit(root, frame, child, child + " beside the drawer");
}

// The phone shows the settings' footer only inside a group.
void TestTextsFit::walkThePhoneFooters(App* root, OvenPage* frame) {
    goTo(root, frame, "oven_settings");
    auto* settings = shown<OvenSettingsMobileLayout>(root);
    QVERIFY(settings);
    for (const oven_settings::OvenSettingsTabs tab : settings_groups::listOrder) {
        settings->openGroup(tab);
        inEveryLanguage(root, QStringLiteral("oven_settings group %1").arg(int(tab)));
    }
    settings->closeGroup();
}

// The editor of a recipe with three steps, with its title panel open and then its oven
// preview.
void TestTextsFit::walkTheEditor(App* root, OvenPage* frame, const QString& where) {
    goTo(root, frame, "recipes");
    if (QTest::currentTestFailed())
        return;
    RecipeCubit* recipes = root->scope().recipeCubit();
    QVERIFY(recipes->state().recipes && !recipes->state().recipes->isEmpty());
    const Recipe recipe = recipes->state().recipes->first();
    QVERIFY(recipe.getStep(stepCount));
    // The lock open, as while editing: the list takes its wider column with the check boxes.
    if (!recipes->state().isEditingEnabled)
        recipes->toggleEditing();
    recipes->selectRecipe(recipe.deviceUuid);
    ControlledExpansionTile* ovenPanel = nullptr;
    QTRY_VERIFY((ovenPanel = shown<ControlledExpansionTile>(root, "ovenPreview")));
    if (ovenPanel->isExpanded())
        QTest::mouseClick(ovenPanel->header(), Qt::LeftButton);
    QTRY_VERIFY(!ovenPanel->isExpanded());
    inEveryLanguage(root, where);
    QTest::mouseClick(ovenPanel->header(), Qt::LeftButton);
    QTRY_VERIFY(ovenPanel->isExpanded());
    inEveryLanguage(root, where + " with the oven preview",
                    [&] { checkStepCards(root, where + " with the oven preview"); });
}

void TestTextsFit::visit(App* root, OvenPage* frame, const QString& child, const QString& where) {
    goTo(root, frame, child);
    inEveryLanguage(root, where);
}

void TestTextsFit::goTo(App* root, OvenPage* frame, const QString& child) {
    if (QTest::currentTestFailed())
        return;
    frame->goToChild(child);
    QTRY_COMPARE(frame->path(), child);
    QTRY_VERIFY(pageSettled(root->scope()));
}

void TestTextsFit::inEveryLanguage(App* root, const QString& where,
                                   const std::function<void()>& alsoCheck) {
    if (QTest::currentTestFailed())
        return;
    for (const auto& [code, name] : LanguageMenuButton::languages()) {
        chooseLanguage(root, code);
        QCOMPARE(root->scope().appCubit()->state().languageCode(), code);
        root->resize(m_size);
        audit(root, code + ' ' + where);
        picture(root, code, where);
        if (alsoCheck)
            alsoCheck();
        if (QTest::currentTestFailed())
            return;
    }
}

void TestTextsFit::audit(App* root, const QString& where) {
    settleLayouts();
    QStringList found;
    if (root->size() != m_size)
        found.append(QStringLiteral("the window is %1, held by its least size %2x%3")
                         .arg(whole(root))
                         .arg(root->minimumSizeHint().width())
                         .arg(root->minimumSizeHint().height()));
    found << cutTexts(root) << sidewaysScrolling(root) << overlappingSiblings(root)
          << widgetsCutByParent(root) << barButtonsOffScreen(root);
    for (const QString& problem : found)
        m_problems.append(where + ": " + problem);
}

// The bar's buttons are the only way to the user options, the language and the log-out.
QStringList TestTextsFit::barButtonsOffScreen(const App* root) const {
    QStringList found;
    const auto* bar = shown<OvenAppBar>(root);
    if (!bar)
        return found;
    const QRect screen(QPoint(0, 0), m_size);
    for (const QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        const QRect part = shownPart(button, screen);
        if (part.size() != button->size())
            found.append(QStringLiteral("%1 of the bar shows %2x%3 of %4")
                             .arg(describe(button))
                             .arg(part.width())
                             .arg(part.height())
                             .arg(whole(button)));
    }
    return found;
}

// The menu editor's lists shrink to the window's height before its page scrolls: every
// button of the two lists shows whole without scrolling.
void TestTextsFit::checkListButtonsShown(App* root, const QString& where) {
    auto* content = shown<CategoryContent>(root);
    QVERIFY(content);
    const auto nearestScrollArea = [](const QWidget* widget) {
        for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QAbstractScrollArea*>(up))
                return area;
        }
        return static_cast<QAbstractScrollArea*>(nullptr);
    };
    QAbstractScrollArea* page = nearestScrollArea(content);
    QVERIFY(page);
    const QRect room = page->viewport()->rect();
    for (const QAbstractButton* button : content->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || nearestScrollArea(button) != page)
            continue;
        const QRect at(button->mapTo(page->viewport(), QPoint(0, 0)), button->size());
        if (!room.contains(at))
            m_problems.append(QStringLiteral("%1: %2 shows %3 of its %4 px height unscrolled")
                                  .arg(where, describe(button))
                                  .arg(room.intersected(at).height())
                                  .arg(at.height()));
    }
}

// Scrolled to as the user would, each card shows whole: side by side on the desktop, paged
// one at a time on the phone.
void TestTextsFit::checkStepCards(App* root, const QString& where) {
    auto* preview = shown<RecipeOvenPreview>(root);
    auto* editor = shown<QScrollArea>(root, "recipeEditor");
    QVERIFY(preview && editor);
    if (!preview->isMobileLayout()) {
        for (int step = 1; step <= stepCount; ++step) {
            RecipeStepPanel* card = preview->desktop()->card(step);
            QVERIFY(card);
            editor->ensureWidgetVisible(card, 0, 0);
            noteCard(card, step, where);
        }
        return;
    }
    RecipeOvenPreviewMobile* mobile = preview->mobile();
    for (int step = 1; step <= stepCount; ++step) {
        QTRY_VERIFY(mobile->indicatorLabel()->text().startsWith(QString::number(step)));
        editor->ensureWidgetVisible(mobile->card(), 0, 0);
        noteCard(mobile->card(), step, where);
        QTest::mouseClick(mobile->nextButton(), Qt::LeftButton);
    }
    for (int step = stepCount; step > 1; --step)
        QTest::mouseClick(mobile->previousButton(), Qt::LeftButton);
    QTRY_VERIFY(mobile->indicatorLabel()->text().startsWith(QString::number(1)));
}

void TestTextsFit::noteCard(const QWidget* card, int stepNumber, const QString& where) {
    settleLayouts();
    const QRect part = shownPart(card, QRect(QPoint(0, 0), m_size));
    if (part.size() != card->size())
        m_problems.append(QStringLiteral("%1: the card of step %2 shows %3x%4 of %5")
                              .arg(where)
                              .arg(stepNumber)
                              .arg(part.width())
                              .arg(part.height())
                              .arg(whole(card)));
}

// English and the languages whose texts ran out of room before, for a person to look at.
void TestTextsFit::picture(App* root, const QString& language, const QString& what) {
    if (!qEnvironmentVariableIsSet("KMV_SCREENSHOT_DIR") ||
        !QStringList{"en", "de", "sv"}.contains(language))
        return;
    // The pictures, the pages and the opened panels fade in once shown.
    for (ImageButton* image : root->findChildren<ImageButton*>()) {
        if (auto* fade = image->findChild<QVariantAnimation*>())
            QTRY_VERIFY(fade->state() == QAbstractAnimation::Stopped);
    }
    for (RouteStack* stack : root->findChildren<RouteStack*>()) {
        if (QWidget* page = stack->currentWidget())
            QTRY_VERIFY(!page->graphicsEffect());
    }
    for (ControlledExpansionTile* panel : root->findChildren<ControlledExpansionTile*>())
        QTRY_VERIFY(panel->findChildren<QGraphicsOpacityEffect*>().isEmpty());
    settleLayouts();
    QString name = what;
    name.replace(' ', '_');
    QVERIFY(screenshot::save(root, QStringLiteral("texts_%1_%2_%3x%4")
                                       .arg(language, name)
                                       .arg(m_size.width())
                                       .arg(m_size.height())));
}

int main(int argc, char** argv) {
    KmvApplication application(argc, argv);
    TestTextsFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_texts_fit.moc"
