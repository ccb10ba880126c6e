/*
 * Runs the recipe page on a scope of its own, so that the page and the test look at the same
 * recipe cubit. A login, by account or from a stored record, goes before download(), and
 * openPage() then shows the page on that scope. The static helpers start from a page or one of its
 * widgets and pick out cards, panels, rows and dialogs. Cubit coroutines are run to their end;
 * windows and dialogs are polled for.
 */
#include "recipes_page_driver.h"

#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/data/local/authenticated_user_isar.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "ui/app/app_router.h"
#include "ui/features/recipes/view/recipes_page.h"
#include "ui/features/recipes/view/recipes_page_desktop_layout.h"
#include "ui/features/recipes/view/recipes_view.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_content.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_desktop.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_model.h"
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_settings_panel.h"
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_step_button.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <QListView>

RecipesPageDriver::RecipesPageDriver(BackendFixture& world)
    : m_world(world) {
    // Before the scope, which reads it.
    QLocale::setDefault(QLocale(QLocale::English));
    m_scope = std::make_unique<AppScope>();
    m_router = std::make_unique<AppRouter>(*m_scope);
}

RecipesPageDriver::~RecipesPageDriver() = default;

RecipeCubit& RecipesPageDriver::cubit() {
    return *m_scope->recipeCubit();
}

bool RecipesPageDriver::logIn(const QString& name) {
    return QCoro::waitFor(m_scope->authCubit()->login(name, name)).has_value();
}

// Puts a record into the local database in place of a login by name. The record is made with that
// database's data protection, initializeAuth() runs only once it is stored, and && keeps
// *record.value from being read when making it failed.
bool RecipesPageDriver::logInWith(const QStringList& permissions) {
    const AuthenticatedUser user{.username = QStringLiteral("cook"),
                                 .token = QString::fromLatin1(BackendFixture::storedToken),
                                 .permissions = permissions,
                                 .storeId = 1,
                                 .retailChainId = 1};
    LocalDatabase& database = m_world.database();
    const auto record = AuthenticatedUserIsar::fromEntity(user, database.dataProtection());
    return record.ok() && database.replaceAuthenticatedUser(*record.value).ok() &&
           QCoro::waitFor(m_scope->authCubit()->initializeAuth());
}

// The coroutine's end alone does not tell success; a failure shows as an errorMessage in the
// state.
bool RecipesPageDriver::download() {
    QCoro::waitFor(cubit().getRecipes());
    return !cubit().state().errorMessage;
}

RecipesPage* RecipesPageDriver::openPage(QSize size) {
    m_page = std::make_unique<RecipesPage>(*m_scope);
    m_page->resize(size);
    m_page->show();
    return QTest::qWaitForWindowExposed(m_page.get()) ? m_page.get() : nullptr;
}

RecipesPage* RecipesPageDriver::openDownloaded(QSize size) {
    return logIn(QStringLiteral("store")) && download() ? openPage(size) : nullptr;
}

// toggleEditing() flips the lock, so this must start from a locked page: with editing already on,
// it would be switched off and the answer is false with no recipe made.
bool RecipesPageDriver::unlockWithNewRecipe() {
    cubit().toggleEditing();
    return cubit().state().isEditingEnabled && cubit().createLocalRecipe();
}

// Gives a copy of the first match. While the state holds no list yet, it counts as an empty one.
Recipe RecipesPageDriver::serverRecipe(const QString& name) const {
    for (const Recipe& recipe : m_scope->recipeCubit()->state().recipes.value_or(QList<Recipe>{})) {
        if (recipe.name == name)
            return recipe;
    }
    return {};
}

RecipeStepPanel* RecipesPageDriver::card(RecipesPage& page, int stepNumber) {
    return page.view()->desktopLayout()->content()->ovenPreview()->desktop()->card(stepNumber);
}

RecipeSettingsPanel* RecipesPageDriver::settingsPanel(RecipesPage& page, const QString& name) {
    for (RecipeSettingsPanel* panel :
         page.view()->desktopLayout()->content()->ovenPreview()->desktop()->settingsPanels()) {
        if (panel->objectName() == name)
            return panel;
    }
    return nullptr;
}

// The header click toggles the panel, so it is sent only while the panel is collapsed. isVisible()
// also needs every ancestor shown, hence an open page.
bool RecipesPageDriver::openOvenPreview(RecipeContent& content) {
    if (!content.ovenPanel()->isExpanded())
        QTest::mouseClick(content.ovenPanel()->header(), Qt::LeftButton);
    return content.ovenPreview()->isVisible();
}

QStringList RecipesPageDriver::enabledOptions(const RecipeSettingsPanel& panel) {
    QStringList enabled;
    for (const RecipeStepButton* button : panel.buttons()) {
        if (button->isEnabled())
            enabled.append(button->text());
    }
    return enabled;
}

// The first row with that label wins; a label not in the list gives a null rectangle, which a
// caller must check before clicking.
QRect RecipesPageDriver::rowRect(RecipeList& list, const QString& label) {
    RecipeListModel* model = list.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        if (index.data().toString() == label)
            return list.view()->visualRect(index);
    }
    return {};
}

QStringList RecipesPageDriver::labels(const RecipeListModel& model) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.index(row).data().toString());
    return shown;
}

bool RecipesPageDriver::noDialogOpen(QWidget& page) {
    const bool closed = QTest::qWaitFor([&] {
        for (const QDialog* dialog : page.findChildren<QDialog*>()) {
            if (dialog->isVisible())
                return false;
        }
        return true;
    });
    // Handling one round of events can queue more, as when a flow resumes after its dialog closed;
    // further rounds let those run too.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    return closed;
}
