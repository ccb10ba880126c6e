#pragma once

#include "backend_fixture.h"

#include <QObject>

#include <memory>

// The menu editor's holder against the fake back-end: the download, the USB file, the upload
// as a named revision and the recipe reload after it.
class TestCategoryBackend : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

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

private:
    std::unique_ptr<BackendFixture> m_world;
};
