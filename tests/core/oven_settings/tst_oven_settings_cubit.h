/*
 * Declares the tests of the settings holder as private slots, which Qt Test finds and runs by
 * itself. A slot ending in _data fills the rows for the slot of the same name without that ending,
 * so the two must be renamed together. The base class supplies the fake back-end.
 */
#pragma once

#include "backend_test_case.h"

class TestOvenSettingsCubit : public BackendTestCase {
    Q_OBJECT
private slots:
    void unitSwitchResetsBothTemperatures_data();
    void unitSwitchResetsBothTemperatures();
    void eachUpdateChangesExactlyItsSetting_data();
    void eachUpdateChangesExactlyItsSetting();
    void updatesWithoutSettingsChangeNothing();

    void uploadSendsTheLoadedOvenWithTheEdits();
    void uploadErrors_data();
    void uploadErrors();
    void uploadWithoutOvenSendsNothing();
    void uploadOfAnOvenThatCameWithoutSettings();
    void uploadDialogTexts_data();
    void uploadDialogTexts();

    void importedSettingsKeepTheLoadedIds();
    void importWithoutLoadedSettingsChangesNothing();
    void decodeSettingsUsbFile_data();
    void decodeSettingsUsbFile();
    void unreadableDecodedAnswerFailsTheImport();

    void answerForAnotherOvenLoadsNothing();
    void uploadAnswerAfterAnotherLoadOnlyReportsTheOutcome();
    void decodingOvertakenByAnotherLoadFails();
    void resetDropsAnswersOnTheirWay();
};
