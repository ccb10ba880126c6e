/*
 * Declares a Qt Test class whose private slots are found and run through the meta-object. A slot
 * with a name ending in _data fills the table of rows for the slot named without that ending,
 * which then runs once per row.
 */
#pragma once

#include <QObject>

#include <memory>

class AppScope;
class BackendFixture;

class TestFileExchange : public QObject {
    Q_OBJECT
public:
    TestFileExchange();
    /* Has to be defined where BackendFixture is a complete type, because m_world cannot delete a
       type that is only forward-declared here. */
    ~TestFileExchange() override;

private slots:
    /* Qt Test calls this before each test and each data row, and cleanup() after it. */
    void init();
    void cleanup();
    void exportHoldsTheThreeParts();
    void demoDataImportsBack();
    void exportRefusesWhatAnImportRefuses_data();
    void exportRefusesWhatAnImportRefuses();
    void recipeImportMakesNewRecipes();
    void importingTwiceAppendsTwice();
    void settingsImportKeepsTheLoadedIds();
    void exportWithoutSettings();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void recipeOutsideTheRangesIsRefused_data();
    void recipeOutsideTheRangesIsRefused();
    void recipesWithinTheRangesAreTaken();
    void recipeCountIsBounded_data();
    void recipeCountIsBounded();
    void exportHoldsNoMoreRecipesThanAnImportTakes_data();
    void exportHoldsNoMoreRecipesThanAnImportTakes();
    void fileWithoutRowsKeepsTheReferenceList();
    void menuRowsWithinTheRangesAreTaken();
    void settingsOutsideTheirTablesAreKept_data();
    void settingsOutsideTheirTablesAreKept();
    void exportOfSettingsOutsideTheirTablesImportsBack();
    void noKeyInTheConfiguration();
    void usbMenuFile();
    void usbMenuFileRefused_data();
    void usbMenuFileRefused();
    void usbMenuAnswerAfterThePageWentAway();
    void usbSettingsFile_data();
    void usbSettingsFile();

private:
    std::unique_ptr<BackendFixture> m_world;
};
