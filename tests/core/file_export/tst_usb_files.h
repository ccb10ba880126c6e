#pragma once

#include "file_exchange_test_case.h"

// The USB files the back-end decodes: the menu file, its refusals, an answer after the page
// went away, and the settings file.
class TestUsbFiles : public FileExchangeTestCase {
    Q_OBJECT
private slots:
    void usbMenuFile();
    void usbMenuFileRefused_data();
    void usbMenuFileRefused();
    void usbMenuValuesBeyondTheTablesAreKept_data();
    void usbMenuValuesBeyondTheTablesAreKept();
    void usbMenuAnswerAfterThePageWentAway();
    void usbSettingsFile_data();
    void usbSettingsFile();
};
