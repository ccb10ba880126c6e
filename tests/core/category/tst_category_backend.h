#pragma once

#include "backend_test_case.h"

// The menu editor's holder against the fake back-end: the download, the USB file, the upload
// as a named revision and the recipe reload after it.
class TestCategoryBackend : public BackendTestCase {
    Q_OBJECT
public:
    TestCategoryBackend()
        : BackendTestCase(Login::Stored) {}

private slots:
    void downloadFlattensTheStoredMenu();
    void downloadOfTheDemoMenu();
    void failedDownloadKeepsTheReference_data();
    void failedDownloadKeepsTheReference();
    void uploadSendsTheExactBody();
    void uploadedCopiesCarryTheirNewNumbers();
    void refusedUploadKeepsTheWorkingMenu_data();
    void refusedUploadKeepsTheWorkingMenu();
    void theBackEndRefusesMoreThanAHundredRecipes();
    void onePressOneRevision();
    void menuNotUploaded_data();
    void menuNotUploaded();
    void recipesReloadAfterUpload_data();
    void recipesReloadAfterUpload();
    void unsavedRecipeEditsAreNeverReloadedAway();
    void usbMenuFileBecomesTheReference();
    void usbMenuFileWithTheWrongPassword();
};
