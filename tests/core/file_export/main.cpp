/*
 * Runs the four test classes under one QCoreApplication and returns the runner's result as the
 * exit code of the process.
 */
#include "test_classes.h"
#include "tst_export_file_codec.h"
#include "tst_file_export.h"
#include "tst_file_import.h"
#include "tst_usb_files.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runTestClasses<TestExportFileCodec, TestFileExport, TestFileImport, TestUsbFiles>(argc,
                                                                                             argv);
}
