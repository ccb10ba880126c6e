#include "test_classes.h"
#include "transfer_driver.h"
#include "tst_send_button.h"
#include "tst_send_dialog.h"
#include "tst_usb_save.h"
#include "ui/shared/styles/app_themes.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AppThemes::apply(app);
    // Once for the whole run: the library is not made to start again after a stop.
    if (const auto error = TransferDriver::loadOvenLibrary()) {
        std::fprintf(stderr, "The oven library does not load: %s\n", qPrintable(*error));
        return 1;
    }
    const int status = runTestClasses<TestSendDialog, TestUsbSave, TestSendButton>(argc, argv);
    TransferDriver::releaseOvenLibrary();
    return status;
}
