#pragma once

#include "menu_transfer_page_test_case.h"

// The tree of the chosen revision: loading and browsing, hostile rows, overlapping choices,
// the preview buttons, and the models under it.
class TestMenuTransferTree : public MenuTransferPageTestCase {
    Q_OBJECT
private slots:
    void treeIsLoadedAndBrowsed();
    void hostileTreeRowsShowSafely();
    void choosingTheSameRevisionLoadsItsTreeAgain();
    void laterChoiceWinsOverASlowerTree();
    void previewButtonsFollowTheChosenRow();
    void previewShowsTheChosenNode();
    void selectionsDoNotResetTheModels();
    void modelsPassTheTester();
};
