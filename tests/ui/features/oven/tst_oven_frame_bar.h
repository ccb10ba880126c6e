#pragma once

#include "oven_frame_test_case.h"

// The frame's bar: the scope labels, the oven drop-down and the settings it loads, how the bar
// shares and gives up its room, and pictures of the frame.
class TestOvenFrameBar : public OvenFrameTestCase {
    Q_OBJECT
private slots:
    void scopeLabels_data();
    void scopeLabels();
    void dropdownLoadsSettingsOncePerOvenChange();
    void dropdownShowsTheOvenTransfersGoTo_data();
    void dropdownShowsTheOvenTransfersGoTo();
    void settingsFollowTheCurrentOvenInBothLayouts_data();
    void settingsFollowTheCurrentOvenInBothLayouts();
    void dropdownWithoutOvens();
    void lateSettingsAnswerOfAnEarlierOvenIsDropped();
    void barRoomIsSharedLongestFirst_data();
    void barRoomIsSharedLongestFirst();
    void barGivesWayGracefully_data();
    void barGivesWayGracefully();
    void hostileScopeNameIsCut();
    void pictures_data();
    void pictures();
};
