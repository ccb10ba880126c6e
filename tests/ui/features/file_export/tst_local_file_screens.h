#pragma once

#include "file_export_screens_test_case.h"

// The local file entries of the buttons: export and import of the recipes and the settings,
// downloaded values beyond the tables, bad files, cancels, write failures, the pages that place
// the buttons, and the progress of an export.
class TestLocalFileScreens : public FileExportScreensTestCase {
    Q_OBJECT
private slots:
    void buttonsOfferTwoEntries_data();
    void buttonsOfferTwoEntries();
    void exportThenImportRecipes();
    void exportWritesWhatTheEditorsHold_data();
    void exportWritesWhatTheEditorsHold();
    void settingsImportKeepsTheOven();
    void badFilesShowTheImportError_data();
    void badFilesShowTheImportError();
    void cancelledDialogsDoNothing();
    void exportWriteFailure_data();
    void exportWriteFailure();
    void exportWhileTheSettingsLoadSpeaksTheChosenLanguage_data();
    void exportWhileTheSettingsLoadSpeaksTheChosenLanguage();
    void pagesPlaceTheButtons_data();
    void pagesPlaceTheButtons();
    void recipeImportAsksFirstAboutATitleEditNotApplied_data();
    void recipeImportAsksFirstAboutATitleEditNotApplied();
    void fileDialogsStartWhereTheLastFileWas();
    void exportWhoseButtonWentAway();
    void exportProgressDialog();
};
