/*
 * Plays a user's clicks and typing against the recipes page and checks what comes of them in three
 * places: the dialog on screen, the cubit's state and the requests the fake back-end recorded. A
 * test first opens the page through the driver, then scripts any special answer ahead of the
 * request it is meant for, and clears the recorded requests where it will count them later. Slots
 * ending in _data feed rows to the slot of the same name. Answers arrive through the event loop,
 * so results that depend on them are polled with the QTRY macros, while plain checks pin what must
 * already hold at that moment.
 */
#include "tst_recipe_transfers.h"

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

// The path a user walks: unlock, download, create, edit step 1, delete a server recipe and
// upload the lot as one revision.
void TestRecipeTransfers::mainPathFromDownloadToUpload() {
    // Id and number differ on purpose: Focaccia is id 31 with number 3. The list shows the number,
    // as "003 Focaccia", while the deletion further down is sent by the id.
    backend().setCollection("Recipes", QJsonArray{recipes_test::recipeJson(31, 3, "Focaccia"),
                                                  recipes_test::recipeJson(32, 7, "Rolls")});
    QVERIFY(driver().logIn("store"));
    RecipesPage* page = driver().openPage();
    QVERIFY(page);
    RecipesPageDesktopLayout* layout = page->view()->desktopLayout();
    // Editing is off until the lock is pressed; the create, step and delete presses below are made
    // with it on.
    QTest::mouseClick(layout->header()->pageHeader()->lock(), Qt::LeftButton);
    QVERIFY(driver().cubit().state().isEditingEnabled);

    QTest::mouseClick(layout->header()->downloadButton(), Qt::LeftButton);
    auto* downloadDialog = driver().shownDialog<RecipesDownloadDialog>(*page);
    QVERIFY(downloadDialog);
    // Polls while the event loop runs, because the answer comes after the click has returned. A
    // plain compare here would still see the dialog loading.
    QTRY_COMPARE(downloadDialog->variant(), DialogContent::Variant::success);
    QCOMPARE(downloadDialog->content()->textLabel()->text(), QString("Download Complete"));
    QTest::mouseClick(downloadDialog->content()->okButton(), Qt::LeftButton);
    // A finished download leaves its dialog up until OK is pressed, and the page must be free of
    // dialogs before the next step presses its buttons.
    QVERIFY(driver().noDialogOpen(*page));
    RecipeListModel* model = layout->list()->model();
    QCOMPARE(driver().labels(*model), QStringList({"003 Focaccia", "007 Rolls"}));

    QTest::mouseClick(layout->header()->createButton(), Qt::LeftButton);
    // The new recipe takes the number after the highest one, not the first gap: with 3 and 7 in
    // the list it becomes 8, shown padded to three digits.
    QCOMPARE(driver().labels(*model).last(), QString("008 New recipe"));
    QCOMPARE(driver().cubit().state().selectedRecipe->number, 8);
    RecipeContent* content = layout->content();
    QVERIFY(driver().openOvenPreview(*content));
    // The presses go to the new recipe, which creating has also selected. Their effect is read
    // back from the cubit rather than from the panels.
    QTest::mouseClick(driver().settingsPanel(*page, "ConvectionSettings")->button("+"),
                      Qt::LeftButton);
    QTest::mouseClick(driver().settingsPanel(*page, "CookingTimeSettings")->button("1m"),
                      Qt::LeftButton);
    // A copy of step 1 after one press on each panel. The "1m" press gives a cookingTime of 60, so
    // the time is kept in seconds, and the single "+" leaves both convectionOven and fanSpeed set.
    const RecipeStep stepOne = *driver().cubit().state().selectedRecipe->getStep(1);
    QCOMPARE(stepOne.convectionOven, 280);
    QCOMPARE(stepOne.fanSpeed, 100);
    QCOMPARE(stepOne.cookingTime, 60);

    RecipeList* list = layout->list();
    const QRect focaccia = driver().rowRect(*list, "003 Focaccia");
    // The check box belongs to the row's delegate and is no widget of its own, so the click goes
    // to the view's viewport at the centre of the box computed from the row's rectangle.
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {},
                      RecipeListDelegate::checkBoxRect(focaccia).center());
    QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
    auto* deleteDialog = driver().shownDialog<RecipesDeleteDialog>(*page);
    QVERIFY(deleteDialog);
    QCOMPARE(deleteDialog->messageLabel()->text(),
             QString("Please confirm your delete action\nThis action cannot be undone"));
    QTest::mouseClick(deleteDialog->deleteButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));
    // The row goes from the list before anything is uploaded. The deletion is only recorded, and
    // reaches the back-end with the upload below.
    QTRY_COMPARE(driver().labels(*model), QStringList({"007 Rolls", "008 New recipe"}));
    CloudUploadButton* upload = layout->footer()->uploadButton();
    QVERIFY(upload->badge()->isVisible());
    // Two changes: the created recipe and the deleted Focaccia. The two settings edited on the new
    // recipe do not count on top, as they belong to a recipe that is already counted.
    QCOMPARE(upload->badge()->text(), QString("2"));

    // Forgets the requests of the login and the download, so that what is looked up after the
    // upload comes from the upload alone.
    backend().clearRequests();
    QTest::mouseClick(upload, Qt::LeftButton);
    auto* revision = driver().shownDialog<CreateRevisionDialog>(*page);
    QVERIFY(revision);
    // The name typed here must come back as revisionName in the posted body.
    QTest::keyClicks(revision->form()->nameInput()->lineEdit(), "Rev A");
    QTest::mouseClick(revision->form()->saveButton(), Qt::LeftButton);
    auto* uploadDialog = driver().shownDialog<RecipesUploadDialog>(*page);
    QVERIFY(uploadDialog);
    // Up before the answer comes; one more press meanwhile posts nothing more.
    QCOMPARE(uploadDialog->variant(), DialogContent::Variant::loading);
    QCOMPARE(uploadDialog->content()->textLabel()->text(), QString("Uploading"));
    // The button is off while the upload runs. The press that follows must therefore have no
    // effect, which the count of one POST confirms after the dialog is closed.
    QVERIFY(!upload->isEnabled());
    QTest::mouseClick(upload, Qt::LeftButton);
    QTRY_COMPARE(uploadDialog->variant(), DialogContent::Variant::success);
    QCOMPARE(uploadDialog->content()->textLabel()->text(), QString("Upload Successful"));
    QTest::mouseClick(uploadDialog->content()->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));

    // Looked up after the dialog has closed, so a second POST caused by the extra press would have
    // been recorded by now.
    const QList<FakeRequest> posts = backend().requestsTo("POST", "/Recipes");
    QCOMPARE(posts.size(), 1);
    const QJsonDocument document = QJsonDocument::fromJson(posts.first().body);
    const QJsonObject body = document.object();
    QCOMPARE(body.value("revisionName").toString(), QString("Rev A"));
    // The deletion travels as the server's id, 31, in the same request as the new recipe.
    QCOMPARE(body.value("deleteIds").toArray(), QJsonArray({31}));
    const QJsonArray sent = body.value("recipes").toArray();
    // Rolls was not touched, so it is not sent: the array holds the created recipe and nothing
    // else.
    QCOMPARE(sent.size(), 1);
    const QJsonValue first = sent.at(0);
    const QJsonObject created = first.toObject();
    QCOMPARE(created.value("name").toString(), QString("New recipe"));
    QCOMPARE(created.value("number").toInteger(), 8);
    // A recipe made locally has no server id yet and goes up with 0, while its number 8 is already
    // fixed.
    QCOMPARE(created.value("id").toInteger(), 0);
    const QJsonArray sentSteps = created.value("recipeSteps").toArray();
    const QJsonValue firstStep = sentSteps.at(0);
    const QJsonObject sentStep = firstStep.toObject();
    // The same values that were read from the cubit after the button presses, now checked in the
    // JSON, so an edit lost between state and request would show here.
    QCOMPARE(sentStep.value("convectionOven").toInteger(), 280);
    QCOMPARE(sentStep.value("cookingTime").toInteger(), 60);
    // A successful upload empties the record of changes. The badge hides with it, and the list
    // keeps both recipes, the uploaded one included.
    QCOMPARE(driver().cubit().state().changesCount(), 0);
    QVERIFY(!upload->badge()->isVisible());
    QCOMPARE(driver().labels(*model), QStringList({"007 Rolls", "008 New recipe"}));
}

// A refused upload must lose nothing. The back-end answers the POST with a 400, the dialog turns
// that into a readable message, and after it is closed the recorded change is still there and can
// be uploaded again.
void TestRecipeTransfers::refusedUploadKeepsTheChanges() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    QVERIFY(driver().unlockWithNewRecipe());
    // Scripted before the upload is started, so that the POST meets this answer. The code in the
    // message field is what the dialog turns into its sentence about the limit of 100.
    backend().script(
        "POST", "/Recipes",
        FakeResponse::json(400, QJsonObject{{"message", "RECIPEANDCATEGORYLIMITERROR"}}));
    CloudUploadButton* upload = page->view()->desktopLayout()->footer()->uploadButton();
    QTest::mouseClick(upload, Qt::LeftButton);
    auto* revision = driver().shownDialog<CreateRevisionDialog>(*page);
    QVERIFY(revision);
    QTest::keyClicks(revision->form()->nameInput()->lineEdit(), "Rev B");
    // Return in the name field submits the form just as the save button does in the main path
    // test.
    QTest::keyClick(revision->form()->nameInput()->lineEdit(), Qt::Key_Return);
    auto* uploadDialog = driver().shownDialog<RecipesUploadDialog>(*page);
    QVERIFY(uploadDialog);
    // The running upload cannot be closed.
    QTest::keyClick(uploadDialog, Qt::Key_Escape);
    // Read from the same dialog that was sent Escape while loading: it has to be still open to
    // show the error.
    QTRY_COMPARE(uploadDialog->variant(), DialogContent::Variant::error);
    QCOMPARE(uploadDialog->content()->textLabel()->text(),
             QString("Error: Maximum limit of recipe is 100"));
    // The count is checked while the error is showing and once more after the dialog has closed,
    // since closing it clears the error and must not clear the change along with it.
    QCOMPARE(driver().cubit().state().changesCount(), 1);
    QTest::mouseClick(uploadDialog->content()->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));
    QTRY_COMPARE(driver().cubit().state().errorMessage, std::nullopt);
    QTRY_COMPARE(driver().cubit().state().changesCount(), 1);
    QTRY_COMPARE(upload->badge()->text(), QString("1"));
    // The button comes back on, with its badge still at 1, so the user can try again.
    QTRY_VERIFY(upload->isEnabled());
    // Still the one refused POST: closing the error does not send the upload again by itself.
    QTRY_COMPARE(backend().requestsTo("POST", "/Recipes").size(), 1);
}

// An upload pressed while a download still runs is refused, and its dialog says so instead
// of a success.
void TestRecipeTransfers::uploadWhileADownloadRunsSaysSo() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    QVERIFY(driver().unlockWithNewRecipe());
    backend().clearRequests();
    // The delay of 400 ms keeps the download running while the revision form is filled in and
    // submitted. Without it the download could be over by then, and the upload would no longer be
    // refused.
    backend().script("GET", "/Recipes/complete",
                     FakeResponse::json(200, QJsonArray()).withDelay(400));
    // Started on the cubit directly, with no dialog of its own, so the dialogs found below belong
    // to the upload. The task is kept to wait for its end.
    auto running = driver().cubit().getRecipes();
    // The page's button waits for the download; the flow behind it may still be reached
    // (the menu editor's upload starts a download of its own).
    auto flow =
        recipe_page_actions::upload(page->view()->desktopLayout()->footer(), driver().cubit());
    auto* revision = driver().shownDialog<CreateRevisionDialog>(*page);
    QVERIFY(revision);
    QTest::keyClicks(revision->form()->nameInput()->lineEdit(), "Rev C");
    QTest::keyClick(revision->form()->nameInput()->lineEdit(), Qt::Key_Return);
    auto* uploadDialog = driver().shownDialog<RecipesUploadDialog>(*page);
    QVERIFY(uploadDialog);
    QTRY_COMPARE(uploadDialog->variant(), DialogContent::Variant::error);
    QCOMPARE(uploadDialog->content()->textLabel()->text(),
             QString("Error: Nothing was uploaded: another download or upload of the recipes "
                     "was running. Please upload again."));
    // The refusal happens before anything is sent. The unlocked page holds a new recipe, so the
    // missing POST is not for want of changes.
    QVERIFY(backend().requestsTo("POST", "/Recipes").isEmpty());
    QTest::mouseClick(uploadDialog->content()->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));
    QTRY_COMPARE(driver().cubit().state().errorMessage, std::nullopt);
    // Both coroutines have to finish inside the test. The upload flow was handed the page's footer
    // and the cubit, and should not still be running when the test ends.
    QTRY_VERIFY(running.isReady());
    QTRY_VERIFY(flow.isReady());
}

// The download runs on by itself while its dialog shows it; the error it left goes when the
// user closes the dialog, not before.
void TestRecipeTransfers::failedDownloadShowsItsErrorUntilTheDialogCloses() {
    // Logs in and opens the page without the helper that downloads first, so the download under
    // test is the one that fails.
    QVERIFY(driver().logIn("store"));
    RecipesPage* page = driver().openPage();
    QVERIFY(page);
    backend().script("GET", "/Recipes/complete", FakeResponse::json(500, QJsonObject()));
    QTest::mouseClick(page->view()->desktopLayout()->header()->downloadButton(), Qt::LeftButton);
    // Already true when the click returns: the loading flag is set as part of the press, not once
    // the answer arrives.
    QVERIFY(driver().cubit().state().isLoading);
    auto* downloadDialog = driver().shownDialog<RecipesDownloadDialog>(*page);
    QVERIFY(downloadDialog);
    QTRY_COMPARE(downloadDialog->variant(), DialogContent::Variant::error);
    // The error is in the state while the dialog is still visible. Only after OK does the check
    // below expect it to be gone.
    QVERIFY(driver().cubit().state().errorMessage.has_value());
    QVERIFY(downloadDialog->isVisible());
    QTest::mouseClick(downloadDialog->content()->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));
    // Polled because the error may be cleared a little after the dialog has disappeared.
    QTRY_COMPARE(driver().cubit().state().errorMessage, std::nullopt);
}

// The refresh a menu upload starts may answer while the user's download is still on its way:
// its answer ends the holder's loading flag, but the dialog shows what the download answers.
void TestRecipeTransfers::downloadDialogWaitsForItsOwnAnswer() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    backend().clearRequests();
    // The first of two answers to the same path: a list after 200 ms for the refresh. The download
    // gets a failure after 600 ms, so the two outcomes cannot be mistaken for each other.
    backend().script(
        "GET", "/Recipes/complete",
        FakeResponse::json(200, QJsonArray{recipes_test::recipeJson(31, 3, "Focaccia")})
            .withDelay(200));
    QCoro::Task<> refresh = driver().cubit().refreshRecipes();
    // The refresh must have reached the back-end before the next answer is scripted. Otherwise it
    // could meet the 500 that is meant for the download.
    QTRY_COMPARE(backend().requestsTo("GET", "/Recipes/complete").size(), 1);
    backend().script("GET", "/Recipes/complete",
                     FakeResponse::json(500, QJsonObject()).withDelay(600));

    QTest::mouseClick(page->view()->desktopLayout()->header()->downloadButton(), Qt::LeftButton);
    auto* downloadDialog = driver().shownDialog<RecipesDownloadDialog>(*page);
    QVERIFY(downloadDialog);
    // Runs the event loop until the refresh is done, at about 200 ms. The download was started
    // later and takes 600 ms, so it is still on its way when the next two checks run.
    QCoro::waitFor(std::move(refresh));
    QVERIFY(!driver().cubit().state().isLoading);
    // The loading flag is already down, yet the dialog still shows loading. A dialog that followed
    // the flag would have reported success here.
    QCOMPARE(downloadDialog->variant(), DialogContent::Variant::loading);

    // Only the 500 can lead to this state, so the dialog has waited for the download's own answer.
    QTRY_COMPARE(downloadDialog->variant(), DialogContent::Variant::error);
    QCOMPARE(backend().requestsTo("GET", "/Recipes/complete").size(), 2);
    QTest::mouseClick(downloadDialog->content()->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));
}

// The test looks for words inside the edit column: "two new" also matches "new", and "step and
// name" matches both "step" and "name". The last row pairs a recorded step change with a typed
// name on one recipe, and its message still speaks of one change, because recipes are counted and
// not edits.
void TestRecipeTransfers::downloadWithChangesAsksFirst_data() {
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
void TestRecipeTransfers::downloadWithChangesAsksFirst() {
    QFETCH(QString, edit);
    QFETCH(QString, message);
    QFETCH(bool, confirm);
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    // Unlocks the editor, without which the edits below could not be made as a user would make
    // them.
    driver().cubit().toggleEditing();
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    // The row "two new" passes this condition and the next one, and so ends up with two recipes.
    if (edit.contains("new"))
        driver().cubit().createLocalRecipe();
    if (edit == "two new")
        driver().cubit().createLocalRecipe();
    if (edit.contains("name")) {
        // Selected first, since both the step change and the typing go to the selected recipe.
        driver().cubit().selectRecipe(driver().serverRecipe("Croissant").deviceUuid);
        if (edit.contains("step"))
            driver().cubit().updateSelectedStep(SetBuzzer{1});
        QTest::keyClicks(title->nameInput()->lineEdit(), "X");
        // The typed letter is already in the selected recipe's name although Apply was not
        // pressed. That is what makes the edit something a download could lose.
        QCOMPARE(driver().cubit().state().selectedRecipe->name, QString("CroissantX"));
    }
    // A copy of the whole state, typed name included, to prove after a cancel that nothing at all
    // has moved.
    const RecipeCubitState before = driver().cubit().state();
    backend().clearRequests();
    QTest::mouseClick(page->view()->desktopLayout()->header()->downloadButton(), Qt::LeftButton);
    auto* question = driver().shownDialog<GenericDialog>(*page);
    QVERIFY(question);
    QCOMPARE(question->messageLabel()->text(), message);
    QCOMPARE(question->confirmButton()->text(), QString("Download"));
    // No request may leave before the user has answered the question.
    QVERIFY(backend().requestsTo("GET", "/Recipes/complete").isEmpty());
    QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                      Qt::LeftButton);
    if (!confirm) {
        QVERIFY(driver().noDialogOpen(*page));
        QCOMPARE(driver().cubit().state(), before);
        // The state being equal does not prove that the field kept its text, so the input is
        // checked as well.
        if (edit.contains("name"))
            QCOMPARE(title->nameInput()->text(), QString("CroissantX"));
        QVERIFY(backend().requestsTo("GET", "/Recipes/complete").isEmpty());
        return;
    }
    auto* downloadDialog = driver().shownDialog<RecipesDownloadDialog>(*page);
    QVERIFY(downloadDialog);
    QTRY_COMPARE(downloadDialog->variant(), DialogContent::Variant::success);
    // The new list replaces the old one together with recorded changes and typed name, and the
    // selection is cleared.
    QVERIFY(!driver().cubit().state().hasUnsavedChanges());
    QCOMPARE(driver().cubit().state().selectedRecipe, std::nullopt);
    QCOMPARE(backend().requestsTo("GET", "/Recipes/complete").size(), 1);
}

// Runs each action with both answers. In the delete rows the checked recipe is Baguette while the
// typed name belongs to Croissant, so the question cannot depend on the edited recipe being the
// one deleted.
void TestRecipeTransfers::uploadAndDeleteAskFirstAboutATitleEditNotApplied_data() {
    QTest::addColumn<QString>("action"); // "upload", or "delete" of another recipe
    QTest::addColumn<bool>("confirm");
    QTest::newRow("upload, cancel") << "upload" << false;
    QTest::newRow("upload, discard") << "upload" << true;
    QTest::newRow("delete of another recipe, cancel") << "delete" << false;
    QTest::newRow("delete of another recipe, discard") << "delete" << true;
}

// An upload sends only what Apply recorded and then shows the back-end's list; a delete clears
// the selection whichever recipes are checked. Both ask before a typed name goes unsent.
void TestRecipeTransfers::uploadAndDeleteAskFirstAboutATitleEditNotApplied() {
    QFETCH(QString, action);
    QFETCH(bool, confirm);
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    RecipesPageDesktopLayout* layout = page->view()->desktopLayout();
    QVERIFY(driver().unlockWithNewRecipe()); // a recorded change to upload
    driver().cubit().registerRecipeCheck(driver().serverRecipe("Baguette").deviceUuid);
    // Moves the selection from the new recipe to Croissant. The check on Baguette is separate from
    // the selection and stays.
    driver().cubit().selectRecipe(driver().serverRecipe("Croissant").deviceUuid);
    QTest::keyClicks(layout->content()->title()->nameInput()->lineEdit(), "X");
    // Makes sure the typing counts as a title edit not applied; without one there would be no
    // question to wait for.
    QVERIFY(driver().cubit().state().hasPendingTitleEdit());
    const RecipeCubitState before = driver().cubit().state();
    backend().clearRequests();

    // Both branches are cast to QWidget* to give the conditional a single type, whatever the
    // classes of the two buttons are.
    QTest::mouseClick(action == "upload" ? static_cast<QWidget*>(layout->footer()->uploadButton())
                                         : static_cast<QWidget*>(layout->list()->deleteButton()),
                      Qt::LeftButton);
    auto* question = driver().shownDialog<GenericDialog>(*page);
    QVERIFY(question);
    QCOMPARE(question->messageLabel()->text(),
             QString("The changes to this recipe's title are not applied yet and will be lost."));
    QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                      Qt::LeftButton);
    if (!confirm) {
        QVERIFY(driver().noDialogOpen(*page));
        // The action's own dialog would follow the question after a moment. Waiting 50 ms and
        // looking again catches one that opens late in spite of the cancel.
        QTest::qWait(50);
        QVERIFY(driver().noDialogOpen(*page));
        QCOMPARE(driver().cubit().state(), before);
        return;
    }
    // Discarding the edit only lets the action go on. Upload still asks for a revision name and
    // delete still asks for its own confirmation.
    if (action == "upload") {
        auto* revision = driver().shownDialog<CreateRevisionDialog>(*page);
        QVERIFY(revision);
        QTest::keyClicks(revision->form()->nameInput()->lineEdit(), "Rev B");
        QTest::mouseClick(revision->form()->saveButton(), Qt::LeftButton);
        auto* uploadDialog = driver().shownDialog<RecipesUploadDialog>(*page);
        QVERIFY(uploadDialog);
        QTRY_COMPARE(uploadDialog->variant(), DialogContent::Variant::success);
        QTest::mouseClick(uploadDialog->content()->okButton(), Qt::LeftButton);
        QCOMPARE(backend().requestsTo("POST", "/Recipes").size(), 1);
    } else {
        auto* deleteDialog = driver().shownDialog<RecipesDeleteDialog>(*page);
        QVERIFY(deleteDialog);
        QTest::mouseClick(deleteDialog->deleteButton(), Qt::LeftButton);
        // Polled, as the row goes some time after the dialog's button is pressed.
        QTRY_VERIFY(!driver().labels(*layout->list()->model()).contains("002 Baguette"));
    }
    QVERIFY(driver().noDialogOpen(*page));
    // Holds for both actions: Croissant was neither uploaded nor deleted, yet it is no longer
    // selected, and the typed name went with the selection.
    QCOMPARE(driver().cubit().state().selectedRecipe, std::nullopt);
}
