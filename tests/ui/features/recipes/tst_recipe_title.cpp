/*
 * Edits a recipe's title through the page's widgets and checks when an edit is merely shown, when
 * it is recorded and when it is dropped. Typed values and colours reach the cubit's selected
 * recipe at once, but count as a change only after Apply or Enter; a picked picture waits in the
 * title's crop controller until then. The tests therefore compare the cubit, the input widgets and
 * the crop controller. File dialogs are scripted, so the answer has to be queued before the folder
 * button is pressed. The last tests turn the wheel over the inputs and watch whether the value
 * changes or the form around them scrolls.
 */
#include "tst_recipe_title.h"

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
#include "ui/shared/widgets/atoms/slider_with_text_field.h"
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
#include <QFile>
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
#include <QSlider>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// A wheel turn over the middle of the widget as the window system delivers it (QTest has no
// wheel): the application gives the wheel focus and hands the turn on to the parents as long
// as none takes it. True when one took it.
bool turnWheel(QWidget* target, int angle) {
    const QPointF at = QRectF(target->rect()).center();
    // The turn goes into the angle's vertical part, where -120 is one notch towards the user and
    // scrolls down. The position is given twice, within the widget and on the screen, as a real
    // event carries both.
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marks the event as coming from the window system, since QApplication looks at wheel focus
    // for such events only. Without the mark, the check that an input gains no focus would pass
    // without having tested anything.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify is called directly because sendEvent would clear the mark set above.
    qApp->notify(target, &event);
    return event.isAccepted();
}

// A title picture in a folder of its own, the answer of the next open dialog.
struct PictureToPick {
    // The members are initialised in this order, and the picture is written into the folder, so
    // the folder must come first. It is deleted together with this object, which therefore has to
    // live as long as the test may still read the file.
    QTemporaryDir folder;
    QString file = recipes_test::titlePicture(folder);
    std::shared_ptr<ScriptedFileDialogService> dialogs = ScriptedFileDialogService::install();

    // Queues a single answer. A test that opens the dialog a second time has to supply another.
    PictureToPick() { dialogs->answerNext(file); }
};

// The usual start, with the lock opened on "Croissant" as a cook starts to edit its title;
// null when the page does not come up.
RecipesPage* openOnCroissant(RecipesPageDriver& driver, QSize size = QSize(1280, 800)) {
    RecipesPage* page = driver.openDownloaded(size);
    if (!page)
        return nullptr;
    // These calls go to the cubit and not through the lock and the list, so the tests built on
    // this start depend on the title editor alone.
    driver.cubit().toggleEditing();
    driver.cubit().selectRecipe(driver.serverRecipe("Croissant").deviceUuid);
    return page;
}

// The folder button pressed and the scripted picture taken into the editor.
bool pickPicture(RecipeTitle& title) {
    QTest::mouseClick(title.fileInput()->folderButton(), Qt::LeftButton);
    // Pressing the button does not yet deliver the picture, so the event loop runs until the crop
    // controller holds its bytes. False means that none arrived before the timeout.
    return QTest::qWaitFor([&title] { return title.cropController().imageBytes().has_value(); });
}

} // namespace

// Pairs kinds of edit with ways of leaving, without trying every combination. The rows that leave
// by the list or by a create button need the wide window, while "recipe list" is the phone's
// breadcrumb, so the window column has to fit the leave column.
void TestRecipeTitle::leavingATitleEditNotAppliedAsksFirst_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("edit"); // "name", "number", "colour", "picture", "applied"
    // "row", "recipe list", "create new", "menu create new" (the menu editor's header)
    QTest::addColumn<QString>("leave");
    // The answer to the question: true discards the edit and leaves, false stays.
    QTest::addColumn<bool>("confirm");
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
    // No question comes up in this row, so there is nothing to confirm. True just sends the test
    // on to the checks that the page has moved to the other recipe.
    QTest::newRow("another row, an applied edit asks nothing") << desktop << "applied"
                                                               << "row" << true;
}

// A title edit that Apply has not recorded goes only after the user agreed; a cancel keeps
// the recipe shown with its edit, the picked picture too.
void TestRecipeTitle::leavingATitleEditNotAppliedAsksFirst() {
    QFETCH(QSize, window);
    QFETCH(QString, edit);
    QFETCH(QString, leave);
    QFETCH(bool, confirm);
    // Made for every row, used or not, so that the scripted dialog service is in place before the
    // page opens.
    const PictureToPick picture;
    QVERIFY(picture.folder.isValid());
    RecipesPage* page = driver().openDownloaded(window);
    QVERIFY(page);
    const bool phone = page->view()->isMobileLayout();
    RecipeContent* content =
        phone ? page->view()->mobileLayout()->content() : page->view()->desktopLayout()->content();
    RecipeTitle* title = content->title();
    driver().cubit().toggleEditing();
    const Recipe croissant = driver().serverRecipe("Croissant");
    driver().cubit().selectRecipe(croissant.deviceUuid);
    // Typed behind the existing name, which becomes "CroissantX"; the last check looks for that
    // text in the row with the applied edit.
    if (edit == "name" || edit == "applied")
        QTest::keyClicks(title->nameInput()->lineEdit(), "X");
    // The old number is removed first, or the digits would be added to it: 1 followed by 77 would
    // give 177.
    if (edit == "number") {
        title->numberInput()->lineEdit()->clear();
        QTest::keyClicks(title->numberInput()->lineEdit(), "77");
    }
    if (edit == "colour")
        driver().cubit().updateSelectedRecipe(SetRecipeColor{"Red"});
    if (edit == "picture") {
        QTest::mouseClick(title->fileInput()->folderButton(), Qt::LeftButton);
        // Waits for the picture itself. Leaving before it has arrived would find no edit to ask
        // about.
        QTRY_VERIFY(title->cropController().imageBytes());
    }
    // Apply reports success in a dialog, which has to be closed before the test can leave the
    // recipe and look for a question.
    if (edit == "applied") {
        QTest::mouseClick(title->applyButton(), Qt::LeftButton);
        auto* info = driver().shownDialog<RecipesInfoDialog>(*page);
        QVERIFY(info);
        QTest::mouseClick(info->okButton(), Qt::LeftButton);
        QVERIFY(driver().noDialogOpen(*page));
    }
    // Taken after the edit, so it includes the value not yet applied. Equality with it after a
    // cancel means that the edit is still there, not that it was undone.
    const RecipeCubitState before = driver().cubit().state();
    // The menu editor in a window of its own, built by the route table as the app builds it.
    std::unique_ptr<QWidget> menuPage;
    ContentButton* menuCreateNew = nullptr;
    // The window the question belongs to: the recipe page, or the menu editor when its button is
    // the one pressed.
    QWidget* asking = page;
    if (leave == "menu create new") {
        // The menu editor has a lock of its own, opened here before its page is built. The recipe
        // page's lock does not stand in for it.
        driver().scope().categoryCubit()->toggleEditing();
        // The router hands over a new widget without a parent to delete it, so the unique_ptr
        // takes it and closes the window at the end of the test.
        menuPage.reset(driver().router().createPage(QStringLiteral("CategoryRoute")));
        menuPage->resize(window);
        menuPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(menuPage.get()));
        // The page may hold more than one header, for instance for different layouts. The one
        // wanted is visible and has a create button; with several such headers the last would be
        // taken.
        for (auto* header : menuPage->findChildren<CategoryPageHeader*>())
            if (header->createNewButton() && header->isVisible())
                menuCreateNew = header->createNewButton();
        QVERIFY(menuCreateNew);
        asking = menuPage.get();
    }

    if (leave == "row") {
        RecipeList* list = page->view()->desktopLayout()->list();
        // An item view receives its mouse events on the viewport, and row rectangles are in the
        // viewport's coordinates, so the click goes there and not to the view.
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {},
                          driver().rowRect(*list, "002 Baguette").center());
    } else if (leave == "create new") {
        QTest::mouseClick(page->view()->desktopLayout()->header()->createButton(), Qt::LeftButton);
    } else if (leave == "menu create new") {
        QTest::mouseClick(menuCreateNew, Qt::LeftButton);
    } else {
        QTest::mouseClick(page->view()->mobileLayout()->breadcrumbButton(), Qt::LeftButton);
    }
    if (edit != "applied") {
        auto* question = driver().shownDialog<GenericDialog>(*asking);
        QVERIFY(question);
        QCOMPARE(question->titleLabel()->text(), QString("Discard changes?"));
        QCOMPARE(question->messageLabel()->text(),
                 QString("The changes to this recipe's title are not applied yet and will be "
                         "lost."));
        // With the question still open nothing may have happened yet: the same recipe is selected
        // and its edit is in place.
        QCOMPARE(driver().cubit().state(), before);
        if (leave == "menu create new" && !confirm)
            QVERIFY(screenshot::save(question, "menu_create_new_asks_first"));
        // Both answers must close the question. What differs is what happens to the recipe,
        // checked below.
        QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                          Qt::LeftButton);
        QVERIFY(driver().noDialogOpen(*asking));
    }
    if (!confirm) {
        // After a cancel the state alone is not enough: the name field and the crop controller
        // hold values of their own, which could have been reset while the cubit stayed as it was.
        QCOMPARE(driver().cubit().state(), before);
        QCOMPARE(title->nameInput()->text(), before.selectedRecipe->name);
        // The comparison works in both directions: the bytes must still be there if a picture was
        // picked, and there must be none for the other edits.
        QCOMPARE(title->cropController().imageBytes().has_value(), edit == "picture");
        return;
    }
    // The move to the next recipe may follow the answer with a delay. Having no recipe selected,
    // as on the phone's list, also counts as different.
    QTRY_VERIFY(driver().cubit().state().selectedRecipe != before.selectedRecipe);
    const std::optional<Recipe>& shown = driver().cubit().state().selectedRecipe;
    if (leave == "row")
        QCOMPARE(shown->name, QString("Baguette"));
    // Matches both "create new" and "menu create new", because either button ends with the new
    // recipe selected.
    if (leave.endsWith("create new"))
        QCOMPARE(shown->name, QString("New recipe"));
    if (leave == "recipe list")
        QCOMPARE(shown, std::nullopt);
    // The crop controller is emptied whichever way the recipe was left. The list's label is then
    // read from the wide layout's model even in a narrow window, as that layout exists there too.
    QVERIFY(!title->cropController().imageBytes());
    // The edit that was not applied is gone; the list shows the Croissant as it was.
    QCOMPARE(driver().labels(*page->view()->desktopLayout()->list()->model()).first(),
             QString(edit == "applied" ? "001 CroissantX" : "001 Croissant"));
}

// Digits only and at most three; at most twelve characters typed into the name, and a
// longer name from the back-end is shown whole.
void TestRecipeTitle::titleEditorLimitsNumberAndName() {
    // Put into the back-end before the page opens, as the download inside openDownloaded reads it.
    // The second recipe sits at the limits: 999 is the highest number of three digits, and its
    // name has 16 characters where typing allows 12.
    QJsonArray recipes{recipes_test::recipeJson(1, 5, "Pizza"),
                       recipes_test::recipeJson(2, 999, "Sourdough loaves")};
    backend().setCollection("Recipes", recipes);
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    driver().cubit().toggleEditing();
    driver().cubit().selectRecipe(driver().serverRecipe("Pizza").deviceUuid);
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    QLineEdit* number = title->numberInput()->lineEdit();
    QLineEdit* name = title->nameInput()->lineEdit();

    number->selectAll();
    QTest::keyClick(number, Qt::Key_Backspace);
    // An emptied number field is not an edit: the recipe keeps its 5, and the preview goes on
    // showing "005".
    QCOMPARE(driver().cubit().state().selectedRecipe->number, 5);
    QCOMPARE(title->previewContent()->numberLabel()->text(), QString("005"));
    // The letter is refused and the leading zeros count for nothing, so the recipe gets 7. The
    // field shows the bare "7", while the preview pads it to "007".
    QTest::keyClicks(number, "0a07");
    QCOMPARE(driver().cubit().state().selectedRecipe->number, 7);
    QCOMPARE(number->text(), QString("7"));
    QCOMPARE(title->previewContent()->numberLabel()->text(), QString("007"));
    // The field holds "7": the 1 makes 71 and the 2 makes 712, then the 3 is refused because three
    // digits are in.
    QTest::keyClicks(number, "123");
    QCOMPARE(number->text(), QString("712"));
    QCOMPARE(driver().cubit().state().selectedRecipe->number, 712);

    name->selectAll();
    // Fourteen characters are typed over the selected name, and the last two, "a!", do not fit in
    // twelve.
    QTest::keyClicks(name, "Pizza Diavola!");
    QCOMPARE(name->text(), QString("Pizza Diavol"));
    QCOMPARE(driver().cubit().state().selectedRecipe->name, QString("Pizza Diavol"));
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    // Unlike the number, an empty name does go into the recipe.
    QCOMPARE(driver().cubit().state().selectedRecipe->name, QString());

    driver().cubit().selectRecipe(driver().serverRecipe("Sourdough loaves").deviceUuid);
    QCOMPARE(number->text(), QString("999"));
    QCOMPARE(name->text(), QString("Sourdough loaves"));
    // The counter tells the true length, even above the limit, so the user sees why nothing more
    // can be typed.
    QCOMPARE(title->nameInput()->counter()->text(), QString("16/12"));
    // Puts the cursor at the end without selecting anything, so that Backspace takes one
    // character. Going from 16 to 15 is allowed although 15 is still too long; adding one is
    // refused until the name is below twelve.
    name->end(false);
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(name->text(), QString("Sourdough loave"));
    QTest::keyClicks(name, "s");
    QCOMPARE(name->text(), QString("Sourdough loave"));
    QCOMPARE(driver().cubit().state().selectedRecipe->name, QString("Sourdough loave"));
}

// First the locked editor: text fields are read-only, the other inputs disabled, and the two
// buttons hidden. Then the same widgets once the lock is open, and an edit carried through by
// keyboard alone.
void TestRecipeTitle::titleEditorFollowsTheLock() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    driver().cubit().selectRecipe(driver().serverRecipe("Croissant").deviceUuid);
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    QVERIFY(title->numberInput()->lineEdit()->isReadOnly());
    QVERIFY(title->nameInput()->lineEdit()->isReadOnly());
    QVERIFY(!title->colorInput()->dropdown()->isEnabled());
    QVERIFY(!title->fileInput()->isEnabled());
    // Asked relative to the title, so the result speaks of the button itself and not of whether
    // the panel around the title is open.
    QVERIFY(!title->resetButton()->isVisibleTo(title));
    QVERIFY(!title->applyButton()->isVisibleTo(title));
    driver().cubit().toggleEditing();
    QVERIFY(!title->nameInput()->lineEdit()->isReadOnly());
    QVERIFY(title->colorInput()->dropdown()->isEnabled());
    QVERIFY(title->applyButton()->isVisibleTo(title));

    // Enter in the name applies: the recipe counts as changed, and the user is told so.
    title->nameInput()->lineEdit()->setFocus();
    QTest::keyClicks(title->nameInput()->lineEdit(), "!");
    // The typed character is in the recipe by now but not counted: an edit becomes a change when
    // it is applied.
    QCOMPARE(driver().cubit().state().changesCount(), 0);
    QTest::keyClick(title->nameInput()->lineEdit(), Qt::Key_Return);
    QCOMPARE(driver().cubit().state().changesCount(), 1);
    auto* info = driver().shownDialog<RecipesInfoDialog>(*page);
    QVERIFY(info);
    QCOMPARE(info->messageLabel()->text(), QString("Changes applied successfully"));
    // Return has to close the message as well, so that a title can be edited without reaching for
    // the mouse.
    QTest::keyClick(info->okButton(), Qt::Key_Return);
    QVERIFY(driver().noDialogOpen(*page));
}

// Follows a picture from the file dialog to the recipe: picked, it is only shown for cropping;
// Apply cuts it out and stores it; the choice of another recipe clears the cropper.
void TestRecipeTitle::titleEditorPicksAPictureAndApplies() {
    const PictureToPick picture;
    QVERIFY(picture.folder.isValid());
    QVERIFY(!picture.file.isEmpty());
    RecipesPage* page = openOnCroissant(driver());
    QVERIFY(page);
    // A value other than 100 is set first, so that the 100 expected after the pick can only come
    // from the pick itself.
    driver().cubit().updateSelectedRecipe(SetRecipeTransparency{40});
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    QVERIFY(!title->cropper()->isVisibleTo(title));
    QTest::mouseClick(title->fileInput()->folderButton(), Qt::LeftButton);
    // Two waits in turn: the dialog must have been asked for exactly once, then the picture it
    // named must have arrived in the cropper.
    QTRY_COMPARE(picture.dialogs->asked().size(), 1);
    QTRY_VERIFY(title->cropper()->isVisibleTo(title));
    QVERIFY(title->zoomInput()->isVisibleTo(title));
    QCOMPARE(title->fileInput()->pathField()->text(), picture.file);
    QCOMPARE(driver().cubit().state().selectedRecipe->transparency, 100);
    QCOMPARE(driver().cubit().state().selectedRecipe->imageZoom, 100);
    // The pick has already reset transparency and zoom in the recipe, but the picture is not part
    // of it before Apply.
    QVERIFY(!driver().cubit().state().selectedRecipe->imageData);

    QTest::mouseClick(title->applyButton(), Qt::LeftButton);
    QVERIFY(driver().cubit().state().selectedRecipe->imageData);
    const QImage stored =
        QImage::fromData(*driver().cubit().state().selectedRecipe->decodedImage());
    // What is stored is the cut-out at the fixed title size of 254 x 56, not the file that was
    // picked.
    QCOMPARE(stored.size(), QSize(254, 56));
    QCOMPARE(driver().cubit().state().changesCount(), 1);
    auto* info = driver().shownDialog<RecipesInfoDialog>(*page);
    QVERIFY(info);
    QTest::mouseClick(info->okButton(), Qt::LeftButton);

    // Another recipe drops the picked picture.
    driver().cubit().selectRecipe(driver().serverRecipe("Baguette").deviceUuid);
    // The cropper and its bytes belong to the recipe they were picked for. If they stayed, the
    // next Apply would put this picture on the Baguette.
    QVERIFY(!title->cropper()->isVisibleTo(title));
    QVERIFY(!title->cropController().imageBytes());
}

// Three ways for a file to be refused, each with its own message. The rows with a good pick
// beforehand check that the earlier picture survives; the others check that the editor stays
// empty.
void TestRecipeTitle::refusedPictureLeavesTheTitleAsItWas_data() {
    QTest::addColumn<QString>("kind"); // "text", "large", "broken"
    QTest::addColumn<bool>("pickedBefore");
    QTest::addColumn<QString>("message");
    QTest::newRow("a text file named fake.png") << "text" << false << "The file is not a picture.";
    QTest::newRow("a text file after a good pick")
        << "text" << true << "The file is not a picture.";
    QTest::newRow("over 20 MB after a good pick")
        << "large" << true << "The picture is larger than 20 MB.";
    QTest::newRow("a picture cut short") << "broken" << false << "The picture could not be read.";
}

// Refused with the reason under the file field: the path, the picture picked before, its
// note and the recipe stay as they were, so Apply and leaving the recipe act on that alone.
void TestRecipeTitle::refusedPictureLeavesTheTitleAsItWas() {
    QFETCH(QString, kind);
    QFETCH(bool, pickedBefore);
    QFETCH(QString, message);
    const PictureToPick picture;
    QVERIFY(picture.folder.isValid());
    // All three kinds get the same name, with a picture's ending, so the refusal has to come from
    // the content or the size.
    const QString refused = picture.folder.filePath("fake.png");
    QFile file(refused);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (kind == "text") {
        file.write("just some words, no picture");
    } else if (kind == "large") {
        // Starts with the PNG signature so that the file passes for a picture and is refused for
        // its size. It is then stretched to 21 x 1024 x 1024 = 22,020,096 bytes, above 20 MB
        // whether a megabyte is counted in thousands or in 1024s.
        file.write("\x89PNG\r\n\x1a\n");
        file.resize(qint64(21) * 1024 * 1024);
    } else {
        QFile good(picture.file);
        QVERIFY(good.open(QIODevice::ReadOnly));
        // The first 80 bytes of a good picture: enough to be recognised as one, too few to be
        // decoded.
        file.write(good.read(80));
    }
    // Closed before the dialog can name it, as buffered bytes might otherwise not be on disk when
    // the editor reads the file.
    file.close();
    RecipesPage* page = openOnCroissant(driver());
    QVERIFY(page);
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    if (pickedBefore)
        QVERIFY(pickPicture(*title));
    // Installed after the good pick, which needed the first service and its answer. The new one
    // counts its questions from zero, so the one expected below is the refused file's.
    const std::shared_ptr<ScriptedFileDialogService> dialogs = ScriptedFileDialogService::install();
    dialogs->answerNext(refused);
    // Also set after the good pick, which would have put it back to 100. If the refused file reset
    // the values in the same way, the comparison of the recipes would show it.
    driver().cubit().updateSelectedRecipe(SetRecipeTransparency{40});
    // Copied, not referenced, because the state it is compared with later is the live one.
    const Recipe before = *driver().cubit().state().selectedRecipe;
    const std::optional<QByteArray> bytesBefore = title->cropController().imageBytes();

    QTest::mouseClick(title->fileInput()->folderButton(), Qt::LeftButton);
    QTRY_COMPARE(dialogs->asked().size(), 1);
    QTRY_VERIFY(title->fileInput()->messageLabel()->isVisible());
    QCOMPARE(title->fileInput()->messageLabel()->text(), message);
    // The path names the picture that is still in the cropper, or none; the refused file's name
    // must not appear here.
    QCOMPARE(title->fileInput()->pathField()->text(),
             pickedBefore ? picture.file : QString("No file selected"));
    QCOMPARE(title->cropController().imageBytes(), bytesBefore);
    QCOMPARE(title->cropper()->isVisible(), pickedBefore);
    QCOMPARE(*driver().cubit().state().selectedRecipe, before);
    // A refused file must not count as a pending picture, or leaving the recipe would ask about an
    // edit that does not exist.
    QCOMPARE(driver().cubit().state().pendingTitlePicture, pickedBefore);
    // The picture once the layout has taken the message in.
    QCoreApplication::processEvents();
    // The suffix keeps rows of the same kind apart: the text file is tried with and without an
    // earlier pick, and both pictures are kept.
    QVERIFY(screenshot::save(page, "recipe_title_picture_refused_" + kind +
                                       (pickedBefore ? "_after_a_pick" : "")));

    // Apply records what the title holds, the picture picked before and no other.
    QTest::mouseClick(title->applyButton(), Qt::LeftButton);
    auto* info = driver().shownDialog<RecipesInfoDialog>(*page);
    QVERIFY(info);
    QTest::mouseClick(info->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));
    // Apply stores the earlier picture if there was one and nothing otherwise. In both cases no
    // edit is left pending, which is why the change of recipe below must not bring up a question.
    QCOMPARE(driver().cubit().state().selectedRecipe->imageData.has_value(), pickedBefore);
    QVERIFY(!driver().cubit().state().hasPendingTitleEdit());
    // Another recipe forgets the refusal.
    driver().cubit().selectRecipe(driver().serverRecipe("Baguette").deviceUuid);
    QVERIFY(driver().noDialogOpen(*page));
    QVERIFY(title->fileInput()->messageLabel()->isHidden());
}

// Each layout has its own title editor: a picture picked in the wide one, then Apply in the
// narrow one after the window was narrowed, leaves the picture pending, not lost unasked.
void TestRecipeTitle::pictureOfTheOtherLayoutStaysPendingAfterApply() {
    // The page keeps both layouts alive and shows one of them, so the wide editor still holds its
    // picture while the narrow one is in use.
    const PictureToPick picture;
    QVERIFY(picture.folder.isValid());
    QVERIFY(!picture.file.isEmpty());
    RecipesPage* page = openOnCroissant(driver());
    QVERIFY(page);
    RecipeTitle* wide = page->view()->desktopLayout()->content()->title();
    QVERIFY(pickPicture(*wide));
    QVERIFY(driver().cubit().state().hasPendingTitleEdit());

    // Narrow enough for the phone layout. The page is resized and not opened again, as a new page
    // would start with no picture in either editor.
    page->resize(400, 800);
    RecipeTitle* narrow = page->view()->mobileLayout()->content()->title();
    // click() triggers the button itself, so the result does not depend on where the layout has
    // placed it after the resize.
    narrow->applyButton()->click();
    auto* info = driver().shownDialog<RecipesInfoDialog>(*page);
    QVERIFY(info);
    QTest::mouseClick(info->okButton(), Qt::LeftButton);
    // The narrow editor has no picture to store, so the recipe gets none. The edit must therefore
    // still be pending: clearing that mark here would let the wide editor's picture vanish later
    // without a question.
    QVERIFY(!driver().cubit().state().selectedRecipe->imageData);
    QVERIFY(driver().cubit().state().hasPendingTitleEdit());
}

// Leaving the page drops a picture not applied, as another recipe does; no edit is left counted
// that nothing on screen holds. The recipe's title was applied with a picture's values before,
// so the picture is the only edit.
void TestRecipeTitle::pictureNotAppliedLeavesWithItsPage() {
    const PictureToPick picture;
    QVERIFY(picture.folder.isValid());
    RecipesPage* page = openOnCroissant(driver());
    QVERIFY(page);
    // Transparency and zoom are set to the 100 that a pick would set, and then applied. The pick
    // below changes no value of the recipe, so the pending edit can only be the picture itself.
    driver().cubit().updateSelectedRecipe(SetRecipeTransparency{100});
    driver().cubit().updateSelectedRecipe(SetRecipeImageZoom{100});
    driver().cubit().applyChanges();
    QVERIFY(pickPicture(*page->view()->desktopLayout()->content()->title()));
    QVERIFY(driver().cubit().state().hasPendingTitleEdit());

    // Opens the page anew. The variable is pointed at the new page, as the former one and its
    // editors are not to be used after this.
    page = driver().openPage();
    QVERIFY(page);
    // Waits, since the former page may be taken down only once the event loop runs.
    QTRY_VERIFY(!driver().cubit().state().hasPendingTitleEdit());
    // The change applied at the start is still there to be saved. Dropping the picture removes the
    // pending edit and nothing more.
    QCOMPARE(driver().cubit().state().unsavedChangesCount(), 1);
}

// Reset on a recipe that was never saved has no earlier state to return to, so it means deletion.
// Both answers to the warning are tried.
void TestRecipeTitle::resetOfANewRecipeAsksFirst_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancel keeps it") << false;
    QTest::newRow("delete removes it") << true;
}

// Opens the page, creates a recipe and presses Reset. A cancel must leave the new recipe in place;
// a delete must remove it, tell the user so and leave no change behind.
void TestRecipeTitle::resetOfANewRecipeAsksFirst() {
    QFETCH(bool, confirm);
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    QVERIFY(driver().unlockWithNewRecipe());
    RecipeTitle* title = page->view()->desktopLayout()->content()->title();
    QTest::mouseClick(title->resetButton(), Qt::LeftButton);
    auto* warning = driver().shownDialog<RecipesDeleteDialog>(*page);
    QVERIFY(warning);
    QCOMPARE(warning->messageLabel()->text(),
             QString("This is a newly created recipe. Resetting the changes will result in "
                     "deleting the recipe"));
    // The two buttons are of different classes, and the conditional operator needs one common
    // type, hence the casts to the shared base.
    QTest::mouseClick(confirm ? static_cast<QPushButton*>(warning->deleteButton())
                              : static_cast<QPushButton*>(warning->cancelButton()),
                      Qt::LeftButton);
    if (!confirm) {
        QVERIFY(driver().noDialogOpen(*page));
        // The new recipe is itself the one change, so a count of 1 means that it is still there.
        QTRY_COMPARE(driver().cubit().state().changesCount(), 1);
        return;
    }
    auto* info = driver().shownDialog<RecipesInfoDialog>(*page);
    QVERIFY(info);
    QCOMPARE(info->messageLabel()->text(), QString("Changes cleared successfully"));
    QCOMPARE(driver().cubit().state().changesCount(), 0);
    // Four rows are the downloaded recipes alone; with the new one there would be five.
    QCOMPARE(page->view()->desktopLayout()->list()->model()->rowCount(), 4);
}

// The wheel never zooms the picture; over the cropper it scrolls the phone's title form.
void TestRecipeTitle::wheelOverTheCropperScrollsThePhoneForm() {
    const PictureToPick picture;
    QVERIFY(picture.folder.isValid());
    RecipesPage* page = openOnCroissant(driver(), QSize(400, 800));
    QVERIFY(page);
    RecipeTitle* title = page->view()->mobileLayout()->content()->title();
    QTest::mouseClick(title->fileInput()->folderButton(), Qt::LeftButton);
    QTRY_VERIFY(title->cropper()->isVisible());
    // Found by its object name, so renaming the scroll area in the view breaks this lookup.
    auto* form = title->findChild<QScrollArea*>("recipeTitleScroll");
    QVERIFY(form);
    // The form must have something to scroll, and its range is known only after the layout has
    // taken in the cropper. Without a range the wheel could move nothing, and the test would fail
    // for the wrong reason.
    QTRY_VERIFY(form->verticalScrollBar()->maximum() > 0);
    const int top = form->verticalScrollBar()->value();

    // One notch over the cropper's view. True means that the turn was taken somewhere on the way
    // up, and the checks below tell that it was the form and not the zoom.
    QVERIFY(turnWheel(title->cropper()->view(), -120));

    QVERIFY(form->verticalScrollBar()->value() > top);
    // The zoom is kept in two places, as a scale of 1.0 in the crop controller and as 100 in the
    // recipe. Neither may have moved.
    QCOMPARE(title->cropController().scale(), 1.0);
    QCOMPARE(driver().cubit().state().selectedRecipe->imageZoom, 100);
}

// Three inputs that would take a wheel turn by themselves, each without focus, and one with focus
// as the counter-check: it shows that the wheel still works on an input the user has chosen.
void TestRecipeTitle::wheelOverAnUnfocusedInputScrollsTheEditor_data() {
    QTest::addColumn<QString>("input"); // "colour", "transparency", "zoom"
    QTest::addColumn<bool>("focused");
    QTest::newRow("the colour") << "colour" << false;
    QTest::newRow("the transparency") << "transparency" << false;
    QTest::newRow("the zoom") << "zoom" << false;
    QTest::newRow("the colour, focused") << "colour" << true;
}

// Scrolling the editor past an input never changes it, nor gives it the focus; a focused one
// takes the wheel.
void TestRecipeTitle::wheelOverAnUnfocusedInputScrollsTheEditor() {
    QFETCH(QString, input);
    QFETCH(bool, focused);
    const PictureToPick picture;
    QVERIFY(picture.folder.isValid());
    // Lower than the usual 800, so that the editor does not fit its window and has a way to
    // scroll.
    RecipesPage* page = openOnCroissant(driver(), QSize(1280, 640));
    QVERIFY(page);
    RecipeContent* content = page->view()->desktopLayout()->content();
    RecipeTitle* title = content->title();
    // Picked for every row because the zoom slider is among the targets, and it goes with a
    // picture in the cropper.
    QVERIFY(pickPicture(*title));
    QWidget* target = title->colorInput()->dropdown();
    // Transparency and zoom are built from nested widgets, and the innermost slider is the one
    // under the mouse. Aimed at an outer widget, the turn would go past the slider untested.
    if (input != "colour")
        target =
            (input == "zoom" ? title->zoomInput() : title->transparencyInput())->slider()->slider();
    QVERIFY(target->isVisible());
    auto* editor = content->findChild<QScrollArea*>("recipeEditor");
    QVERIFY(editor);
    QTRY_VERIFY(editor->verticalScrollBar()->maximum() > 0);
    // The focus has to be real before the wheel is turned, so the window is made active and both
    // steps are waited for. Otherwise the input would count as unfocused and the editor would
    // scroll.
    if (focused) {
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
    }
    // A copy, as the state may change under the wheel. The scroll position is noted with it, since
    // one of the two has to move and the other has to stay.
    const Recipe before = *driver().cubit().state().selectedRecipe;
    const int top = editor->verticalScrollBar()->value();

    // The result is not used: some widget takes the turn in both cases, so only the recipe and the
    // scroll bar can tell which one it was.
    turnWheel(target, -120);

    const Recipe after = *driver().cubit().state().selectedRecipe;
    if (focused) {
        // The focused dropdown moves to another colour and keeps the turn for itself, so the
        // editor stays where it was. Colour is the only value looked at, so a focused row for a
        // slider would need a check of its own.
        QVERIFY(after.color != before.color);
        QCOMPARE(editor->verticalScrollBar()->value(), top);
        return;
    }
    QCOMPARE(after, before);
    // The dropdown's text is read as well as the recipe, because the widget could have moved on
    // without telling the cubit.
    QCOMPARE(title->colorInput()->dropdown()->currentText(), QString("Yellow"));
    // A turn that gave the input the focus would scroll this time and change the value at the next
    // notch.
    QVERIFY(!target->hasFocus());
    QVERIFY(editor->verticalScrollBar()->value() > top);
    // The input's name goes into the file name, so the three unfocused rows do not overwrite each
    // other's picture.
    QVERIFY(screenshot::save(page, "recipe_title_wheel_scrolls_past_the_" + input));
}
