/*
 * Declares a Qt Test class whose private slots the test runner calls one by one. A slot ending in
 * _data fills the table of rows for the slot of the same name without that suffix, which then runs
 * once per row.
 */
#pragma once

#include <QObject>

class TestHolderStates : public QObject {
    Q_OBJECT
private slots:
    void initialStates_data();
    void initialStates();
    void resetEditingReturnsToTheInitialState_data();
    void resetEditingReturnsToTheInitialState();
    void menuTransferResetOnlyLocksThePage();
    void verifyPermission_data();
    void verifyPermission();
    void updateCurrentOvenPicksTheFirstOvenWithThatId();
    void updateCurrentOvenWithAnUnlistedIdChangesNothing();
    void clearingAListKeepsTheRestOfTheState();
    void jsonRoundTrip_data();
    void jsonRoundTrip();
    void jsonReadRejectsAFlagOfTheWrongKind();
    void writeOnlyStatesWriteSetsActionsAndPayloads();
};
