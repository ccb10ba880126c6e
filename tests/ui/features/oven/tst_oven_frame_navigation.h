#pragma once

#include "oven_frame_test_case.h"

// Moving about the oven frame: its child pages and titles, the drawer by permission and login,
// the stack of children, the manual, the phone layout and the language.
class TestOvenFrameNavigation : public OvenFrameTestCase {
    Q_OBJECT
private slots:
    void routePagesAndTitles();
    void drawerEntriesFollowPermissions_data();
    void drawerEntriesFollowPermissions();
    void drawerEntriesFollowTheLogin();
    void openedChildIsHighlightedAndReported();
    void navigationKeepsOneChild();
    void pathAlreadyStackedIsUncovered();
    void manualOpensThePageOfTheCurrentRoute_data();
    void manualOpensThePageOfTheCurrentRoute();
    void mobileTitles_data();
    void mobileTitles();
    void mobileButtonsAndLiveLayoutSwitch();
    void languageChoiceRelabels();
};
