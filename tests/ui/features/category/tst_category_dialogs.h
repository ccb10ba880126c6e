#pragma once

#include <QObject>

// The dialogs of the menu editor page: download and upload progress, the category dialog with
// its picture, the confirmations of the working list, the error dialog of the listener, and
// the two previews.
class TestCategoryDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void downloadDialogFollowsTheDownload_data();
    void downloadDialogFollowsTheDownload();
    void tooLargeMenuIsRefusedInTheChosenLanguage_data();
    void tooLargeMenuIsRefusedInTheChosenLanguage();
    void uploadPostsOnceAndShowsTheOutcome_data();
    void uploadPostsOnceAndShowsTheOutcome();
    void cancelledRevisionNameUploadsNothing();
    void categoryDialogCreatesAndEdits();
    void categoryPictureIsCheckedBeforeItIsRead_data();
    void categoryPictureIsCheckedBeforeItIsRead();
    void lockedCategoryDialogIsReadOnly();
    void deleteAndCreateListAskFirst();
    void useReferenceInformsOrAsks();
    void errorDialogOpensOncePerError_data();
    void errorDialogOpensOncePerError();
    void ovenPreviewPagesThroughTheMenu_data();
    void ovenPreviewPagesThroughTheMenu();
    void recipePreviewOpensAndCloses();
    void dialogPictures();
};
