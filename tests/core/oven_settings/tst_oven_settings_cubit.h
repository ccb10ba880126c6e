#pragma once

#include <QObject>

#include <memory>

class BackendFixture;

class TestOvenSettingsCubit : public QObject {
    Q_OBJECT
public:
    TestOvenSettingsCubit();
    ~TestOvenSettingsCubit() override;

private slots:
    void init();
    void cleanup();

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
    void resetDropsAnswersOnTheirWay();

private:
    std::unique_ptr<BackendFixture> m_world;
};
