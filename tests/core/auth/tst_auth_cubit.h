/*
 * Declares the Qt Test cases for logging in, narrowing the scope, rewriting the stored login,
 * logging out and restoring a login at start. Qt Test runs the private slots in the order they are
 * declared, and a slot whose name ends in _data fills the table for the test of the same name.
 */
#pragma once

#include "backend_test_case.h"

class TestAuthCubit : public BackendTestCase {
    Q_OBJECT
private slots:
    void loginStoresTheOnlyLoginRecord_data();
    void loginStoresTheOnlyLoginRecord();
    void failedLoginKeepsTheErrorCode_data();
    void failedLoginKeepsTheErrorCode();
    void answerWithoutUserIsUserIsNull();
    void loginNamesWhyTheTokenCannotBeKept();
    void successfulLoginKeepsTheEarlierError();
    void noSecretReachesTheLog();
    void tokenTravelsByteForByte_data();
    void tokenTravelsByteForByte();
    void permissionsOfTheLoggedInUser_data();
    void permissionsOfTheLoggedInUser();

    void loginAdminNarrowsTheScope_data();
    void loginAdminNarrowsTheScope();
    void refusedLoginAdminChangesNothing();
    void loginAdminWithoutStoredLoginFails();

    void updateUserRewritesTheStoredLogin();
    void updateUserWithoutStoredLoginFails();

    void logoutForgetsTheLogin();
    void loginsOvertakenByALogOutAreDropped_data();
    void loginsOvertakenByALogOutAreDropped();
    void logoutWithNothingStored();

    void initializeAuthRestoresOnlyCompleteLogins_data();
    void initializeAuthRestoresOnlyCompleteLogins();
};
