#pragma once

#include "file_export_screens_test_case.h"

// The USB entries of the buttons: the password dialog, the menu import and the written file,
// refused, slow and empty passwords, and files the import cannot take.
class TestUsbFileScreens : public FileExportScreensTestCase {
    Q_OBJECT
private slots:
    void passwordDialog_data();
    void passwordDialog();
    void usbMenuImport();
    void usbPasswordRefusedThenTaken_data();
    void usbPasswordRefusedThenTaken();
    void usbPasswordBeingTriedKeepsTheDialog();
    void usbImportFailureSaysWhy_data();
    void usbImportFailureSaysWhy();
    void usbMenuRefusalSpeaksTheChosenLanguage_data();
    void usbMenuRefusalSpeaksTheChosenLanguage();
    void usbEmptyPasswordEndsTheImport();
    void usbFileThatCannotBeImported_data();
    void usbFileThatCannotBeImported();
};
