#pragma once

#include "menu_transfer_page_test_case.h"

// The revision table of the menu transfer page: the download, odd and hostile revisions,
// the footer's send, and putting a revision to use.
class TestMenuTransferHistory : public MenuTransferPageTestCase {
    Q_OBJECT
private slots:
    void enteringAsksNothing_data();
    void enteringAsksNothing();
    void downloadListsTheRevisionsInOrder();
    void rowTextsOfHostileAndOddRevisions();
    void failedDownloadKeepsTheTable();
    void footerSendsTheCurrentOvensRecipeSet();
    void useRevisionPostsTheTreeAsRows();
    void useRevisionNeedsTheOpenLock_data();
    void useRevisionNeedsTheOpenLock();
    void failedUseRevisionShowsTheError();
    void treeOfAnEarlierLogInIsRefusedInTheChosenLanguage_data();
    void treeOfAnEarlierLogInIsRefusedInTheChosenLanguage();
};
