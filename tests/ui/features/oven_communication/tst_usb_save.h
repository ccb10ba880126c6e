#pragma once

#include "send_screen_test_case.h"

// The save handlers: the USB files fetched from the back-end and written where the user chose,
// their failures and cancel, and the result dialog.
class TestUsbSave : public SendScreenTestCase {
    Q_OBJECT
private slots:
    void usbSave_data();
    void usbSave();
    void usbSaveFailures_data();
    void usbSaveFailures();
    void cancelTheDownload();
    void resultDialog_data();
    void resultDialog();
};
