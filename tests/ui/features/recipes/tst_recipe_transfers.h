#pragma once

#include "driven_test_case.h"
#include "recipes_page_driver.h"

// Download and upload from the page: the main path, refusals, overlapping calls, and the
// questions about changes not uploaded.
class TestRecipeTransfers : public DrivenTestCase<RecipesPageDriver> {
    Q_OBJECT
private slots:
    void mainPathFromDownloadToUpload();
    void refusedUploadKeepsTheChanges();
    void uploadWhileADownloadRunsSaysSo();
    void failedDownloadShowsItsErrorUntilTheDialogCloses();
    void downloadDialogWaitsForItsOwnAnswer();
    void downloadWithChangesAsksFirst_data();
    void downloadWithChangesAsksFirst();
    void uploadAndDeleteAskFirstAboutATitleEditNotApplied_data();
    void uploadAndDeleteAskFirstAboutATitleEditNotApplied();
};
