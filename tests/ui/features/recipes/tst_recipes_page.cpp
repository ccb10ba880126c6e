#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/data/local/authenticated_user_isar.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/format_cooking_time.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/features/recipes/view/recipes_page.h"
#include "ui/features/recipes/view/recipes_page_desktop_layout.h"
#include "ui/features/recipes/view/recipes_page_mobile_layout.h"
#include "ui/features/recipes/view/recipes_view.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_content.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_desktop.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_mobile.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_delegate.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_model.h"
#include "ui/features/recipes/view/widgets/recipe_settings/convection_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_settings_panel.h"
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_step_button.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel_item.h"
#include "ui/features/recipes/view/widgets/recipes_page_footer.h"
#include "ui/features/recipes/view/widgets/recipes_page_header.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"
#include "ui/shared/widgets/molecules/page_header.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

RecipeStepPanel* card(RecipesPage& page, int stepNumber) {
    return page.view()->desktopLayout()->content()->ovenPreview()->desktop()->card(stepNumber);
}

RecipeSettingsPanel* settingsPanel(RecipesPage& page, const QString& name) {
    for (RecipeSettingsPanel* panel :
         page.view()->desktopLayout()->content()->ovenPreview()->desktop()->settingsPanels()) {
        if (panel->objectName() == name)
            return panel;
    }
    return nullptr;
}

// The oven preview's panel opens, so that its cards and panels are shown.
void openOvenPreview(RecipeContent& content) {
    if (!content.ovenPanel()->isExpanded())
        QTest::mouseClick(content.ovenPanel()->header(), Qt::LeftButton);
    QVERIFY(content.ovenPreview()->isVisible());
}

QStringList enabledOptions(const RecipeSettingsPanel& panel) {
    QStringList enabled;
    for (const RecipeStepButton* button : panel.buttons()) {
        if (button->isEnabled())
            enabled.append(button->text());
    }
    return enabled;
}

// The row's rectangle in the list's viewport.
QRect rowRect(RecipeList& list, const QString& label) {
    RecipeListModel* model = list.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        if (index.data().toString() == label)
            return list.view()->visualRect(index);
    }
    return {};
}

QStringList labels(const RecipeListModel& model) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.index(row).data().toString());
    return shown;
}

} // namespace

class TestRecipesPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listFollowsEditsRowByRow();
    void rowTapSelectsAndCheckBoxTicks();
    void filterMatchesTheLabel_data();
    void filterMatchesTheLabel();
    void lockOpensOnlyWithThePermission_data();
    void lockOpensOnlyWithThePermission();
    void disabledTileIsGreyedWithItsOptionsDisabled();
    void cardsFollowTheLockAndTheConstraints();
    void settingsPanelEditsTheSelectedStep();
    void fahrenheitValuesAreShownFromTheTable_data();
    void fahrenheitValuesAreShownFromTheTable();
    void mobilePagingReachesADisabledStepShownDisabled();
    void contentMessages();
    void pictures();

private:
    RecipesPage* openPage(QSize size = QSize(1280, 800));
    void logIn(const QString& name);
    void logInWith(const QStringList& permissions);
    Recipe serverRecipe(const QString& name) const;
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

void TestRecipesPage::logInWith(const QStringList& permissions) {
    const AuthenticatedUser user{.username = QStringLiteral("cook"),
                                 .token = QString::fromLatin1(BackendFixture::kStoredToken),
                                 .permissions = permissions,
                                 .storeId = 1,
                                 .retailChainId = 1};
    LocalDatabase& database = m_world->database();
    const auto record = AuthenticatedUserIsar::fromEntity(user, database.dataProtection());
    QVERIFY(record.ok());
    QVERIFY(database.replaceAuthenticatedUser(*record.value).ok());
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->initializeAuth()));
}

Recipe TestRecipesPage::serverRecipe(const QString& name) const {
    for (const Recipe& recipe : m_scope->recipeCubit()->state().recipes.value_or(QList<Recipe>{})) {
        if (recipe.name == name)
            return recipe;
    }
    return {};
}

void TestRecipesPage::download() {
    QCoro::waitFor(cubit().getRecipes());
    QVERIFY(!cubit().state().errorMessage);
}

// A step edit changes the edited row alone; a new recipe appends a row; a download resets.
void TestRecipesPage::listFollowsEditsRowByRow() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipeListModel* model = page->view()->desktopLayout()->list()->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(labels(*model), QStringList({"001 Croissant", "002 Baguette", "003 Pizza Margherita",
                                          "004 Cheese toast"}));
    cubit().toggleEditing();
    cubit().selectRecipe(serverRecipe("Baguette").deviceUuid);

    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    cubit().updateSelectedStep(SetFanSpeed{FanSpeedOptionValue::increment});
    QCOMPARE(resets.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(cubit().state().changesCount(), 1);

    changed.clear();
    cubit().createLocalRecipe();
    QCOMPARE(resets.count(), 0);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(labels(*model).last(), QString("005 New recipe"));
    // The selection moved from the Baguette to the new row.
    QList<int> rows;
    for (const QList<QVariant>& change : changed)
        rows.append(change.at(0).toModelIndex().row());
    QCOMPARE(rows, QList<int>({1, 4}));
    QVERIFY(model->index(4).data(RecipeListModel::SelectedRole).toBool());

    download();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model->rowCount(), 4);
}

void TestRecipesPage::rowTapSelectsAndCheckBoxTicks() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipeList* list = page->view()->desktopLayout()->list();
    QVERIFY(!list->deleteButton()->isVisible());

    // Selection works with the lock closed; there are no check boxes then.
    QRect row = rowRect(*list, "002 Baguette");
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, QPoint(12, row.center().y()));
    QCOMPARE(cubit().state().selectedRecipe->name, QString("Baguette"));
    QVERIFY(cubit().state().checkedItems.isEmpty());

    cubit().toggleEditing();
    QVERIFY(list->deleteButton()->isVisible());
    QVERIFY(!list->deleteButton()->isEnabled());
    row = rowRect(*list, "004 Cheese toast");
    const QRect box = RecipeListDelegate::checkBoxRect(row);
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(cubit().state().checkedItems,
             QSet<QString>({serverRecipe("Cheese toast").deviceUuid}));
    QCOMPARE(cubit().state().selectedRecipe->name, QString("Baguette"));
    QVERIFY(list->deleteButton()->isEnabled());

    // The keyboard: Space ticks the current row, Enter selects it.
    list->view()->setFocus();
    list->view()->setCurrentIndex(list->model()->index(0));
    QTest::keyClick(list->view(), Qt::Key_Space);
    QVERIFY(cubit().state().checkedItems.contains(serverRecipe("Croissant").deviceUuid));
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCOMPARE(cubit().state().selectedRecipe->name, QString("Croissant"));
}

void TestRecipesPage::filterMatchesTheLabel_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no case") << "PIZ" << QStringList{"003 Pizza Margherita", "070 pizza"};
    QTest::newRow("leading zeros") << "007" << QStringList{"007 Toast"};
    QTest::newRow("number part") << "07" << QStringList{"007 Toast", "070 pizza", "107 Rolls"};
    QTest::newRow("empty shows all")
        << "" << QStringList{"003 Pizza Margherita", "007 Toast", "070 pizza", "107 Rolls"};
    QTest::newRow("nothing") << "zzz" << QStringList{};
}

// Matched against the label with its leading zeros, in lower case; a filter that matches
// nothing keeps the panel so that the filter can be changed back.
void TestRecipesPage::filterMatchesTheLabel() {
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    QJsonArray recipes;
    const QList<std::pair<int, QString>> seeded{
        {3, "Pizza Margherita"}, {7, "Toast"}, {70, "pizza"}, {107, "Rolls"}};
    for (const auto& [number, name] : seeded) {
        recipes.append(QJsonObject{{"id", number},
                                   {"number", number},
                                   {"name", name},
                                   {"color", "Blue"},
                                   {"recipeSteps", QJsonArray{}}});
    }
    m_world->backend().setCollection("Recipes", recipes);
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipeList* list = page->view()->desktopLayout()->list();
    cubit().setRecipeNameFilter(filter);
    QCOMPARE(labels(*list->model()), shown);
    QVERIFY(list->showsPanel());
    QCOMPARE(list->filterIconShowsFilter(), !filter.isEmpty());
}

void TestRecipesPage::lockOpensOnlyWithThePermission_data() {
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<bool>("opens");
    QTest::newRow("with") << QStringList{"recipe.screen.lockToggle"} << true;
    QTest::newRow("without") << QStringList{"category.screen.lockToggle"} << false;
    QTest::newRow("no permissions") << QStringList{} << false;
}

void TestRecipesPage::lockOpensOnlyWithThePermission() {
    QFETCH(QStringList, permissions);
    QFETCH(bool, opens);
    logInWith(permissions);
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipesPageHeader* header = page->view()->desktopLayout()->header();
    QVERIFY(!header->createButton()->isEnabled());
    QTest::mouseClick(header->pageHeader()->lock(), Qt::LeftButton);
    QCOMPARE(cubit().state().isEditingEnabled, opens);
    QCOMPARE(header->pageHeader()->lock()->showsOpenLock(), opens);
    QCOMPARE(header->createButton()->isEnabled(), opens);
    QTest::mouseClick(header->pageHeader()->lock(), Qt::LeftButton);
    QVERIFY(!cubit().state().isEditingEnabled);
}

// Pizza Margherita's step 2 has grill and convection, so its microwave is ruled out: the tile
// stays visible, greyed under the dark overlay, and every microwave option is disabled.
void TestRecipesPage::disabledTileIsGreyedWithItsOptionsDisabled() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    const Recipe pizza = serverRecipe("Pizza Margherita");
    cubit().selectRecipe(pizza.deviceUuid);
    openOvenPreview(*page->view()->desktopLayout()->content());
    cubit().selectStep(pizza.getStep(2)->deviceUuid);
    QVERIFY(cubit().state().constraints.contains(RecipeConstraints::disableMicrowaveStep2));

    RecipeStepPanelItem* microwave = card(*page, 2)->tile(RecipeSetting::microwave);
    QVERIFY(microwave->isVisibleTo(page));
    QCOMPARE(microwave->valueText(), QString("0W"));
    QCOMPARE(microwave->displayState(), DisplayState::disabled);
    QCOMPARE(card(*page, 2)->tile(RecipeSetting::convection)->displayState(),
             DisplayState::selected);
    QCOMPARE(enabledOptions(*settingsPanel(*page, "MicrowaveSettings")), QStringList());
    QCOMPARE(enabledOptions(*settingsPanel(*page, "ConvectionSettings")),
             QStringList({"-", "+", "OFF"}));
    // The fan cannot be off while convection or grill runs.
    QCOMPARE(enabledOptions(*settingsPanel(*page, "FanSpeedSettings")), QStringList({"-", "+"}));

    // Seen as the user sees it: the tile is darker than its lit neighbour.
    QTRY_VERIFY(microwave->height() > 20);
    const QImage tile = microwave->grab().toImage();
    const QImage lit = card(*page, 2)->tile(RecipeSetting::convection)->grab().toImage();
    const QPoint face(tile.width() - 5, tile.height() / 2);
    const QColor dark = tile.pixelColor(face);
    const QColor bright = lit.pixelColor(face);
    QVERIFY2(dark.lightness() + 20 < bright.lightness(),
             qPrintable(dark.name() + " " + bright.name()));
}

void TestRecipesPage::cardsFollowTheLockAndTheConstraints() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    const Recipe baguette = serverRecipe("Baguette");
    cubit().selectRecipe(baguette.deviceUuid);
    openOvenPreview(*page->view()->desktopLayout()->content());
    // Locked: every card is disabled and a tap selects nothing.
    for (int step = 1; step <= 3; ++step)
        QCOMPARE(card(*page, step)->inputs().cardState, DisplayState::disabled);
    QTest::mouseClick(card(*page, 2), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(cubit().state().selectedStep->stepNumber, 1);
    QVERIFY(enabledOptions(*settingsPanel(*page, "CookingTimeSettings")).isEmpty());

    cubit().toggleEditing();
    QCOMPARE(card(*page, 1)->inputs().cardState, DisplayState::selected);
    QTest::mouseClick(card(*page, 2), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(cubit().state().selectedStep->stepNumber, 2);
    QCOMPARE(card(*page, 2)->inputs().cardState, DisplayState::selected);

    // Clearing step 1's time rules out steps 2 and 3 (and the repair clears them).
    cubit().selectStep(baguette.getStep(1)->deviceUuid);
    QTest::mouseClick(settingsPanel(*page, "CookingTimeSettings")->button("Clear"), Qt::LeftButton);
    QCOMPARE(card(*page, 2)->inputs().cardState, DisplayState::disabled);
    QCOMPARE(card(*page, 3)->inputs().cardState, DisplayState::disabled);
    QTest::mouseClick(card(*page, 3), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(cubit().state().selectedStep->stepNumber, 1);
    QCOMPARE(page->view()
                 ->desktopLayout()
                 ->content()
                 ->ovenPreview()
                 ->desktop()
                 ->totalTimeLabel()
                 ->text(),
             QString("00m 00s"));
}

// One press, one command, on the selected step; the panels and the tile show the result.
void TestRecipesPage::settingsPanelEditsTheSelectedStep() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    const Recipe croissant = serverRecipe("Croissant");
    cubit().selectRecipe(croissant.deviceUuid);
    openOvenPreview(*page->view()->desktopLayout()->content());
    RecipeSettingsPanel* convection = settingsPanel(*page, "ConvectionSettings");
    QCOMPARE(convection->valueLabel()->text(), QString("180°C"));
    QTest::mouseClick(convection->button("+"), Qt::LeftButton);
    QCOMPARE(cubit().state().selectedStep->convectionOven, 190);
    QCOMPARE(convection->valueLabel()->text(), QString("190°C"));
    QCOMPARE(card(*page, 1)->tile(RecipeSetting::convection)->valueText(), QString("190°C"));

    RecipeSettingsPanel* timer = settingsPanel(*page, "CookingTimeSettings");
    QTest::mouseClick(timer->button("1m"), Qt::LeftButton);
    QCOMPARE(cubit().state().selectedStep->cookingTime, 120);
    QCOMPARE(card(*page, 1)->tile(RecipeSetting::cookingTime)->valueText(), QString("02m 00s"));
    // The bell switches the buzzer, its picture follows.
    QCOMPARE(timer->button("bell")->glyph(), AppIcons::Glyph::BellOff);
    QTest::mouseClick(timer->button("bell"), Qt::LeftButton);
    QCOMPARE(cubit().state().selectedStep->buzzer, 1);
    QCOMPARE(timer->button("bell")->glyph(), AppIcons::Glyph::Bell);
    QCOMPARE(card(*page, 1)->tile(RecipeSetting::cookingTime)->trailing(), AppIcons::Glyph::Bell);

    // The keyboard reaches an option and Space presses it.
    RecipeStepButton* minus = convection->button("-");
    minus->setFocus();
    QTest::keyClick(minus, Qt::Key_Space);
    QCOMPARE(cubit().state().selectedStep->convectionOven, 180);
    QCOMPARE(cubit().state().changesCount(), 1);
}

void TestRecipesPage::fahrenheitValuesAreShownFromTheTable_data() {
    QTest::addColumn<qint64>("celsius");
    QTest::addColumn<std::optional<qint64>>("unit");
    QTest::addColumn<qint64>("shown");
    QTest::newRow("210 as 200") << qint64(210) << std::optional<qint64>(1) << qint64(400);
    QTest::newRow("250 as 240") << qint64(250) << std::optional<qint64>(1) << qint64(475);
    QTest::newRow("270 as 260") << qint64(270) << std::optional<qint64>(2) << qint64(500);
    QTest::newRow("outside the table") << qint64(185) << std::optional<qint64>(1) << qint64(0);
    QTest::newRow("celsius") << qint64(185) << std::optional<qint64>(0) << qint64(185);
    QTest::newRow("no settings") << qint64(250) << std::optional<qint64>() << qint64(250);
}

void TestRecipesPage::fahrenheitValuesAreShownFromTheTable() {
    QFETCH(qint64, celsius);
    QFETCH(std::optional<qint64>, unit);
    QFETCH(qint64, shown);
    QCOMPARE(ConvectionSettings::convertValue(celsius, unit), shown);
}

// Paging reaches step 2 although the validator rules it out; it shows disabled, and so
// does every option of its settings.
void TestRecipesPage::mobilePagingReachesADisabledStepShownDisabled() {
    logIn("store");
    download();
    cubit().toggleEditing();
    cubit().createLocalRecipe();
    RecipesPage* page = openPage(QSize(400, 800));
    QVERIFY(page);
    QVERIFY(page->view()->isMobileLayout());
    openOvenPreview(*page->view()->mobileLayout()->content());
    RecipeOvenPreview* preview = page->view()->mobileLayout()->content()->ovenPreview();
    QVERIFY(preview->isMobileLayout());
    RecipeOvenPreviewMobile* mobile = preview->mobile();
    QCOMPARE(mobile->indicatorLabel()->text(), QString("1 / 3"));
    QTest::mouseClick(mobile->previousButton(), Qt::LeftButton);
    QCOMPARE(cubit().state().selectedStep->stepNumber, 1);
    QTest::mouseClick(mobile->nextButton(), Qt::LeftButton);
    QCOMPARE(cubit().state().selectedStep->stepNumber, 2);
    QCOMPARE(mobile->indicatorLabel()->text(), QString("2 / 3"));
    QCOMPARE(mobile->card()->inputs().cardState, DisplayState::disabled);
    QTest::mouseClick(mobile->nextButton(), Qt::LeftButton);
    QTest::mouseClick(mobile->nextButton(), Qt::LeftButton);
    QCOMPARE(mobile->indicatorLabel()->text(), QString("3 / 3"));
}

void TestRecipesPage::contentMessages() {
    logIn("store");
    m_world->backend().setCollection("Recipes", {});
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipeContent* content = page->view()->desktopLayout()->content();
    QCOMPARE(content->messageLabel()->text(), QString("No recipes available"));
    QVERIFY(!page->view()->desktopLayout()->list()->showsPanel());
    cubit().toggleEditing();
    cubit().createLocalRecipe();
    QVERIFY(content->showsEditor());
    cubit().clearSelectedRecipe();
    QCOMPARE(content->messageLabel()->text(), QString("No selected recipe"));

    // The title panel is open first; a tap opens the other and closes the first, a tap on
    // the open one closes it.
    cubit().selectRecipe(cubit().state().changes.recipes.first().deviceUuid);
    QCOMPARE(content->openPanel(), RecipeContent::ExpansionTileKey::headerPreview);
    QTest::mouseClick(content->ovenPanel()->header(), Qt::LeftButton);
    QCOMPARE(content->openPanel(), RecipeContent::ExpansionTileKey::ovenPreview);
    QVERIFY(!content->titlePanel()->isExpanded());
    QTest::mouseClick(content->ovenPanel()->header(), Qt::LeftButton);
    QCOMPARE(content->openPanel(), std::nullopt);
    QVERIFY(!content->ovenPanel()->isExpanded());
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
