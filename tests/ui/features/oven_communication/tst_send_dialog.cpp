/*
 * Follows a transfer from the information dialog to its outcome and compares what the dialog
 * shows, what the simulated oven received and what the back-end was asked. Faults, delays and
 * payloads are set up before the send starts, because the transfer picks them up as it runs. Tests
 * that only need the dialog use pressSend(); those that must know when the whole flow has ended
 * call a handler themselves and keep its task, which becomes ready at the end. The cases cover
 * success, failure, refused payloads, cancelling, a missing oven, address clean-up and a page that
 * goes away.
 */
#include "tst_send_dialog.h"

#include "core/app/app_scope.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/l10n/app_localizations.h"
#include "oven_simulator.h"
#include "screenshot.h"
#include "scripted_file_dialog_service.h"
#include "ui/app/app_router.h"
#include "ui/app/app_routes.h"
#include "ui/features/oven_communication/utils/oven_communication_handlers.h"
#include "ui/features/oven_communication/view/dialogs/oven_communication_initialize_information_dialog.h"
#include "ui/features/oven_communication/view/dialogs/recipe_set_send_dialog.h"
#include "ui/features/oven_communication/view/dialogs/save_file_dialog.h"
#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"
#include "ui/shared/dialogs/download_check_dialog.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/widgets/molecules/page_footer.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

namespace {
using namespace std::chrono_literals;

// Looks up the English texts by code, so the expectation does not depend on the locale in force.
const AppLocalizations& english() {
    return *lookupAppLocalizations(QStringLiteral("en"));
}

// One look at the send dialog, taken on each change of the transfer holder.
struct SeenContent {
    DialogContent::Variant variant;
    QString text;
    bool isLoading;
    // Taken from the number of texts the oven has received at that moment.
    qsizetype textsAnswered;
    // The number of texts in the transfer's data; the look at the outcome must show it equal to
    // the count above.
    qsizetype payloadSize;
};

// How a transfer goes wrong in a failure case.
enum class Failure {
    RefusedSecondText,
    StrayStatuses,
    OvenHangsUp,
    NoOvenListening,
    PayloadRefused,
    EmptyPayload
};

// Builds an oven entry in the shape the back-end lists them. The serial number follows from the
// id, so id 2 gives "KMV-TEST-2".
QJsonObject ovenJson(qint64 id, const QString& name, const QString& ip) {
    return {{"name", name},
            {"serialNumber", "KMV-TEST-" + QString::number(id)},
            {"ip", ip},
            {"id", id},
            {"storeId", 1},
            {"ovenSettings", QJsonValue::Null},
            {"storeName", "Hamburg Centre"}};
}

} // namespace

// Makes the enum usable as a test data column. The macro specialises a Qt template and therefore
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Failure)

void TestSendDialog::informationComesBeforeAnything() {
    QTest::mouseClick(m_button, Qt::LeftButton);
    auto* information = awaitShown<OvenCommunicationInitializeInformationDialog>();
    QVERIFY(information);
    QCOMPARE(m_button->label(), QString("Send to Oven"));
    QCOMPARE(information->titleLabel()->text(), QString("INITIALIZE OVEN"));
    QVERIFY(showsContent(information, DialogContent::Variant::success,
                         "MAKE SURE THE OVEN IS ACTIVE\n\n" + english().ovenInstruction()));
    QVERIFY(information->width() <= 400);
    QVERIFY(screenshot::save(information, "oven_information_dialog"));

    // Neither a click beside it nor time starts anything.
    QTest::mouseClick(&driver().window(), Qt::LeftButton, {}, QPoint(5, 5));
    // The wait gives a transfer that wrongly started time to show up in the checks that follow: a
    // request, an oven event or the loading state.
    QTest::qWait(200);
    QVERIFY(information->isVisible());
    QVERIFY(backend().requestsTo("GET", "/Ovens/recipesetpayload").isEmpty());
    QVERIFY(oven().events().isEmpty());
    QCOMPARE(transfers().state().isLoading, false);

    closeWithOk(information);
    auto* sending = awaitShown<RecipeSetSendDialog>();
    QVERIFY(sending);
    QCOMPARE(sending->titleLabel()->text(), QString("SEND TO OVEN"));
    driver().awaitEvents({5, 6});
    QVERIFY(showsContent(sending, DialogContent::Variant::success, "Transfer completed!"));
    closeWithOk(sending);
    QTRY_VERIFY(!shown<RecipeSetSendDialog>());
}

// The outcome shows only once the oven has answered every text, also for one text.
void TestSendDialog::successfulTransfer_data() {
    QTest::addColumn<QStringList>("payload");
    QTest::addColumn<QString>("picture");
    // An empty payload keeps what the back-end serves by default, and an empty picture name, as in
    // the next row, skips the progress checks and the screenshots.
    QTest::newRow("demo menu") << QStringList() << "send_dialog";
    QTest::newRow("one text") << QStringList{"RECIPESET only"} << "";
}

void TestSendDialog::successfulTransfer() {
    QFETCH(QStringList, payload);
    QFETCH(QString, picture);
    if (!payload.isEmpty())
        driver().serveRecipeSet(payload);
    // Slows the oven down enough for the polling below to catch the dialog while texts are still
    // under way.
    oven().setAnswerDelay(150ms);
    auto* dialog = pressSend();
    QVERIFY(dialog);
    // Declared before the recorder on purpose: locals are destroyed in reverse order, so the
    // connection ends before the list its lambda writes to is gone.
    QList<SeenContent> seen;
    // Connected after the dialog, so each look is taken once the dialog has followed.
    QObject recorder;
    connect(&transfers(), &CubitBase::stateChanged, &recorder, [&] {
        const OvenCommunicationState& state = transfers().state();
        seen.append({dialog->content()->variant(), contentText(dialog), state.isLoading,
                     oven().receivedTexts().size(), state.data.size()});
    });
    QVERIFY(showsContent(dialog, DialogContent::Variant::loading, "Downloading"));
    // Nothing to measure yet: the bar runs endlessly.
    QCOMPARE(dialog->content()->progressBar()->maximum(), 0);

    QTRY_VERIFY(showsContent(dialog, DialogContent::Variant::loading, "Sending data"));
    QVERIFY(cancelButton(dialog));
    // Texts go out one at a time, so a second one at the oven means that the first was answered
    // and there is progress to measure. A payload of one text never gets that far; for it the wait
    // ends when the dialog leaves the loading state.
    QTRY_VERIFY(oven().receivedTexts().size() >= 2 ||
                dialog->content()->variant() != DialogContent::Variant::loading);
    if (!picture.isEmpty()) {
        QVERIFY(dialog->progressLabel());
        QCOMPARE(dialog->progressLabel()->text(), transfers().state().progressFigure());
        QVERIFY(dialog->progressLabel()->text().endsWith('%'));
        // The bar stands where the figure says.
        const QProgressBar* bar = dialog->content()->progressBar();
        // The bar counts texts: with 4 texts and the index at 1, its maximum is 4 and its value 1.
        QCOMPARE(bar->maximum(), transfers().state().data.size());
        QCOMPARE(bar->value(), transfers().state().currentDataIndex);
        QVERIFY(bar->value() > 0);
        QVERIFY(screenshot::save(dialog, picture + "_sending"));
    }
    driver().awaitEvents({5, 6});
    QVERIFY(showsContent(dialog, DialogContent::Variant::success, "Transfer completed!"));

    const qsizetype size = transfers().state().data.size();
    // The default menu must hold more than one text, or its row would test no more than the "one
    // text" row does.
    QVERIFY(!payload.isEmpty() || size > 1);
    // Finds the first look at which the dialog had stopped loading. With 3 texts, that look must
    // already count 3 at the oven; an outcome shown after the second would give 2 and fail.
    const auto firstOutcome = std::find_if(seen.begin(), seen.end(), [](const SeenContent& s) {
        return s.variant != DialogContent::Variant::loading;
    });
    QVERIFY(firstOutcome != seen.end());
    QCOMPARE(firstOutcome->isLoading, false);
    QCOMPARE(firstOutcome->payloadSize, size);
    QCOMPARE(firstOutcome->textsAnswered, size);
    for (auto look = seen.begin(); look != firstOutcome; ++look) {
        QCOMPARE(look->variant, DialogContent::Variant::loading);
        QVERIFY(look->isLoading);
    }
    // A list with a single entry also shows that the whole payload went over one connection
    // request.
    QCOMPARE(oven().requestedAddresses(), QStringList{"wss://192.168.10.22:443"});
    QCOMPARE(backend().requestsTo("GET", "/Ovens/recipesetpayload").first().rawQuery,
             QByteArray("id=2"));
    if (!picture.isEmpty())
        QVERIFY(screenshot::save(dialog, picture + "_success"));
    closeWithOk(dialog);
    QTRY_VERIFY(!shown<RecipeSetSendDialog>());
}

void TestSendDialog::failedTransferShowsTheError_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<qint64>>("events");
    QTest::addColumn<QString>("picture");
    // The error column holds the start of the expected text, not all of it. Where it contains %1,
    // the test fills in the simulator's address, which is asked for at run time.
    QTest::newRow("refused second text")
        << Failure::RefusedSecondText << "Error: " + TransferDriver::busyText << QList<qint64>{5, 7}
        << "send_dialog_refused";
    QTest::newRow("stray statuses")
        << Failure::StrayStatuses << "Error: The oven at %1 sent an answer to no text it was sent"
        << QList<qint64>{5, 7} << "send_dialog_stray_statuses";
    QTest::newRow("oven hangs up")
        << Failure::OvenHangsUp << "Error: The oven at %1 closed the connection"
        << QList<qint64>{5, 7} << "send_dialog_oven_hangs_up";
    QTest::newRow("no oven listening")
        << Failure::NoOvenListening << "Error: Could not connect to the oven at "
        << QList<qint64>{5, 7} << "send_dialog_no_oven_listening";
    // The bare prefix would match an error without any detail, so the test also requires the text
    // to be longer than "Error: ". No event is expected when the request itself fails, while an
    // empty payload that did arrive leads to event 7.
    QTest::newRow("payload refused")
        << Failure::PayloadRefused << "Error: " << QList<qint64>{} << "send_dialog_payload_refused";
    QTest::newRow("empty payload")
        << Failure::EmptyPayload << "Error: No data to send to the oven." << QList<qint64>{7} << "";
}

void TestSendDialog::failedTransferShowsTheError() {
    QFETCH(Failure, failure);
    QFETCH(QString, error);
    QFETCH(QList<qint64>, events);
    QFETCH(QString, picture);
    // Only rows with the marker are filled in, since arg() warns when there is nothing to replace.
    if (error.contains("%1"))
        error = error.arg(oven().url().toString());
    switch (failure) {
    case Failure::RefusedSecondText:
        driver().serveRecipeSet({"one", "two", "three"});
        // One status per text: the first is accepted with 0 and the second refused with 132. The
        // last 0 stays unused, because the transfer stops and "three" is never sent.
        oven().setStatuses({0, 132, 0});
        break;
    case Failure::StrayStatuses:
        driver().serveRecipeSet({"one", "two", "three"});
        oven().setStrayStatuses(OvenSimulator::StrayStatuses::AfterEachAnswer);
        break;
    case Failure::OvenHangsUp:
        driver().serveRecipeSet({"one", "two", "three"});
        // Closing after two of three texts leaves one outstanding, so the transfer cannot count as
        // complete.
        oven().setCloseAfterTexts(2);
        break;
    case Failure::NoOvenListening:
        oven().close();
        break;
    case Failure::PayloadRefused:
        backend().script("GET", "/Ovens/recipesetpayload",
                         FakeResponse::json(500, QJsonObject{{"message", "Payload failed"}}));
        break;
    case Failure::EmptyPayload:
        driver().serveRecipeSet({});
        break;
    }
    auto* dialog = pressSend();
    QVERIFY(dialog);
    driver().awaitEvents(events);
    // The dialog may follow the events a moment later, hence the polling before its text is read.
    QTRY_COMPARE(dialog->content()->variant(), DialogContent::Variant::error);
    QVERIFY2(contentText(dialog).startsWith(error), qPrintable(contentText(dialog)));
    QVERIFY(contentText(dialog).size() > QString("Error: ").size());
    QVERIFY(transfers().state().errorMessage);
    if (failure == Failure::RefusedSecondText)
        QCOMPARE(oven().receivedTexts(), (QStringList{"one", "two"}));
    // A payload that cannot be used must be noticed before any connection to the oven is opened.
    if (failure == Failure::PayloadRefused || failure == Failure::EmptyPayload)
        QVERIFY(oven().events().isEmpty());
    if (!picture.isEmpty())
        QVERIFY(screenshot::save(dialog, picture));
    // OK closes it and clears the error, so the next transfer starts clean.
    closeWithOk(dialog);
    QTRY_VERIFY(!shown<RecipeSetSendDialog>());
    // The error is held in the transfer state, not in the dialog, so closing has to clear it there
    // as well.
    QCOMPARE(transfers().state().errorMessage, std::nullopt);
}

// A payload the link refuses is told in the user's language; the oven hears nothing of it.
void TestSendDialog::refusedPayloadSpeaksTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("payload");
    QTest::addColumn<QString>("expected");
    using Transfers = OvenCommunicationCubit;
    // Both payloads lie just one past their limit: one text too many, and one character too many
    // in the second text. The leading "one" is within the limit, so only the long text can cause
    // the refusal.
    const QStringList tooMany(Transfers::maxPayloadTexts + 1, QStringLiteral("t"));
    const QStringList tooLong{"one", QString(Transfers::maxPayloadTextLength + 1, 'x')};
    for (const QString& code : AppLocalizations::supportedLanguageCodes()) {
        const AppLocalizations& texts = *lookupAppLocalizations(code);
        QTest::addRow("%s empty", qPrintable(code))
            << code << QStringList() << texts.noDataToSend();
        QTest::addRow("%s too many texts", qPrintable(code))
            << code << tooMany
            << texts.tooManyTextsToSend(QString::number(Transfers::maxPayloadTexts));
        QTest::addRow("%s text too long", qPrintable(code))
            << code << tooLong
            << texts.textTooLongToSend(QString::number(Transfers::maxPayloadTextLength));
    }
}

void TestSendDialog::refusedPayloadSpeaksTheChosenLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, payload);
    QFETCH(QString, expected);
    // setDefault() affects QLocale objects created afterwards, so it comes before the send that
    // builds the dialog.
    QLocale::setDefault(QLocale(language));
    driver().serveRecipeSet(payload);
    // Exceeding a limit also logs a warning, whose ending is the same in each language tested. The
    // expectation must be registered before the send, and it fails the test if the warning does
    // not come. An empty payload is left out because no such message is expected for it.
    if (!payload.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(" can be sent to the oven\\.$"));
    auto* dialog = pressSend();
    QVERIFY(dialog);
    driver().awaitEvents({7});
    QTRY_COMPARE(dialog->content()->variant(), DialogContent::Variant::error);
    // Compares the end of the text, which leaves room for a prefix in front of the translated
    // message.
    QVERIFY2(contentText(dialog).endsWith(expected), qPrintable(contentText(dialog)));
    QVERIFY(oven().events().isEmpty());
    // Pictures are kept for two languages only. The row name becomes part of the file name, so "de
    // text too long" ends in "de_text_too_long".
    if (language == "de" || language == "ja")
        QVERIFY(screenshot::save(dialog, "send_dialog_refused_payload_" +
                                             QString(QTest::currentDataTag()).replace(' ', '_')));
    closeWithOk(dialog);
    QTRY_VERIFY(!shown<RecipeSetSendDialog>());
}

void TestSendDialog::cancelFromTheSendDialog_data() {
    QTest::addColumn<bool>("whileSending");
    QTest::addColumn<QList<qint64>>("events");
    QTest::newRow("during the payload request") << false << QList<qint64>{};
    // A cancelled transfer that had started leaves event 5 alone, without the 6 of a success or
    // the 7 of a failure.
    QTest::newRow("while the oven is slow") << true << QList<qint64>{5};
}

void TestSendDialog::cancelFromTheSendDialog() {
    QFETCH(bool, whileSending);
    QFETCH(QList<qint64>, events);
    if (whileSending) {
        driver().serveRecipeSet({"one", "two"});
        // An answer that takes 1500 ms leaves ample time to cancel while the first text is still
        // unanswered.
        oven().setAnswerFunction(
            [](int, const QString&) { return OvenSimulator::Answer{.delay = 1500ms}; });
    } else {
        backend().script("GET", "/Ovens/recipesetpayload",
                         FakeResponse::json(200, QJsonArray{"one", "two"}).withDelay(600));
    }
    // The first call builds the handler and the second starts it. The task is kept to see that
    // cancelling ends the whole flow, not just the dialog.
    auto handler = buildHandleSendRecipeSet(m_button, scope())();
    auto* dialog = confirmInformation();
    QVERIFY(dialog);
    if (whileSending) {
        QTRY_COMPARE(oven().receivedTexts().size(), 1);
        QVERIFY(showsContent(dialog, DialogContent::Variant::loading, "Sending data"));
    } else {
        QVERIFY(showsContent(dialog, DialogContent::Variant::loading, "Downloading"));
        QVERIFY(screenshot::save(dialog, "send_dialog_downloading"));
    }
    // Escape does not close a running transfer; Cancel does.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
    QTRY_VERIFY(handler.isReady());
    QVERIFY(!shown<RecipeSetSendDialog>());

    driver().awaitEvents(events);
    // During the download the wait of 800 ms outlasts the 600 ms delay of the response, so a late
    // payload has had its chance to restart something. Comparing the full event list afterwards
    // shows that nothing was added.
    QTest::qWait(whileSending ? 200 : 800);
    QCOMPARE(driver().published(), events);
    if (whileSending) {
        // The oven learns of the closed connection a little later, so its last event is polled.
        // That "two" never arrived shows the cancel took effect between texts.
        QTRY_COMPARE(oven().events().last(), QString("disconnect"));
        QCOMPARE(oven().receivedTexts(), QStringList{"one"});
    } else {
        QCOMPARE(oven().events(), QStringList());
    }
    QCOMPARE(transfers().state().errorMessage, std::nullopt);
}

void TestSendDialog::noOvenConfigured_data() {
    QTest::addColumn<Handler>("handler");
    // The two send handlers show the information dialog before they look for an oven; the two that
    // save a file go straight to the result.
    QTest::addColumn<bool>("informs");
    QTest::newRow("send recipe set") << Handler::SendRecipeSet << true;
    QTest::newRow("send settings") << Handler::SendOvenSettings << true;
    QTest::newRow("save recipes file") << Handler::SaveRecipesFile << false;
    QTest::newRow("save settings file") << Handler::SaveSettingsFile << false;
}

void TestSendDialog::noOvenConfigured() {
    QFETCH(Handler, handler);
    QFETCH(bool, informs);
    scope().ovenCubit()->resetEditing();
    // Counted after the reset and before the handler starts, so the comparison at the end covers
    // just the handler's own requests.
    const qsizetype requestsBefore = backend().requests().size();
    auto task = build(handler, m_button, scope())();
    if (informs) {
        auto* information = awaitShown<OvenCommunicationInitializeInformationDialog>();
        QVERIFY(information);
        closeWithOk(information);
    }
    auto* result = awaitShown<DownloadCheckDialog>();
    QVERIFY(result);
    // The four handlers report a missing oven through the same dialog, so this title appears for
    // the sends too.
    QCOMPARE(result->titleLabel()->text(), QString("Save File"));
    QVERIFY(showsContent(result, DialogContent::Variant::error, "Error: No oven configured"));
    if (handler == Handler::SendRecipeSet)
        QVERIFY(screenshot::save(result, "download_check_no_oven_configured"));
    QVERIFY(!shown<RecipeSetSendDialog>() && !shown<SaveFileDialog>());
    closeWithOk(result);
    // The handler waits for the result dialog to be closed, so its task can be ready only after
    // the OK.
    QTRY_VERIFY(task.isReady());
    QCOMPARE(backend().requests().size(), requestsBefore);
    QVERIFY(oven().events().isEmpty());
    QVERIFY(m_files->asked().isEmpty());
}

void TestSendDialog::settingsTransfer() {
    auto task = buildHandleSendOvenSettings(m_button, scope())();
    auto* dialog = confirmInformation();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleLabel()->text(), QString("SEND TO OVEN"));
    driver().awaitEvents({1, 2});
    QVERIFY(showsContent(dialog, DialogContent::Variant::success, "Transfer completed!"));
    const QList<FakeRequest> requests = backend().requestsTo("GET", "/Ovens/systemdatapayload");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().rawQuery, QByteArray("id=2"));
    QVERIFY(backend().requestsTo("GET", "/Ovens/recipesetpayload").isEmpty());
    // Comparing whole lists checks the order of the texts as well as their number and content.
    QCOMPARE(oven().receivedTexts(), transfers().state().data);
    QVERIFY(oven().receivedTexts().first().startsWith("SYSTEMDATA"));
    closeWithOk(dialog);
    QTRY_VERIFY(task.isReady());
}

// The library is always asked for "wss://", the sanitised address and ":443".
void TestSendDialog::ovenAddress_data() {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("address");
    // Leading zeros are dropped and the parts read as decimal: 010 becomes 10, not the octal 8,
    // and 022 becomes 22.
    QTest::newRow("leading zeros") << "192.168.010.022"
                                   << "wss://192.168.10.22:443";
    // Blanks go, 0x0a is read as hexadecimal 10 and the plus sign disappears, which gives
    // 10.0.10.7.
    QTest::newRow("blanks and hexadecimal") << " 10. 0 .0x0a.+7"
                                            << "wss://10.0.10.7:443";
    // A name that is not a numeric address passes through unchanged.
    QTest::newRow("host name") << "oven-7.local"
                               << "wss://oven-7.local:443";
}

void TestSendDialog::ovenAddress() {
    QFETCH(QString, ip);
    QFETCH(QString, address);
    // The scripted list takes effect only when the ovens are loaded again on the next line. The
    // entry keeps id 2, the id that the payload requests in these tests carry.
    backend().script("GET", "/Ovens",
                     FakeResponse::json(200, QJsonArray{ovenJson(2, "Bakery corner", ip)}));
    QVERIFY(QCoro::waitFor(scope().ovenCubit()->getOvens(1)));
    driver().serveRecipeSet({"RECIPESET one"});
    auto* dialog = pressSend();
    QVERIFY(dialog);
    driver().awaitEvents({5, 6});
    QCOMPARE(oven().requestedAddresses(), QStringList{address});
    closeWithOk(dialog);
}

void TestSendDialog::pageGoneStopsQuietly() {
    auto task = buildHandleSendRecipeSet(m_button, scope())();
    auto* information = awaitShown<OvenCommunicationInitializeInformationDialog>();
    QVERIFY(information);
    // The page is hidden while the information dialog is still open, so the handler finds it gone
    // when it resumes after the OK. It must then finish without a further dialog or a payload
    // request.
    m_page->hide();
    closeWithOk(information);
    QTRY_VERIFY(task.isReady());
    // Leaves time for a dialog that opens late, which a check made at once would miss.
    QTest::qWait(100);
    QVERIFY(!shown<RecipeSetSendDialog>() && !shown<DownloadCheckDialog>());
    QVERIFY(backend().requestsTo("GET", "/Ovens/recipesetpayload").isEmpty());
}
