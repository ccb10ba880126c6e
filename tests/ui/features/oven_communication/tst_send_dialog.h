#pragma once

#include "send_screen_test_case.h"

// The send handlers through their dialogs: the information first, the progress, the outcome
// of a transfer that succeeds or fails or is cancelled, and the cases without an oven.
class TestSendDialog : public SendScreenTestCase {
    Q_OBJECT
private slots:
    void informationComesBeforeAnything();
    void successfulTransfer_data();
    void successfulTransfer();
    void failedTransferShowsTheError_data();
    void failedTransferShowsTheError();
    void refusedPayloadSpeaksTheChosenLanguage_data();
    void refusedPayloadSpeaksTheChosenLanguage();
    void cancelFromTheSendDialog_data();
    void cancelFromTheSendDialog();
    void noOvenConfigured_data();
    void noOvenConfigured();
    void settingsTransfer();
    void ovenAddress_data();
    void ovenAddress();
    void pageGoneStopsQuietly();
};
