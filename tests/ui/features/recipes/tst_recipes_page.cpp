/*
 * Drives the recipes page through real clicks and keys, and checks the result in the widgets, in
 * the cubit's state and in the requests that reach a fake back-end. Before each test or data row,
 * init builds a new back-end, app scope and router; the test then logs in, in most cases
 * downloads, and opens the page, and cleanup takes everything down in reverse. Page and tests
 * share one RecipeCubit, so a test can prepare state through the cubit and look at it on the page,
 * or press on the page and read the cubit. Helpers find cards, panels, rows and dialogs, and wait
 * on the event loop, because the flows behind the dialogs are coroutines that go on only while
 * events are processed. Nearly every edit needs the lock opened first, and the helpers that read
 * recipes need a finished download.
 */
#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/data/local/authenticated_user_isar.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/format_cooking_time.h"
#include "core/foundation/service_registry.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "scripted_file_dialog_service.h"
#include "ui/app/app_router.h"
#include "ui/features/category/view/category_page_header.h"
#include "ui/features/recipes/view/dialogs/edit/convection_edit_dialog.h"
#include "ui/features/recipes/view/dialogs/edit/microwave_edit_dialog.h"
#include "ui/features/recipes/view/dialogs/edit/recipe_setting_edit_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_delete_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_download_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_filter_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_info_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_upload_dialog.h"
#include "ui/features/recipes/view/recipe_page_actions.h"
#include "ui/features/recipes/view/recipes_page.h"
#include "ui/features/recipes/view/recipes_page_desktop_layout.h"
#include "ui/features/recipes/view/recipes_page_mobile_layout.h"
#include "ui/features/recipes/view/recipes_view.h"
#include "ui/features/recipes/view/widgets/cloud_upload_button.h"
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
#include "ui/features/recipes/view/widgets/recipe_title/recipe_title.h"
#include "ui/features/recipes/view/widgets/recipes_page_footer.h"
#include "ui/features/recipes/view/widgets/recipes_page_header.h"
#include "ui/shared/dialogs/create_revision_dialog.h"
#include "ui/shared/dialogs/create_revision_form.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/dialogs/preview_dialog.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/color_dropdown.h"
#include "ui/shared/widgets/atoms/content_button.h"
#include "ui/shared/widgets/atoms/crop_view.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/filled_error_button.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/atoms/thumbnail_content.h"
#include "ui/shared/widgets/molecules/color_input.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"
#include "ui/shared/widgets/molecules/file_path_input.h"
#include "ui/shared/widgets/molecules/image_cropper.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/slider_input.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

// Lets a RecipeSetting travel as a column of a data table: editDialogsCloseOnATapOutside_data adds
// such a column and its test fetches the value back.
Q_DECLARE_METATYPE(RecipeSetting)

namespace {

// Steps count from 1, as in "step 2", not from 0. This reaches the desktop layout's cards only;
// the tests with a phone-sized window go through mobile()->card(), the one card that shows
// whichever step is selected.
RecipeStepPanel* card(RecipesPage& page, int stepNumber) {
    return page.view()->desktopLayout()->content()->ovenPreview()->desktop()->card(stepNumber);
}

// Panels are told apart by object name, such as "MicrowaveSettings", so a name used in a test must
// match the one the panel carries.
RecipeSettingsPanel* settingsPanel(RecipesPage& page, const QString& name) {
    // The list is asked for anew on each call, so no test has to hold on to panels from an earlier
    // state of the page.
    for (RecipeSettingsPanel* panel :
         page.view()->desktopLayout()->content()->ovenPreview()->desktop()->settingsPanels()) {
        if (panel->objectName() == name)
            return panel;
    }
    // Reached when no panel has that name. The tests use the result straight away, so a renamed
    // panel has to be renamed here as well.
    return nullptr;
}

// The oven preview's panel opens, so that its cards and panels are shown.
void openOvenPreview(RecipeContent& content) {
    // A click on the header toggles the panel, and a click on an open one would close it, so the
    // click is made only while the panel is closed.
    if (!content.ovenPanel()->isExpanded())
        QTest::mouseClick(content.ovenPanel()->header(), Qt::LeftButton);
    // A failing QVERIFY in a helper returns from the helper alone. The calling test is marked as
    // failed but runs on, so its later failures may only be consequences of this one.
    QVERIFY(content.ovenPreview()->isVisible());
}

// The texts keep the order of the panel's buttons, so a comparison also checks the order. An empty
// list means that the panel has no option left to press.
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
    // Looks for the whole label, number and leading zeros included, such as "002 Baguette". The
    // rectangle is in viewport coordinates, so clicks built from it have to go to
    // list.view()->viewport(). It holds only for the list's present layout and should be asked for
    // again after a change that can move the rows.
    RecipeListModel* model = list.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        if (index.data().toString() == label)
            return list.view()->visualRect(index);
    }
    // An empty rectangle stands for a label that no row shows, for example because a filter hides
    // it.
    return {};
}

// The open dialog of that type, once it is shown.
template <typename Dialog>
Dialog* shownDialog(QWidget& page) {
    // The search goes down from the given widget through all its descendants, so the dialog must
    // have that widget among its parents. A dialog opened from another window is found only
    // through that window, which is why one test passes the menu editor's page instead of the
    // recipes page. If several of the type are visible, the last one found is returned.
    Dialog* found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        found = nullptr;
        // Dialogs that exist but are hidden are skipped: a dialog closed earlier may still be a
        // child of the page until it is deleted.
        for (Dialog* dialog : page.findChildren<Dialog*>()) {
            if (dialog->isVisible())
                found = dialog;
        }
        return found != nullptr;
    });
    // Null after the wait has timed out, so each caller checks the result with QVERIFY before it
    // touches the dialog.
    return shown ? found : nullptr;
}

// No dialog is shown any more, and the flows that waited for the answers have run on.
bool noDialogOpen(QWidget& page) {
    // Looks at every QDialog below the widget, whatever its type, so an unexpected dialog makes
    // the wait fail too.
    const bool closed = QTest::qWaitFor([&] {
        for (const QDialog* dialog : page.findChildren<QDialog*>()) {
            if (dialog->isVisible())
                return false;
        }
        return true;
    });
    // A dialog can be hidden before the coroutine that awaits its answer has gone on. One event
    // handled may post the next, so a single pass might stop halfway through the flow; a few
    // rounds give it room to finish. Where the end of a flow matters, the tests still wait with
    // QTRY or on the task.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    // Tells how the wait above ended. A dialog that opens during the extra rounds does not change
    // the answer; a test that expects a follow-up dialog asks shownDialog for it.
    return closed;
}

// A recipe as the back-end would send it, with three steps and no category. Only step 1 does
// something: 120 seconds of convection at 200 with the fan at 100; steps 2 and 3 are all zero.
QJsonObject recipeJson(qint64 id, qint64 number, const QString& name) {
    QJsonArray steps;
    for (qint64 step = 1; step <= 3; ++step) {
        // Step ids are built from the recipe's id so that they stay unique within a collection:
        // recipe 31 gets 311, 312 and 313, recipe 32 gets 321, 322 and 323.
        steps.append(QJsonObject{{"id", id * 10 + step},
                                 {"stepNumber", step},
                                 {"cookingTime", step == 1 ? 120 : 0},
                                 {"microwavePower", 0},
                                 {"fanSpeed", step == 1 ? 100 : 0},
                                 {"convectionOven", step == 1 ? 200 : 0},
                                 {"grill", 0},
                                 {"buzzer", 0},
                                 {"sequence", step == 1 ? 1 : 0},
                                 {"deviceUuid", ""}});
    }
    return QJsonObject{{"id", id},
                       {"number", number},
                       {"name", name},
                       {"color", "Blue"},
                       {"transparency", 100},
                       {"imageZoom", 0},
                       {"deviceUuid", ""},
                       {"recipeSteps", steps},
                       {"recipeCategory", QJsonValue()},
                       {"recipeCategoryId", QJsonValue()}};
}

// A picture file for the title editor to pick.
QString titlePicture(const QTemporaryDir& folder) {
    // The file lives in the caller's temporary folder and goes with it, so the folder object must
    // stay alive until the page has read the picture.
    const QString file = folder.filePath("title.png");
    // At 300 by 100 the picture has neither the size nor the proportions of the 254 by 56 that
    // Apply stores, so a picture stored without being cropped and scaled would show up in the
    // test.
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    // An empty path reports that the file could not be written.
    return picture.save(file) ? file : QString();
}

// A wheel turn over the widget, handed on to the parents as long as none takes it, as the
// application does with the window system's wheel events.
bool turnWheel(QWidget* target, int angle) {
    // Starts at the middle of the target, in the target's own coordinates; the point is translated
    // at each step up, so that it stays at the same place on the screen.
    QPointF at = QRectF(target->rect()).center();
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        // A fresh event for each widget, because position and accepted flag belong to the widget
        // being asked. The turn is given as an angle with no pixel delta, as from a plain mouse
        // wheel: -120 is one notch towards the user, which scrolls down.
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Qt delivers a wheel event made by the program to this one widget and does not pass it on
        // to the parents itself, hence the loop.
        QApplication::sendEvent(widget, &event);
        // An event starts out accepted, and QWidget's own handler ignores wheel events. A widget
        // that does not care about the wheel therefore hands the turn to its parent.
        if (event.isAccepted())
            return true;
        // A wheel turn does not cross from a window to the window's parent, so the walk ends here
        // even if a parent exists.
        if (widget->isWindow())
            break;
        // Has to come before the loop moves to the parent, as the mapping is relative to the
        // widget just asked.
        at = widget->mapToParent(at);
    }
    // No widget up to the window took the turn.
    return false;
}

// What the list shows, from top to bottom. It reads the model that the view displays, so rows
// hidden by a filter are left out.
QStringList labels(const RecipeListModel& model) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.index(row).data().toString());
    return shown;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls init and cleanup
// around each one, and around each row of a data table. No back-end, login, download or selection
// carries over from one test or row to the next, so each test sets up all it needs.
class TestRecipesPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // A slot whose name ends in _data only fills the table for the slot of the same name without
    // the ending; Qt Test then runs that slot once per row.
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
    void mainPathFromDownloadToUpload();
    void refusedUploadKeepsTheChanges();
    void uploadWhileADownloadRunsSaysSo();
    void failedDownloadShowsItsErrorUntilTheDialogCloses();
    void downloadWithChangesAsksFirst_data();
    void downloadWithChangesAsksFirst();
    void leavingATitleEditNotAppliedAsksFirst_data();
    void leavingATitleEditNotAppliedAsksFirst();
    void uploadAndDeleteAskFirstAboutATitleEditNotApplied_data();
    void uploadAndDeleteAskFirstAboutATitleEditNotApplied();
    void createNewStopsWhenEveryNumberIsTaken();
    void filterDialogAppliesAndCancels();
    void deleteDialogCancelDeletesNothing();
    void titleEditorLimitsNumberAndName();
    void titleEditorFollowsTheLock();
    void titleEditorPicksAPictureAndApplies();
    void resetOfANewRecipeAsksFirst_data();
    void resetOfANewRecipeAsksFirst();
    void mobileEditDialogs();
    void editDialogsCloseOnATapOutside_data();
    void editDialogsCloseOnATapOutside();
    void convectionDialogFollowsTheOvensUnit();
    void wheelOverTheCropperScrollsThePhoneForm();
    void previewDialogShowsTheRecipeReadOnly();
    void tabWalksTheEditor();
    void pictures();

private:
    // The size decides the layout under test: the default gives the desktop layout, 400 by 800 the
    // phone's.
    RecipesPage* openPage(QSize size = QSize(1280, 800));
    void logIn(const QString& name);
    // For tests that depend on the exact permissions; logIn is for those that only need a working
    // account.
    void logInWith(const QStringList& permissions);
    Recipe serverRecipe(const QString& name) const;
    void download();
    // The cubit of the same scope the page is built with, so what a test does here shows on the
    // page, and a press on the page shows here.
    RecipeCubit& cubit() { return *m_scope->recipeCubit(); }

    // The four members are built from top to bottom, as router and page are made from the scope,
    // and cleanup resets them from the bottom up.
    std::unique_ptr<BackendFixture> m_world;
    std::unique_ptr<AppScope> m_scope;
    // Used for the one case that opens the menu editor beside the recipes page; the other tests
    // build their page directly.
    std::unique_ptr<AppRouter> m_router;
    // Owns the page that openPage hands out as a plain pointer. That pointer is good until cleanup
    // or until openPage is called again.
    std::unique_ptr<RecipesPage> m_page;
};

// The theme belongs to the application object, which outlives the single tests, so applying it
// once before the first test is enough.
void TestRecipesPage::initTestCase() {
    AppThemes::apply(*qApp);
}

void TestRecipesPage::init() {
    // The tests compare English texts, so the locale of the machine must not have a say. It is set
    // before the scope and the page are made.
    QLocale::setDefault(QLocale(QLocale::English));
    m_world = std::make_unique<BackendFixture>();
    // A back-end that did not start ends init here with its own explanation. Qt Test then leaves
    // the test function out, so no test meets the pointers below while they are still empty.
    QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
    m_scope = std::make_unique<AppScope>();
    m_router = std::make_unique<AppRouter>(*m_scope);
}

// The page goes first because it is made from the scope, and the world last because scope and page
// work against its back-end and database. Resetting a pointer that was never filled does nothing,
// so this also works after an init that stopped early.
void TestRecipesPage::cleanup() {
    m_page.reset();
    m_router.reset();
    m_scope.reset();
    m_world.reset();
}

// Neither logs in nor downloads. Some tests prepare the cubit first and open the page on a state
// that is already there, others open it empty and download from the page.
RecipesPage* TestRecipesPage::openPage(QSize size) {
    m_page = std::make_unique<RecipesPage>(*m_scope);
    m_page->resize(size);
    m_page->show();
    // Clicks, focus, visibility checks and screenshots need a window that is really up. Null
    // reports that it never was, and each caller checks for it.
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        return nullptr;
    return m_page.get();
}

// The one name serves as user name and password, as the fake back-end's accounts are set up that
// way. waitFor keeps the event loop turning until the login has its answer.
void TestRecipesPage::logIn(const QString& name) {
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->login(name, name)));
}

// Goes round the login request: the user is written to the local database as if left there by an
// earlier session, and initializeAuth picks it up. That allows permission lists which no account
// of the back-end has, the empty list among them.
void TestRecipesPage::logInWith(const QStringList& permissions) {
    const AuthenticatedUser user{.username = QStringLiteral("cook"),
                                 .token = QString::fromLatin1(BackendFixture::storedToken),
                                 .permissions = permissions,
                                 .storeId = 1,
                                 .retailChainId = 1};
    LocalDatabase& database = m_world->database();
    // The record has to be made with the data protection of the very database it goes into, as
    // that is the one it will be read back with.
    const auto record = AuthenticatedUserIsar::fromEntity(user, database.dataProtection());
    QVERIFY(record.ok());
    QVERIFY(database.replaceAuthenticatedUser(*record.value).ok());
    // Must come after the record is stored, since no login follows that could supply the user.
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->initializeAuth()));
}

// Finds a recipe by name among the downloaded ones, mostly to learn the deviceUuid by which the
// cubit addresses it. The result is a copy: later edits in the cubit do not show in it. With two
// recipes of one name the first wins.
Recipe TestRecipesPage::serverRecipe(const QString& name) const {
    // Before the first download there is no list at all; value_or turns that into an empty one,
    // and the search then finds nothing.
    for (const Recipe& recipe : m_scope->recipeCubit()->state().recipes.value_or(QList<Recipe>{})) {
        if (recipe.name == name)
            return recipe;
    }
    // A default recipe stands for an unknown name. A mistyped name therefore shows only later,
    // when the test selects or compares with it.
    return {};
}

// Downloads through the cubit, without the page's dialog and without its question about changes
// that would be lost. Needs a login first. An error message left in the state fails the check, so
// tests start from a real list.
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
    // Watches the model for the rest of the test and reports it through Qt Test if its signals and
    // its rows ever disagree.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(labels(*model), QStringList({"001 Croissant", "002 Baguette", "003 Pizza Margherita",
                                          "004 Cheese toast"}));
    // The edits below need the lock open.
    cubit().toggleEditing();
    cubit().selectRecipe(serverRecipe("Baguette").deviceUuid);

    // The spies are made only after the selection, so that they count nothing of the setup.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    cubit().updateSelectedStep(SetFanSpeed{FanSpeedOptionValue::increment});
    QCOMPARE(resets.count(), 0);
    // One signal whose first and last row are both 1: the Baguette is the second row, and its
    // neighbours must not be repainted for it.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(cubit().state().changesCount(), 1);

    // Emptied so that the signals caused by the new recipe can be counted on their own.
    changed.clear();
    cubit().createLocalRecipe();
    QCOMPARE(resets.count(), 0);
    QCOMPARE(inserted.count(), 1);
    // Numbers 1 to 4 are taken, so the new recipe gets 5 and lands at the end.
    QCOMPARE(labels(*model).last(), QString("005 New recipe"));
    // The selection moved from the Baguette to the new row.
    QList<int> rows;
    for (const QList<QVariant>& change : changed)
        rows.append(change.at(0).toModelIndex().row());
    // Row 1 loses the selection and row 4 gains it, in this order, and no other row is reported.
    QCOMPARE(rows, QList<int>({1, 4}));
    QVERIFY(model->index(4).data(RecipeListModel::SelectedRole).toBool());

    // With several recipes changed, an edit still reaches its own row alone.
    cubit().selectRecipe(serverRecipe("Croissant").deviceUuid);
    // Makes the Croissant the third changed recipe, after the Baguette and the new one.
    cubit().updateSelectedStep(SetCookingTimer{CookingTimerOptionValue::seconds1});
    cubit().selectRecipe(serverRecipe("Baguette").deviceUuid);
    // Selecting the Baguette has just reported rows of its own; they must not count for the edit
    // that follows.
    changed.clear();
    cubit().updateSelectedStep(SetCookingTimer{CookingTimerOptionValue::seconds1});
    QCOMPARE(resets.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    // Croissant, Baguette and the new recipe. The second edit of the Baguette adds nothing, as
    // recipes are counted and not edits.
    QCOMPARE(cubit().state().changesCount(), 3);
    QTest::qWait(300); // the title editor's opening
    QVERIFY(screenshot::save(page, "recipes_list_several_changed"));

    download();
    // The one reset of the whole test. The list is back to the four recipes of the back-end, and
    // the new recipe that was never uploaded is gone.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model->rowCount(), 4);
}

// Tapping a row and ticking its check box are two different things: one moves the selection, the
// other marks the recipe for deletion, and neither may cause the other.
void TestRecipesPage::rowTapSelectsAndCheckBoxTicks() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipeList* list = page->view()->desktopLayout()->list();
    QVERIFY(!list->deleteButton()->isVisible());

    // Selection works with the lock closed; there are no check boxes then.
    QRect row = rowRect(*list, "002 Baguette");
    // The tap lands near the row's left edge on purpose. With the lock closed even that spot
    // selects the row and ticks nothing.
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, QPoint(12, row.center().y()));
    QCOMPARE(cubit().state().selectedRecipe->name, QString("Baguette"));
    QVERIFY(cubit().state().checkedItems.isEmpty());

    cubit().toggleEditing();
    QVERIFY(list->deleteButton()->isVisible());
    // Opening the lock brings the delete button up, but with nothing ticked there is nothing to
    // delete, so it stays disabled until the first tick.
    QVERIFY(!list->deleteButton()->isEnabled());
    // Measured again, because the list has changed with the lock and the rows may have moved.
    row = rowRect(*list, "004 Cheese toast");
    const QRect box = RecipeListDelegate::checkBoxRect(row);
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(cubit().state().checkedItems,
             QSet<QString>({serverRecipe("Cheese toast").deviceUuid}));
    // Ticking the Cheese toast left the selection on the Baguette.
    QCOMPARE(cubit().state().selectedRecipe->name, QString("Baguette"));
    QVERIFY(list->deleteButton()->isEnabled());

    // The keyboard: Space ticks the current row, Enter selects it.
    list->view()->setFocus();
    // Makes the row current for the keyboard only. The selected recipe is still the Baguette until
    // Enter is pressed two steps on.
    list->view()->setCurrentIndex(list->model()->index(0));
    QTest::keyClick(list->view(), Qt::Key_Space);
    QVERIFY(cubit().state().checkedItems.contains(serverRecipe("Croissant").deviceUuid));
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCOMPARE(cubit().state().selectedRecipe->name, QString("Croissant"));
}

// The rows "007" and "07" separate a match on the text from a match on the number. "07" is found
// in 007, 070 and 107, while "007" is found in the first alone; compared as numbers, both would be
// 7.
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
    // Numbers of one, two and three digits, so that the padding to three digits matters, and two
    // names that differ only in case and length around "pizza".
    const QList<std::pair<int, QString>> seeded{
        {3, "Pizza Margherita"}, {7, "Toast"}, {70, "pizza"}, {107, "Rolls"}};
    for (const auto& [number, name] : seeded) {
        recipes.append(QJsonObject{{"id", number},
                                   {"number", number},
                                   {"name", name},
                                   {"color", "Blue"},
                                   {"recipeSteps", QJsonArray{}}});
    }
    // Replaces the fixture's recipes and has to happen before the download that fetches them.
    m_world->backend().setCollection("Recipes", recipes);
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipeList* list = page->view()->desktopLayout()->list();
    cubit().setRecipeNameFilter(filter);
    QCOMPARE(labels(*list->model()), shown);
    // Holds for the filter "zzz" as well, which leaves no row. contentMessages shows the other
    // case: with no recipes at all the panel does go.
    QVERIFY(list->showsPanel());
    // An empty filter counts as no filter, so the icon returns to its plain form.
    QCOMPARE(list->filterIconShowsFilter(), !filter.isEmpty());
}

// The second row holds the permission for another screen's lock: having some lock permission is
// not enough, it must be the recipe screen's own.
void TestRecipesPage::lockOpensOnlyWithThePermission_data() {
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<bool>("opens");
    QTest::newRow("with") << QStringList{"recipe.screen.lockToggle"} << true;
    QTest::newRow("without") << QStringList{"category.screen.lockToggle"} << false;
    QTest::newRow("no permissions") << QStringList{} << false;
}

// Needs no download, as lock and create button depend on user and state alone.
void TestRecipesPage::lockOpensOnlyWithThePermission() {
    QFETCH(QStringList, permissions);
    QFETCH(bool, opens);
    logInWith(permissions);
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipesPageHeader* header = page->view()->desktopLayout()->header();
    // Disabled before the click in every row, so the later check shows that the click, and not the
    // login, enables it.
    QVERIFY(!header->createButton()->isEnabled());
    QTest::mouseClick(header->pageHeader()->lock(), Qt::LeftButton);
    // State, lock picture and create button have to agree after the click, whether the lock opened
    // or the click was refused.
    QCOMPARE(cubit().state().isEditingEnabled, opens);
    QCOMPARE(header->pageHeader()->lock()->showsOpenLock(), opens);
    QCOMPARE(header->createButton()->isEnabled(), opens);
    // A second click closes a lock that opened. Without the permission it is refused again, so the
    // lock is closed in every row at the end.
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
    // Taken as a copy so that the ids of its steps are at hand whatever happens to the state.
    const Recipe pizza = serverRecipe("Pizza Margherita");
    cubit().selectRecipe(pizza.deviceUuid);
    openOvenPreview(*page->view()->desktopLayout()->content());
    cubit().selectStep(pizza.getStep(2)->deviceUuid);
    // Makes sure that the cause is there before its effects are checked; without this constraint
    // the checks below would say nothing about ruled-out settings.
    QVERIFY(cubit().state().constraints.contains(RecipeConstraints::disableMicrowaveStep2));

    RecipeStepPanelItem* microwave = card(*page, 2)->tile(RecipeSetting::microwave);
    // isVisibleTo asks whether the tile would show if the page is shown, so it tells a greyed tile
    // from one that was hidden.
    QVERIFY(microwave->isVisibleTo(page));
    QCOMPARE(microwave->valueText(), QString("0W"));
    QCOMPARE(microwave->displayState(), DisplayState::disabled);
    // The neighbour in the same card is lit, so the grey belongs to the one setting and not to the
    // card as a whole.
    QCOMPARE(card(*page, 2)->tile(RecipeSetting::convection)->displayState(),
             DisplayState::selected);
    // Not one option is left, and that includes the one that would switch the microwave off.
    QCOMPARE(enabledOptions(*settingsPanel(*page, "MicrowaveSettings")), QStringList());
    QCOMPARE(enabledOptions(*settingsPanel(*page, "ConvectionSettings")),
             QStringList({"-", "+", "OFF"}));
    // The fan cannot be off while convection or grill runs.
    QCOMPARE(enabledOptions(*settingsPanel(*page, "FanSpeedSettings")), QStringList({"-", "+"}));

    // Seen as the user sees it: the tile is darker than its lit neighbour.
    QTRY_VERIFY(microwave->height() > 20);
    // Both tiles are grabbed only after the wait for their height, as the opening panel has to be
    // laid out before there is a face to look at.
    const QImage tile = microwave->grab().toImage();
    const QImage lit = card(*page, 2)->tile(RecipeSetting::convection)->grab().toImage();
    // One point near the right edge at half height, measured on the greyed tile and used for both
    // pictures, so like is compared with like.
    const QPoint face(tile.width() - 5, tile.height() / 2);
    const QColor dark = tile.pixelColor(face);
    const QColor bright = lit.pixelColor(face);
    // Lightness runs from 0 to 255. The margin of 20 keeps a tiny difference in rendering from
    // passing as grey: 100 against 121 passes, 100 against 120 does not.
    QVERIFY2(dark.lightness() + 20 < bright.lightness(),
             qPrintable(dark.name() + " " + bright.name()));
}

// A card takes a tap only if the lock is open and its step is not ruled out. The test closes one
// of these gates after the other and looks at the card's state and at the selected step each time.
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
    // The tap on card 2 went to a disabled card, so the step chosen along with the recipe is still
    // selected.
    QCOMPARE(cubit().state().selectedStep->stepNumber, 1);
    QVERIFY(enabledOptions(*settingsPanel(*page, "CookingTimeSettings")).isEmpty());

    cubit().toggleEditing();
    // Opening the lock alone changes the card from disabled to selected; the step itself was
    // selected all along.
    QCOMPARE(card(*page, 1)->inputs().cardState, DisplayState::selected);
    QTest::mouseClick(card(*page, 2), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(cubit().state().selectedStep->stepNumber, 2);
    QCOMPARE(card(*page, 2)->inputs().cardState, DisplayState::selected);

    // Clearing step 1's time rules out steps 2 and 3 (and the repair clears them).
    cubit().selectStep(baguette.getStep(1)->deviceUuid);
    // Step 1 is selected again first, since the panels always edit the selected step; otherwise
    // this press would clear the time of step 2.
    QTest::mouseClick(settingsPanel(*page, "CookingTimeSettings")->button("Clear"), Qt::LeftButton);
    QCOMPARE(card(*page, 2)->inputs().cardState, DisplayState::disabled);
    QCOMPARE(card(*page, 3)->inputs().cardState, DisplayState::disabled);
    // The same tap that worked on card 2 a moment ago is refused on card 3 now, although the lock
    // is open.
    QTest::mouseClick(card(*page, 3), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(cubit().state().selectedStep->stepNumber, 1);
    // The total covers all steps, so zero here also shows that no time was left behind in steps 2
    // and 3.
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
    // With the lock closed no option could be pressed.
    cubit().toggleEditing();
    const Recipe croissant = serverRecipe("Croissant");
    cubit().selectRecipe(croissant.deviceUuid);
    openOvenPreview(*page->view()->desktopLayout()->content());
    RecipeSettingsPanel* convection = settingsPanel(*page, "ConvectionSettings");
    QCOMPARE(convection->valueLabel()->text(), QString("180°C"));
    QTest::mouseClick(convection->button("+"), Qt::LeftButton);
    // One press moves the temperature by 10, from 180 to 190. State, panel and tile are checked
    // one after the other, since each could lag behind on its own.
    QCOMPARE(cubit().state().selectedStep->convectionOven, 190);
    QCOMPARE(convection->valueLabel()->text(), QString("190°C"));
    QCOMPARE(card(*page, 1)->tile(RecipeSetting::convection)->valueText(), QString("190°C"));

    RecipeSettingsPanel* timer = settingsPanel(*page, "CookingTimeSettings");
    QTest::mouseClick(timer->button("1m"), Qt::LeftButton);
    // "1m" adds a minute to what is there and does not set one: 60 seconds become 120.
    QCOMPARE(cubit().state().selectedStep->cookingTime, 120);
    QCOMPARE(card(*page, 1)->tile(RecipeSetting::cookingTime)->valueText(), QString("02m 00s"));
    // The bell switches the buzzer, its picture follows.
    QCOMPARE(timer->button("bell")->glyph(), AppIcons::Glyph::BellOff);
    QTest::mouseClick(timer->button("bell"), Qt::LeftButton);
    // The bell is an option like the others and edits the same step; the picture changes both on
    // the button and at the end of the card's time tile.
    QCOMPARE(cubit().state().selectedStep->buzzer, 1);
    QCOMPARE(timer->button("bell")->glyph(), AppIcons::Glyph::Bell);
    QCOMPARE(card(*page, 1)->tile(RecipeSetting::cookingTime)->trailing(), AppIcons::Glyph::Bell);

    // The keyboard reaches an option and Space presses it.
    RecipeStepButton* minus = convection->button("-");
    // The key goes to the button that has the focus, so this also shows that an option can take
    // it.
    minus->setFocus();
    QTest::keyClick(minus, Qt::Key_Space);
    QCOMPARE(cubit().state().selectedStep->convectionOven, 180);
    // Temperature up and down again, time and bell are several edits, yet they all belong to the
    // Croissant, so one recipe counts as changed.
    QCOMPARE(cubit().state().changesCount(), 1);
}

// The values come from a table and not from the formula: 250°C would be 482°F but shows as 475,
// and 210°C would be 410°F but shows as 400. Units 1 and 2 both give Fahrenheit; unit 0, or no
// unit because no settings are loaded, leaves the Celsius value alone. A value missing from the
// table, such as 185, comes out as 0.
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
    // A static function that depends on its two arguments alone, so neither a login nor a page is
    // needed.
    QCOMPARE(ConvectionSettings::convertValue(celsius, unit), shown);
}

// Paging reaches step 2 although the validator rules it out; it shows disabled, and so
// does every option of its settings.
void TestRecipesPage::mobilePagingReachesADisabledStepShownDisabled() {
    logIn("store");
    download();
    cubit().toggleEditing();
    // The new recipe has no cooking time in step 1 yet, which rules out step 2; that is the
    // disabled step this test pages to.
    cubit().createLocalRecipe();
    // Opened after the recipe was made, so the page must pick up a selection that was there before
    // it.
    RecipesPage* page = openPage(QSize(400, 800));
    QVERIFY(page);
    QVERIFY(page->view()->isMobileLayout());
    openOvenPreview(*page->view()->mobileLayout()->content());
    RecipeOvenPreview* preview = page->view()->mobileLayout()->content()->ovenPreview();
    QVERIFY(preview->isMobileLayout());
    RecipeOvenPreviewMobile* mobile = preview->mobile();
    QCOMPARE(mobile->indicatorLabel()->text(), QString("1 / 3"));
    // At the first step the button back changes nothing, and it does not jump round to the last
    // step either.
    QTest::mouseClick(mobile->previousButton(), Qt::LeftButton);
    QCOMPARE(cubit().state().selectedStep->stepNumber, 1);
    QTest::mouseClick(mobile->nextButton(), Qt::LeftButton);
    QCOMPARE(cubit().state().selectedStep->stepNumber, 2);
    QCOMPARE(mobile->indicatorLabel()->text(), QString("2 / 3"));
    // Paging is allowed where a tap on a desktop card is not: the step becomes the selected one
    // and still shows disabled.
    QCOMPARE(mobile->card()->inputs().cardState, DisplayState::disabled);
    // Two presses from step 2: the first reaches step 3, the second finds no further step and must
    // stay there.
    QTest::mouseClick(mobile->nextButton(), Qt::LeftButton);
    QTest::mouseClick(mobile->nextButton(), Qt::LeftButton);
    QCOMPARE(mobile->indicatorLabel()->text(), QString("3 / 3"));
}

void TestRecipesPage::contentMessages() {
    logIn("store");
    // Emptied before the download, so the list is downloaded and has no entries, which is a
    // different state from one not downloaded yet.
    m_world->backend().setCollection("Recipes", {});
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipeContent* content = page->view()->desktopLayout()->content();
    QCOMPARE(content->messageLabel()->text(), QString("No recipes available"));
    // With no recipes there is nothing to list or to filter, so the whole panel stays away.
    QVERIFY(!page->view()->desktopLayout()->list()->showsPanel());
    cubit().toggleEditing();
    cubit().createLocalRecipe();
    QVERIFY(content->showsEditor());
    // The new recipe still exists, only the selection is gone, so the message differs from the one
    // for an empty list.
    cubit().clearSelectedRecipe();
    QCOMPARE(content->messageLabel()->text(), QString("No selected recipe"));

    // The title panel is open first; a tap opens the other and closes the first, a tap on
    // the open one closes it.
    cubit().selectRecipe(cubit().state().changes.recipes.first().deviceUuid);
    // Selecting a recipe shows the title panel without any tap.
    QCOMPARE(content->openPanel(), RecipeContent::ExpansionTileKey::headerPreview);
    QTest::mouseClick(content->ovenPanel()->header(), Qt::LeftButton);
    QCOMPARE(content->openPanel(), RecipeContent::ExpansionTileKey::ovenPreview);
    QVERIFY(!content->titlePanel()->isExpanded());
    QTest::mouseClick(content->ovenPanel()->header(), Qt::LeftButton);
    // Both panels may be closed at once; no other panel opens in place of the one that was closed.
    QCOMPARE(content->openPanel(), std::nullopt);
    QVERIFY(!content->ovenPanel()->isExpanded());
}

// The path a user walks: unlock, download, create, edit step 1, delete a server recipe and
// upload the lot as one revision.
void TestRecipesPage::mainPathFromDownloadToUpload() {
    // The ids 31 and 32 are unlike the numbers 3 and 7 on purpose: a mix-up of id and number would
    // show in the posted body below.
    m_world->backend().setCollection(
        "Recipes", QJsonArray{recipeJson(31, 3, "Focaccia"), recipeJson(32, 7, "Rolls")});
    logIn("store");
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipesPageDesktopLayout* layout = page->view()->desktopLayout();
    // The lock is opened by a click here, not through the cubit, since this test follows the user
    // all the way.
    QTest::mouseClick(layout->header()->pageHeader()->lock(), Qt::LeftButton);
    QVERIFY(cubit().state().isEditingEnabled);

    QTest::mouseClick(layout->header()->downloadButton(), Qt::LeftButton);
    auto* downloadDialog = shownDialog<RecipesDownloadDialog>(*page);
    QVERIFY(downloadDialog);
    // Nothing has been changed yet, so the download starts without a question, and the dialog
    // follows it from loading to success.
    QTRY_COMPARE(downloadDialog->variant(), DialogContent::Variant::success);
    QCOMPARE(downloadDialog->content()->textLabel()->text(), QString("Download Complete"));
    QTest::mouseClick(downloadDialog->content()->okButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));
    RecipeListModel* model = layout->list()->model();
    QCOMPARE(labels(*model), QStringList({"003 Focaccia", "007 Rolls"}));

    QTest::mouseClick(layout->header()->createButton(), Qt::LeftButton);
    // The number is one above the highest in use: 3 and 7 are taken, so 8 comes next, although 1
    // and 2 are free. Only when that is not possible is a gap used, see
    // createNewStopsWhenEveryNumberIsTaken.
    QCOMPARE(labels(*model).last(), QString("008 New recipe"));
    QCOMPARE(cubit().state().selectedRecipe->number, 8);
    RecipeContent* content = layout->content();
    openOvenPreview(*content);
    QTest::mouseClick(settingsPanel(*page, "ConvectionSettings")->button("+"), Qt::LeftButton);
    QTest::mouseClick(settingsPanel(*page, "CookingTimeSettings")->button("1m"), Qt::LeftButton);
    // A copy of step 1 after one press each. The temperature of 280 and the 60 seconds are looked
    // for again in the posted body, which ties what the user saw to what was sent.
    const RecipeStep stepOne = *cubit().state().selectedRecipe->getStep(1);
    QCOMPARE(stepOne.convectionOven, 280);
    QCOMPARE(stepOne.fanSpeed, 100);
    QCOMPARE(stepOne.cookingTime, 60);

    RecipeList* list = layout->list();
    // Measured after the new recipe was added, with the lock open, so that the check box is where
    // the click goes.
    const QRect focaccia = rowRect(*list, "003 Focaccia");
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {},
                      RecipeListDelegate::checkBoxRect(focaccia).center());
    QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
    auto* deleteDialog = shownDialog<RecipesDeleteDialog>(*page);
    QVERIFY(deleteDialog);
    QCOMPARE(deleteDialog->messageLabel()->text(),
             QString("Please confirm your delete action\nThis action cannot be undone"));
    QTest::mouseClick(deleteDialog->deleteButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));
    // The deletion is local for now: the row is gone from the list while the back-end has not
    // heard of it.
    QTRY_COMPARE(labels(*model), QStringList({"007 Rolls", "008 New recipe"}));
    CloudUploadButton* upload = layout->footer()->uploadButton();
    QVERIFY(upload->badge()->isVisible());
    // The new recipe and the deleted one. The two edits of the new recipe's step add nothing to
    // the count.
    QCOMPARE(upload->badge()->text(), QString("2"));

    // Forgets the login and the download, so that what is counted later comes from the upload
    // alone.
    m_world->backend().clearRequests();
    QTest::mouseClick(upload, Qt::LeftButton);
    auto* revision = shownDialog<CreateRevisionDialog>(*page);
    QVERIFY(revision);
    QTest::keyClicks(revision->form()->nameInput()->lineEdit(), "Rev A");
    QTest::mouseClick(revision->form()->saveButton(), Qt::LeftButton);
    auto* uploadDialog = shownDialog<RecipesUploadDialog>(*page);
    QVERIFY(uploadDialog);
    // Up before the answer comes; one more press meanwhile posts nothing more.
    QCOMPARE(uploadDialog->variant(), DialogContent::Variant::loading);
    QCOMPARE(uploadDialog->content()->textLabel()->text(), QString("Uploading"));
    QVERIFY(!upload->isEnabled());
    // The button is disabled by now, so the press must go nowhere; the count of posts further down
    // would be 2 otherwise.
    QTest::mouseClick(upload, Qt::LeftButton);
    QTRY_COMPARE(uploadDialog->variant(), DialogContent::Variant::success);
    QCOMPARE(uploadDialog->content()->textLabel()->text(), QString("Upload Successful"));
    QTest::mouseClick(uploadDialog->content()->okButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));

    const QList<FakeRequest> posts = m_world->backend().requestsTo("POST", "/Recipes");
    // Creation and deletion travel together in a single request.
    QCOMPARE(posts.size(), 1);
    const QJsonDocument document = QJsonDocument::fromJson(posts.first().body);
    const QJsonObject body = document.object();
    QCOMPARE(body.value("revisionName").toString(), QString("Rev A"));
    // Deleted recipes are named by the back-end's id, here 31, and not by the recipe's number, 3.
    QCOMPARE(body.value("deleteIds").toArray(), QJsonArray({31}));
    const QJsonArray sent = body.value("recipes").toArray();
    // Only changed recipes are sent. Rolls was never touched and stays out.
    QCOMPARE(sent.size(), 1);
    const QJsonValue first = sent.at(0);
    const QJsonObject created = first.toObject();
    QCOMPARE(created.value("name").toString(), QString("New recipe"));
    QCOMPARE(created.value("number").toInteger(), 8);
    // The back-end has not given this recipe an id yet; 0 tells it to create one and not to change
    // one.
    QCOMPARE(created.value("id").toInteger(), 0);
    const QJsonArray sentSteps = created.value("recipeSteps").toArray();
    const QJsonValue firstStep = sentSteps.at(0);
    const QJsonObject sentStep = firstStep.toObject();
    QCOMPARE(sentStep.value("convectionOven").toInteger(), 280);
    QCOMPARE(sentStep.value("cookingTime").toInteger(), 60);
    // With the upload accepted nothing is pending, so the badge goes as well, while the list keeps
    // the new recipe.
    QCOMPARE(cubit().state().changesCount(), 0);
    QVERIFY(!upload->badge()->isVisible());
    QCOMPARE(labels(*model), QStringList({"007 Rolls", "008 New recipe"}));
}

// A refusal by the back-end must cost the user nothing but the attempt: the change stays, the
// error goes with its dialog, and the button is ready for another try.
void TestRecipesPage::refusedUploadKeepsTheChanges() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    cubit().createLocalRecipe();
    // Scripted after the download and before the press, so the answer meets the upload. The
    // back-end refuses with a code, which the dialog is expected to turn into a sentence.
    m_world->backend().script(
        "POST", "/Recipes",
        FakeResponse::json(400, QJsonObject{{"message", "RECIPEANDCATEGORYLIMITERROR"}}));
    CloudUploadButton* upload = page->view()->desktopLayout()->footer()->uploadButton();
    QTest::mouseClick(upload, Qt::LeftButton);
    auto* revision = shownDialog<CreateRevisionDialog>(*page);
    QVERIFY(revision);
    QTest::keyClicks(revision->form()->nameInput()->lineEdit(), "Rev B");
    // Enter in the name field does the same as the save button.
    QTest::keyClick(revision->form()->nameInput()->lineEdit(), Qt::Key_Return);
    auto* uploadDialog = shownDialog<RecipesUploadDialog>(*page);
    QVERIFY(uploadDialog);
    // The running upload cannot be closed.
    QTest::keyClick(uploadDialog, Qt::Key_Escape);
    // The dialog is still there to change from loading to error, so Escape did not close it.
    QTRY_COMPARE(uploadDialog->variant(), DialogContent::Variant::error);
    QCOMPARE(uploadDialog->content()->textLabel()->text(),
             QString("Error: Maximum limit of recipe is 100"));
    QCOMPARE(cubit().state().changesCount(), 1);
    QTest::mouseClick(uploadDialog->content()->okButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));
    // The error is cleared by the flow that waited for the dialog, which goes on a little after
    // the dialog is hidden; hence the waiting checks from here on.
    QTRY_COMPARE(cubit().state().errorMessage, std::nullopt);
    QTRY_COMPARE(cubit().state().changesCount(), 1);
    QTRY_COMPARE(upload->badge()->text(), QString("1"));
    QTRY_VERIFY(upload->isEnabled());
    // Still the one request: the refused upload is not repeated by itself.
    QTRY_COMPARE(m_world->backend().requestsTo("POST", "/Recipes").size(), 1);
}

// An upload pressed while a download still runs is refused, and its dialog says so instead
// of a success.
void TestRecipesPage::uploadWhileADownloadRunsSaysSo() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    cubit().createLocalRecipe();
    // Forgets the first download, so that an unexpected POST would be the only one on record.
    m_world->backend().clearRequests();
    // The delay keeps the second download running while the test opens the dialog, types a name
    // and presses Enter.
    m_world->backend().script("GET", "/Recipes/complete",
                              FakeResponse::json(200, QJsonArray()).withDelay(400));
    // The coroutine runs up to its first wait at once, so the download is under way when the
    // upload flow starts. The task is kept so that its end can be awaited below.
    auto running = cubit().getRecipes();
    // The page's button waits for the download; the flow behind it may still be reached
    // (the menu editor's upload starts a download of its own).
    auto flow = recipe_page_actions::upload(page->view()->desktopLayout()->footer(), cubit());
    // The name is still asked for; the clash with the download is noticed only when the upload
    // itself is about to start.
    auto* revision = shownDialog<CreateRevisionDialog>(*page);
    QVERIFY(revision);
    QTest::keyClicks(revision->form()->nameInput()->lineEdit(), "Rev C");
    QTest::keyClick(revision->form()->nameInput()->lineEdit(), Qt::Key_Return);
    auto* uploadDialog = shownDialog<RecipesUploadDialog>(*page);
    QVERIFY(uploadDialog);
    QTRY_COMPARE(uploadDialog->variant(), DialogContent::Variant::error);
    QCOMPARE(uploadDialog->content()->textLabel()->text(),
             QString("Error: Nothing was uploaded: another download or upload of the recipes "
                     "was running. Please upload again."));
    // The refusal happens in the app: not a single request has gone out.
    QVERIFY(m_world->backend().requestsTo("POST", "/Recipes").isEmpty());
    QTest::mouseClick(uploadDialog->content()->okButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));
    QTRY_COMPARE(cubit().state().errorMessage, std::nullopt);
    // Both tasks have to be finished before the test returns, as cleanup then destroys the cubit
    // and the page they work with.
    QTRY_VERIFY(running.isReady());
    QTRY_VERIFY(flow.isReady());
}

// The download runs on by itself while its dialog shows it; the error it left goes when the
// user closes the dialog, not before.
void TestRecipesPage::failedDownloadShowsItsErrorUntilTheDialogCloses() {
    // Logs in but does not download, so there are no changes that could bring up the question
    // first.
    logIn("store");
    RecipesPage* page = openPage();
    QVERIFY(page);
    // An error status with an empty object: the body gives no message, and the download has to end
    // in an error all the same.
    m_world->backend().script("GET", "/Recipes/complete", FakeResponse::json(500, QJsonObject()));
    QTest::mouseClick(page->view()->desktopLayout()->header()->downloadButton(), Qt::LeftButton);
    // Already true when the click returns, before any dialog is waited for. The download starts
    // with the press.
    QVERIFY(cubit().state().isLoading);
    auto* downloadDialog = shownDialog<RecipesDownloadDialog>(*page);
    QVERIFY(downloadDialog);
    QTRY_COMPARE(downloadDialog->variant(), DialogContent::Variant::error);
    // The state's error and the dialog are there together, since the dialog shows what the state
    // holds.
    QVERIFY(cubit().state().errorMessage.has_value());
    QVERIFY(downloadDialog->isVisible());
    QTest::mouseClick(downloadDialog->content()->okButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));
    // Cleared after the answer to the dialog, so it needs a moment of event processing.
    QTRY_COMPARE(cubit().state().errorMessage, std::nullopt);
}

// The count in the message is one of recipes. In the last row the Croissant has both a recorded
// step edit and a typed name, and still it is one change; only the two new recipes give the
// plural.
void TestRecipesPage::downloadWithChangesAsksFirst_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("confirm");
    const QString one = "Downloading replaces the recipe list. Your change that is not uploaded "
                        "yet will be lost.";
    const QString two = "Downloading replaces the recipe list. Your 2 changes that are not "
                        "uploaded yet will be lost.";
    QTest::newRow("a new recipe, cancel keeps it") << "new" << one << false;
    QTest::newRow("a new recipe, download discards it") << "new" << one << true;
    QTest::newRow("two new recipes") << "two new" << two << false;
    QTest::newRow("a typed name, cancel keeps it") << "name" << one << false;
    QTest::newRow("a typed name, download discards it") << "name" << one << true;
    QTest::newRow("a typed name of a changed recipe") << "step and name" << one << false;
}

// Recorded changes and a title edit that Apply has not recorded are lost alike by a
// download, so both make it ask, with the count of what would be lost.
void TestRecipesPage::downloadWithChangesAsksFirst() {
    QFETCH(QString, edit);
    QFETCH(QString, message);
    QFETCH(bool, confirm);
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    // The edit names are matched by their parts: "two new" contains "new", so it passes here and
    // once more below, which makes two recipes. "step and name" likewise takes both parts of the
    // "name" branch.
    if (edit.contains("new"))
        cubit().createLocalRecipe();
    if (edit == "two new")
        cubit().createLocalRecipe();
    if (edit.contains("name")) {
        cubit().selectRecipe(serverRecipe("Croissant").deviceUuid);
        // The step edit is recorded at once, without Apply, while the name typed next stays
        // pending. That gives one recipe with both kinds of change.
        if (edit.contains("step"))
            cubit().updateSelectedStep(SetBuzzer{1});
        QTest::keyClicks(title->nameInput()->lineEdit(), "X");
        // The typed text reaches the selected recipe in the state letter by letter, long before
        // Apply records it as a change.
        QCOMPARE(cubit().state().selectedRecipe->name, QString("CroissantX"));
    }
    // Taken after all edits, as the state a cancel has to lead back to.
    const RecipeCubitState before = cubit().state();
    m_world->backend().clearRequests();
    QTest::mouseClick(page->view()->desktopLayout()->header()->downloadButton(), Qt::LeftButton);
    auto* question = shownDialog<GenericDialog>(*page);
    QVERIFY(question);
    QCOMPARE(question->messageLabel()->text(), message);
    QCOMPARE(question->confirmButton()->text(), QString("Download"));
    // The question comes before the request. Asking afterwards would be too late for a cancel.
    QVERIFY(m_world->backend().requestsTo("GET", "/Recipes/complete").isEmpty());
    QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                      Qt::LeftButton);
    if (!confirm) {
        QVERIFY(noDialogOpen(*page));
        // Compares the whole state, so selection, typed name, recorded changes and lock all have
        // to be as they were.
        QCOMPARE(cubit().state(), before);
        if (edit.contains("name"))
            QCOMPARE(title->nameInput()->text(), QString("CroissantX"));
        QVERIFY(m_world->backend().requestsTo("GET", "/Recipes/complete").isEmpty());
        return;
    }
    auto* downloadDialog = shownDialog<RecipesDownloadDialog>(*page);
    QVERIFY(downloadDialog);
    QTRY_COMPARE(downloadDialog->variant(), DialogContent::Variant::success);
    // Covers recorded changes and the pending title edit together.
    QVERIFY(!cubit().state().hasUnsavedChanges());
    // The recipe that was selected belongs to the replaced list, so nothing is selected after the
    // download.
    QCOMPARE(cubit().state().selectedRecipe, std::nullopt);
    // The list fetched during the setup does not count, as the requests were cleared just before
    // the click.
    QCOMPARE(m_world->backend().requestsTo("GET", "/Recipes/complete").size(), 1);
}

// Each row pairs an edit with a way of leaving the recipe. For a row with the edit "applied",
// confirm only says that leaving goes through, as no question is expected there.
void TestRecipesPage::leavingATitleEditNotAppliedAsksFirst_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("edit"); // "name", "number", "colour", "picture", "applied"
    // "row", "recipe list", "create new", "menu create new" (the menu editor's header)
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("confirm");
    // The width picks the layout. The way back to the recipe list exists on the phone only, since
    // the desktop shows list and editor side by side.
    const QSize desktop(1280, 800);
    const QSize phone(400, 800);
    QTest::newRow("another row, a typed name, cancel") << desktop << "name"
                                                       << "row" << false;
    QTest::newRow("another row, a typed name, discard") << desktop << "name"
                                                        << "row" << true;
    QTest::newRow("another row, a picked picture, cancel") << desktop << "picture"
                                                           << "row" << false;
    QTest::newRow("another row, a picked picture, discard") << desktop << "picture"
                                                            << "row" << true;
    QTest::newRow("create new, a typed number, cancel") << desktop << "number"
                                                        << "create new" << false;
    QTest::newRow("create new, a typed number, discard") << desktop << "number"
                                                         << "create new" << true;
    QTest::newRow("menu create new, a typed name, cancel") << desktop << "name"
                                                           << "menu create new" << false;
    QTest::newRow("menu create new, a picked picture, discard") << desktop << "picture"
                                                                << "menu create new" << true;
    QTest::newRow("recipe list, a chosen colour, cancel") << phone << "colour"
                                                          << "recipe list" << false;
    QTest::newRow("recipe list, a typed name, discard") << phone << "name"
                                                        << "recipe list" << true;
    QTest::newRow("another row, an applied edit asks nothing") << desktop << "applied"
                                                               << "row" << true;
}

// A title edit that Apply has not recorded goes only after the user agreed; a cancel keeps
// the recipe shown with its edit, the picked picture too.
void TestRecipesPage::leavingATitleEditNotAppliedAsksFirst() {
    QFETCH(QSize, window);
    QFETCH(QString, edit);
    QFETCH(QString, leave);
    QFETCH(bool, confirm);
    logIn("store");
    download();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto dialogs = ScriptedFileDialogService::install();
    // The answer is queued for every row, but only the "picture" rows open a file dialog and use
    // it.
    dialogs->answerNext(titlePicture(folder));
    RecipesPage* page = openPage(window);
    QVERIFY(page);
    const bool phone = page->view()->isMobileLayout();
    // From here on one title editor is used, whichever layout is shown, so that the edits below
    // are written once.
    RecipeContent* content =
        phone ? page->view()->mobileLayout()->content() : page->view()->desktopLayout()->content();
    RecipeTitle* title = content->title();
    cubit().toggleEditing();
    const Recipe croissant = serverRecipe("Croissant");
    cubit().selectRecipe(croissant.deviceUuid);
    if (edit == "name" || edit == "applied")
        QTest::keyClicks(title->nameInput()->lineEdit(), "X");
    if (edit == "number") {
        // The recipe keeps its old number while the field is empty; the new one counts with the
        // first digit typed.
        title->numberInput()->lineEdit()->clear();
        QTest::keyClicks(title->numberInput()->lineEdit(), "77");
    }
    if (edit == "colour")
        cubit().updateSelectedRecipe(SetRecipeColor{"Red"});
    if (edit == "picture") {
        QTest::mouseClick(title->fileInput()->folderButton(), Qt::LeftButton);
        // The picture is read after the click has returned, so the test has to wait until the
        // cropper holds its bytes before it takes the state to compare with.
        QTRY_VERIFY(title->cropController().imageBytes());
    }
    if (edit == "applied") {
        // Apply records the edit and answers with an info dialog. That one must be closed first,
        // or the dialog would stand in the way of the tap on another row.
        QTest::mouseClick(title->applyButton(), Qt::LeftButton);
        auto* info = shownDialog<RecipesInfoDialog>(*page);
        QVERIFY(info);
        QTest::mouseClick(info->okButton(), Qt::LeftButton);
        QVERIFY(noDialogOpen(*page));
    }
    // The state with the edit in it, just before the attempt to leave. The checks below measure
    // against it, both while the question is open and after a cancel.
    const RecipeCubitState before = cubit().state();
    // The menu editor in a window of its own, built by the route table as the app builds it.
    std::unique_ptr<QWidget> menuPage;
    ContentButton* menuCreateNew = nullptr;
    // The window in which the question must appear: the one where the user pressed, which is the
    // menu editor in the "menu create new" rows.
    QWidget* asking = page;
    if (leave == "menu create new") {
        // The menu editor has a lock of its own; opening the one for recipes does not open it.
        m_scope->categoryCubit()->toggleEditing();
        // The page belongs to this test and not to the router. It is destroyed when the test
        // function returns, before cleanup takes down router and scope.
        menuPage.reset(m_router->createPage(QStringLiteral("CategoryRoute")));
        menuPage->resize(window);
        menuPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(menuPage.get()));
        // The page may hold more than one header, so the button is taken from the one that is
        // visible and has it.
        for (auto* header : menuPage->findChildren<CategoryPageHeader*>())
            if (header->createNewButton() && header->isVisible())
                menuCreateNew = header->createNewButton();
        QVERIFY(menuCreateNew);
        asking = menuPage.get();
    }

    if (leave == "row") {
        RecipeList* list = page->view()->desktopLayout()->list();
        // The middle of the row, away from the check box, which is there because the lock is open
        // and would tick the row instead of selecting it.
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {},
                          rowRect(*list, "002 Baguette").center());
    } else if (leave == "create new") {
        QTest::mouseClick(page->view()->desktopLayout()->header()->createButton(), Qt::LeftButton);
    } else if (leave == "menu create new") {
        QTest::mouseClick(menuCreateNew, Qt::LeftButton);
    } else {
        // The remaining value is "recipe list": the breadcrumb on the phone leads back from the
        // editor to the list.
        QTest::mouseClick(page->view()->mobileLayout()->breadcrumbButton(), Qt::LeftButton);
    }
    // An applied edit is recorded and cannot be lost by leaving, so in that row no question may
    // come.
    if (edit != "applied") {
        auto* question = shownDialog<GenericDialog>(*asking);
        QVERIFY(question);
        QCOMPARE(question->titleLabel()->text(), QString("Discard changes?"));
        QCOMPARE(question->messageLabel()->text(),
                 QString("The changes to this recipe's title are not applied yet and will be "
                         "lost."));
        // While the question is open, nothing has been decided: the edit is intact and the recipe
        // still selected.
        QCOMPARE(cubit().state(), before);
        if (leave == "menu create new" && !confirm)
            QVERIFY(screenshot::save(question, "menu_create_new_asks_first"));
        QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                          Qt::LeftButton);
        // Waits on the window that asked; the recipes page never had this dialog below it in the
        // menu editor's case.
        QVERIFY(noDialogOpen(*asking));
    }
    if (!confirm) {
        QCOMPARE(cubit().state(), before);
        QCOMPARE(title->nameInput()->text(), before.selectedRecipe->name);
        // The picked picture lives in the crop controller and not in the cubit's state, so the
        // comparison of states cannot see it. It must be there after a cancel in the "picture"
        // rows and in no others.
        QCOMPARE(title->cropController().imageBytes().has_value(), edit == "picture");
        return;
    }
    // After the agreement the flow goes on by itself, so the change of selection is waited for.
    QTRY_VERIFY(cubit().state().selectedRecipe != before.selectedRecipe);
    const std::optional<Recipe>& shown = cubit().state().selectedRecipe;
    if (leave == "row")
        QCOMPARE(shown->name, QString("Baguette"));
    // Matches both "create new" and "menu create new", as the two buttons lead to the same new
    // recipe.
    if (leave.endsWith("create new"))
        QCOMPARE(shown->name, QString("New recipe"));
    if (leave == "recipe list")
        QCOMPARE(shown, std::nullopt);
    // No bytes left means that the next recipe cannot be given the picture picked for this one.
    QVERIFY(!title->cropController().imageBytes());
    // The edit that was not applied is gone; the list shows the Croissant as it was.
    QCOMPARE(labels(*page->view()->desktopLayout()->list()->model()).first(),
             QString(edit == "applied" ? "001 CroissantX" : "001 Croissant"));
}

// "delete" aims at the Baguette while the typed name belongs to the Croissant: the edit is in
// danger although its own recipe is not ticked.
void TestRecipesPage::uploadAndDeleteAskFirstAboutATitleEditNotApplied_data() {
    QTest::addColumn<QString>("action"); // "upload", or "delete" of another recipe
    QTest::addColumn<bool>("confirm");
    QTest::newRow("upload, cancel") << "upload" << false;
    QTest::newRow("upload, discard") << "upload" << true;
    QTest::newRow("delete of another recipe, cancel") << "delete" << false;
    QTest::newRow("delete of another recipe, discard") << "delete" << true;
}

// An upload sends only what Apply recorded and then shows the back-end's list; a delete clears
// the selection whichever recipes are checked. Both ask before a typed name goes unsent.
void TestRecipesPage::uploadAndDeleteAskFirstAboutATitleEditNotApplied() {
    QFETCH(QString, action);
    QFETCH(bool, confirm);
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipesPageDesktopLayout* layout = page->view()->desktopLayout();
    cubit().toggleEditing();
    // Without a recorded change there would be nothing to upload. This goes before the typing, as
    // a new recipe takes over the selection.
    QVERIFY(cubit().createLocalRecipe()); // a recorded change to upload
    cubit().registerRecipeCheck(serverRecipe("Baguette").deviceUuid);
    cubit().selectRecipe(serverRecipe("Croissant").deviceUuid);
    QTest::keyClicks(layout->content()->title()->nameInput()->lineEdit(), "X");
    // Confirms that the typed letter counts as pending; otherwise the question below would have no
    // reason to come.
    QVERIFY(cubit().state().hasPendingTitleEdit());
    const RecipeCubitState before = cubit().state();
    m_world->backend().clearRequests();

    // The two buttons are of different classes, so both are cast to QWidget to give the choice a
    // common type.
    QTest::mouseClick(action == "upload" ? static_cast<QWidget*>(layout->footer()->uploadButton())
                                         : static_cast<QWidget*>(layout->list()->deleteButton()),
                      Qt::LeftButton);
    auto* question = shownDialog<GenericDialog>(*page);
    QVERIFY(question);
    QCOMPARE(question->messageLabel()->text(),
             QString("The changes to this recipe's title are not applied yet and will be lost."));
    QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                      Qt::LeftButton);
    if (!confirm) {
        QVERIFY(noDialogOpen(*page));
        // After a cancel the flow must not go on to the revision or the delete dialog. One that
        // came late would slip past the first check, so the test waits a little and looks again.
        QTest::qWait(50);
        QVERIFY(noDialogOpen(*page));
        // The typed name, the tick on the Baguette and the recorded new recipe have all outlived
        // the cancel.
        QCOMPARE(cubit().state(), before);
        return;
    }
    // Once the user agreed, the usual flow follows with its own dialog: the question comes in
    // addition to the revision form or the delete confirmation, not in place of it.
    if (action == "upload") {
        auto* revision = shownDialog<CreateRevisionDialog>(*page);
        QVERIFY(revision);
        QTest::keyClicks(revision->form()->nameInput()->lineEdit(), "Rev B");
        QTest::mouseClick(revision->form()->saveButton(), Qt::LeftButton);
        auto* uploadDialog = shownDialog<RecipesUploadDialog>(*page);
        QVERIFY(uploadDialog);
        QTRY_COMPARE(uploadDialog->variant(), DialogContent::Variant::success);
        QTest::mouseClick(uploadDialog->content()->okButton(), Qt::LeftButton);
        QCOMPARE(m_world->backend().requestsTo("POST", "/Recipes").size(), 1);
    } else {
        auto* deleteDialog = shownDialog<RecipesDeleteDialog>(*page);
        QVERIFY(deleteDialog);
        QTest::mouseClick(deleteDialog->deleteButton(), Qt::LeftButton);
        // Waits until the flow behind the dialog has removed the row from the list.
        QTRY_VERIFY(!labels(*layout->list()->model()).contains("002 Baguette"));
    }
    QVERIFY(noDialogOpen(*page));
    // Both actions end with no recipe selected, which is why the typed name could not have been
    // kept.
    QCOMPARE(cubit().state().selectedRecipe, std::nullopt);
}

void TestRecipesPage::createNewStopsWhenEveryNumberIsTaken() {
    QJsonArray full;
    // Fills each number from 1 to 999, with the id equal to the number, so that no gap is left for
    // a new recipe.
    for (qint64 number = 1; number <= 999; ++number)
        full.append(recipeJson(number, number, QString("R%1").arg(number)));
    m_world->backend().setCollection("Recipes", full);
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    QTest::mouseClick(page->view()->desktopLayout()->header()->createButton(), Qt::LeftButton);
    auto* refusal = shownDialog<GenericDialog>(*page);
    QVERIFY(refusal);
    QCOMPARE(refusal->titleLabel()->text(), QString("ERROR"));
    QCOMPARE(refusal->messageLabel()->text(),
             QString("Every recipe number from 1 to 999 is taken. Delete a recipe to create a "
                     "new one."));
    // The refusal comes before anything is made: no half-created recipe is left among the changes.
    QCOMPARE(cubit().state().changesCount(), 0);
    QTest::mouseClick(refusal->confirmButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));

    // With one number free again, the new recipe takes it.
    cubit().registerRecipeCheck(serverRecipe("R500").deviceUuid);
    // Deletes R500 locally. That is enough to free its number, without an upload.
    cubit().deleteCheckedRecipes();
    QTest::mouseClick(page->view()->desktopLayout()->header()->createButton(), Qt::LeftButton);
    QTRY_VERIFY(cubit().state().selectedRecipe);
    // 999 is still in use, so counting on from the highest number is not possible and the gap at
    // 500 is taken.
    QCOMPARE(cubit().state().selectedRecipe->number, 500);
}

// APPLY or Enter takes the text; CANCEL or Escape keeps the old filter.
void TestRecipesPage::filterDialogAppliesAndCancels() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    RecipeList* list = page->view()->desktopLayout()->list();
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    auto* dialog = shownDialog<RecipesFilterDialog>(*page);
    QVERIFY(dialog);
    // No filter is set yet, so the field starts empty.
    QCOMPARE(dialog->searchInput()->text(), QString());
    QTest::keyClicks(dialog->searchInput()->lineEdit(), "BAG");
    QTest::keyClick(dialog->searchInput()->lineEdit(), Qt::Key_Return);
    QVERIFY(noDialogOpen(*page));
    // The filter is kept as typed, in capitals; case is ignored only when it is matched against
    // the labels.
    QTRY_COMPARE(cubit().state().recipeNameFilter, QString("BAG"));
    QTRY_COMPARE(labels(*list->model()), QStringList({"002 Baguette"}));
    QTRY_VERIFY(list->filterIconShowsFilter());

    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    dialog = shownDialog<RecipesFilterDialog>(*page);
    QVERIFY(dialog);
    // The dialog opens with the filter in force, so the user can change it and need not type it
    // again.
    QCOMPARE(dialog->searchInput()->text(), QString("BAG"));
    // The field now reads "BAGxyz", so the check after Escape can tell a dropped text from an
    // untouched one.
    QTest::keyClicks(dialog->searchInput()->lineEdit(), "xyz");
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(noDialogOpen(*page));
    QTRY_COMPARE(cubit().state().recipeNameFilter, QString("BAG"));

    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    dialog = shownDialog<RecipesFilterDialog>(*page);
    QVERIFY(dialog);
    // Applying an empty text is the way to remove the filter: all four rows return and the icon
    // goes back to its plain form.
    dialog->searchInput()->setText(QString());
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));
    QTRY_COMPARE(list->model()->rowCount(), 4);
    QTRY_VERIFY(!list->filterIconShowsFilter());
}

// Cancel and Escape have to mean the same. The second round also shows that the tick outlives a
// cancel, since the delete button could not open the dialog again without it.
void TestRecipesPage::deleteDialogCancelDeletesNothing() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    cubit().registerRecipeCheck(serverRecipe("Croissant").deviceUuid);
    RecipeList* list = page->view()->desktopLayout()->list();
    for (const bool byEscape : {false, true}) {
        QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
        auto* dialog = shownDialog<RecipesDeleteDialog>(*page);
        QVERIFY(dialog);
        if (byEscape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QVERIFY(noDialogOpen(*page));
        QTRY_COMPARE(list->model()->rowCount(), 4);
        // A deletion is counted as a change, so zero says that none was recorded.
        QTRY_COMPARE(cubit().state().changesCount(), 0);
    }
}

// Digits only and at most three; at most twelve characters typed into the name, and a
// longer name from the back-end is shown whole.
void TestRecipesPage::titleEditorLimitsNumberAndName() {
    // The second recipe breaks both limits, with four digits and sixteen characters. The limits
    // hold for typing and must not cut what the back-end sends.
    QJsonArray recipes{recipeJson(1, 5, "Pizza"), recipeJson(2, 1234, "Sourdough loaves")};
    m_world->backend().setCollection("Recipes", recipes);
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    cubit().selectRecipe(serverRecipe("Pizza").deviceUuid);
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    QLineEdit* number = title->numberInput()->lineEdit();
    QLineEdit* name = title->nameInput()->lineEdit();

    number->selectAll();
    QTest::keyClick(number, Qt::Key_Backspace);
    // An empty number field is no number, so the recipe keeps its 5, and the preview goes on
    // showing 005.
    QCOMPARE(cubit().state().selectedRecipe->number, 5);
    QCOMPARE(title->previewContent()->numberLabel()->text(), QString("005"));
    QTest::keyClicks(number, "0a07");
    // Of "0a07" the letter is refused and the zeros in front carry no value, which leaves 7. The
    // field shows it plainly, the preview padded to three digits.
    QCOMPARE(cubit().state().selectedRecipe->number, 7);
    QCOMPARE(number->text(), QString("7"));
    QCOMPARE(title->previewContent()->numberLabel()->text(), QString("007"));
    QTest::keyClicks(number, "123");
    // With 7 already there, 1 and 2 still fit and the 3 is one digit too many.
    QCOMPARE(number->text(), QString("712"));
    QCOMPARE(cubit().state().selectedRecipe->number, 712);

    name->selectAll();
    QTest::keyClicks(name, "Pizza Diavola!");
    // "Pizza Diavola!" has fourteen characters; the first twelve, the space included, are taken
    // and the last two refused.
    QCOMPARE(name->text(), QString("Pizza Diavol"));
    QCOMPARE(cubit().state().selectedRecipe->name, QString("Pizza Diavol"));
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    // The name may become empty in the state, unlike the number, which kept its last value.
    QCOMPARE(cubit().state().selectedRecipe->name, QString());

    cubit().selectRecipe(serverRecipe("Sourdough loaves").deviceUuid);
    QCOMPARE(number->text(), QString("1234"));
    QCOMPARE(name->text(), QString("Sourdough loaves"));
    // The counter tells the real length even where it is beyond the limit.
    QCOMPARE(title->nameInput()->counter()->text(), QString("16/12"));
    // Puts the cursor behind the last character without selecting, so that Backspace takes one
    // letter and not the whole name.
    name->end(false);
    QTest::keyClick(name, Qt::Key_Backspace);
    // Fifteen characters are still too many, but a name over the limit may get shorter step by
    // step.
    QCOMPARE(name->text(), QString("Sourdough loave"));
    QTest::keyClicks(name, "s");
    // Growing again is refused as long as the name is over the limit, even back to the length it
    // came with.
    QCOMPARE(name->text(), QString("Sourdough loave"));
    QCOMPARE(cubit().state().selectedRecipe->name, QString("Sourdough loave"));
}

void TestRecipesPage::titleEditorFollowsTheLock() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    // A recipe can be selected and looked at with the lock closed; what the lock blocks is editing
    // it.
    cubit().selectRecipe(serverRecipe("Croissant").deviceUuid);
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    QVERIFY(title->numberInput()->lineEdit()->isReadOnly());
    QVERIFY(title->nameInput()->lineEdit()->isReadOnly());
    QVERIFY(!title->colorInput()->dropdown()->isEnabled());
    QVERIFY(!title->fileInput()->isEnabled());
    // The two buttons are hidden while locked, whereas the fields stay to be read.
    QVERIFY(!title->resetButton()->isVisibleTo(title));
    QVERIFY(!title->applyButton()->isVisibleTo(title));
    cubit().toggleEditing();
    QVERIFY(!title->nameInput()->lineEdit()->isReadOnly());
    QVERIFY(title->colorInput()->dropdown()->isEnabled());
    QVERIFY(title->applyButton()->isVisibleTo(title));

    // Enter in the name applies: the recipe counts as changed, and the user is told so.
    title->nameInput()->lineEdit()->setFocus();
    QTest::keyClicks(title->nameInput()->lineEdit(), "!");
    // The typed sign is in the selected recipe but not among the changes; it is Apply that makes
    // the recipe count as changed.
    QCOMPARE(cubit().state().changesCount(), 0);
    QTest::keyClick(title->nameInput()->lineEdit(), Qt::Key_Return);
    QCOMPARE(cubit().state().changesCount(), 1);
    auto* info = shownDialog<RecipesInfoDialog>(*page);
    QVERIFY(info);
    QCOMPARE(info->messageLabel()->text(), QString("Changes applied successfully"));
    // The info dialog can be closed from the keyboard too, so the whole edit needs no mouse.
    QTest::keyClick(info->okButton(), Qt::Key_Return);
    QVERIFY(noDialogOpen(*page));
}

// Follows a picture from the file dialog through the cropper into the recipe: picking only
// prepares it, and Apply crops it, stores it and records the change.
void TestRecipesPage::titleEditorPicksAPictureAndApplies() {
    logIn("store");
    download();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = titlePicture(folder);
    // titlePicture gives an empty path if it could not write the file, and the rest would then
    // test a cancelled file dialog.
    QVERIFY(!file.isEmpty());
    const auto dialogs = ScriptedFileDialogService::install();
    dialogs->answerNext(file);
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    cubit().selectRecipe(serverRecipe("Croissant").deviceUuid);
    // Set away from 100 beforehand, so that the reset by picking a picture can be seen.
    cubit().updateSelectedRecipe(SetRecipeTransparency{40});
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    QVERIFY(!title->cropper()->isVisibleTo(title));
    QTest::mouseClick(title->fileInput()->folderButton(), Qt::LeftButton);
    QTRY_COMPARE(dialogs->asked().size(), 1);
    // The cropper comes up only with a picture to crop, and the picture is loaded after the click
    // has returned.
    QTRY_VERIFY(title->cropper()->isVisibleTo(title));
    QVERIFY(title->zoomInput()->isVisibleTo(title));
    QCOMPARE(title->fileInput()->pathField()->text(), file);
    // A newly picked picture starts fully opaque and unzoomed: the 40 set above has become 100.
    QCOMPARE(cubit().state().selectedRecipe->transparency, 100);
    QCOMPARE(cubit().state().selectedRecipe->imageZoom, 100);
    // The recipe has no picture yet; until Apply the bytes are held by the crop controller alone.
    QVERIFY(!cubit().state().selectedRecipe->imageData);

    QTest::mouseClick(title->applyButton(), Qt::LeftButton);
    QVERIFY(cubit().state().selectedRecipe->imageData);
    const QImage stored = QImage::fromData(*cubit().state().selectedRecipe->decodedImage());
    // The picked file was 300 by 100, so cropping and scaling took place before the picture was
    // stored.
    QCOMPARE(stored.size(), QSize(254, 56));
    QCOMPARE(cubit().state().changesCount(), 1);
    auto* info = shownDialog<RecipesInfoDialog>(*page);
    QVERIFY(info);
    QTest::mouseClick(info->okButton(), Qt::LeftButton);

    // Another recipe drops the picked picture.
    cubit().selectRecipe(serverRecipe("Baguette").deviceUuid);
    // The picture was applied to the Croissant, so it must not appear in the editor of the next
    // recipe.
    QVERIFY(!title->cropper()->isVisibleTo(title));
    QVERIFY(!title->cropController().imageBytes());
}

void TestRecipesPage::resetOfANewRecipeAsksFirst_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancel keeps it") << false;
    QTest::newRow("delete removes it") << true;
}

// A new recipe has no earlier version on the back-end to go back to, so a reset can only remove
// it. That is why it asks with the delete dialog.
void TestRecipesPage::resetOfANewRecipeAsksFirst() {
    QFETCH(bool, confirm);
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    cubit().createLocalRecipe();
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    QTest::mouseClick(title->resetButton(), Qt::LeftButton);
    auto* warning = shownDialog<RecipesDeleteDialog>(*page);
    QVERIFY(warning);
    QCOMPARE(warning->messageLabel()->text(),
             QString("This is a newly created recipe. Resetting the changes will result in "
                     "deleting the recipe"));
    // The dialog's two buttons are of different classes; both are cast to QPushButton so that one
    // expression can choose between them.
    QTest::mouseClick(confirm ? static_cast<QPushButton*>(warning->deleteButton())
                              : static_cast<QPushButton*>(warning->cancelButton()),
                      Qt::LeftButton);
    if (!confirm) {
        QVERIFY(noDialogOpen(*page));
        // The one change is the new recipe itself, which is still there.
        QTRY_COMPARE(cubit().state().changesCount(), 1);
        return;
    }
    auto* info = shownDialog<RecipesInfoDialog>(*page);
    QVERIFY(info);
    QCOMPARE(info->messageLabel()->text(), QString("Changes cleared successfully"));
    QCOMPARE(cubit().state().changesCount(), 0);
    // Only the four recipes of the back-end are left in the list.
    QCOMPARE(page->view()->desktopLayout()->list()->model()->rowCount(), 4);
}

// On mobile a tile opens its dialog, also for a disabled setting, whose options are then
// all disabled; microwave applies and closes with one press, convection stays open.
void TestRecipesPage::mobileEditDialogs() {
    logIn("store");
    download();
    cubit().toggleEditing();
    const Recipe pizza = serverRecipe("Pizza Margherita");
    cubit().selectRecipe(pizza.deviceUuid);
    RecipesPage* page = openPage(QSize(400, 800));
    QVERIFY(page);
    RecipeContent* content = page->view()->mobileLayout()->content();
    openOvenPreview(*content);
    // The phone has a single card that changes with the selected step, so this pointer stays in
    // use after step 2 is selected below.
    RecipeStepPanel* mobileCard = content->ovenPreview()->mobile()->card();
    QTest::mouseClick(mobileCard->tile(RecipeSetting::microwave), Qt::LeftButton);
    auto* microwave = shownDialog<MicrowaveEditDialog>(*page);
    QVERIFY(microwave);
    QTest::mouseClick(microwave->panel()->button("600W"), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));
    // The dialog closed by itself after the press, with no OK needed, and the value arrived in
    // step 1.
    QTRY_COMPARE(cubit().state().selectedStep->microwavePower, 600);

    // In step 2 of this recipe grill and convection rule the microwave out, so its tile is the
    // disabled one to try.
    cubit().selectStep(pizza.getStep(2)->deviceUuid);
    RecipeStepPanelItem* disabledTile = mobileCard->tile(RecipeSetting::microwave);
    QCOMPARE(disabledTile->displayState(), DisplayState::disabled);
    QTest::mouseClick(disabledTile, Qt::LeftButton);
    microwave = shownDialog<MicrowaveEditDialog>(*page);
    QVERIFY(microwave);
    QCOMPARE(enabledOptions(*microwave->panel()), QStringList());
    QTest::mouseClick(microwave->panel()->button("600W"), Qt::LeftButton);
    // The press on a disabled option is lost: the dialog would have closed if it had counted.
    QVERIFY(microwave->isVisible());
    QTest::keyClick(microwave, Qt::Key_Escape);
    QVERIFY(noDialogOpen(*page));

    QTest::mouseClick(mobileCard->tile(RecipeSetting::convection), Qt::LeftButton);
    auto* convection = shownDialog<ConvectionEditDialog>(*page);
    QVERIFY(convection);
    QTest::mouseClick(convection->panel()->button("-"), Qt::LeftButton);
    QVERIFY(convection->isVisible());
    // One press down from 250. The value is in the cubit at once, before OK, which here only
    // closes the dialog.
    QCOMPARE(convection->panel()->valueLabel()->text(), QString("240°C"));
    QCOMPARE(cubit().state().selectedStep->convectionOven, 240);
    QTest::mouseClick(convection->okButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));
}

// All five settings have a dialog of their own class; one table covers them through the common
// RecipeSettingEditDialog.
void TestRecipesPage::editDialogsCloseOnATapOutside_data() {
    QTest::addColumn<RecipeSetting>("setting");
    QTest::newRow("cooking time") << RecipeSetting::cookingTime;
    QTest::newRow("grill") << RecipeSetting::grill;
    QTest::newRow("microwave") << RecipeSetting::microwave;
    QTest::newRow("convection") << RecipeSetting::convection;
    QTest::newRow("fan speed") << RecipeSetting::fanSpeed;
}

// Unlike the other dialogs, the step edit dialogs go with a tap beside them, which reaches
// nothing underneath and changes nothing.
void TestRecipesPage::editDialogsCloseOnATapOutside() {
    QFETCH(RecipeSetting, setting);
    logIn("store");
    download();
    cubit().toggleEditing();
    cubit().selectRecipe(serverRecipe("Pizza Margherita").deviceUuid);
    RecipesPage* page = openPage(QSize(400, 800));
    QVERIFY(page);
    RecipeContent* content = page->view()->mobileLayout()->content();
    openOvenPreview(*content);
    const RecipeCubitState before = cubit().state();
    QTest::mouseClick(content->ovenPreview()->mobile()->card()->tile(setting), Qt::LeftButton);
    auto* dialog = shownDialog<RecipeSettingEditDialog>(*page);
    QVERIFY(dialog);
    // Shows that the tile opened the dialog for its own setting and not for a neighbour's.
    QCOMPARE(dialog->setting(), setting);
    // The dialog's place on the screen is compared below, and it is settled only once the window
    // is up.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The breadcrumb lies above the dialog, which stands in the window's middle.
    QPushButton* breadcrumb = page->view()->mobileLayout()->breadcrumbButton();
    // The tap is aimed at the breadcrumb on purpose. If it got through to the page, it would lead
    // back to the list and clear the selection, and the comparison of states at the end would
    // notice.
    const QPoint beside = breadcrumb->mapTo(page, breadcrumb->rect().center());
    // A precondition of the test: the geometry of a window is in screen coordinates, so the point
    // is mapped there before it is compared.
    QVERIFY(!dialog->geometry().contains(page->mapToGlobal(beside)));
    // Sent to the window and not to a widget, so that Qt finds the receiver itself, as with a real
    // tap. A click handed to the breadcrumb directly would pass by the dialog that is open above
    // it.
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, beside);
    QVERIFY(noDialogOpen(*page));
    QCOMPARE(cubit().state(), before);
}

// The convection dialog shows the temperature in the oven's unit of the moment.
void TestRecipesPage::convectionDialogFollowsTheOvensUnit() {
    logIn("store");
    download();
    OvenSettingsCubit& ovenSettings = *m_scope->ovenSettingsCubit();
    // The unit can only be changed on settings that have been loaded, so they are fetched and
    // checked first.
    QCoro::waitFor(ovenSettings.getSettings(2));
    QVERIFY(ovenSettings.state().ovenSettings);
    // Starts from Celsius, whatever unit the settings came with.
    ovenSettings.updateTemperatureUnit(0);
    cubit().toggleEditing();
    cubit().selectRecipe(serverRecipe("Pizza Margherita").deviceUuid);
    RecipesPage* page = openPage(QSize(400, 800));
    QVERIFY(page);
    RecipeContent* content = page->view()->mobileLayout()->content();
    openOvenPreview(*content);
    QTest::mouseClick(content->ovenPreview()->mobile()->card()->tile(RecipeSetting::convection),
                      Qt::LeftButton);
    auto* dialog = shownDialog<ConvectionEditDialog>(*page);
    QVERIFY(dialog);
    QCOMPARE(dialog->panel()->valueLabel()->text(), QString("250°C"));
    // The unit changes while the dialog is open. The label has to follow at once, using the table:
    // 250 becomes 475, where the formula would give 482.
    ovenSettings.updateTemperatureUnit(1);
    QCOMPARE(dialog->panel()->valueLabel()->text(), QString("475°F"));
    ovenSettings.updateTemperatureUnit(0);
    QCOMPARE(dialog->panel()->valueLabel()->text(), QString("250°C"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));
}

// The wheel never zooms the picture; over the cropper it scrolls the phone's title form.
void TestRecipesPage::wheelOverTheCropperScrollsThePhoneForm() {
    logIn("store");
    download();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto dialogs = ScriptedFileDialogService::install();
    dialogs->answerNext(titlePicture(folder));
    RecipesPage* page = openPage(QSize(400, 800));
    QVERIFY(page);
    cubit().toggleEditing();
    cubit().selectRecipe(serverRecipe("Croissant").deviceUuid);
    RecipeTitle* title = page->view()->mobileLayout()->content()->title();
    QTest::mouseClick(title->fileInput()->folderButton(), Qt::LeftButton);
    QTRY_VERIFY(title->cropper()->isVisible());
    // Found by its object name, as the title editor is not asked for its scroll area in any other
    // test.
    auto* form = title->findChild<QScrollArea*>("recipeTitleScroll");
    QVERIFY(form);
    // Without a range the form could not move, and the check below would fail for a reason that
    // has nothing to do with the cropper.
    QTRY_VERIFY(form->verticalScrollBar()->maximum() > 0);
    const int top = form->verticalScrollBar()->value();

    // One notch down, sent to the picture inside the cropper. That it was taken by some widget is
    // not enough; the next check shows that the form moved.
    QVERIFY(turnWheel(title->cropper()->view(), -120));

    QVERIFY(form->verticalScrollBar()->value() > top);
    // The picture kept its scale and the recipe its zoom, so the turn was not used twice.
    QCOMPARE(title->cropController().scale(), 1.0);
    QCOMPARE(cubit().state().selectedRecipe->imageZoom, 100);
}

// The oven preview of the preview dialog: every card disabled, the first step's values, no
// settings row, and a tap changes nothing.
void TestRecipesPage::previewDialogShowsTheRecipeReadOnly() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    const Recipe pizza = serverRecipe("Pizza Margherita");
    cubit().selectRecipe(pizza.deviceUuid);
    // Step 2 is selected on the page so that the preview, which begins with step 1, can be seen to
    // have a selection of its own.
    cubit().selectStep(pizza.getStep(2)->deviceUuid);
    // The dialog is shown by a coroutine that ends with its answer. The task is kept to wait for
    // that end before the test returns.
    auto task = PreviewDialog::show(page, std::nullopt, pizza, &RecipeOvenPreview::createReadOnly);
    auto* dialog = shownDialog<PreviewDialog>(*page);
    QVERIFY(dialog);
    auto* preview = qobject_cast<RecipeOvenPreview*>(dialog->ovenPreview());
    QVERIFY(preview);
    RecipeOvenPreviewDesktop* desktop = preview->desktop();
    QVERIFY(desktop->settingsPanels().isEmpty());
    QCOMPARE(desktop->totalTimeLabel()->text(), QString("02m 05s"));
    for (int step = 1; step <= 3; ++step) {
        QCOMPARE(desktop->card(step)->inputs().cardState, DisplayState::disabled);
        // The cards are disabled because the preview is read-only and not because a validator
        // ruled their steps out.
        QVERIFY(desktop->card(step)->inputs().constraints.isEmpty());
    }
    QCOMPARE(preview->inputs().selectedStep->stepNumber, 1);
    QCOMPARE(desktop->card(1)->tile(RecipeSetting::microwave)->valueText(), QString("800W"));
    QTest::mouseClick(desktop->card(3), Qt::LeftButton, {}, QPoint(5, 5));
    // The page still has step 2: the tap on card 3 reached neither the cubit nor the preview's own
    // step.
    QCOMPARE(cubit().state().selectedStep->stepNumber, 2);
    QVERIFY(dialog->width() <= 800);
    QVERIFY(desktop->width() <= dialog->width());
    // Leaves time for the dialog to finish opening before the picture is taken.
    QTest::qWait(300);
    QVERIFY(screenshot::save(dialog, "recipes_dialog_preview"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QTRY_VERIFY(task.isReady());
    QCOMPARE(cubit().state().changesCount(), 0);
}

// Tab goes through the page as it reads, from the lock through the list into the open
// panel; Space on a panel's title opens it, and on a card picks the step.
void TestRecipesPage::tabWalksTheEditor() {
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    cubit().toggleEditing();
    cubit().selectRecipe(serverRecipe("Croissant").deviceUuid);
    RecipesPageDesktopLayout* layout = page->view()->desktopLayout();
    RecipeContent* content = layout->content();
    RecipeTitle* title = content->title();
    QWidget* lock = layout->header()->pageHeader()->lock();
    // Only widgets of the active window can have the focus, so the window is activated before the
    // lock is given it.
    page->activateWindow();
    lock->setFocus();
    QTRY_VERIFY(lock->hasFocus());
    // Notes the widget that has the focus and only then presses Tab. The list therefore begins
    // with the starting widget and has one entry per press; the place reached by the last press is
    // not in it.
    const auto walk = [](int presses) {
        QList<QWidget*> reached;
        for (int press = 0; press < presses; ++press) {
            reached.append(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return reached;
    };
    // Eighteen presses for twelve expected stops leave room for other widgets in between, which
    // are not checked.
    const QList<QWidget*> titleWalk = walk(18);
    const QList<QWidget*> expected{lock,
                                   layout->header()->createButton(),
                                   layout->header()->downloadButton(),
                                   layout->list()->view(),
                                   content->titlePanel()->header(),
                                   title->numberInput()->lineEdit(),
                                   title->nameInput()->lineEdit(),
                                   title->colorInput()->dropdown(),
                                   title->fileInput()->folderButton(),
                                   title->resetButton(),
                                   title->applyButton(),
                                   content->ovenPanel()->header()};
    qsizetype last = -1;
    // Each expected widget has to be found further on than the one before. Places 0, 1, 3 pass,
    // while 0, 3, 1 fail at the last. A widget that was not reached has the place -1, which is
    // never greater, so it fails too; the message then names its class.
    for (QWidget* widget : expected) {
        const qsizetype at = titleWalk.indexOf(widget);
        QVERIFY2(at > last, widget->metaObject()->className());
        last = at;
    }

    content->ovenPanel()->header()->setFocus();
    QTest::keyClick(content->ovenPanel()->header(), Qt::Key_Space);
    QVERIFY(content->ovenPanel()->isExpanded());
    // Opening one panel closes the other for the keyboard as it does for the mouse.
    QVERIFY(!content->titlePanel()->isExpanded());
    QTest::keyClick(content->ovenPanel()->header(), Qt::Key_Tab);
    // From the title of the open panel, Tab goes into the panel's content, whose first stop is
    // card 1.
    QCOMPARE(QApplication::focusWidget(), card(*page, 1));
    QTest::keyClick(card(*page, 1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), card(*page, 2));
    QTest::keyClick(card(*page, 2), Qt::Key_Space);
    QCOMPARE(cubit().state().selectedStep->stepNumber, 2);
    // Starts at card 2, which still has the focus after Space. Somewhere within twelve stops the
    // options of the microwave panel must come up, so they can be reached without a mouse.
    const QList<QWidget*> panelWalk = walk(12);
    QVERIFY(panelWalk.contains(settingsPanel(*page, "MicrowaveSettings")->button("500W")));
}

// Every screen, panel and dialog of the recipe page, for a person to look at.
void TestRecipesPage::pictures() {
    // The fixture's recipes are extended by one with a picture, so that the pictures also show a
    // title with an image behind it.
    QJsonObject withPicture = recipeJson(5, 12, "Flammkuchen");
    // Made at 254 by 56, the size in which Apply stores a picture.
    QImage title(254, 56, QImage::Format_RGB32);
    title.fill(QColor(120, 60, 20));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    title.save(&buffer, "JPG");
    withPicture.insert("imageData", QString::fromLatin1(jpeg.toBase64()));
    withPicture.insert("transparency", 60);
    // Appends to the fixture's collection and does not replace it, as the Baguette and the Pizza
    // Margherita are needed below.
    QJsonArray recipes = m_world->backend().collection("Recipes");
    recipes.append(withPicture);
    m_world->backend().setCollection("Recipes", recipes);
    logIn("store");
    download();
    RecipesPage* page = openPage();
    QVERIFY(page);
    // Lets animations end before a picture is taken, as a panel caught halfway would look
    // different on each run.
    const auto settle = [] { QTest::qWait(300); };
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_locked"));
    cubit().toggleEditing();
    // The tick is for the pictures and also enables the delete button, which is pressed further
    // down.
    cubit().registerRecipeCheck(serverRecipe("Baguette").deviceUuid);
    cubit().selectRecipe(serverRecipe("Pizza Margherita").deviceUuid);
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_title"));
    RecipeContent* content = page->view()->desktopLayout()->content();
    openOvenPreview(*content);
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_oven_preview"));
    cubit().selectStep(serverRecipe("Pizza Margherita").getStep(2)->deviceUuid);
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_step2_disabled_microwave"));

    RecipeList* list = page->view()->desktopLayout()->list();
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    auto* filter = shownDialog<RecipesFilterDialog>(*page);
    QVERIFY(filter);
    QTest::keyClicks(filter->searchInput()->lineEdit(), "piz");
    settle();
    QVERIFY(screenshot::save(filter, "recipes_dialog_filter"));
    QTest::keyClick(filter->searchInput()->lineEdit(), Qt::Key_Return);
    QVERIFY(noDialogOpen(*page));
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_filtered"));
    // Takes the filter off again, so that the following pictures show the whole list.
    cubit().setRecipeNameFilter(std::nullopt);

    QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
    auto* remove = shownDialog<RecipesDeleteDialog>(*page);
    QVERIFY(remove);
    settle();
    QVERIFY(screenshot::save(remove, "recipes_dialog_delete"));
    QTest::mouseClick(remove->cancelButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));

    // A recorded change, without which the download would start at once and the question could not
    // be pictured.
    cubit().updateSelectedStep(SetFanSpeed{FanSpeedOptionValue::increment});
    QTest::mouseClick(page->view()->desktopLayout()->header()->downloadButton(), Qt::LeftButton);
    auto* question = shownDialog<GenericDialog>(*page);
    QVERIFY(question);
    settle();
    QVERIFY(screenshot::save(question, "recipes_dialog_download_question"));
    QTest::mouseClick(question->confirmButton(), Qt::LeftButton);
    auto* downloading = shownDialog<RecipesDownloadDialog>(*page);
    QVERIFY(downloading);
    // Taken without settling first: the answer could arrive during the wait, and the loading state
    // would be missed.
    QVERIFY(screenshot::save(downloading, "recipes_dialog_download_loading"));
    QTRY_COMPARE(downloading->variant(), DialogContent::Variant::success);
    settle();
    QVERIFY(screenshot::save(downloading, "recipes_dialog_download_complete"));
    QTest::mouseClick(downloading->content()->okButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));

    // The download cleared the selection, so a recipe has to be selected again before its editor
    // can be shown.
    cubit().selectRecipe(serverRecipe("Flammkuchen").deviceUuid);
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_picture"));
    QTemporaryDir folder;
    const QString file = folder.filePath("picked.png");
    QImage picked(400, 120, QImage::Format_RGB32);
    picked.fill(QColor(30, 110, 60));
    QVERIFY(picked.save(file));
    ScriptedFileDialogService::install()->answerNext(file);
    RecipeTitle* titleEditor = content->title();
    // The oven preview was opened earlier. A click on the title panel's header brings back the
    // fields that the next clicks need.
    QTest::mouseClick(content->titlePanel()->header(), Qt::LeftButton);
    QTest::mouseClick(titleEditor->fileInput()->folderButton(), Qt::LeftButton);
    QTRY_VERIFY(titleEditor->cropper()->isVisible());
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_picked_picture"));
    QTest::mouseClick(titleEditor->applyButton(), Qt::LeftButton);
    auto* info = shownDialog<RecipesInfoDialog>(*page);
    QVERIFY(info);
    settle();
    QVERIFY(screenshot::save(info, "recipes_dialog_info"));
    QTest::mouseClick(info->okButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));

    // The delay of a second is longer than the settling time of 300 milliseconds, so the loading
    // dialog can settle and still be pictured before the refusal arrives.
    m_world->backend().script(
        "POST", "/Recipes",
        FakeResponse::json(400, QJsonObject{{"message", "RECIPEANDCATEGORYLIMITERROR"}})
            .withDelay(1000));
    QTest::mouseClick(page->view()->desktopLayout()->footer()->uploadButton(), Qt::LeftButton);
    auto* revision = shownDialog<CreateRevisionDialog>(*page);
    QVERIFY(revision);
    QTest::keyClicks(revision->form()->nameInput()->lineEdit(), "Rev C");
    QTest::mouseClick(revision->form()->saveButton(), Qt::LeftButton);
    auto* uploading = shownDialog<RecipesUploadDialog>(*page);
    QVERIFY(uploading);
    settle();
    // Guards the picture below: it must show the running upload and not already the error.
    QCOMPARE(uploading->variant(), DialogContent::Variant::loading);
    QVERIFY(screenshot::save(uploading, "recipes_dialog_upload_loading"));
    QTRY_COMPARE(uploading->variant(), DialogContent::Variant::error);
    settle();
    QVERIFY(screenshot::save(uploading, "recipes_dialog_upload_limit"));
    QTest::mouseClick(uploading->content()->okButton(), Qt::LeftButton);
    QVERIFY(noDialogOpen(*page));

    page->resize(400, 800);
    QTRY_VERIFY(page->view()->isMobileLayout());
    // The desktop layout's minimum width held the first resize back.
    page->resize(400, 800);
    // On the phone the list is shown when no recipe is selected; selecting one leads to the
    // editor.
    cubit().clearSelectedRecipe();
    settle();
    QVERIFY(screenshot::save(page, "recipes_mobile_list"));
    cubit().selectRecipe(serverRecipe("Pizza Margherita").deviceUuid);
    settle();
    QVERIFY(screenshot::save(page, "recipes_mobile_title"));
    RecipeContent* mobileContent = page->view()->mobileLayout()->content();
    openOvenPreview(*mobileContent);
    settle();
    QVERIFY(screenshot::save(page, "recipes_mobile_oven_preview"));
    // The mobile layout's one card; its tiles open the edit dialogs that are pictured in the loop.
    RecipeStepPanel* mobileCard = mobileContent->ovenPreview()->mobile()->card();
    for (const auto& [setting, name] :
         QList<std::pair<RecipeSetting, QString>>{{RecipeSetting::cookingTime, "cooking_time"},
                                                  {RecipeSetting::grill, "grill"},
                                                  {RecipeSetting::microwave, "microwave"},
                                                  {RecipeSetting::convection, "convection"},
                                                  {RecipeSetting::fanSpeed, "fan_speed"}}) {
        QTest::mouseClick(mobileCard->tile(setting), Qt::LeftButton);
        auto* dialog = shownDialog<RecipeSettingEditDialog>(*page);
        QVERIFY(dialog);
        settle();
        QVERIFY(screenshot::save(dialog, "recipes_mobile_dialog_" + name));
        // Closes the dialog without an edit, so each dialog shows the values of the same unchanged
        // step.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(noDialogOpen(*page));
    }
}

// Makes the application object and runs the slots of the class. The class has Q_OBJECT but is
// defined in this source file and not in a header, so the output of moc is included right after.
QTEST_MAIN(TestRecipesPage)
#include "tst_recipes_page.moc"
