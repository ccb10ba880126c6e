#pragma once

#include "file_exchange_test_case.h"

// The import of a file: new recipes, the kept settings ids, bad files, records beyond the
// bounds refused and values beyond the editors' tables kept, the count the editor would hold,
// the menu rows, and refusals in the user's language.
class TestFileImport : public FileExchangeTestCase {
    Q_OBJECT
private slots:
    void recipeImportMakesNewRecipes();
    void importingTwiceAppendsTwice();
    void importsReadTheFileOffTheEventLoop_data();
    void importsReadTheFileOffTheEventLoop();
    void settingsImportKeepsTheLoadedIds();
    void settingsImportNeedsTheCurrentOvensSettings_data();
    void settingsImportNeedsTheCurrentOvensSettings();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void recipeBeyondTheBoundsIsRefused_data();
    void recipeBeyondTheBoundsIsRefused();
    void valuesBeyondTheTablesAreKept_data();
    void valuesBeyondTheTablesAreKept();
    void recipesWithinTheRangesAreTaken();
    void recipeCountIsBounded_data();
    void recipeCountIsBounded();
    void importsCountWhatTheEditorWouldHold_data();
    void importsCountWhatTheEditorWouldHold();
    void fileWithoutRowsKeepsTheReferenceList_data();
    void fileWithoutRowsKeepsTheReferenceList();
    void menuRowsWithinTheRangesAreTaken();
    void menuRowsBeyondTheTablesAreKept_data();
    void menuRowsBeyondTheTablesAreKept();
    void refusalsInTheUsersLanguage_data();
    void refusalsInTheUsersLanguage();
    void settingsOutsideTheirTablesAreKept_data();
    void settingsOutsideTheirTablesAreKept();
};
