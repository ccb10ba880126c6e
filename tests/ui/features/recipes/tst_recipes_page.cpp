#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/features/recipes/view/recipes_page.h"
#include "ui/features/recipes/view/recipes_page_desktop_layout.h"
#include "ui/features/recipes/view/recipes_page_mobile_layout.h"
#include "ui/features/recipes/view/recipes_view.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_content.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_model.h"
#include "ui/features/recipes/view/widgets/recipes_page_footer.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QListView>
#include <QTest>

#include <memory>

class TestRecipesPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictures();

private:
    RecipesPage* openPage(QSize size = QSize(1280, 800));
    void logIn(const QString& name);
    void download();
    RecipeCubit& cubit() { return *m_scope->recipeCubit(); }

    std::unique_ptr<BackendFixture> m_world;
    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<RecipesPage> m_page;
};

void TestRecipesPage::initTestCase() {
    AppThemes::apply(*qApp);
}

void TestRecipesPage::init() {
    QLocale::setDefault(QLocale(QLocale::English));
    m_world = std::make_unique<BackendFixture>();
    QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
    m_scope = std::make_unique<AppScope>();
    m_router = std::make_unique<AppRouter>(*m_scope);
}

void TestRecipesPage::cleanup() {
    m_page.reset();
    m_router.reset();
    m_scope.reset();
    m_world.reset();
}

RecipesPage* TestRecipesPage::openPage(QSize size) {
    m_page = std::make_unique<RecipesPage>(*m_scope, *m_router);
    m_page->resize(size);
    m_page->show();
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        return nullptr;
    return m_page.get();
}

void TestRecipesPage::logIn(const QString& name) {
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->login(name, name)));
}

void TestRecipesPage::download() {
    QCoro::waitFor(cubit().getRecipes());
    QVERIFY(!cubit().state().errorMessage);
}

void TestRecipesPage::pictures() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    QVERIFY(screenshot::save(page, "recipes_desktop_locked"));
    cubit().toggleEditing();
    cubit().selectRecipe(cubit().state().recipes->at(2).deviceUuid);
    QTest::qWait(300);
    QVERIFY(screenshot::save(page, "recipes_desktop_selected"));
    RecipeContent* content = page->view()->desktopLayout()->content();
    QTest::mouseClick(content->ovenPanel()->header(), Qt::LeftButton);
    QTest::qWait(300);
    QVERIFY(screenshot::save(page, "recipes_desktop_oven_preview"));
    page->resize(400, 800);
    QTRY_VERIFY(page->view()->isMobileLayout());
    // The desktop layout's minimum width held the first resize back.
    page->resize(400, 800);
    QTest::qWait(300);
    QVERIFY(screenshot::save(page, "recipes_mobile_selected"));
    QTest::mouseClick(page->view()->mobileLayout()->content()->ovenPanel()->header(),
                      Qt::LeftButton);
    QTest::qWait(300);
    QVERIFY(screenshot::save(page, "recipes_mobile_oven_preview"));
    cubit().clearSelectedRecipe();
    QTest::qWait(100);
    QVERIFY(screenshot::save(page, "recipes_mobile_list"));
}

QTEST_MAIN(TestRecipesPage)
#include "tst_recipes_page.moc"
