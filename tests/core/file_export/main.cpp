#include "test_classes.h"
#include "tst_export_file_codec.h"
#include "tst_file_exchange.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runTestClasses<TestExportFileCodec, TestFileExchange>(argc, argv);
}
