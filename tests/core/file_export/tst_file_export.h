#pragma once

#include "file_exchange_test_case.h"

// The export file: its three parts, what it refuses to write, the bounds it keeps, an export
// without settings or without a key, and one asked for while another oven's settings load.
class TestFileExport : public FileExchangeTestCase {
    Q_OBJECT
private slots:
    void exportHoldsTheThreeParts();
    void demoDataImportsBack();
    void exportRefusesWhatAnImportRefuses_data();
    void exportRefusesWhatAnImportRefuses();
    void exportWithoutSettings();
    void exportWaitsForTheCurrentOvensSettings_data();
    void exportWaitsForTheCurrentOvensSettings();
    void exportHoldsNoMoreRecipesThanAnImportTakes_data();
    void exportHoldsNoMoreRecipesThanAnImportTakes();
    void exportOfSettingsOutsideTheirTablesImportsBack();
    void noKeyInTheConfiguration();
};
