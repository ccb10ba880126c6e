#pragma once

#include <QObject>

#include <memory>

class BackendFixture;

class TestAuthCubit : public QObject {
    Q_OBJECT
public:
    TestAuthCubit();
    ~TestAuthCubit() override;

private slots:
    void init();
    void cleanup();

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
    void logoutWithNothingStored();

    void initializeAuthRestoresOnlyCompleteLogins_data();
    void initializeAuthRestoresOnlyCompleteLogins();

private:
    std::unique_ptr<BackendFixture> m_world;
};
