/*
 * Loads, edits, imports and uploads the settings of one oven, with the state holding both the
 * loaded oven and the edited copy of its settings. Edits touch only that copy; an upload puts it
 * into the oven record, and after a success that record becomes the loaded one. The back-end calls
 * are coroutines that note the load counter before they wait and compare it afterwards, so that a
 * late answer does not overwrite the state of a newer load or a reset.
 */
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"

#include "core/data/repositories/oven_repository/oven_repository.h"
#include "core/shared/utils/temperature_utils.h"

#include <QDebug>
#include <QJsonObject>

namespace {
// The error body's "message" when it holds a text, number or flag, else the call's own text.
std::optional<QString> uploadError(const DataRepositoryResult<NoData>& result) {
    // A text in the body wins over the call's own message. saveSettings takes nullopt from this
    // function as success.
    if (std::optional<QString> text = bodyMessage(result.errorBody))
        return text;
    const QJsonValue message =
        result.errorBody ? result.errorBody->value(QLatin1String("message")) : QJsonValue();
    // A message of 42 is shown as "42" and one of true as "true"; anything else falls through to
    // the call's own text.
    if (message.isDouble() || message.isBool())
        return message.toVariant().toString();
    return result.message;
}
} // namespace

OvenSettingsCubit::OvenSettingsCubit(QObject* parent)
    : Cubit(OvenSettingsCubitState{}, parent) {}

QCoro::Task<> OvenSettingsCubit::getSettings(qint64 ovenId) {
    // Makes earlier loads stale at once: if load 1 is waiting when load 2 starts, the answer to
    // load 1 finds m_latestLoad at 2 and leaves the state alone. Until load 2 answers, m_heldLoad
    // differs from m_latestLoad and hasSettingsOnTheirWay() is true.
    const quint64 load = ++m_latestLoad;
    setLoading(true);
    OvenRepository repository;
    const auto result = co_await whileAlive(repository.getOvenSettings(ovenId));
    // The user may have moved on to another oven meanwhile: only the latest load counts.
    if (!result || load != m_latestLoad)
        co_return;
    // An answer for another oven than the one asked for must not become the upload target.
    const bool forThisOven = !result->ok() || result->value->id == ovenId;
    m_heldLoad = load;
    update([&result, forThisOven](OvenSettingsCubitState& state) {
        state.isLoading = false;
        state.oven = forThisOven ? result->value : std::nullopt;
        state.ovenSettings = state.oven ? state.oven->ovenSettings : std::nullopt;
        if (!result->ok())
            state.errorMessage = result->error;
        else if (!forThisOven)
            state.errorMessage = QString::fromLatin1(anotherOven);
    });
}

void OvenSettingsCubit::updatePreheatTemp(qint64 value) {
    updateSetting(&OvenSettings::preheatTemperature, value);
}
void OvenSettingsCubit::updateLowestCookingTemperature(qint64 value) {
    updateSetting(&OvenSettings::lowestCookingTemperature, value);
}
void OvenSettingsCubit::updateLoudness(qint64 value) {
    updateSetting(&OvenSettings::loudness, value);
}
void OvenSettingsCubit::updateLengthOfBeep(qint64 value) {
    updateSetting(&OvenSettings::lengthOfBeep, value);
}
void OvenSettingsCubit::updatePitchOfBeep(qint64 value) {
    updateSetting(&OvenSettings::pitchOfBeep, value);
}
void OvenSettingsCubit::updatePreheatedBeep(qint64 value) {
    updateSetting(&OvenSettings::preheatedBeep, value);
}
void OvenSettingsCubit::updateDoorAlarm(qint64 value) {
    updateSetting(&OvenSettings::doorAlarm, value);
}
void OvenSettingsCubit::updatePitchOfBeepClean(qint64 value) {
    updateSetting(&OvenSettings::pitchOfBeepClean, value);
}
void OvenSettingsCubit::updateMemoryNumberDigit(qint64 value) {
    updateSetting(&OvenSettings::memoryNumberDigit, value);
}
void OvenSettingsCubit::updateLcdBrightness(qint64 value) {
    updateSetting(&OvenSettings::lcdBrightness, value);
}
void OvenSettingsCubit::updateHomeSettings(qint64 value) {
    updateSetting(&OvenSettings::homeSettings, value);
}
void OvenSettingsCubit::updateCallForCavityCleaning(qint64 value) {
    updateSetting(&OvenSettings::callForCavityCleaning, value);
}
void OvenSettingsCubit::updateFirstLanguage(qint64 value) {
    updateSetting(&OvenSettings::firstLanguage, value);
}
void OvenSettingsCubit::updateSecondLanguage(qint64 value) {
    updateSetting(&OvenSettings::secondLanguage, value);
}

void OvenSettingsCubit::updateTemperatureUnit(qint64 unit) {
    if (!state().ovenSettings)
        return;
    update([unit](OvenSettingsCubitState& state) {
        state.ovenSettings->temperatureUnit = unit;
        state.ovenSettings->preheatTemperature =
            TemperatureUtils::getDefaultTemperatureForUnit(unit);
        state.ovenSettings->lowestCookingTemperature =
            TemperatureUtils::getDefaultTemperatureForUnit(unit, true);
    });
}

// The member pointer names the field to write, so the single-setting methods share one check for
// loaded settings.
void OvenSettingsCubit::updateSetting(qint64 OvenSettings::*setting, qint64 value) {
    if (!state().ovenSettings)
        return;
    update([setting, value](OvenSettingsCubitState& state) {
        (*state.ovenSettings).*setting = value;
    });
}

QCoro::Task<> OvenSettingsCubit::saveSettings() {
    clearError();
    setLoading(true);
    if (!state().oven) {
        fail(QString::fromLatin1(noOvenAvailable));
        co_return;
    }
    // A copy taken before the wait: edits made during the upload change only the state, so after a
    // success they still differ from the uploaded settings and count as unsaved.
    Oven oven = *state().oven;
    oven.ovenSettings = state().ovenSettings;
    const quint64 load = m_latestLoad;
    // A reset raises m_latestLoad as well, so a second counter is needed to tell it from a newer
    // load.
    const quint64 resets = m_resets;
    OvenRepository repository;
    const auto result = co_await whileAlive(repository.saveSettings(oven));
    // After a reset even the outcome of the upload is dropped, as it would put an error into the
    // cleared state.
    if (!result || resets != m_resets)
        co_return;
    const std::optional<QString> error = uploadError(*result);
    if (load != m_latestLoad) {
        // Another oven is loading or loaded meanwhile: only the upload's outcome is news.
        update([&error](OvenSettingsCubitState& state) { state.errorMessage = error; });
        co_return;
    }
    // isLoading is cleared only on this path; when a newer load has started, the flag belongs to
    // that load.
    update([&error, &oven](OvenSettingsCubitState& state) {
        state.isLoading = false;
        state.errorMessage = error;
        if (!error)
            state.oven = oven;
    });
}

void OvenSettingsCubit::followOvenRecord(const Oven& record) {
    // The test for a missing id matters: two records without ids would compare equal and pass as
    // the same oven.
    if (!state().oven || !record.id || state().oven->id != record.id)
        return;
    update([&record](OvenSettingsCubitState& state) {
        Oven& loaded = *state.oven;
        loaded.name = record.name;
        loaded.serialNumber = record.serialNumber;
        loaded.ip = record.ip;
        // The store and the installation date are taken only when the record has them, so a record
        // without them does not erase the loaded values.
        if (record.storeId)
            loaded.storeId = record.storeId;
        if (record.installationDate)
            loaded.installationDate = record.installationDate;
    });
}

bool OvenSettingsCubit::setOvenSettings(const OvenSettings& settings) {
    clearError();
    // Worked out before the update, so a refused import leaves the edited settings as they were
    // and sets only the error.
    const std::optional<OvenSettings> imported = forLoadedOven(settings);
    update([&imported](OvenSettingsCubitState& state) {
        if (!imported) {
            state.errorMessage = QString::fromLatin1(noOvenAvailable);
            return;
        }
        state.ovenSettings = imported;
        state.isLoading = false;
    });
    return imported.has_value();
}

QCoro::Task<Outcome<void>> OvenSettingsCubit::decodeSettingsUsbFile(QString fileContent,
                                                                    QString password) {
    clearError();
    setLoading(true);
    // One counter is enough here, since a load and a reset both raise it and both make the decoded
    // file stale.
    const quint64 load = m_latestLoad;
    OvenRepository repository;
    const auto result = co_await whileAlive(
        repository.decodeSettingsUsbFile(std::move(fileContent), std::move(password)));
    if (!result)
        co_return Outcome<void>::success();
    // The state is the newer load's, and the file's settings are not taken into it.
    if (load != m_latestLoad)
        co_return Outcome<void>::failure(QStringLiteral(
            "Another oven's settings were loaded meanwhile: the file's settings were not taken"));
    // Empty in two cases, no data in the answer or no loaded settings to apply it to; the error
    // text below tells them apart by result->data.
    const std::optional<OvenSettings> decoded =
        result->data ? forLoadedOven(*result->data) : std::nullopt;
    // A message counts as a refusal even when data came with it, and it takes precedence over the
    // two codes.
    if (result->message || !decoded) {
        // A refusal (a wrong password), an answer that is no settings record, no settings
        // at all, or nothing loaded to apply them to.
        const QString error = result->message ? *result->message
                              : result->data  ? QString::fromLatin1(noOvenAvailable)
                                              : QString::fromLatin1(noData);
        qWarning().noquote() << QStringLiteral("Error: %1; Trace: OvenSettingsCubit::"
                                               "decodeSettingsUsbFile")
                                    .arg(error);
        fail(error);
        co_return Outcome<void>::failure(error, result->errorBody);
    }
    update([&decoded](OvenSettingsCubitState& state) {
        state.ovenSettings = decoded;
        state.isLoading = false;
    });
    co_return Outcome<void>::success();
}

void OvenSettingsCubit::clearError() {
    update([](OvenSettingsCubitState& state) { state.errorMessage.reset(); });
}

void OvenSettingsCubit::resetEditing() {
    // Raising both together drops waiting answers and leaves no load on its way: with m_latestLoad
    // at 4 and m_heldLoad at 3, both become 5, and the answer to load 4 no longer matches.
    m_heldLoad = ++m_latestLoad;
    ++m_resets;
    emitState(OvenSettingsCubitState{});
}

std::optional<OvenSettings> OvenSettingsCubit::forLoadedOven(OvenSettings settings) const {
    // While another oven's settings are on their way, what is held belongs to the oven before.
    if (hasSettingsOnTheirWay() || !state().oven || !state().ovenSettings)
        return std::nullopt;
    // The ids of the imported record belong to the oven it was exported from; keeping them would
    // direct the upload at the wrong record. A loaded oven without an id gives 0.
    settings.id = state().ovenSettings->id;
    settings.ovenId = state().oven->id.value_or(0);
    return settings;
}

void OvenSettingsCubit::fail(QString error) {
    update([&error](OvenSettingsCubitState& state) {
        state.errorMessage = std::move(error);
        state.isLoading = false;
    });
}
