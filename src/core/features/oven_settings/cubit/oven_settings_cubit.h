#pragma once

#include "core/features/oven_settings/cubit/state/oven_settings_cubit_state.h"
#include "core/foundation/outcome.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

#include <QCoro/QCoroTask>
#include <QString>

// The settings of the oven the settings page shows, while the user edits them. Each answer of
// the back-end applies only to the oven it was asked for: a newer load, or the reset at
// log-out, makes the answers of earlier calls stale.
class OvenSettingsCubit : public Cubit<OvenSettingsCubitState>, public EditableFeature {
    Q_OBJECT
public:
    // Error codes this holder sets itself; ANOTHER_OVEN for a load answered with another oven.
    static constexpr auto noData = "NO_DATA";
    static constexpr auto noOvenAvailable = "NO_OVEN_AVAILABLE";
    static constexpr auto anotherOven = "ANOTHER_OVEN";

    explicit OvenSettingsCubit(QObject* parent = nullptr);

    // Loads the oven with its settings; a success keeps an earlier error. A failure leaves no
    // oven and no settings, so nothing of another oven can be edited or uploaded in its
    // place, and sets errorMessage. The answer of a load overtaken by a newer one is dropped,
    // so a slow answer for an oven chosen before cannot replace the current oven's settings.
    QCoro::Task<> getSettings(qint64 ovenId);

    // Each sets its one setting to the value as given, unchecked; without loaded settings
    // nothing happens.
    void updatePreheatTemp(qint64 value);
    void updateLowestCookingTemperature(qint64 value);
    void updateLoudness(qint64 value);
    void updateLengthOfBeep(qint64 value);
    void updatePitchOfBeep(qint64 value);
    void updatePreheatedBeep(qint64 value);
    void updateDoorAlarm(qint64 value);
    void updatePitchOfBeepClean(qint64 value);
    void updateMemoryNumberDigit(qint64 value);
    void updateLcdBrightness(qint64 value);
    void updateHomeSettings(qint64 value);
    void updateCallForCavityCleaning(qint64 value);
    void updateFirstLanguage(qint64 value);
    void updateSecondLanguage(qint64 value);
    // Sets the unit and puts both temperatures on the unit's presets, the lowest for preheat
    // and the highest for the lowest cooking temperature, also when the unit stays the same;
    // the old temperatures are discarded, not converted.
    void updateTemperatureUnit(qint64 unit);

    // Uploads the loaded oven with the edited settings in it. A failure sets errorMessage:
    // the error body's "message" when it has one, else the call's error text;
    // NO_OVEN_AVAILABLE when no oven is loaded. After a success the loaded oven holds the
    // uploaded settings, so that they no longer count as unsaved edits.
    QCoro::Task<> saveSettings();

    // The loaded oven takes the name, serial number, address, store and installation date of
    // that record when it is the same oven, so an upload does not put back what an edit of the
    // oven itself changed meanwhile. The loaded and the edited settings stay.
    void followOvenRecord(const Oven& record);

    // Takes the fifteen settings of an imported record, keeping the loaded record's id and the
    // loaded oven's id; NO_OVEN_AVAILABLE without loaded settings or while another oven's are
    // loading. Nothing is uploaded. Gives whether the settings were taken.
    bool setOvenSettings(const OvenSettings& settings);

    // Has the back-end decode a USB settings file (its bytes in base64) and takes the result
    // as setOvenSettings does. A refusal of the back-end (a wrong password), an answer that is
    // not a settings record, NO_DATA (no settings came) and NO_OVEN_AVAILABLE each end as
    // errorMessage, are logged and fail the result with the same text, so that the import can
    // say so; a refusal also with the back-end's error answer as errorBody. A load or reset
    // that overtakes the decoding fails it and is left as it is.
    QCoro::Task<Outcome<void>> decodeSettingsUsbFile(QString fileContent, QString password);

    void clearError();

    // Whether a load is on its way: what is held until it answers is the oven's before.
    bool hasSettingsOnTheirWay() const { return m_heldLoad != m_latestLoad; }

    // Nothing loaded, nothing running, no error; answers still on their way are dropped.
    void resetEditing() override;

private:
    void updateSetting(qint64 OvenSettings::*setting, qint64 value);
    // The settings with the loaded record's id and the loaded oven's id, or none when no
    // oven or no settings are loaded, or another load is running.
    std::optional<OvenSettings> forLoadedOven(OvenSettings settings) const;
    void fail(QString error);

    quint64 m_latestLoad = 0; // counts loads and resets
    quint64 m_heldLoad = 0;   // the load or reset whose outcome the state holds
    quint64 m_resets = 0;
};
