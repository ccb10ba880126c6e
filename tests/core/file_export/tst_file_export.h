#pragma once

#include "file_exchange_test_case.h"

// The export file: its three parts, downloaded values beyond the editors' tables written and
// imported back, as many recipes as the oven numbers, an export without settings or without a
// key, and one asked for while another oven's settings load.
class TestFileExport : public FileExchangeTestCase {
    Q_OBJECT
private slots:
    void exportHoldsTheThreeParts();
    void demoDataImportsBack();
    void downloadedValuesExportAndImportBack_data();
    void downloadedValuesExportAndImportBack();
    void exportWithoutSettings();
    void exportWaitsForTheCurrentOvensSettings_data();
    void exportWaitsForTheCurrentOvensSettings();
    void exportOfAsManyRecipesAsTheOvenNumbers_data();
    void exportOfAsManyRecipesAsTheOvenNumbers();
    void exportOfSettingsOutsideTheirTablesImportsBack();
    void noKeyInTheConfiguration();
};
