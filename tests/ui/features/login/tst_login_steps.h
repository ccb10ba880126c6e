#pragma once

#include "login_page_test_case.h"

// The steps after the login: a single store opens the frame, a wider scope walks through the
// region, retail-chain and store steps, with back, log out, loading and the layouts.
class TestLoginSteps : public LoginPageTestCase {
    Q_OBJECT
private slots:
    void singleStoreLoginOpensTheFrame();
    void singleStoreLoginAllowsNoSecondPress();
    void loginLandsOnItsStep_data();
    void loginLandsOnItsStep();
    void nextFollowsTheReLogin_data();
    void nextFollowsTheReLogin();
    void fullScopeLoginWalksThroughTheSteps_data();
    void fullScopeLoginWalksThroughTheSteps();
    void storeStepListsTheStoresWhileTheStatisticsFail_data();
    void storeStepListsTheStoresWhileTheStatisticsFail();
    void backFromRetailChainStepOffersOnlyLogout();
    void backFromStoreStepWithoutChainPermissionLogsOut();
    void nextAllowsNoSecondPress_data();
    void nextAllowsNoSecondPress();
    void backWhileTheOvensLoadStaysOnTheLogin();
    void logOutAfterFullLoginLeavesOnlyTheLogin();
    void loadingAndEmptyLists();
    void layoutSwitchKeepsTheStep();
    void mobilePictures();
};
