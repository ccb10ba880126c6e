/*
 * Declares the test slots for a CSV export, from byte content and date text to writing the file in
 * pieces. The _data slots supply rows to their namesakes.
 */
#pragma once

#include <QObject>

class TestDashboardCsv : public QObject {
    Q_OBJECT
private slots:
    void bytes_data();
    void bytes();
    void rowsOfTheListedStoresWhateverTheirIds_data();
    void rowsOfTheListedStoresWhateverTheirIds();
    void dateFromTheBackEnd_data();
    void dateFromTheBackEnd();
    void dateText_data();
    void dateText();
    void extensionIsAppendedWithExactCase_data();
    void extensionIsAppendedWithExactCase();
    void fileIsReplacedWhole();
    void longExportGoesInPieces();
    void refusedPieceEndsTheExport();
    void failedWriteKeepsTheOldFile();
};
