/*
 * Declares Qt Test cases for writing and reading export files. Qt Test finds them as private
 * slots, calls init before and cleanup after each run, and repeats a case that has a _data slot
 * once per row that this slot adds to its table.
 */
#pragma once

#include <QObject>

class TestExportFileCodec : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fileIsCompactOrderedJson();
    void exportReadsBackWithOpenssl_data();
    void exportReadsBackWithOpenssl();
    void fileMadeByOpensslDecodes();
    void badFiles_data();
    void badFiles();
    void keyFromTheConfiguration_data();
    void keyFromTheConfiguration();
    void shortTextsDecode_data();
    void shortTextsDecode();
    void longTextDecodesInPieces_data();
    void longTextDecodesInPieces();
    void longDataMadeByOpensslDecrypts();
    void longFileReadsAsOneParse();
    void hostileFilesStopAtTheirFirstBreak_data();
    void hostileFilesStopAtTheirFirstBreak();
    void paddingIsChecked_data();
    void paddingIsChecked();
    void fileSizeIsKnownBeforeEncrypting_data();
    void fileSizeIsKnownBeforeEncrypting();
    void exportLargerThanAnImportReadsIsRefused();
};
