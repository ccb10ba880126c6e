/*
 * Checks the recipe page from outside: the tests act through the cubit or through simulated clicks
 * and keys, then compare the cubit's state with what the list model, buttons, panels and dialogs
 * show. The usual path is to seed the fake back-end, open the page with its recipes downloaded,
 * unlock editing where a change is made, and act. Seeding has to come before the download, because
 * the page shows what was downloaded. Results that may arrive after the triggering call are polled
 * with the QTRY macros. The last test walks through the same page and saves pictures of it.
 */
#include "tst_recipe_list.h"

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/format_cooking_time.h"
#include "core/foundation/service_registry.h"
#include "fake_backend.h"
#include "recipes_test_support.h"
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

// A step edit changes the edited row alone; a new recipe appends a row; a download resets.
void TestRecipeList::listFollowsEditsRowByRow() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    RecipeListModel* model = page->view()->desktopLayout()->list()->model();
    // The tester listens to the model until the test ends and fails it when the model's signals,
    // indexes or row counts contradict each other, so each step below is also a check of the
    // model's consistency.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // This order fixes the row numbers used below: Croissant is row 0, Baguette row 1 and Cheese
    // toast row 3.
    QCOMPARE(driver().labels(*model), QStringList({"001 Croissant", "002 Baguette",
                                                   "003 Pizza Margherita", "004 Cheese toast"}));
    driver().cubit().toggleEditing();
    driver().cubit().selectRecipe(driver().serverRecipe("Baguette").deviceUuid);

    // The spies are attached after unlocking and selecting, so that signals from those two steps
    // are not counted.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    driver().cubit().updateSelectedStep(SetFanSpeed{FanSpeedOptionValue::increment});
    QCOMPARE(resets.count(), 0);
    QCOMPARE(changed.count(), 1);
    // The first two arguments of dataChanged are the top left and bottom right index. Both being
    // in row 1 proves that the range covers the Baguette alone.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(driver().cubit().state().changesCount(), 1);

    // Only the change spy is cleared. The reset spy keeps counting from the start, so its zero
    // below also covers the first edit.
    changed.clear();
    driver().cubit().createLocalRecipe();
    QCOMPARE(resets.count(), 0);
    QCOMPARE(inserted.count(), 1);
    // Numbers 1 to 4 are taken, so the new recipe gets 5 and lands in row 4, the last one.
    QCOMPARE(driver().labels(*model).last(), QString("005 New recipe"));
    // The selection moved from the Baguette to the new row.
    QList<int> rows;
    for (const QList<QVariant>& change : changed)
        rows.append(change.at(0).toModelIndex().row());
    // Two separate signals are expected, first for row 1 losing the selection, then for row 4
    // gaining it. A single range from 1 to 4 would collect only row 1 and fail here.
    QCOMPARE(rows, QList<int>({1, 4}));
    QVERIFY(model->index(4).data(RecipeListModel::SelectedRole).toBool());

    // With several recipes changed, an edit still reaches its own row alone.
    driver().cubit().selectRecipe(driver().serverRecipe("Croissant").deviceUuid);
    // This makes Croissant the third changed recipe, after the Baguette and the new one.
    driver().cubit().updateSelectedStep(SetCookingTimer{CookingTimerOptionValue::seconds1});
    driver().cubit().selectRecipe(driver().serverRecipe("Baguette").deviceUuid);
    // Selecting another recipe emits dataChanged too, so the spy is emptied after the selection
    // and before the edit under test.
    changed.clear();
    driver().cubit().updateSelectedStep(SetCookingTimer{CookingTimerOptionValue::seconds1});
    QCOMPARE(resets.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    // The count is by recipe and not by edit: Baguette, the new recipe and Croissant make 3,
    // although the Baguette was edited twice.
    QCOMPARE(driver().cubit().state().changesCount(), 3);
    QTest::qWait(300); // the title editor's opening
    QVERIFY(screenshot::save(page, "recipes_list_several_changed"));

    // The download replaces the whole list, so here one reset is right where the edits above had
    // to do without.
    QVERIFY(driver().download());
    QCOMPARE(resets.count(), 1);
    // The local fifth recipe was never uploaded, so it is gone and the four server recipes remain.
    QCOMPARE(model->rowCount(), 4);
}

// Clicks go to the list's viewport at points worked out from the row rectangle, since a row has no
// widget of its own to click. Selecting and ticking are separate in the cubit, and the test checks
// that neither disturbs the other.
void TestRecipeList::rowTapSelectsAndCheckBoxTicks() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    RecipeList* list = page->view()->desktopLayout()->list();
    QVERIFY(!list->deleteButton()->isVisible());

    // Selection works with the lock closed; there are no check boxes then.
    QRect row = driver().rowRect(*list, "002 Baguette");
    // The point lies 12 pixels from the left edge. While the lock is closed a click there has to
    // select the row like a click elsewhere, and the empty checkedItems below shows that it ticked
    // nothing.
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, QPoint(12, row.center().y()));
    QCOMPARE(driver().cubit().state().selectedRecipe->name, QString("Baguette"));
    QVERIFY(driver().cubit().state().checkedItems.isEmpty());

    driver().cubit().toggleEditing();
    QVERIFY(list->deleteButton()->isVisible());
    // Unlocking shows the delete button, but it stays disabled until at least one recipe is
    // ticked.
    QVERIFY(!list->deleteButton()->isEnabled());
    row = driver().rowRect(*list, "004 Cheese toast");
    // The rectangle is taken from the delegate itself, so the click follows the check box if its
    // place in the row changes.
    const QRect box = RecipeListDelegate::checkBoxRect(row);
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(driver().cubit().state().checkedItems,
             QSet<QString>({driver().serverRecipe("Cheese toast").deviceUuid}));
    // The tick went to Cheese toast, and the selection has to stay on the Baguette.
    QCOMPARE(driver().cubit().state().selectedRecipe->name, QString("Baguette"));
    QVERIFY(list->deleteButton()->isEnabled());

    // The keyboard: Space ticks the current row, Enter selects it.
    list->view()->setFocus();
    // The view's current row and the cubit's selected recipe are different things. This moves only
    // the keyboard position to Croissant, which Space then ticks and Return selects.
    list->view()->setCurrentIndex(list->model()->index(0));
    QTest::keyClick(list->view(), Qt::Key_Space);
    QVERIFY(driver().cubit().state().checkedItems.contains(
        driver().serverRecipe("Croissant").deviceUuid));
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCOMPARE(driver().cubit().state().selectedRecipe->name, QString("Croissant"));
}

// The rows tell a substring match from other kinds. "07" finds 007, 070 and 107, so it may sit
// anywhere in the padded number, while "007" finds only recipe 7.
void TestRecipeList::filterMatchesTheLabel_data() {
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
void TestRecipeList::filterMatchesTheLabel() {
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    QJsonArray recipes;
    // The numbers have one, two and three digits so that padding matters: 7 becomes "007" and 70
    // becomes "070". The two pizzas differ in case.
    const QList<std::pair<int, QString>> seeded{
        {3, "Pizza Margherita"}, {7, "Toast"}, {70, "pizza"}, {107, "Rolls"}};
    for (const auto& [number, name] : seeded)
        recipes.append(recipes_test::recipeJson(number, number, name));
    // This replaces the default recipes and has to happen before the page is opened with its
    // download.
    backend().setCollection("Recipes", recipes);
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    RecipeList* list = page->view()->desktopLayout()->list();
    driver().cubit().setRecipeNameFilter(filter);
    QCOMPARE(driver().labels(*list->model()), shown);
    // The panel has to stay even for "zzz", which leaves no rows. It is hidden only when there are
    // no recipes at all, as contentMessages checks.
    QVERIFY(list->showsPanel());
    // The icon follows whether a filter is set and not whether it hides rows, so the empty filter
    // counts as none.
    QCOMPARE(list->filterIconShowsFilter(), !filter.isEmpty());
}

void TestRecipeList::lockOpensOnlyWithThePermission_data() {
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<bool>("opens");
    QTest::newRow("with") << QStringList{"recipe.screen.lockToggle"} << true;
    // This user does hold a lock permission, but for the category screen, which proves that the
    // recipe page looks for its own.
    QTest::newRow("without") << QStringList{"category.screen.lockToggle"} << false;
    QTest::newRow("no permissions") << QStringList{} << false;
}

// Logs in with the given permissions and clicks the lock twice. The first click opens it only for
// a user with the permission, and the create button has to follow the lock.
void TestRecipeList::lockOpensOnlyWithThePermission() {
    QFETCH(QStringList, permissions);
    QFETCH(bool, opens);
    QVERIFY(driver().logInWith(permissions));
    RecipesPage* page = driver().openPage();
    QVERIFY(page);
    RecipesPageHeader* header = page->view()->desktopLayout()->header();
    QVERIFY(!header->createButton()->isEnabled());
    QTest::mouseClick(header->pageHeader()->lock(), Qt::LeftButton);
    QCOMPARE(driver().cubit().state().isEditingEnabled, opens);
    QCOMPARE(header->pageHeader()->lock()->showsOpenLock(), opens);
    QCOMPARE(header->createButton()->isEnabled(), opens);
    QTest::mouseClick(header->pageHeader()->lock(), Qt::LeftButton);
    // This holds in each case: the second click closes an open lock, and without the permission
    // the lock was never open.
    QVERIFY(!driver().cubit().state().isEditingEnabled);
}

// Takes the content area through its states in order: no recipes, a new recipe in the editor, and
// a recipe that exists but is not selected. After that it checks how the two expansion panels
// share the space.
void TestRecipeList::contentMessages() {
    QVERIFY(driver().logIn("store"));
    // The collection is emptied before the download, so the page opens on a download that brought
    // nothing.
    backend().setCollection("Recipes", {});
    QVERIFY(driver().download());
    RecipesPage* page = driver().openPage();
    QVERIFY(page);
    RecipeContent* content = page->view()->desktopLayout()->content();
    QCOMPARE(content->messageLabel()->text(), QString("No recipes available"));
    QVERIFY(!page->view()->desktopLayout()->list()->showsPanel());
    QVERIFY(driver().unlockWithNewRecipe());
    QVERIFY(content->showsEditor());
    // The new recipe still exists among the changes, so the message now tells of a missing
    // selection and no longer of missing recipes.
    driver().cubit().clearSelectedRecipe();
    QCOMPARE(content->messageLabel()->text(), QString("No selected recipe"));

    // The title panel is open first; a tap opens the other and closes the first, a tap on
    // the open one closes it.
    driver().cubit().selectRecipe(driver().cubit().state().changes.recipes.first().deviceUuid);
    QCOMPARE(content->openPanel(), RecipeContent::ExpansionTileKey::headerPreview);
    QTest::mouseClick(content->ovenPanel()->header(), Qt::LeftButton);
    QCOMPARE(content->openPanel(), RecipeContent::ExpansionTileKey::ovenPreview);
    QVERIFY(!content->titlePanel()->isExpanded());
    QTest::mouseClick(content->ovenPanel()->header(), Qt::LeftButton);
    // Having no panel open is a valid state, reported as nullopt. Closing the open panel does not
    // bring the other one back.
    QCOMPARE(content->openPanel(), std::nullopt);
    QVERIFY(!content->ovenPanel()->isExpanded());
}

// Fills each number from 1 to 999, so a new recipe finds no free one. The click has to end in an
// error dialog, and after one deletion creating has to work again.
void TestRecipeList::createNewStopsWhenEveryNumberIsTaken() {
    QJsonArray full;
    for (qint64 number = 1; number <= 999; ++number)
        full.append(recipes_test::recipeJson(number, number, QString("R%1").arg(number)));
    backend().setCollection("Recipes", full);
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    driver().cubit().toggleEditing();
    QTest::mouseClick(page->view()->desktopLayout()->header()->createButton(), Qt::LeftButton);
    auto* refusal = driver().shownDialog<GenericDialog>(*page);
    QVERIFY(refusal);
    QCOMPARE(refusal->titleLabel()->text(), QString("ERROR"));
    QCOMPARE(refusal->messageLabel()->text(),
             QString("Every recipe number from 1 to 999 is taken. Delete a recipe to create a "
                     "new one."));
    // A refused creation must leave nothing behind that would later be uploaded.
    QCOMPARE(driver().cubit().state().changesCount(), 0);
    QTest::mouseClick(refusal->confirmButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));

    // With one number free again, the new recipe takes it.
    driver().cubit().registerRecipeCheck(driver().serverRecipe("R500").deviceUuid);
    // The deletion goes straight through the cubit, so no confirmation dialog is involved. Its
    // number has to be free for the very next click.
    driver().cubit().deleteCheckedRecipes();
    QTest::mouseClick(page->view()->desktopLayout()->header()->createButton(), Qt::LeftButton);
    // selectedRecipe is optional and may be filled only after the click returns, so it is polled
    // before its number is read.
    QTRY_VERIFY(driver().cubit().state().selectedRecipe);
    // 500 was the only gap, so another number would mean a duplicate or one outside the range.
    QCOMPARE(driver().cubit().state().selectedRecipe->number, 500);
}

// APPLY or Enter takes the text; CANCEL or Escape keeps the old filter.
void TestRecipeList::filterDialogAppliesAndCancels() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    RecipeList* list = page->view()->desktopLayout()->list();
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    auto* dialog = driver().shownDialog<RecipesFilterDialog>(*page);
    QVERIFY(dialog);
    // No filter is set yet, so the input starts empty. On the later openings it starts with the
    // current filter.
    QCOMPARE(dialog->searchInput()->text(), QString());
    QTest::keyClicks(dialog->searchInput()->lineEdit(), "BAG");
    QTest::keyClick(dialog->searchInput()->lineEdit(), Qt::Key_Return);
    QVERIFY(driver().noDialogOpen(*page));
    // The dialog can be gone before the filter reaches the cubit, hence the polling. The text is
    // stored as typed, in capitals, and still matches "002 Baguette".
    QTRY_COMPARE(driver().cubit().state().recipeNameFilter, QString("BAG"));
    QTRY_COMPARE(driver().labels(*list->model()), QStringList({"002 Baguette"}));
    QTRY_VERIFY(list->filterIconShowsFilter());

    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    dialog = driver().shownDialog<RecipesFilterDialog>(*page);
    QVERIFY(dialog);
    QCOMPARE(dialog->searchInput()->text(), QString("BAG"));
    // The typed text makes the input differ from the stored filter. Without it, Escape would leave
    // "BAG" whether or not the edit was dropped.
    QTest::keyClicks(dialog->searchInput()->lineEdit(), "xyz");
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(driver().noDialogOpen(*page));
    QTRY_COMPARE(driver().cubit().state().recipeNameFilter, QString("BAG"));

    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    dialog = driver().shownDialog<RecipesFilterDialog>(*page);
    QVERIFY(dialog);
    // setText replaces the "BAG" already in the input, where typed keys would add to it. Applying
    // an empty text removes the filter, so all four rows come back.
    dialog->searchInput()->setText(QString());
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));
    QTRY_COMPARE(list->model()->rowCount(), 4);
    QTRY_VERIFY(!list->filterIconShowsFilter());
}

void TestRecipeList::deleteDialogCancelDeletesNothing() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    driver().cubit().toggleEditing();
    // The delete button is enabled only while something is ticked, so one recipe is ticked before
    // the dialog can be opened.
    driver().cubit().registerRecipeCheck(driver().serverRecipe("Croissant").deviceUuid);
    RecipeList* list = page->view()->desktopLayout()->list();
    // Both ways out of the dialog are tried in turn. The second round relies on the tick outliving
    // the first cancel, since otherwise the button could not be clicked again.
    for (const bool byEscape : {false, true}) {
        QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
        auto* dialog = driver().shownDialog<RecipesDeleteDialog>(*page);
        QVERIFY(dialog);
        if (byEscape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QVERIFY(driver().noDialogOpen(*page));
        QTRY_COMPARE(list->model()->rowCount(), 4);
        QTRY_COMPARE(driver().cubit().state().changesCount(), 0);
    }
}

// Every screen, panel and dialog of the recipe page, for a person to look at.
void TestRecipeList::pictures() {
    // None of the default recipes is relied on to have a picture, so a fifth recipe is added with
    // one. Its id 5 and its number 12 differ on purpose of the label, which shows the number.
    QJsonObject withPicture = recipes_test::recipeJson(5, 12, "Flammkuchen");
    QImage title(254, 56, QImage::Format_RGB32);
    title.fill(QColor(120, 60, 20));
    QByteArray jpeg;
    // The buffer writes into the byte array, so the JPEG is encoded in memory and no file is
    // needed.
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    title.save(&buffer, "JPG");
    withPicture.insert("imageData", QString::fromLatin1(jpeg.toBase64()));
    // insert overwrites the value 100 that recipeJson has set.
    withPicture.insert("transparency", 60);
    QJsonArray recipes = backend().collection("Recipes");
    recipes.append(withPicture);
    backend().setCollection("Recipes", recipes);
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    // Waits 300 ms with the event loop running, so that panels and dialogs have finished opening
    // before they are pictured.
    const auto settle = [] { QTest::qWait(300); };
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_locked"));
    driver().cubit().toggleEditing();
    // The tick also enables the delete button, which is needed further down for the delete dialog.
    driver().cubit().registerRecipeCheck(driver().serverRecipe("Baguette").deviceUuid);
    driver().cubit().selectRecipe(driver().serverRecipe("Pizza Margherita").deviceUuid);
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_title"));
    RecipeContent* content = page->view()->desktopLayout()->content();
    QVERIFY(driver().openOvenPreview(*content));
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_oven_preview"));
    driver().cubit().selectStep(driver().serverRecipe("Pizza Margherita").getStep(2)->deviceUuid);
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_step2_disabled_microwave"));

    RecipeList* list = page->view()->desktopLayout()->list();
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    auto* filter = driver().shownDialog<RecipesFilterDialog>(*page);
    QVERIFY(filter);
    QTest::keyClicks(filter->searchInput()->lineEdit(), "piz");
    settle();
    QVERIFY(screenshot::save(filter, "recipes_dialog_filter"));
    QTest::keyClick(filter->searchInput()->lineEdit(), Qt::Key_Return);
    QVERIFY(driver().noDialogOpen(*page));
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_filtered"));
    // Clears the filter so that the following pictures show the whole list again.
    driver().cubit().setRecipeNameFilter(std::nullopt);

    QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
    auto* remove = driver().shownDialog<RecipesDeleteDialog>(*page);
    QVERIFY(remove);
    settle();
    QVERIFY(screenshot::save(remove, "recipes_dialog_delete"));
    QTest::mouseClick(remove->cancelButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));

    // Leaves an unsaved change behind, so that the download button asks first. Confirming the
    // question then starts the download and opens its dialog.
    driver().cubit().updateSelectedStep(SetFanSpeed{FanSpeedOptionValue::increment});
    QTest::mouseClick(page->view()->desktopLayout()->header()->downloadButton(), Qt::LeftButton);
    auto* question = driver().shownDialog<GenericDialog>(*page);
    QVERIFY(question);
    settle();
    QVERIFY(screenshot::save(question, "recipes_dialog_download_question"));
    QTest::mouseClick(question->confirmButton(), Qt::LeftButton);
    auto* downloading = driver().shownDialog<RecipesDownloadDialog>(*page);
    QVERIFY(downloading);
    // There is no settle here because the loading state is short: a wait could let the download
    // finish before the picture is taken.
    QVERIFY(screenshot::save(downloading, "recipes_dialog_download_loading"));
    QTRY_COMPARE(downloading->variant(), DialogContent::Variant::success);
    settle();
    QVERIFY(screenshot::save(downloading, "recipes_dialog_download_complete"));
    QTest::mouseClick(downloading->content()->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));

    driver().cubit().selectRecipe(driver().serverRecipe("Flammkuchen").deviceUuid);
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_picture"));
    // The folder and its files are deleted when this object goes out of scope, so it has to live
    // until the picked picture has been read.
    QTemporaryDir folder;
    const QString file = folder.filePath("picked.png");
    QImage picked(400, 120, QImage::Format_RGB32);
    picked.fill(QColor(30, 110, 60));
    QVERIFY(picked.save(file));
    // The answer has to be in place before the folder button is clicked, because the click asks
    // the file dialog service for a path.
    ScriptedFileDialogService::install()->answerNext(file);
    RecipeTitle* titleEditor = content->title();
    // The oven panel was opened earlier, so this click brings the title panel back. On an already
    // open title panel it would close it.
    QTest::mouseClick(content->titlePanel()->header(), Qt::LeftButton);
    QTest::mouseClick(titleEditor->fileInput()->folderButton(), Qt::LeftButton);
    QTRY_VERIFY(titleEditor->cropper()->isVisible());
    settle();
    QVERIFY(screenshot::save(page, "recipes_desktop_picked_picture"));
    QTest::mouseClick(titleEditor->applyButton(), Qt::LeftButton);
    auto* info = driver().shownDialog<RecipesInfoDialog>(*page);
    QVERIFY(info);
    settle();
    QVERIFY(screenshot::save(info, "recipes_dialog_info"));
    QTest::mouseClick(info->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));

    // The answer is set up before the upload starts. Its delay of 1000 ms is longer than the 300
    // ms of settle, so the dialog is still loading when its first picture is taken.
    backend().script(
        "POST", "/Recipes",
        FakeResponse::json(400, QJsonObject{{"message", "RECIPEANDCATEGORYLIMITERROR"}})
            .withDelay(1000));
    QTest::mouseClick(page->view()->desktopLayout()->footer()->uploadButton(), Qt::LeftButton);
    auto* revision = driver().shownDialog<CreateRevisionDialog>(*page);
    QVERIFY(revision);
    QTest::keyClicks(revision->form()->nameInput()->lineEdit(), "Rev C");
    QTest::mouseClick(revision->form()->saveButton(), Qt::LeftButton);
    auto* uploading = driver().shownDialog<RecipesUploadDialog>(*page);
    QVERIFY(uploading);
    settle();
    QCOMPARE(uploading->variant(), DialogContent::Variant::loading);
    QVERIFY(screenshot::save(uploading, "recipes_dialog_upload_loading"));
    // Polling covers the rest of the delay, until the scripted 400 answer turns the dialog into
    // its error variant.
    QTRY_COMPARE(uploading->variant(), DialogContent::Variant::error);
    settle();
    QVERIFY(screenshot::save(uploading, "recipes_dialog_upload_limit"));
    QTest::mouseClick(uploading->content()->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));

    page->resize(400, 800);
    QTRY_VERIFY(page->view()->isMobileLayout());
    // The desktop layout's minimum width held the first resize back.
    page->resize(400, 800);
    // In the narrow layout the page shows the list while nothing is selected and the recipe once
    // one is, so the selection decides which of the two is pictured.
    driver().cubit().clearSelectedRecipe();
    settle();
    QVERIFY(screenshot::save(page, "recipes_mobile_list"));
    driver().cubit().selectRecipe(driver().serverRecipe("Pizza Margherita").deviceUuid);
    settle();
    QVERIFY(screenshot::save(page, "recipes_mobile_title"));
    // The mobile layout has a content area of its own. The pointer taken from the desktop layout
    // earlier must not be used from here on.
    RecipeContent* mobileContent = page->view()->mobileLayout()->content();
    QVERIFY(driver().openOvenPreview(*mobileContent));
    settle();
    QVERIFY(screenshot::save(page, "recipes_mobile_oven_preview"));
    RecipeStepPanel* mobileCard = mobileContent->ovenPreview()->mobile()->card();
    // Each setting is paired with the ending of its picture's file name, so cookingTime is saved
    // as "recipes_mobile_dialog_cooking_time".
    for (const auto& [setting, name] :
         QList<std::pair<RecipeSetting, QString>>{{RecipeSetting::cookingTime, "cooking_time"},
                                                  {RecipeSetting::grill, "grill"},
                                                  {RecipeSetting::microwave, "microwave"},
                                                  {RecipeSetting::convection, "convection"},
                                                  {RecipeSetting::fanSpeed, "fan_speed"}}) {
        QTest::mouseClick(mobileCard->tile(setting), Qt::LeftButton);
        // One type serves for all five settings, so the loop needs no case for each kind of edit
        // dialog.
        auto* dialog = driver().shownDialog<RecipeSettingEditDialog>(*page);
        QVERIFY(dialog);
        settle();
        QVERIFY(screenshot::save(dialog, "recipes_mobile_dialog_" + name));
        // Escape leaves the recipe unchanged and closes the dialog, which has to be gone before
        // the next tile can be clicked.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(driver().noDialogOpen(*page));
    }
}
