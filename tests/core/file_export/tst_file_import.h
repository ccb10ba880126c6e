#pragma once

#include "file_exchange_test_case.h"

// The import of a file: new recipes, the kept settings ids, bad files and values outside the
// ranges, the bounded count, and the menu rows.
class TestFileImport : public FileExchangeTestCase {
    Q_OBJECT
private slots:
    void recipeImportMakesNewRecipes();
    void importingTwiceAppendsTwice();
    void settingsImportKeepsTheLoadedIds();
    void settingsImportNeedsTheCurrentOvensSettings_data();
    void settingsImportNeedsTheCurrentOvensSettings();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void recipeOutsideTheRangesIsRefused_data();
    void recipeOutsideTheRangesIsRefused();
    void recipesWithinTheRangesAreTaken();
    void recipeCountIsBounded_data();
    void recipeCountIsBounded();
    void fileWithoutRowsKeepsTheReferenceList();
    void menuRowsWithinTheRangesAreTaken();
    void settingsOutsideTheirTablesAreKept_data();
    void settingsOutsideTheirTablesAreKept();
};
