#pragma once

#include "menu_transfer_page_test_case.h"

// The oven preview of a revision, the phone layout with its panels, what stays across a
// layout change or a return, and pictures of the page.
class TestMenuTransferLayouts : public MenuTransferPageTestCase {
    Q_OBJECT
private slots:
    void ovenPreviewPagesAndOpensCategories();
    void ovenPreviewOnAPhoneShowsTheDeepestLevel();
    void mobilePanelsOpenOneAtATime();
    void closedPanelStillLoadsTheTree();
    void layoutChangeKeepsTheTree();
    void returningShowsTheLastListAndTree();
    void pictures_data();
    void pictures();
};
