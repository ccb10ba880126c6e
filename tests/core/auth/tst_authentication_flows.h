/*
 * Declares the Qt Test slots for the log-out flows: clearing the holders, clearing the database,
 * and both together with the login.
 */
#pragma once

#include "backend_test_case.h"

class TestAuthenticationFlows : public BackendTestCase {
    Q_OBJECT
private slots:
    void clearEditableStateCreatesHoldersInOrder();
    void clearEditableStateResetsUsedHoldersRegionsLast();
    void clearDatabaseForgetsOnlyTheChoices_data();
    void clearDatabaseForgetsOnlyTheChoices();
    void logOutCompletesWhenEverythingIsCleared();
    void logOutLeavesNoTokenForTheNextUser();
};
