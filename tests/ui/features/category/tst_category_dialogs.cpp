/*
 * Opens the dialogs of the menu editor through the page's buttons or the cubit, and checks what
 * they show, what reaches the fake back-end and what stays in the cubit's state. A test builds its
 * own CategoryWorld, unlocks editing where it changes the menu, and fills the working list by
 * downloading the demo menu and copying it over. Dialogs open and close through the event loop, so
 * a test waits until one is visible before it takes the pointer. Where nothing should happen, a
 * short fixed wait comes before the check.
 */
#include "tst_category_dialogs.h"

#include "../../../core/category/menu_samples.h"
#include "category_world.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/category/utils/menu_row_linking.h"
#include "core/foundation/service_registry.h"
#include "core/l10n/app_localizations.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "scripted_file_dialog_service.h"
#include "ui/features/category/view/category_page.h"
#include "ui/features/category/view/category_page_footer.h"
#include "ui/features/category/view/category_view.h"
#include "ui/features/category/view/dialogs/category_download_dialog.h"
#include "ui/features/category/view/dialogs/category_info_dialog.h"
#include "ui/features/category/view/dialogs/category_upload_dialog.h"
#include "ui/features/category/view/dialogs/new_category_dialog.h"
#include "ui/features/category/view/widgets/category_list_screen.h"
#include "ui/features/category/view/widgets/hierarchy_list_model.h"
#include "ui/features/category/view/widgets/hierarchy_list_view.h"
#include "ui/features/category/view/widgets/recipe_reference_list_screen.h"
#include "ui/shared/dialogs/create_revision_dialog.h"
#include "ui/shared/dialogs/create_revision_form.h"
#include "ui/shared/dialogs/dialog_title_bar.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/dialogs/oven_preview_dialog.h"
#include "ui/shared/dialogs/preview_dialog.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/asset_icon_button.h"
#include "ui/shared/widgets/atoms/content_button.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/file_path_input.h"
#include "ui/shared/widgets/molecules/image_cropper.h"
#include "ui/shared/widgets/molecules/slider_input.h"
#include "ui/shared/widgets/molecules/text_input.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_content.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_list_item.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_list_view.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_page_indicator.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

namespace {
using Part = HierarchyItemDelegate::Part;
// Download and upload share this path and are told apart by their method, GET or POST.
constexpr auto menuPath = "/Recipes/hierarchy";

CategoryPageFooter* footerOf(CategoryWorld& world) {
    return world.footer();
}

// The revision name typed and saved in the revision dialog.
void nameRevision(CategoryWorld& world, const QString& name) {
    // On a timeout the macro returns from this helper only; the calling test carries on with the
    // failure already recorded.
    QTRY_VERIFY(world.visible<CreateRevisionDialog>());
    CreateRevisionForm* form = world.visible<CreateRevisionDialog>()->form();
    QTest::keyClicks(form->nameInput()->lineEdit(), name);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
}

// Writes a plain one-coloured picture; the suffix in the name decides the format, so "title.png"
// becomes a real PNG. The file lives only as long as the folder object of the caller.
QString pictureFile(const QTemporaryDir& folder, const char* name, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QString path = folder.filePath(QLatin1String(name));
    image.save(path);
    return path;
}

// Writes the given first bytes and then sets the length, so a file of many megabytes needs no
// buffer of that size. The result is an empty path when the file could not be opened.
QString fileOfSize(const QTemporaryDir& folder, const char* name, qint64 bytes,
                   const QByteArray& start) {
    QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(start);
    file.resize(bytes);
    return path;
}

// An index past the last column gives a null pointer, which pageText and entryNames would go on to
// use, so ask only for a column that is shown.
OvenPreviewDialogListView* column(OvenPreviewDialog* dialog, int index) {
    return dialog->content()->columns().value(index);
}

QString pageText(OvenPreviewDialog* dialog, int index) {
    return column(dialog, index)->pageIndicator()->text();
}

// Empty places of a page are included as empty names, so a page with one entry still gives four
// strings.
QStringList entryNames(OvenPreviewDialogListView* view) {
    QStringList names;
    for (const OvenPreviewDialogListItem* item : view->items())
        names.append(item->name());
    return names;
}

// Runs the posted events, so that a queued navigation has rebuilt the columns.
void settle() {
    // The second call picks up what the first one has queued and not run itself.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
} // namespace

// The theme belongs to the application object, so applying it once before the first test is
// enough.
void TestCategoryDialogs::initTestCase() {
    AppThemes::apply(*qApp);
}

// Qt Test calls this after each data row, also after a failed one, so that neither a scripted file
// dialog nor another language reaches the next row.
void TestCategoryDialogs::cleanup() {
    ServiceRegistry::instance().registerSingleton<FileDialogService>(nullptr);
    QLocale::setDefault(QLocale(QLocale::English));
}

void TestCategoryDialogs::downloadDialogFollowsTheDownload_data() {
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("success") << false << "Download Complete";
    // Only the start of the text is given here, because the test compares with startsWith; the
    // rest depends on the error.
    QTest::newRow("failure") << true << "Error: ";
}

// Follows one download from the click to the closed dialog, with the same steps for both outcomes.
void TestCategoryDialogs::downloadDialogFollowsTheDownload() {
    QFETCH(bool, fails);
    QFETCH(QString, outcome);
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    const QJsonObject menu{{"recipesRoot", QJsonArray()}, {"recipeCategories", QJsonArray()}};
    // Scripted before the click. The delay of 300 ms keeps the dialog loading long enough to be
    // looked at.
    world.fixture().backend().script(
        "GET", menuPath,
        (fails ? FakeResponse::json(500, QJsonObject{{"message", "down"}})
               : FakeResponse::json(200, menu))
            .withDelay(300));
    // The download stays available while editing is locked.
    QVERIFY(!world.cubit().state().isEditingEnabled);
    QTest::mouseClick(world.referenceScreen()->downloadButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<CategoryDownloadDialog>());
    auto* dialog = world.visible<CategoryDownloadDialog>();
    QCOMPARE(dialog->titleLabel()->text(), "DOWNLOAD");
    QCOMPARE(dialog->content()->textLabel()->text(), "Downloading");
    // There is no OK button until the download has ended, so the test must wait for another
    // variant before it reaches for the button.
    QVERIFY(!dialog->content()->okButton());
    // While it loads the dialog cannot be closed.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());

    // Waits for the end of loading and not for a certain outcome, so that the line serves both
    // rows.
    QTRY_VERIFY(dialog->content()->variant() != DialogContent::Variant::loading);
    QVERIFY(dialog->content()->textLabel()->text().startsWith(outcome));
    // The state holds an error in the failing row only, so the flag is also the expected value.
    QCOMPARE(world.cubit().state().errorMessage.has_value(), fails);
    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<CategoryDownloadDialog>());
    // Closing the dialog takes the error out of the state as well.
    QTRY_VERIFY(!world.cubit().state().errorMessage);
    QCOMPARE(world.fixture().backend().requestsTo("GET", menuPath).size(), 1);
}

// A downloaded menu with more rows than the editor takes is refused in the user's language,
// and the reference list stays as it was.
void TestCategoryDialogs::tooLargeMenuIsRefusedInTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    // The rows come from the supported languages themselves, so an added language is tested
    // without a change here.
    for (const QString& code : AppLocalizations::supportedLanguageCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestCategoryDialogs::tooLargeMenuIsRefusedInTheChosenLanguage() {
    QFETCH(QString, language);
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    // This has to come after the world is built, because its constructor sets the locale back to
    // English.
    QLocale::setDefault(QLocale(language));
    // One row over the limit is the smallest menu that is refused. It is static, so the large tree
    // is built once and shared by the rows of all languages.
    static const QJsonObject tooLarge =
        menu_samples::treeOfCategories(menu_row_linking::maximumRows + 1);
    world.fixture().backend().script("GET", menuPath, FakeResponse::json(200, tooLarge));
    QTest::mouseClick(world.referenceScreen()->downloadButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<CategoryDownloadDialog>());
    auto* dialog = world.visible<CategoryDownloadDialog>();
    QTRY_COMPARE(dialog->content()->variant(), DialogContent::Variant::error);
    const QString shown = dialog->content()->textLabel()->text();
    const QString expected = lookupAppLocalizations(language)->menuHasTooManyRows(
        QString::number(menu_row_linking::maximumRows));
    // Only the end is compared, because the dialog puts its own words in front of the message, in
    // English "Error: ".
    QVERIFY2(shown.endsWith(expected), qPrintable(shown));
    // The reference list was empty before the download, so unchanged means still empty.
    QVERIFY(world.cubit().state().resources.items.isEmpty());
    // Two of the languages also get a picture, taken after the error box has reached its full
    // size.
    if (language == "de" || language == "ja") {
        QVERIFY(screenshot::awaitErrorBoxGrown(dialog));
        QVERIFY(screenshot::save(dialog, "category_download_dialog_too_large_" + language));
    }
    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<CategoryDownloadDialog>());
}

void TestCategoryDialogs::uploadPostsOnceAndShowsTheOutcome_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("taken") << 200 << QString() << "Upload Successful";
    // The second value is the code that the back-end sends, the third the sentence the user reads:
    // the dialog has to turn one into the other.
    QTest::newRow("over the limit") << 400 << "RECIPEANDCATEGORYLIMITERROR"
                                    << "Error: Maximum limit of recipe is 100";
}

// Takes an upload through its three stages: naming the revision, loading, and the outcome, which
// is either taken or refused by the back-end.
void TestCategoryDialogs::uploadPostsOnceAndShowsTheOutcome() {
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, outcome);
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    // The working list needs rows, since their number is compared with the request below. The
    // download fills the reference list, and useReference then copies it.
    QVERIFY(world.download());
    world.unlock();
    world.useReference();
    FakeBackend& backend = world.fixture().backend();
    // Both answers are delayed by 300 ms, so the loading dialog and the disabled button can be
    // checked before the outcome arrives.
    if (status != 200)
        backend.script(
            "POST", menuPath,
            FakeResponse::json(status, QJsonObject{{"message", message}}).withDelay(300));
    else
        backend.script("POST", menuPath, FakeResponse::empty(200).withDelay(300));

    // The pointer is kept because the same button is looked at again while the upload runs and
    // after it.
    ContentButton* upload = footerOf(world)->uploadButton();
    QTest::mouseClick(upload, Qt::LeftButton);
    nameRevision(world, "Spring");
    // The dialog is there at once, loading, and the button cannot start a second upload.
    QTRY_VERIFY(world.visible<CategoryUploadDialog>());
    auto* dialog = world.visible<CategoryUploadDialog>();
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::loading);
    QCOMPARE(dialog->content()->textLabel()->text(), "Uploading");
    QVERIFY(!upload->isEnabled());

    QTRY_VERIFY(dialog->content()->variant() != DialogContent::Variant::loading);
    QCOMPARE(dialog->content()->textLabel()->text(), outcome);
    const QList<FakeRequest> posts = backend.requestsTo("POST", menuPath);
    // A single request, although the button, the name dialog and the upload dialog all took part.
    QCOMPARE(posts.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(posts.first().body).object();
    QCOMPARE(body.value("revisionName").toString(), "Spring");
    // The menu is sent flat, one entry for each working row, with nested rows counted like
    // top-level ones.
    QCOMPARE(body.value("menu").toArray().size(), world.cubit().state().working.items.size());
    // The button is free again as soon as the outcome is shown, before the dialog is closed.
    QVERIFY(upload->isEnabled());
    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<CategoryUploadDialog>());
    QTRY_VERIFY(!world.cubit().state().errorMessage);
}

// Closing the name dialog by its title bar counts as giving no name, which ends the upload before
// a request is made.
void TestCategoryDialogs::cancelledRevisionNameUploadsNothing() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    world.unlock();
    // The working list is empty here, and the name is asked for all the same.
    QTest::mouseClick(footerOf(world)->uploadButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<CreateRevisionDialog>());
    QTest::mouseClick(world.visible<CreateRevisionDialog>()->titleBar()->closeButton(),
                      Qt::LeftButton);
    QTRY_VERIFY(!world.visible<CreateRevisionDialog>());
    // There is no change to wait for, so the event loop runs for 50 ms to let an unwanted upload
    // show itself.
    QTest::qWait(50);
    QVERIFY(!world.visible<CategoryUploadDialog>());
    QVERIFY(world.fixture().backend().requestsTo("POST", menuPath).isEmpty());
}

// Creates, renames and resets in one world; each part works on the single row that the part before
// has left.
void TestCategoryDialogs::categoryDialogCreatesAndEdits() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    world.unlock();
    CategoryListScreen* working = world.workingScreen();
    QTest::mouseClick(working->newCategoryButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<NewCategoryDialog>());
    auto* dialog = world.visible<NewCategoryDialog>();
    QCOMPARE(dialog->titleBar()->titleLabel()->text(), "NEW CATEGORY");
    const menu::CategoryModel start = dialog->categoryModel();
    QCOMPARE(start.id, 0);
    QCOMPARE(start.name, QString());
    QCOMPARE(start.color, "Red");
    QCOMPARE(start.imageZoom, 50);
    QCOMPARE(start.transparency, 50);
    QVERIFY(!start.imageData);
    // The zoom belongs to a picture, so its slider stays hidden while the category has none.
    QVERIFY(!dialog->zoomSlider()->isVisible());
    QTest::keyClicks(dialog->nameInput()->lineEdit(), "Drinks");
    // The model is put together from the inputs when it is asked for, so the typed name is in it
    // before Apply.
    QCOMPARE(dialog->categoryModel().name, "Drinks");
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);

    QTRY_VERIFY(world.visible<CategoryInfoDialog>());
    QCOMPARE(world.visible<CategoryInfoDialog>()->messageLabel()->text(),
             "Changes applied successfully");
    // The working list started empty, so the new category is its only row and can be read with
    // first() here and below.
    QTRY_COMPARE(world.cubit().state().working.items.size(), 1);
    QCOMPARE(world.cubit().state().working.items.first().item->name, "Drinks");
    // Apply has ended the action; otherwise the state would still name one for a dialog that is
    // gone.
    QCOMPARE(world.cubit().state().currentAction, CategoryAction::none);
    QTest::mouseClick(world.visible<CategoryInfoDialog>()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<CategoryInfoDialog>());

    // Editing: the selected category's values, renamed on Apply.
    CategoryWorld::tap(world.workingList(), 0, Part::body);
    QTest::mouseClick(working->editButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<NewCategoryDialog>());
    dialog = world.visible<NewCategoryDialog>();
    QCOMPARE(dialog->titleBar()->titleLabel()->text(), "EDIT CATEGORY");
    QCOMPARE(dialog->nameInput()->text(), "Drinks");
    // Typed keys are inserted into the old text, so without the selection the name would become a
    // mix of "Drinks" and "Juices".
    dialog->nameInput()->lineEdit()->selectAll();
    QTest::keyClicks(dialog->nameInput()->lineEdit(), "Juices");
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    QTRY_COMPARE(world.cubit().state().working.items.first().item->name, "Juices");
    QTRY_VERIFY(world.visible<CategoryInfoDialog>());
    QTest::mouseClick(world.visible<CategoryInfoDialog>()->okButton(), Qt::LeftButton);

    // Reset answers nothing and leaves the menu as it was.
    CategoryWorld::tap(world.workingList(), 0, Part::body);
    QTest::mouseClick(working->editButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<NewCategoryDialog>());
    // Changed on purpose, so that there is an edit for Reset to throw away.
    world.visible<NewCategoryDialog>()->nameInput()->setText("Other");
    QTest::mouseClick(world.visible<NewCategoryDialog>()->resetButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<NewCategoryDialog>());
    QCOMPARE(world.cubit().state().working.items.first().item->name, "Juices");
    // Reset has to end the action just as Apply does, although it changes nothing.
    QCOMPARE(world.cubit().state().currentAction, CategoryAction::none);
    QVERIFY(!world.visible<CategoryInfoDialog>());
}

// The first column only names the kind of file; the test creates the file itself, since its folder
// must live as long as the test runs.
void TestCategoryDialogs::categoryPictureIsCheckedBeforeItIsRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("refusal");
    // The expected refusals are taken from the English texts, which fits the locale that the world
    // sets.
    const AppLocalizations& english = *lookupAppLocalizations(QStringLiteral("en"));
    QTest::newRow("a picture") << "picture" << true << QString();
    QTest::newRow("over 20 MB") << "large" << false << english.pictureTooLarge();
    // This file is called "notes.png" but holds words, so a picture suffix alone is not enough to
    // be accepted.
    QTest::newRow("no picture") << "text" << false << english.fileIsNotAPicture();
}

// Picks a file through the scripted file dialog. A refused one must leave the category untouched,
// while an accepted one goes on to the crop and into the working list.
void TestCategoryDialogs::categoryPictureIsCheckedBeforeItIsRead() {
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QFETCH(QString, refusal);
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QTemporaryDir folder;
    QString path;
    // The large file has 21 * 1024 * 1024 = 22020096 bytes, just over the limit, and begins with
    // the PNG signature, so its size is what gets it refused. The LL suffix makes the product 64
    // bits wide, as the parameter is.
    if (kind == "picture")
        path = pictureFile(folder, "title.png", QSize(600, 200));
    else if (kind == "large")
        path = fileOfSize(folder, "huge.png", 21LL * 1024 * 1024, "\x89PNG\r\n\x1a\n");
    else
        path = fileOfSize(folder, "notes.png", 64, "just some words");
    const auto files = ScriptedFileDialogService::install();
    // The answer is laid down before the folder button is pressed, since the next file dialog
    // takes it.
    files->answerNext(path);
    world.unlock();
    QTest::mouseClick(world.workingScreen()->newCategoryButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<NewCategoryDialog>());
    auto* dialog = world.visible<NewCategoryDialog>();
    dialog->transparencySlider()->setInputs(0, 100, 30, 10, false);
    // Taken after the slider was set and before the file is picked, so the comparison below covers
    // all values of the category.
    const menu::CategoryModel before = dialog->categoryModel();

    QTest::mouseClick(dialog->fileInput()->folderButton(), Qt::LeftButton);
    QTRY_COMPARE(files->asked().size(), 1);
    // One flag decides four things: an accepted picture shows the cropper and the zoom slider, a
    // refused file shows the message in their place.
    QTRY_COMPARE(dialog->hasPickedPicture(), accepted);
    QCOMPARE(dialog->cropper()->isVisible(), accepted);
    QCOMPARE(dialog->zoomSlider()->isVisible(), accepted);
    QCOMPARE(dialog->fileMessage()->isVisible(), !accepted);
    if (!accepted) {
        QCOMPARE(dialog->categoryModel(), before);
        QCOMPARE(dialog->fileMessage()->text(), refusal);
        // The path of a refused file is not shown, so the field does not suggest that it was
        // taken.
        QCOMPARE(dialog->fileInput()->pathField()->text(), "No file selected");
        QVERIFY(screenshot::save(dialog, "category_picture_refused_" + kind));
        // The refused rows end here, with the dialog closed by Reset; what follows needs a
        // picture.
        QTest::mouseClick(dialog->resetButton(), Qt::LeftButton);
        return;
    }
    // Taking a picture sets zoom and transparency to 100, in the model and on the sliders alike. A
    // new category starts with a zoom of 50, so this is a real change.
    QCOMPARE(dialog->categoryModel().imageZoom, 100);
    QCOMPARE(dialog->categoryModel().transparency, 100);
    QCOMPARE(dialog->transparencySlider()->currentValue(), 100.0);
    QCOMPARE(dialog->zoomSlider()->currentValue(), 100.0);
    QCOMPARE(dialog->fileInput()->pathField()->text(), path);
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    QTRY_COMPARE(world.cubit().state().working.items.size(), 1);
    const std::optional<menu::CategoryModel>& category =
        world.cubit().state().working.items.first().item->category;
    // Both parts are checked before the image is used: the category may be missing from the row,
    // and its picture may not decode.
    QVERIFY(category && category->decodedImage());
    const QImage cropped = QImage::fromData(*category->decodedImage(), "JPEG");
    // What is stored is the cropped JPEG and not the file: 600 by 200 is 3 to 1, while 254 by 56
    // is about 4.5 to 1, so part of the height is cut away.
    QCOMPARE(cropped.size(), QSize(254, 56));
}

// With editing locked the dialog may be looked at, but neither its inputs nor a file may change
// the category.
void TestCategoryDialogs::lockedCategoryDialogIsReadOnly() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QTemporaryDir folder;
    const QString path = pictureFile(folder, "title.png", QSize(300, 100));
    const auto files = ScriptedFileDialogService::install();
    files->answerNext(path);
    // Built here directly, with false for editing and no category to start from.
    auto* dialog = new NewCategoryDialog(world.cubit(), std::nullopt, false, &world.page());
    // open() returns at once, where exec() would hold the test until the dialog is closed.
    dialog->open();
    QVERIFY(dialog->nameInput()->lineEdit()->isReadOnly());
    // Either the whole input or the slider inside it may be the disabled one; both count as
    // locked.
    QVERIFY(!dialog->transparencySlider()->isEnabled() ||
            !dialog->transparencySlider()->findChild<QSlider*>()->isEnabled());
    QTest::mouseClick(dialog->fileInput()->folderButton(), Qt::LeftButton);
    // A short wait gives a file dialog the chance to be asked for; the list must still be empty
    // after it.
    QTest::qWait(20);
    QVERIFY(files->asked().isEmpty());
    // The lock also holds for a direct call with a valid picture, not just for the button.
    QVERIFY(!dialog->pickFile(path));
    QVERIFY(!dialog->hasPickedPicture());
    dialog->reject();
    // Deleting the dialog also takes it out of its parent's children, so the page does not delete
    // it a second time.
    delete dialog;
}

// Goes from a delete with nothing chosen, over a confirmed delete, to emptying the list, first
// declined and then confirmed.
void TestCategoryDialogs::deleteAndCreateListAskFirst() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    world.useReference();
    CategoryListScreen* working = world.workingScreen();
    // The row count at the start is the measure for both deletes below.
    const qsizetype rows = world.cubit().state().working.items.size();

    QTest::mouseClick(working->deleteButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<GenericDialog>());
    auto* message = world.visible<GenericDialog>();
    QCOMPARE(message->messageLabel()->text(),
             "Please select one or more categories to delete them.");
    // Without a dismiss button this is a notice and not a question, so confirming it deletes
    // nothing.
    QVERIFY(!message->dismissButton());
    QTest::mouseClick(message->confirmButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<GenericDialog>());
    QCOMPARE(world.cubit().state().working.items.size(), rows);

    // The checked Snacks goes with its subcategory and recipes; the selected row stays.
    CategoryWorld::tap(world.workingList(), 3, Part::body);
    // The position is looked up by name, as Snacks may stand anywhere in the list. Its check box
    // is tapped, while the row before was tapped on its body.
    CategoryWorld::tap(world.workingList(),
                       CategoryWorld::positionOf(world.workingList(), "Snacks"), Part::checkBox);
    QTest::mouseClick(working->deleteButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<GenericDialog>());
    QCOMPARE(world.visible<GenericDialog>()->messageLabel()->text(),
             "Do you want to delete the selected item(s) ?");
    QTest::mouseClick(world.visible<GenericDialog>()->confirmButton(), Qt::LeftButton);
    // Six rows leave: Snacks itself and the five below it.
    QTRY_COMPARE(world.cubit().state().working.items.size(), rows - 6);
    QCOMPARE(CategoryWorld::positionOf(world.workingList(), "Snacks"), -1);

    QTest::mouseClick(working->createListButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<GenericDialog>());
    QCOMPARE(world.visible<GenericDialog>()->messageLabel()->text(),
             "Are you sure you want to remove all the items from the current list?");
    // The same question is answered twice. Dismissing must keep the rows, so that the confirmation
    // after it has something to remove.
    QTest::mouseClick(world.visible<GenericDialog>()->dismissButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<GenericDialog>());
    QVERIFY(!world.cubit().isWorkingDataEmpty());
    QTest::mouseClick(working->createListButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<GenericDialog>());
    QTest::mouseClick(world.visible<GenericDialog>()->confirmButton(), Qt::LeftButton);
    QTRY_VERIFY(world.cubit().isWorkingDataEmpty());
    QVERIFY(working->showsEmptyArea());
    // On an empty list "Create List" asks nothing.
    QTest::mouseClick(working->createListButton(), Qt::LeftButton);
    // No dialog is expected, so the test waits a fixed time before it looks.
    QTest::qWait(50);
    QVERIFY(!world.visible<GenericDialog>());
}

// The button acts in three ways: without a reference list it informs, with an empty working list
// it copies at once, and with a changed working list it asks first.
void TestCategoryDialogs::useReferenceInformsOrAsks() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    world.unlock();
    RecipeReferenceListScreen* reference = world.referenceScreen();
    QTest::mouseClick(reference->useReferenceButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<GenericDialog>());
    QCOMPARE(world.visible<GenericDialog>()->messageLabel()->text(),
             "Please first download a list of categories & recipes to use it as a reference "
             "list.");
    QTest::mouseClick(world.visible<GenericDialog>()->confirmButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<GenericDialog>());

    QVERIFY(world.download());
    // An empty working list takes the copy without a question.
    QTest::mouseClick(reference->useReferenceButton(), Qt::LeftButton);
    // The copy is complete when both lists have the same number of rows.
    QTRY_COMPARE(world.cubit().state().working.items.size(),
                 world.cubit().state().resources.items.size());
    QVERIFY(!world.visible<GenericDialog>());
    // Removing the first row makes the working list shorter than the reference, so a copy made
    // despite the dismissal would show in the count.
    world.cubit().deleteCategory({world.cubit().state().working.items.first().rowId});
    const qsizetype fewer = world.cubit().state().working.items.size();
    QTest::mouseClick(reference->useReferenceButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<GenericDialog>());
    QCOMPARE(world.visible<GenericDialog>()->messageLabel()->text(),
             "Do you want to replace the current list with the reference one?");
    QTest::mouseClick(world.visible<GenericDialog>()->dismissButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<GenericDialog>());
    QCOMPARE(world.cubit().state().working.items.size(), fewer);
}

void TestCategoryDialogs::errorDialogOpensOncePerError_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantMap>("payload");
    QTest::addColumn<QString>("text");
    // The payload fills the depth into the sentence: 2 here gives "a maximum hierarchy depth of
    // 2".
    QTest::newRow("with its number") << "maximumHierarchyDepthError" << QVariantMap{{"depth", 2}}
                                     << "You can add items with a maximum hierarchy depth of 2.";
    QTest::newRow("without a payload") << "depthOutOfRangeError" << QVariantMap()
                                       << "Depth is out ouf range: $- or no element was built.";
    // A key without a text of its own is shown as it stands, so the user still sees something.
    QTest::newRow("unknown key") << "somethingElse" << QVariantMap() << "somethingElse";
}

// The dialog follows the error in the state: it opens when one is set, and closing it clears the
// error, which lets the same one open it again.
void TestCategoryDialogs::errorDialogOpensOncePerError() {
    QFETCH(QString, key);
    QFETCH(QVariantMap, payload);
    QFETCH(QString, text);
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    // An empty map in the table means no payload at all and is handed over as nullopt.
    world.cubit().setError(key, payload.isEmpty() ? std::nullopt : std::optional(payload));
    QTRY_VERIFY(world.visible<GenericDialog>());
    QCOMPARE(world.visible<GenericDialog>()->messageLabel()->text(), text);
    QCOMPARE(world.visible<GenericDialog>()->titleLabel()->text(), "ERROR");
    // Other changes of the state open no second dialog.
    world.cubit().setSelected(world.cubit().state().resources.items.first(), true);
    world.cubit().toggleEditing();
    QTest::qWait(50);
    // Only visible dialogs are counted, because findChildren also returns hidden ones that still
    // exist.
    int open = 0;
    for (GenericDialog* dialog : world.window().findChildren<GenericDialog*>())
        open += dialog->isVisible() ? 1 : 0;
    QCOMPARE(open, 1);
    QTest::mouseClick(world.visible<GenericDialog>()->confirmButton(), Qt::LeftButton);
    // The error must be gone before it is set again, so that the second setError is a change from
    // nothing.
    QTRY_VERIFY(!world.cubit().state().dialogErrorMessage);
    // The same error again is shown again.
    world.cubit().setError(key);
    QTRY_VERIFY(world.visible<GenericDialog>());
    // Closed with Escape this time, which has to clear the error just as the button does.
    QTest::keyClick(world.visible<GenericDialog>(), Qt::Key_Escape);
    QTRY_VERIFY(!world.cubit().state().dialogErrorMessage);
}

// Nine top-level rows page as 4, 4 and 1; Bakery opens its four children in the next column.
void TestCategoryDialogs::ovenPreviewPagesThroughTheMenu_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("desktop") << CategoryWorld::desktopSize;
    QTest::newRow("mobile") << CategoryWorld::mobileSize;
}

// The same walk is run for both layouts; they differ only in how many columns are on show at a
// deeper level.
void TestCategoryDialogs::ovenPreviewPagesThroughTheMenu() {
    QFETCH(QSize, size);
    CategoryWorld world(size);
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    world.useReference();
    // Four more top-level rows: Apple pie copied four times.
    const QList<MenuRow> reference = world.cubit().state().resources.items;
    for (int copy = 0; copy < 4; ++copy)
        world.cubit().addToCategory(QList<MenuRow>{reference.last()}, 9999);
    // The demo menu has five top-level rows, and the four copies make 9.
    QCOMPARE(world.cubit().getVisibleItems(false).size(), 9);

    QTest::mouseClick(world.workingScreen()->ovenPreviewButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<OvenPreviewDialog>());
    auto* dialog = world.visible<OvenPreviewDialog>();
    QCOMPARE(dialog->content()->columns().size(), 1);
    QCOMPARE(pageText(dialog, 0), "1 / 3");
    QCOMPARE(entryNames(column(dialog, 0)),
             QStringList({"Bakery", "Snacks", "Cheese toast", "Breakfast"}));
    // Both helpers look the column up again on each press, because navigation may have rebuilt the
    // columns, and then let the queued work finish.
    const auto next = [&](int index) {
        QTest::mouseClick(column(dialog, index)->pageIndicator()->nextButton(), Qt::LeftButton);
        settle();
    };
    const auto previous = [&](int index) {
        QTest::mouseClick(column(dialog, index)->pageIndicator()->previousButton(), Qt::LeftButton);
        settle();
    };
    next(0);
    QCOMPARE(pageText(dialog, 0), "2 / 3");
    next(0);
    QCOMPARE(pageText(dialog, 0), "3 / 3");
    // The ninth row stands alone on the last page, and the three free places have empty names.
    QCOMPARE(entryNames(column(dialog, 0)), QStringList({"Apple pie", "", "", ""}));
    // Next on the last page does nothing: the text stays at "3 / 3".
    next(0);
    QCOMPARE(pageText(dialog, 0), "3 / 3");
    // Three presses from page 3 go to 2, to 1 and then stay at 1, so the first page is an end too.
    previous(0);
    previous(0);
    previous(0);
    QCOMPARE(pageText(dialog, 0), "1 / 3");

    // A recipe does not open; Bakery does.
    OvenPreviewDialogListItem* toast = column(dialog, 0)->items().at(2);
    // Place 2 of the first page is "Cheese toast". It is tapped all the same, and the level count
    // must stay at 1.
    QVERIFY(!toast->isTappable());
    QTest::mouseClick(toast, Qt::LeftButton);
    settle();
    QCOMPARE(dialog->content()->navigator().levelCount(), 1);
    QTest::mouseClick(column(dialog, 0)->items().at(0), Qt::LeftButton);
    settle();
    QCOMPARE(dialog->content()->navigator().levelCount(), 2);
    // last() is the opened level in both layouts: the second column on the desktop and the only
    // one on a phone.
    OvenPreviewDialogListView* children = dialog->content()->columns().last();
    // Depth counts from 0 and levelCount from 1, so the second level has depth 1.
    QCOMPARE(children->depth(), 1);
    QCOMPARE(entryNames(children), QStringList({"Baguette", "Pretzel", "Sweet", "Savoury"}));
    QCOMPARE(children->pageIndicator()->text(), "1 / 1");
    QCOMPARE(children->headerItem()->name(), "Bakery");
    // The desktop shows the levels side by side; a phone only the deepest.
    QCOMPARE(dialog->content()->columns().size(), world.isMobile() ? 1 : 2);
    // A tap on the header goes back one level. The column may be rebuilt by this, so children is
    // not used afterwards.
    QTest::mouseClick(children->headerItem(), Qt::LeftButton);
    settle();
    QCOMPARE(dialog->content()->navigator().levelCount(), 1);
    QCOMPARE(pageText(dialog, 0), "1 / 3");

    // The working menu changing while the preview is open shows at once.
    for (int copy = 0; copy < 4; ++copy)
        world.cubit().addToCategory(QList<MenuRow>{reference.last()}, 9999);
    // Nine rows and four more make 13, which need 4 pages of four. There is no wait, since the
    // preview has to follow the state directly.
    QCOMPARE(pageText(dialog, 0), "1 / 4");

    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<OvenPreviewDialog>());
    // Closing the preview must also end the action in the state, not just hide the dialog.
    QTRY_COMPARE(world.cubit().state().currentAction, CategoryAction::none);
}

// The preview button depends on a selected row, and the dialog then shows the content that fits
// the kind of row.
void TestCategoryDialogs::recipePreviewOpensAndCloses() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    world.useReference();
    CategoryListScreen* working = world.workingScreen();
    // Nothing selected: no preview.
    QVERIFY(!working->previewButton()->isEnabled());
    CategoryWorld::tap(world.workingList(),
                       CategoryWorld::positionOf(world.workingList(), "Cheese toast"), Part::body);
    QVERIFY(working->previewButton()->isEnabled());
    QTest::mouseClick(working->previewButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<PreviewDialog>());
    auto* preview = world.visible<PreviewDialog>();
    // A preview holds either recipe or category content, and the other pointer is null. "Cheese
    // toast" is a recipe.
    QVERIFY(preview->recipeContent());
    QVERIFY(!preview->categoryContent());
    QTest::mouseClick(preview->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<PreviewDialog>());
    QTRY_COMPARE(world.cubit().state().currentAction, CategoryAction::none);
}

// Saves pictures of the dialogs one after the other in a single world; each is closed before the
// next opens, so that none covers another.
void TestCategoryDialogs::dialogPictures() {
    CategoryWorld world;
    QVERIFY2(world.problem().isEmpty(), qPrintable(world.problem()));
    QVERIFY(world.download());
    world.unlock();
    world.useReference();
    QTemporaryDir folder;
    const QString path = pictureFile(folder, "title.png", QSize(500, 160));

    world.cubit().previewOven();
    QTRY_VERIFY(world.visible<OvenPreviewDialog>());
    auto* oven = world.visible<OvenPreviewDialog>();
    QTest::mouseClick(column(oven, 0)->items().at(0), Qt::LeftButton);
    settle();
    // Opens Bakery's third entry, "Sweet", from the deepest column. The world has the desktop
    // size, so all three levels stay side by side for the picture.
    QTest::mouseClick(oven->content()->columns().last()->items().at(2), Qt::LeftButton);
    settle();
    QCOMPARE(oven->content()->columns().size(), 3);
    QVERIFY(screenshot::save(oven, "category_oven_preview"));
    QTest::mouseClick(oven->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!world.visible<OvenPreviewDialog>());

    QTest::mouseClick(world.workingScreen()->newCategoryButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<NewCategoryDialog>());
    auto* dialog = world.visible<NewCategoryDialog>();
    QTest::keyClicks(dialog->nameInput()->lineEdit(), "Summer drinks");
    // The file is handed in directly, so no scripted file dialog is needed here.
    QVERIFY(dialog->pickFile(path));
    // The picked picture makes more widgets visible, and their layout is only queued. Delivering
    // these events now lets the picture show the final arrangement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(screenshot::save(dialog, "category_new_category_dialog"));
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<CategoryInfoDialog>());
    QVERIFY(screenshot::save(world.visible<CategoryInfoDialog>(), "category_info_dialog"));
    QTest::mouseClick(world.visible<CategoryInfoDialog>()->okButton(), Qt::LeftButton);

    // The delay of 400 ms leaves time for the picture of the loading state, and the status 500
    // then brings the error for the second one.
    world.fixture().backend().script("GET", menuPath, FakeResponse::empty(500).withDelay(400));
    QTest::mouseClick(world.referenceScreen()->downloadButton(), Qt::LeftButton);
    QTRY_VERIFY(world.visible<CategoryDownloadDialog>());
    QVERIFY(screenshot::save(world.visible<CategoryDownloadDialog>(),
                             "category_download_dialog_loading"));
    // The OK button appears when the download has ended, so it serves as the sign that the error
    // is on show.
    QTRY_VERIFY(world.visible<CategoryDownloadDialog>()->content()->okButton());
    QVERIFY(screenshot::save(world.visible<CategoryDownloadDialog>(),
                             "category_download_dialog_error"));
    // The last wait asks for the dialog to be deleted and not just hidden. A plain pointer could
    // not tell and would be left dangling.
    const QPointer<CategoryDownloadDialog> closing(world.visible<CategoryDownloadDialog>());
    QTest::mouseClick(closing->content()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(closing.isNull());
}
