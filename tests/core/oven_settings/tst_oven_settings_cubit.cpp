/*
 * Drives an OvenSettingsCubit against a fake back-end and checks the states it emits, the requests
 * it sends and the outcomes it returns. A test usually loads an oven, derives the expected state
 * from the current one, attaches a StateLog and only then calls the operation, so that the log
 * holds nothing from the preparation. Scripted answers replace the back-end's own where a refusal,
 * an odd body or a delay is needed. The loaded oven and the settings being edited are separate
 * parts of the state: edits touch only the latter, and a successful upload brings the two together
 * again.
 */
#include "tst_oven_settings_cubit.h"

#include "../auth/auth_test_support.h"
#include "../data/log_capture.h"
#include "backend_fixture.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/oven_settings/utils/upload_error_text.h"
#include "usb_file.h"

#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QTest>

using auth_test::StateLog;

// One update operation and the setting it must change.
struct SettingUpdate {
    // Member pointers let one test body run every update operation; both stay null until a data
    // row fills them.
    void (OvenSettingsCubit::*update)(qint64) = nullptr;
    qint64 OvenSettings::*setting = nullptr;
};

// Test columns carry their values through Qt's metatype system, and these types are used as
// columns below.
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(SettingUpdate)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<FakeResponse>)

namespace {
const QString demoPassword = QString::fromLatin1(UsbFile::demoPassword);

// Blocks until the load has finished, so callers can read the state at once. A failed load is not
// reported here; a test that needs the oven has to script an answer that loads.
std::unique_ptr<OvenSettingsCubit> loadedCubit(qint64 ovenId) {
    auto cubit = std::make_unique<OvenSettingsCubit>();
    QCoro::waitFor(cubit->getSettings(ovenId));
    return cubit;
}

// Reads the back-end's collection directly, without a request, so it does not disturb the request
// counts. An unknown id gives an empty object.
QJsonObject storedOven(FakeBackend& backend, qint64 ovenId) {
    for (const QJsonValue& oven : backend.collection("Ovens")) {
        if (oven["id"].toInteger() == ovenId)
            return oven.toObject();
    }
    return {};
}

// The oven must exist and have complete settings, because the parsed result is unwrapped without a
// check.
OvenSettings storedSettings(FakeBackend& backend, qint64 ovenId) {
    return OvenSettings::fromJson(storedOven(backend, ovenId)["ovenSettings"].toObject()).value();
}

// Leaves the error text of a refused upload in the holder.
void leaveAnError(FakeBackend& backend, OvenSettingsCubit& cubit, const QString& error) {
    // The holder needs a loaded oven here: without one it sends no PUT and leaves its own
    // noOvenAvailable text instead of the given error.
    backend.script("PUT", "/Ovens/settings",
                   FakeResponse::json(400, QJsonObject{{"message", error}}));
    QCoro::waitFor(cubit.saveSettings());
    // Later uploads must meet the back-end's normal answer again, and request counts in the test
    // must start from zero.
    backend.clearScripts();
    backend.clearRequests();
}

// A body that is not a JSON object gives an empty object, so the comparison in the test fails
// instead of the parsing.
QJsonObject bodyOf(const FakeRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

// The base64 text of a USB settings file as the oven writes it.
QString usbSettingsFile(const QJsonObject& settings) {
    return QString::fromLatin1(UsbFile::encode("systemdata", demoPassword, settings).toBase64());
}
} // namespace

// The temperatures are not converted but set to fixed values for the chosen unit. Oven 1 at 220 °C
// does not become 428 °F on a switch to Fahrenheit; it gets 350 for preheating and 525 for the
// lowest cooking temperature.
void TestOvenSettingsCubit::unitSwitchResetsBothTemperatures_data() {
    QTest::addColumn<qint64>("ovenId");
    QTest::addColumn<qint64>("unit");
    QTest::addColumn<qint64>("preheat");
    QTest::addColumn<qint64>("lowestCooking");

    // Oven 1 stands at 220 and 250 °C, oven 3 at 425 and 475 °F.
    QTest::newRow("°C chosen again") << qint64(1) << qint64(0) << qint64(180) << qint64(280);
    QTest::newRow("°C to °F") << qint64(1) << qint64(1) << qint64(350) << qint64(525);
    QTest::newRow("°F chosen again") << qint64(3) << qint64(1) << qint64(350) << qint64(525);
    QTest::newRow("°F to °C") << qint64(3) << qint64(0) << qint64(180) << qint64(280);
    // The unit itself is stored as given, so the state holds 2 while the temperatures are the
    // Fahrenheit ones.
    QTest::newRow("unit 2 counts as °F") << qint64(1) << qint64(2) << qint64(350) << qint64(525);
}

void TestOvenSettingsCubit::unitSwitchResetsBothTemperatures() {
    QFETCH(qint64, ovenId);
    QFETCH(qint64, unit);
    QFETCH(qint64, preheat);
    QFETCH(qint64, lowestCooking);
    const auto cubit = loadedCubit(ovenId);
    // The leftover error becomes part of the expected state: an edit must not clear it.
    leaveAnError(backend(), *cubit, "KEPT");
    OvenSettingsCubitState expected = cubit->state();
    expected.ovenSettings->temperatureUnit = unit;
    expected.ovenSettings->preheatTemperature = preheat;
    expected.ovenSettings->lowestCookingTemperature = lowestCooking;
    StateLog log(*cubit);

    cubit->updateTemperatureUnit(unit);

    // Exactly one state is expected. Emitting the unit and the temperatures one after the other
    // would show listeners a Fahrenheit unit with Celsius temperatures in between.
    QCOMPARE(log.states(), QList<OvenSettingsCubitState>{expected});
}

// Each value must differ from what oven 1 holds after loading, since the test waits for one new
// state and an equal value would emit none.
void TestOvenSettingsCubit::eachUpdateChangesExactlyItsSetting_data() {
    QTest::addColumn<SettingUpdate>("update");
    QTest::addColumn<qint64>("value");

    // Ties the operation to the field it must write, so a mix-up such as pitchOfBeep with
    // pitchOfBeepClean shows up as a wrong state.
    const auto row = [](const char* name, void (OvenSettingsCubit::*update)(qint64),
                        qint64 OvenSettings::*setting, qint64 value) {
        QTest::newRow(name) << SettingUpdate{update, setting} << value;
    };
    using C = OvenSettingsCubit;
    using S = OvenSettings;
    row("preheat", &C::updatePreheatTemp, &S::preheatTemperature, 190);
    row("lowest cooking", &C::updateLowestCookingTemperature, &S::lowestCookingTemperature, 270);
    row("loudness", &C::updateLoudness, &S::loudness, 3);
    row("length of beep", &C::updateLengthOfBeep, &S::lengthOfBeep, 3);
    row("pitch of beep", &C::updatePitchOfBeep, &S::pitchOfBeep, 1);
    row("preheated beep", &C::updatePreheatedBeep, &S::preheatedBeep, 0);
    row("door alarm", &C::updateDoorAlarm, &S::doorAlarm, 0);
    row("pitch of beep clean", &C::updatePitchOfBeepClean, &S::pitchOfBeepClean, 1);
    row("memory number digit", &C::updateMemoryNumberDigit, &S::memoryNumberDigit, 0);
    row("LCD brightness", &C::updateLcdBrightness, &S::lcdBrightness, 2);
    row("home settings", &C::updateHomeSettings, &S::homeSettings, 1);
    row("cavity cleaning", &C::updateCallForCavityCleaning, &S::callForCavityCleaning, 0);
    // 22 and 12 are language numbers, not positions in the language list.
    row("first language", &C::updateFirstLanguage, &S::firstLanguage, 22);
    row("second language", &C::updateSecondLanguage, &S::secondLanguage, 12);
    // Stored as given: the holder neither checks nor clamps.
    row("loudness outside its table", &C::updateLoudness, &S::loudness, 9);
    row("preheat outside the presets", &C::updatePreheatTemp, &S::preheatTemperature, 123);
}

// Compares the whole state rather than the one field, so that a side effect on any other setting
// or on the error text fails the row.
void TestOvenSettingsCubit::eachUpdateChangesExactlyItsSetting() {
    QFETCH(SettingUpdate, update);
    QFETCH(qint64, value);
    const auto cubit = loadedCubit(1);
    leaveAnError(backend(), *cubit, "KEPT");
    OvenSettingsCubitState expected = cubit->state();
    (*expected.ovenSettings).*update.setting = value;
    // Attached after the refused upload, whose own states would otherwise be counted.
    StateLog log(*cubit);

    ((*cubit).*update.update)(value);
    ((*cubit).*update.update)(value);

    // One state: the second call stores the value already there.
    QCOMPARE(log.states(), QList<OvenSettingsCubitState>{expected});
    // The edit exists only in the edited settings; the loaded oven still has the old value, and
    // that difference is what counts as unsaved.
    QVERIFY(cubit->state().hasUnsavedEdits());
}

// Before a load there is nothing to edit, and the updates stay silent. Unlike saveSettings and
// setOvenSettings they do not even leave noOvenAvailable as the error.
void TestOvenSettingsCubit::updatesWithoutSettingsChangeNothing() {
    OvenSettingsCubit cubit;
    StateLog log(cubit);

    cubit.updateLoudness(1);
    cubit.updateTemperatureUnit(1);

    QCOMPARE(log.states().size(), 0);
    QCOMPARE(cubit.state(), OvenSettingsCubitState{});
}

// Follows a successful upload from the edits through the request body and the emitted states to
// what a fresh load returns.
void TestOvenSettingsCubit::uploadSendsTheLoadedOvenWithTheEdits() {
    FakeBackend& backend = world().backend();
    const auto cubit = loadedCubit(1);
    leaveAnError(backend, *cubit, "EARLIER");
    cubit->updateLoudness(3);
    cubit->updateTemperatureUnit(1);
    // Copied before the upload, while the oven in the state still has its loaded settings; the
    // edited ones have to be put in by hand. The unit switch has also set the temperatures to 350
    // and 525, and these travel along.
    Oven expected = *cubit->state().oven;
    expected.ovenSettings = cubit->state().ovenSettings;
    StateLog log(*cubit);

    QCoro::waitFor(cubit->saveSettings());

    const QList<FakeRequest> puts = backend.requestsTo("PUT", "/Ovens/settings");
    QCOMPARE(puts.size(), 1);
    // The whole oven goes out, not just its settings or the changed fields.
    QCOMPARE(bodyOf(puts.first()), expected.toJson().toJsonObject());
    // The steps are: the earlier error is cleared, loading starts, and the result arrives with
    // loading ended. Clearing comes as a state of its own, before isLoading turns true.
    QCOMPARE(log.states().size(), 3);
    QCOMPARE(log.states().at(0).errorMessage, std::nullopt);
    QCOMPARE(log.states().at(0).isLoading, false);
    QCOMPARE(log.states().at(1).isLoading, true);
    // Fields not named here must have their defaults, so this also proves that no error and no
    // loading flag remain. The oven now carries the uploaded settings.
    QCOMPARE(cubit->state(),
             (OvenSettingsCubitState{.oven = expected, .ovenSettings = expected.ovenSettings}));
    QVERIFY(!cubit->state().hasUnsavedEdits());
    // The back-end keeps them: a new load shows the uploaded settings.
    QCOMPARE(loadedCubit(1)->state().ovenSettings, expected.ovenSettings);
}

// If the refusal has a usable message, that text becomes the error unchanged. Otherwise the call's
// own text is used, of which the rows fix only the status code it must contain.
void TestOvenSettingsCubit::uploadErrors_data() {
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("exact");

    QTest::newRow("UNAUTHORIZED") << FakeResponse::json(401,
                                                        QJsonObject{{"message", "UNAUTHORIZED"}})
                                  << "UNAUTHORIZED" << true;
    QTest::newRow("a code of the back-end")
        << FakeResponse::json(400, QJsonObject{{"message", "INVALIDDATA"}}) << "INVALIDDATA"
        << true;
    // A number is accepted as a message and turned into its text, 42 into "42".
    QTest::newRow("a numeric message")
        << FakeResponse::json(400, QJsonObject{{"message", 42}}) << "42" << true;
    // A null message counts as no message, so the error must not be empty or the word null.
    QTest::newRow("message null: the call's text")
        << FakeResponse::json(500, QJsonObject{{"message", QJsonValue::Null}}) << "500" << false;
    QTest::newRow("no body: the call's text") << FakeResponse::empty(503) << "503" << false;
    QTest::newRow("not JSON: the call's text")
        << FakeResponse::raw(502, "<html>Bad gateway</html>") << "502" << false;
}

// A refused upload may change nothing but the error text, so that the user's edits survive and can
// be sent again.
void TestOvenSettingsCubit::uploadErrors() {
    QFETCH(FakeResponse, answer);
    QFETCH(QString, error);
    QFETCH(bool, exact);
    const auto cubit = loadedCubit(1);
    // Makes an unsaved edit, without which the last check could not tell whether edits survive.
    cubit->updateDoorAlarm(0);
    const OvenSettingsCubitState edited = cubit->state();
    backend().script("PUT", "/Ovens/settings", answer);

    QCoro::waitFor(cubit->saveSettings());

    const std::optional<QString> message = cubit->state().errorMessage;
    QVERIFY(message);
    if (exact)
        QCOMPARE(*message, error);
    else
        QVERIFY2(message->contains(error), qPrintable(*message));
    // Taking the error out leaves a state that must equal the one before the upload, including
    // isLoading back at false.
    OvenSettingsCubitState rest = cubit->state();
    rest.errorMessage.reset();
    // Nothing else changed: the edits are still unsaved and the oven is as loaded.
    QCOMPARE(rest, edited);
    QVERIFY(cubit->state().hasUnsavedEdits());
}

// Without an oven the upload ends before any request and reports the reason in the state.
void TestOvenSettingsCubit::uploadWithoutOvenSendsNothing() {
    OvenSettingsCubit cubit;

    QCoro::waitFor(cubit.saveSettings());

    QCOMPARE(cubit.state(), (OvenSettingsCubitState{.errorMessage = QString::fromLatin1(
                                                        OvenSettingsCubit::noOvenAvailable)}));
    QCOMPARE(backend().requestsTo("PUT", "/Ovens/settings").size(), 0);
}

// A missing settings object does not stop an upload as a missing oven does: the oven is sent with
// a null in its place.
void TestOvenSettingsCubit::uploadOfAnOvenThatCameWithoutSettings() {
    FakeBackend& backend = world().backend();
    QJsonObject bare = storedOven(backend, 2);
    // Starts from the stored oven so that the rest of the answer stays valid and only the settings
    // are absent.
    bare.insert("ovenSettings", QJsonValue::Null);
    backend.script("GET", "/Ovens/2/settings", FakeResponse::json(200, bare));
    const auto cubit = loadedCubit(2);
    QVERIFY(cubit->state().oven);
    QVERIFY(!cubit->state().ovenSettings);

    QCoro::waitFor(cubit->saveSettings());

    const QList<FakeRequest> puts = backend.requestsTo("PUT", "/Ovens/settings");
    QCOMPARE(puts.size(), 1);
    // The key must be present with a null value. An absent key would give an undefined value,
    // which does not equal null.
    QCOMPARE(bodyOf(puts.first()).value("ovenSettings"), QJsonValue(QJsonValue::Null));
    QCOMPARE(bodyOf(puts.first()).value("id"), QJsonValue(2));
    QCOMPARE(cubit->state().errorMessage, std::nullopt);
}

// Three codes have a text of their own; everything else passes through untouched, and the match is
// case-sensitive.
void TestOvenSettingsCubit::uploadDialogTexts_data() {
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");

    QTest::newRow("UNAUTHORIZED") << "UNAUTHORIZED"
                                  << "Unauthorized";
    QTest::newRow("NO_DATA") << "NO_DATA"
                             << "No available items";
    QTest::newRow("ANOTHER_OVEN") << "ANOTHER_OVEN"
                                  << "The back-end answered with another oven";
    QTest::newRow("another code as it is") << "INVALIDDATA"
                                           << "INVALIDDATA";
    QTest::newRow("only the exact code") << "unauthorized"
                                         << "unauthorized";
}

// Needs no holder and no back-end, since the text depends only on the code and the localizations.
void TestOvenSettingsCubit::uploadDialogTexts() {
    QFETCH(QString, error);
    QFETCH(QString, text);
    QCOMPARE(uploadErrorText(error, *lookupAppLocalizations(QStringLiteral("en"))), text);
}

// Settings taken from another oven must not bring its identity along, or a later upload would
// write them under the wrong ids.
void TestOvenSettingsCubit::importedSettingsKeepTheLoadedIds() {
    const auto cubit = loadedCubit(1);
    leaveAnError(backend(), *cubit, "EARLIER");
    const Oven loaded = *cubit->state().oven;
    OvenSettings imported = storedSettings(backend(), 3);
    // Both ids are set to values that differ from the loaded ones, so an id that slipped through
    // would be noticed.
    imported.id = 77;
    imported.ovenId = 88;
    OvenSettings expected = imported;
    expected.id = loaded.ovenSettings->id;
    expected.ovenId = *loaded.id;

    cubit->setOvenSettings(imported);

    // The expected state has no error: an import clears the earlier one, whereas a single update
    // keeps it. The loaded oven stays as it was, which makes the import an unsaved edit.
    QCOMPARE(cubit->state(), (OvenSettingsCubitState{.oven = loaded, .ovenSettings = expected}));
    QVERIFY(cubit->state().hasUnsavedEdits());
    // The import works on the state alone. The requests of the preparation were already cleared in
    // leaveAnError.
    QCOMPARE(backend().requests().size(), 0);
}

// The ids to keep come from loaded settings, so the import is refused both with no oven at all and
// with an oven that came without settings.
void TestOvenSettingsCubit::importWithoutLoadedSettingsChangesNothing() {
    const OvenSettings imported = storedSettings(backend(), 3);
    OvenSettingsCubit empty;
    empty.setOvenSettings(imported);
    QCOMPARE(empty.state(), (OvenSettingsCubitState{.errorMessage = QString::fromLatin1(
                                                        OvenSettingsCubit::noOvenAvailable)}));

    QJsonObject bare = storedOven(backend(), 2);
    bare.insert("ovenSettings", QJsonValue::Null);
    backend().script("GET", "/Ovens/2/settings", FakeResponse::json(200, bare));
    const auto withoutSettings = loadedCubit(2);
    const Oven loaded = *withoutSettings->state().oven;
    withoutSettings->setOvenSettings(imported);
    // The oven stays loaded; only the error is added.
    QCOMPARE(withoutSettings->state(),
             (OvenSettingsCubitState{.oven = loaded,
                                     .errorMessage =
                                         QString::fromLatin1(OvenSettingsCubit::noOvenAvailable)}));
}

// Rows without a scripted answer let the fake back-end decode the file itself, so the password
// really decides the outcome.
void TestOvenSettingsCubit::decodeSettingsUsbFile_data() {
    QTest::addColumn<bool>("loadFirst");
    QTest::addColumn<QString>("password");
    QTest::addColumn<std::optional<FakeResponse>>("answer");
    // A part of the error text, which the result fails with as well.
    QTest::addColumn<std::optional<QString>>("error");
    QTest::addColumn<bool>("applied");

    // Left empty on purpose: no script is installed and the back-end's own decoding answers.
    const std::optional<FakeResponse> real;
    QTest::newRow("the other oven's file")
        << true << demoPassword << real << std::optional<QString>() << true;
    // A refusal leaves the call's own error text, as every failed call of the holder does.
    QTest::newRow("wrong password")
        << true << "4321" << real << std::optional<QString>("status 400") << false;
    QTest::newRow("no oven loaded")
        << false << demoPassword << real
        << std::optional<QString>(OvenSettingsCubit::noOvenAvailable) << false;
    // The call itself succeeds here, but a body without settings must still count as a failed
    // import.
    QTest::newRow("no settings came")
        << true << demoPassword << std::optional<FakeResponse>(FakeResponse::empty(200))
        << std::optional<QString>(OvenSettingsCubit::noData) << false;
}

// Checks the outcome in three places that must agree: the returned result, the error in the state
// and the logged trace.
void TestOvenSettingsCubit::decodeSettingsUsbFile() {
    QFETCH(bool, loadFirst);
    QFETCH(QString, password);
    QFETCH(std::optional<FakeResponse>, answer);
    QFETCH(std::optional<QString>, error);
    QFETCH(bool, applied);
    FakeBackend& backend = world().backend();
    // The Fahrenheit oven's settings, decoded while the Celsius oven is loaded.
    const OvenSettings fromFile = storedSettings(backend, 3);
    const auto cubit = loadFirst ? loadedCubit(1) : std::make_unique<OvenSettingsCubit>();
    if (loadFirst)
        leaveAnError(backend, *cubit, "EARLIER");
    // Worked out before the call. The earlier error is taken out because the decoding clears it in
    // every row; a new error is compared on its own further down.
    OvenSettingsCubitState expected = cubit->state();
    expected.errorMessage.reset();
    // As with an import, the file's values are taken over but the ids stay those of the loaded
    // oven, here oven 1.
    if (applied) {
        expected.ovenSettings = fromFile;
        expected.ovenSettings->id = cubit->state().ovenSettings->id;
        expected.ovenSettings->ovenId = 1;
    }
    if (answer)
        backend.script("POST", "/Ovens/usbsystemdata", *answer);
    // Starts after the preparation, so that log entries of the refused upload do not count as
    // traces of the decoding.
    const LogCapture log;

    const Outcome<void> result = QCoro::waitFor(
        cubit->decodeSettingsUsbFile(usbSettingsFile(fromFile.toJson().toJsonObject()), password));

    const std::optional<QString> message = cubit->state().errorMessage;
    // Checked before the message is dereferenced below.
    QCOMPARE(message.has_value(), error.has_value());
    QCOMPARE(result.ok(), !error);
    if (error) {
        QVERIFY2(message->contains(*error), qPrintable(*message));
        QCOMPARE(result.error, *message);
        // A failure is logged once, not again by each layer it passes through.
        const QStringList traces = log.entries().filter("; Trace: ");
        QCOMPARE(traces.size(), 1);
        QVERIFY2(traces.first().startsWith("Error: " + *message), qPrintable(traces.first()));
    }
    OvenSettingsCubitState rest = cubit->state();
    rest.errorMessage.reset();
    QCOMPARE(rest, expected);
    // Holds for the successful row as well: the password must not reach the log in any case.
    QVERIFY(!log.everything().join('\n').contains(password));
}

// The answer is a JSON object with status 200 but has only two fields, which is not enough to read
// settings from it.
void TestOvenSettingsCubit::unreadableDecodedAnswerFailsTheImport() {
    FakeBackend& backend = world().backend();
    const auto cubit = loadedCubit(1);
    const OvenSettingsCubitState loaded = cubit->state();
    backend.script("POST", "/Ovens/usbsystemdata",
                   FakeResponse::json(200, QJsonObject{{"id", 1}, {"loudness", 2}}));
    const LogCapture log;

    const Outcome<void> result = QCoro::waitFor(cubit->decodeSettingsUsbFile("QUJD", demoPassword));

    QVERIFY(!result.ok());
    // A failed import adds its error and leaves the loaded oven and its settings alone.
    OvenSettingsCubitState expected = loaded;
    expected.errorMessage = result.error;
    QCOMPARE(cubit->state(), expected);
    const QStringList traces = log.entries().filter("; Trace: ");
    QCOMPARE(traces.size(), 1);
    QVERIFY2(traces.first().startsWith("Error: " + result.error), qPrintable(traces.first()));
    QVERIFY(!log.everything().join('\n').contains(demoPassword));
}

// The answer's oven id is compared with the requested one: oven 1 is asked for, oven 2 comes back,
// and nothing is taken over.
void TestOvenSettingsCubit::answerForAnotherOvenLoadsNothing() {
    FakeBackend& backend = world().backend();
    // A different oven is loaded first, to show that it does not remain in the state after the
    // failed load.
    const auto cubit = loadedCubit(2);
    backend.script("GET", "/Ovens/1/settings", FakeResponse::json(200, storedOven(backend, 2)));

    QCoro::waitFor(cubit->getSettings(1));

    QCOMPARE(cubit->state().oven, std::nullopt);
    QCOMPARE(cubit->state().ovenSettings, std::nullopt);
    QCOMPARE(cubit->state().isLoading, false);
    QCOMPARE(cubit->state().errorMessage, QString::fromLatin1(OvenSettingsCubit::anotherOven));
}

// An upload answer that arrives after another oven was loaded must not bring back the old oven or
// its settings, but its error is still shown.
void TestOvenSettingsCubit::uploadAnswerAfterAnotherLoadOnlyReportsTheOutcome() {
    FakeBackend& backend = world().backend();
    const auto cubit = loadedCubit(1);
    cubit->updateLoudness(0);
    // The delay keeps the upload open while the second load runs to its end.
    backend.script("PUT", "/Ovens/settings",
                   FakeResponse::json(400, QJsonObject{{"message", "LATE"}}).withDelay(300));

    // A QCoro task starts running when it is called, so the PUT is already under way before the
    // next load begins.
    QCoro::Task<> upload = cubit->saveSettings();
    QCoro::waitFor(cubit->getSettings(2));
    const OvenSettingsCubitState second = cubit->state();
    QCoro::waitFor(upload);

    // Everything except the error must be as the load of oven 2 left it.
    OvenSettingsCubitState expected = second;
    expected.errorMessage = QStringLiteral("LATE");
    QCOMPARE(cubit->state(), expected);
    QCOMPARE(cubit->state().oven->id, 2);
}

// A decoded file belongs to the oven that was loaded when the decoding began. Once oven 2 has
// replaced oven 1, the settings must not be applied to it.
void TestOvenSettingsCubit::decodingOvertakenByAnotherLoadFails() {
    FakeBackend& backend = world().backend();
    const auto cubit = loadedCubit(1);
    backend.script("POST", "/Ovens/usbsystemdata",
                   FakeResponse::json(200, storedOven(backend, 3)["ovenSettings"]).withDelay(300));

    QCoro::Task<Outcome<void>> decoding = cubit->decodeSettingsUsbFile("QUJD", demoPassword);
    QCoro::waitFor(cubit->getSettings(2));
    const OvenSettingsCubitState loaded = cubit->state();
    // The caller learns of the failure from the returned outcome alone; the state gets no error
    // text, unlike a late upload refusal.
    const Outcome<void> decoded = QCoro::waitFor(std::move(decoding));

    QVERIFY(!decoded.ok());
    QCOMPARE(cubit->state(), loaded);
    QCOMPARE(cubit->state().oven->id, std::optional<qint64>(2));
    QVERIFY(!cubit->state().hasUnsavedEdits());
}

// Leaves one answer of each kind open, resets, and then lets all three arrive. None of them may
// fill or change the empty state.
void TestOvenSettingsCubit::resetDropsAnswersOnTheirWay() {
    FakeBackend& backend = world().backend();
    const auto cubit = loadedCubit(1);
    backend.script("GET", "/Ovens/2/settings",
                   FakeResponse::json(200, storedOven(backend, 2)).withDelay(300));
    // A refusal is scripted because its error text would be visible in the state if the late
    // answer were still handled.
    backend.script(
        "PUT", "/Ovens/settings",
        FakeResponse::json(401, QJsonObject{{"message", "UNAUTHORIZED"}}).withDelay(300));
    backend.script("POST", "/Ovens/usbsystemdata",
                   FakeResponse::json(200, storedOven(backend, 3)["ovenSettings"]).withDelay(300));

    QCoro::Task<> upload = cubit->saveSettings();
    QCoro::Task<Outcome<void>> decoding = cubit->decodeSettingsUsbFile("QUJD", demoPassword);
    QCoro::Task<> load = cubit->getSettings(2);
    // The reset takes effect at once and does not wait for the open calls.
    cubit->resetEditing();
    QCOMPARE(cubit->state(), OvenSettingsCubitState{});
    // Attached after the reset, so every entry would come from a late answer.
    StateLog log(*cubit);
    // All three tasks have to finish before the checks; otherwise an empty log would prove
    // nothing, and answers could still arrive after the holder is gone.
    QCoro::waitFor(upload);
    QCoro::waitFor(decoding);
    QCoro::waitFor(load);

    QCOMPARE(log.states().size(), 0);
    QCOMPARE(cubit->state(), OvenSettingsCubitState{});
}
