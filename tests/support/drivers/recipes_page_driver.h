#pragma once

#include "core/data/models/recipe/recipe.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

class AppRouter;
class AppScope;
class BackendFixture;
class RecipeContent;
class RecipeCubit;
class RecipeList;
class RecipeListModel;
class RecipeSettingsPanel;
class RecipeStepPanel;
class RecipesPage;

// Drives the recipe page as a user does: a login, the download, the page on a window of some
// size, the lock and a new recipe, and the parts of the page and its dialogs. Each step answers
// whether it came about, so that the test states the check.
class RecipesPageDriver {
public:
    explicit RecipesPageDriver(BackendFixture& world);
    ~RecipesPageDriver();
    RecipesPageDriver(const RecipesPageDriver&) = delete;
    RecipesPageDriver& operator=(const RecipesPageDriver&) = delete;

    AppScope& scope() { return *m_scope; }
    AppRouter& router() { return *m_router; }
    RecipeCubit& cubit();

    // A demo account whose password is its name.
    bool logIn(const QString& name);
    // A stored login of a cook with just these permissions, restored as at start-up.
    bool logInWith(const QStringList& permissions);
    // The recipes of the back-end fetched into the holder without an error.
    bool download();
    // A new page in a window of that size; null when its window does not come up.
    RecipesPage* openPage(QSize size = QSize(1280, 800));
    // The usual start: the store user logged in, the recipes downloaded, the page open.
    RecipesPage* openDownloaded(QSize size = QSize(1280, 800));
    // The lock opened and a new recipe made, as the header's buttons do.
    bool unlockWithNewRecipe();
    // The downloaded recipe of that name; an empty one when there is none.
    Recipe serverRecipe(const QString& name) const;

    static RecipeStepPanel* card(RecipesPage& page, int stepNumber);
    static RecipeSettingsPanel* settingsPanel(RecipesPage& page, const QString& name);
    // The oven preview's panel opened, so that its cards and panels are shown.
    static bool openOvenPreview(RecipeContent& content);
    static QStringList enabledOptions(const RecipeSettingsPanel& panel);
    // The row's rectangle in the list's viewport.
    static QRect rowRect(RecipeList& list, const QString& label);
    static QStringList labels(const RecipeListModel& model);

    // The open dialog of that type, once it is shown.
    template <typename Dialog>
    static Dialog* shownDialog(QWidget& page);
    // No dialog is shown any more, and the flows that waited for the answers have run on.
    static bool noDialogOpen(QWidget& page);

private:
    BackendFixture& m_world;
    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<RecipesPage> m_page;
};

template <typename Dialog>
Dialog* RecipesPageDriver::shownDialog(QWidget& page) {
    Dialog* found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        found = nullptr;
        for (Dialog* dialog : page.findChildren<Dialog*>()) {
            if (dialog->isVisible())
                found = dialog;
        }
        return found != nullptr;
    });
    return shown ? found : nullptr;
}
