/*
 * Runs both file export test classes under one themed QApplication and returns the runner's
 * result.
 */
#include "test_classes.h"
#include "tst_local_file_screens.h"
#include "tst_usb_file_screens.h"
#include "ui/shared/styles/app_themes.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AppThemes::apply(app);
    return runTestClasses<TestLocalFileScreens, TestUsbFileScreens>(argc, argv);
}
