#pragma once

#include "send_screen_test_case.h"

// The send button on the pages of the oven frame: where it sits, what it asks about edits
// not uploaded, the settings page's own send, and its label in the footer.
class TestSendButton : public SendScreenTestCase {
    Q_OBJECT
private slots:
    void pagesPlaceTheSendButton_data();
    void pagesPlaceTheSendButton();
    void editsNotUploadedAreAskedAbout_data();
    void editsNotUploadedAreAskedAbout();
    void settingsPageSendsTheSettings();
    void sendButtonInTheFooter_data();
    void sendButtonInTheFooter();
};
