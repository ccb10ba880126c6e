/*
 * Drives the transfer and file-saving dialogs through real mouse and key events and checks the
 * result at both ends: what the dialogs show, and what the simulated oven, the fake back-end and
 * the event log received. init() builds a fresh back-end, simulator, window and scope for each
 * test, and cleanup() takes them down with the window first. A typical test scripts the back-end
 * or the oven, starts a handler by its button or directly, clicks through the information dialog,
 * waits in awaitEvents() and then compares texts, requests and events. The _data functions supply
 * rows to the test of the same name.
 */
#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/l10n/app_localizations.h"
#include "oven_simulator.h"
#include "screenshot.h"
#include "scripted_file_dialog_service.h"
#include "ui/app/app_router.h"
#include "ui/app/app_routes.h"
#include "ui/app/view/oven_communication_listener.h"
#include "ui/features/oven_communication/utils/oven_communication_handlers.h"
#include "ui/features/oven_communication/view/dialogs/oven_communication_initialize_information_dialog.h"
#include "ui/features/oven_communication/view/dialogs/recipe_set_send_dialog.h"
#include "ui/features/oven_communication/view/dialogs/save_file_dialog.h"
#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"
#include "ui/shared/dialogs/download_check_dialog.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/styles/app_themes.h"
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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

// The send and save handlers as a user meets them: the real widgets offscreen, the real oven
// library against the simulated oven on loopback, the fake back-end, and the listener posting
// the user events.
namespace {
using namespace std::chrono_literals;

// Compared character by character as a prefix, so the two leading blanks and the closing line
// break with its blanks matter. The code in it is the refusing status in hexadecimal: the test
// sends 132, which is 8 * 16 + 4 = 0x84.
const QString busyText =
    QStringLiteral("  Device is busy - Code 0x84\nData is being sent to the oven. Try again after "
                   "the oven has finished receiving data.\n  ");

// The lookup result is dereferenced unchecked, so this relies on "en" being among the supported
// languages.
const AppLocalizations& english() {
    return *lookupAppLocalizations(QStringLiteral("en"));
}

// One look at the send dialog, taken on each change of the transfer holder.
struct SeenContent {
    // variant and text come from the dialog, while isLoading and payloadSize come from the
    // transfer state, so a look can show whether the two agree.
    DialogContent::Variant variant;
    QString text;
    bool isLoading;
    // Counted by the simulator and not by the application, which makes it independent evidence of
    // how far the transfer really got.
    qsizetype textsAnswered;
    qsizetype payloadSize;
};

// How a transfer goes wrong in a failure case.
enum class Failure {
    // Each value is turned into a script for the back-end or the oven by the switch in
    // failedTransferShowsTheError(); a new value needs a branch there and a data row.
    RefusedSecondText,
    StrayStatuses,
    OvenHangsUp,
    NoOvenListening,
    PayloadRefused,
    EmptyPayload
};
// Which handler a case drives.
enum class Handler { SendRecipeSet, SendOvenSettings, SaveRecipesFile, SaveSettingsFile };

// Lets one data-driven test run over several handlers. The result is a callable that has not
// started yet; tests call it at once and keep the task it returns, whose isReady() tells when the
// handler has ended.
OvenCommunicationHandler build(Handler handler, QWidget* context, AppScope& scope) {
    switch (handler) {
    case Handler::SendRecipeSet:
        return buildHandleSendRecipeSet(context, scope);
    case Handler::SendOvenSettings:
        return buildHandleSendOvenSettings(context, scope);
    case Handler::SaveRecipesFile:
        return buildHandleSaveRecipesFile(context, scope);
    case Handler::SaveSettingsFile:
        return buildHandleSaveSettingsFile(context, scope);
    }
    // Reached only for a value outside the enumeration, since each enumerator returns above.
    return {};
}

// A missing dialog or missing content gives an empty string, so this can be used in failure
// messages without a check first.
QString contentText(const ContentDialog* dialog) {
    return dialog && dialog->content() ? dialog->content()->textLabel()->text() : QString();
}

// The text must match in full, not just at its start. A null dialog counts as not showing the
// content, which lets QTRY_VERIFY poll this while a dialog changes.
bool showsContent(const ContentDialog* dialog, DialogContent::Variant variant,
                  const QString& text) {
    return dialog && dialog->content() && dialog->content()->variant() == variant &&
           contentText(dialog) == text;
}

// The dialog and its content must exist here. The button is found by object name and the result is
// null if the content has no such child, which is why one test verifies it.
QPushButton* cancelButton(const ContentDialog* dialog) {
    return dialog->content()->findChild<QPushButton*>("cancelButton");
}

// One entry of the "/Ovens" answer. The store id is fixed at 1 to fit the getOvens(1) calls, and
// the serial number follows the id: id 2 gives "KMV-TEST-2".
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

// The data tables keep their cells as meta-type values, so these types have to be known to Qt. The
// macro specialises a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Handler)
Q_DECLARE_METATYPE(FakeResponse)

class TestOvenCommunicationScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<BackendFixture> m_world;
    // Stands in for the oven on loopback and records connections and texts, so tests can also
    // prove that nothing was sent.
    std::unique_ptr<OvenSimulator> m_oven;
    // Answers file dialogs from a script and logs each request, so no test has to operate a file
    // chooser.
    std::shared_ptr<ScriptedFileDialogService> m_files;
    // Root of the widget tree. shown() searches for dialogs beneath it, so a dialog with a parent
    // outside this tree would not be found.
    std::unique_ptr<QWidget> m_window;
    // The raw pointers here are set anew by init() for each test; m_page is a child of m_window
    // and goes with it.
    AppScope* m_scope = nullptr;
    QWidget* m_page = nullptr;
    SendRecipeSetButton* m_button = nullptr;
    // Event types in the order in which the cubit published them. The back-end's list is compared
    // in sorted form, so this is where the order is proven.
    QList<qint64> m_published;
    // Set only by placePage(). The page made there holds on to it by reference, so it has to live
    // until the window is gone.
    std::unique_ptr<AppRouter> m_router;

    // Goes through m_scope on each call, so it gives the cubit of the running test and needs
    // init() to have built the scope.
    OvenCommunicationCubit& transfers() { return *m_scope->ovenCommunicationCubit(); }
    FakeBackend& backend() { return m_world->backend(); }

    // The visible dialog of that class, once it is on screen.
    template <typename Dialog>
    Dialog* shown() const {
        // The search is recursive, so a dialog parented to a button deep in the page is found too.
        // Dialogs that are closed but not yet deleted are still children, hence the visibility
        // check.
        for (Dialog* dialog : m_window->findChildren<Dialog*>()) {
            // Visible is not enough for a click or a picture, so this also waits for exposure. It
            // can therefore block for a while, and it gives null if the window is never exposed.
            if (dialog->isVisible())
                return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
        }
        return nullptr;
    }

    // Polls shown() for up to five seconds while events are processed, which is what lets the
    // handler's coroutine move on and open the dialog. Gives null on a timeout, so callers verify
    // the pointer before use.
    template <typename Dialog>
    Dialog* awaitShown() {
        Dialog* dialog = nullptr;
        const bool appeared =
            QTest::qWaitFor([&] { return (dialog = shown<Dialog>()) != nullptr; }, 5000);
        return appeared ? dialog : nullptr;
    }

    // The transfer has ended and its events, published in this order, were posted.
    void awaitEvents(const QList<qint64>& events) {
        // The check macros return from this helper and not from the calling test, so by default a
        // failure here marks the test as failed while the caller carries on. An empty list demands
        // that nothing was posted or published.
        QTRY_COMPARE(transfers().state().isLoading, false);
        QList<qint64> posted = events;
        // Only this copy is sorted, because postedEventTypes() is compared in ascending order
        // whatever order the posts arrived in. The argument itself stays in publication order for
        // the last check.
        std::sort(posted.begin(), posted.end());
        QTRY_COMPARE(m_world->postedEventTypes(), posted);
        // A surplus event could arrive just after the lists first match. The pause and the second
        // comparison would catch it.
        QTest::qWait(100);
        QCOMPARE(m_world->postedEventTypes(), posted);
        QCOMPARE(m_published, events);
    }

    // Replaces the back-end's answer for the recipe set payload; without this call the fixture's
    // own payload is served. An empty list becomes an empty JSON array, which is a successful
    // answer with nothing to send.
    void serveRecipeSet(const QStringList& texts) {
        backend().script("GET", "/Ovens/recipesetpayload",
                         FakeResponse::json(200, QJsonArray::fromStringList(texts)));
    }

    // The information dialog, then its OK: the send dialog comes up.
    RecipeSetSendDialog* confirmInformation() {
        // Also usable after a handler was started directly. Null means that one of the two dialogs
        // did not come up in time.
        auto* information = awaitShown<OvenCommunicationInitializeInformationDialog>();
        if (!information)
            return nullptr;
        QTest::mouseClick(information->content()->okButton(), Qt::LeftButton);
        return awaitShown<RecipeSetSendDialog>();
    }

    // Goes through the button, so the caller gets no task to watch. Tests that must know when the
    // handler ends call its build function themselves.
    RecipeSetSendDialog* pressSend() {
        QTest::mouseClick(m_button, Qt::LeftButton);
        return confirmInformation();
    }

    // Only clicks and does not wait for the dialog to go, so callers poll with QTRY_VERIFY before
    // they rely on it being closed.
    void closeWithOk(ContentDialog* dialog) {
        QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    }

    // The frame's child page of that path in the window, and its visible send button.
    SendRecipeSetButton* placePage(const QString& child, QSize window, QWidget*& page) {
        // The first top-level route is taken to be the frame, and the pages are looked up among
        // its children by path. An unknown path gives null instead of an invalid iterator.
        const QList<AppRoute>& frame = appRoutes().first().children;
        const auto route = std::find_if(frame.begin(), frame.end(),
                                        [&](const AppRoute& r) { return r.path == child; });
        if (route == frame.end())
            return nullptr;
        m_router = std::make_unique<AppRouter>(*m_scope);
        // The fixture's own page makes room, so the new page has the window to itself and the only
        // visible send button is the one placed here.
        m_page->hide();
        // The factory is given no parent, so the page is attached to the window explicitly. That
        // also puts it and its dialogs where shown() searches.
        page = route->factory(*m_scope, *m_router);
        page->setParent(m_window.get());
        m_window->layout()->addWidget(page);
        m_window->resize(window);
        page->show();
        // The size decides between the desktop and the phone layout, so the search for the button
        // has to wait until the window really has it.
        if (!QTest::qWaitFor([&] { return m_window->size() == window; }))
            return nullptr;
        // A page may hold a send button for each of its layouts. Only the one in the layout now on
        // screen can be clicked.
        for (SendRecipeSetButton* button : page->findChildren<SendRecipeSetButton*>()) {
            if (button->isVisible())
                return button;
        }
        return nullptr;
    }

private slots:
    // Runs once for the whole program. The native library is started here and shared by the tests,
    // while everything else is rebuilt for each of them.
    void initTestCase() {
        AppThemes::apply(*qApp);
        // waitFor() spins an event loop until the coroutine is done. The result is an optional
        // error text, so an empty optional means success.
        const auto error = QCoro::waitFor(initializeNativeHub(QStringLiteral(KMV_HUB_DIR)));
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
    }

    // The counterpart of initTestCase(), run after the last test when cleanup() has already closed
    // its window and oven.
    void cleanupTestCase() { QCoro::waitFor(finalizeNativeHub()); }

    // Runs before each data row, not just before each function, so no row sees the state of
    // another.
    void init() {
        m_world = std::make_unique<BackendFixture>();
        // The fixture cannot report a failure from its constructor by return value, so its problem
        // text is checked before anything is built on it.
        QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
        QVERIFY(m_world->storeLogin());
        m_files = ScriptedFileDialogService::install();
        m_oven = std::make_unique<OvenSimulator>();
        QVERIFY(m_oven->listen());
        qputenv("KMV_HUB_OVEN_URL", m_oven->url().toString().toUtf8());

        m_window = std::make_unique<QWidget>();
        m_window->resize(1280, 800);
        m_scope = new AppScope(m_window.get());
        auto* listener = new OvenCommunicationListener(*m_scope, m_window.get());
        m_page = new QWidget(m_window.get());
        // Created without a parent; it joins the window through the footer, which is added to the
        // page's layout.
        m_button = new SendRecipeSetButton(*m_scope);
        auto* column = new QVBoxLayout(m_page);
        // The stretch takes up the free height and keeps the footer at the bottom of the page.
        column->addStretch(1);
        column->addWidget(new PageFooter({m_button}));
        auto* frame = new QVBoxLayout(m_window.get());
        // A page fills the window, as in the oven frame: the phone row of the recipe page has
        // no room to spare at 400 wide.
        frame->setContentsMargins(0, 0, 0, 0);
        frame->addWidget(m_page);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Events published before the listener is connected would never be posted, and the event
        // checks would fail, so no test starts until it listens.
        QTRY_VERIFY(listener->isListening());
        // Store 1 has "Bakery corner" (id 2, 192.168.10.22) first by name.
        QVERIFY(QCoro::waitFor(m_scope->ovenCubit()->getOvens(1)));
        // Later tests rely on this oven: requests are expected to carry "id=2" and the simulator
        // to be asked for 192.168.10.22.
        QCOMPARE(m_scope->ovenCubit()->state().selectedOven->id, 2);

        // The cubit belongs to the new scope, so the connection is made again for each test. The
        // list is a member that outlives the test and must be emptied first.
        m_published.clear();
        connect(&transfers(), &OvenCommunicationCubit::userEventStream, this,
                [this](const UserEvent& event) { m_published.append(event.eventType); });
    }

    void cleanup() {
        // The order matters: the widgets go first, because pages refer to the router and handlers
        // to the oven, the file service and the back-end. Only then are those released.
        m_window.reset();
        m_router.reset();
        m_oven.reset();
        m_files.reset();
        m_world.reset();
        // The environment belongs to the process and would carry over to the next test. Unsetting
        // a variable that is not set does no harm.
        for (const char* variable : {"KMV_HUB_OVEN_URL", "KMV_HUB_ANSWER_TIMEOUT_MS"})
            qunsetenv(variable);
    }

    void informationComesBeforeAnything() {
        QTest::mouseClick(m_button, Qt::LeftButton);
        auto* information = awaitShown<OvenCommunicationInitializeInformationDialog>();
        QVERIFY(information);
        QCOMPARE(m_button->label(), QString("Send to Oven"));
        QCOMPARE(information->titleLabel()->text(), QString("INITIALIZE OVEN"));
        // The heading, an empty line and the translated instruction form one text, so a change in
        // any part shows up here.
        QVERIFY(showsContent(information, DialogContent::Variant::success,
                             "MAKE SURE THE OVEN IS ACTIVE\n\n" + english().ovenInstruction()));
        QVERIFY(information->width() <= 400);
        QVERIFY(screenshot::save(information, "oven_information_dialog"));

        // Neither a click beside it nor time starts anything.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(5, 5));
        // Gives a transfer that was started by mistake the time to reach the back-end or the oven
        // before the checks for silence.
        QTest::qWait(200);
        QVERIFY(information->isVisible());
        QVERIFY(backend().requestsTo("GET", "/Ovens/recipesetpayload").isEmpty());
        QVERIFY(m_oven->events().isEmpty());
        QCOMPARE(transfers().state().isLoading, false);

        closeWithOk(information);
        auto* sending = awaitShown<RecipeSetSendDialog>();
        QVERIFY(sending);
        QCOMPARE(sending->titleLabel()->text(), QString("SEND TO OVEN"));
        // In these tests a recipe set transfer that succeeds publishes 5 and then 6, one that
        // fails on the way ends in 7 instead, and a settings transfer uses 1 and 2.
        awaitEvents({5, 6});
        QVERIFY(showsContent(sending, DialogContent::Variant::success, "Transfer completed!"));
        closeWithOk(sending);
        QTRY_VERIFY(!shown<RecipeSetSendDialog>());
    }

    // The outcome shows only once the oven has answered every text, also for one text.
    void successfulTransfer_data() {
        QTest::addColumn<QStringList>("payload");
        QTest::addColumn<QString>("picture");
        // An empty payload column does not mean an empty transfer here: nothing is scripted and
        // the back-end serves its own menu. An empty picture skips the pictures and the progress
        // checks.
        QTest::newRow("demo menu") << QStringList() << "send_dialog";
        QTest::newRow("one text") << QStringList{"RECIPESET only"} << "";
    }
    void successfulTransfer() {
        QFETCH(QStringList, payload);
        QFETCH(QString, picture);
        if (!payload.isEmpty())
            serveRecipeSet(payload);
        // Slows each answer down, so that the steps between the start and the outcome last long
        // enough to be observed.
        m_oven->setAnswerDelay(150ms);
        auto* dialog = pressSend();
        QVERIFY(dialog);
        // Declared before the recorder, so it is destroyed after it and the lambda never writes to
        // a list that is gone.
        QList<SeenContent> seen;
        // Connected after the dialog, so each look is taken once the dialog has followed.
        QObject recorder;
        // The recorder is the connection's context. When the test returns, even early from a
        // failed check, its destruction cuts the connection, so the lambda cannot run with
        // dangling references to these locals.
        connect(&transfers(), &CubitBase::stateChanged, &recorder, [&] {
            const OvenCommunicationState& state = transfers().state();
            seen.append({dialog->content()->variant(), contentText(dialog), state.isLoading,
                         m_oven->receivedTexts().size(), state.data.size()});
        });
        QVERIFY(showsContent(dialog, DialogContent::Variant::loading, "Downloading"));
        // Nothing to measure yet: the bar runs endlessly.
        QCOMPARE(dialog->content()->progressBar()->maximum(), 0);

        // Polled, because the text changes only when the payload has arrived and the sending
        // begins.
        QTRY_VERIFY(showsContent(dialog, DialogContent::Variant::loading, "Sending data"));
        QVERIFY(cancelButton(dialog));
        // With one text the count never reaches 2, so the second condition ends the wait when the
        // outcome shows. With the menu, the first condition stops in the middle of the transfer,
        // where the progress can be checked.
        QTRY_VERIFY(m_oven->receivedTexts().size() >= 2 ||
                    dialog->content()->variant() != DialogContent::Variant::loading);
        if (!picture.isEmpty()) {
            // Dialog and state are read without processing events in between, so both figures
            // belong to the same moment of the transfer.
            QVERIFY(dialog->progressLabel());
            QCOMPARE(dialog->progressLabel()->text(), transfers().state().progressFigure());
            QVERIFY(dialog->progressLabel()->text().endsWith('%'));
            // The bar stands where the figure says.
            const QProgressBar* bar = dialog->content()->progressBar();
            // The bar counts texts and not bytes: its maximum is the number of texts and its value
            // the index of the current one. With two texts received the index must have left 0.
            QCOMPARE(bar->maximum(), transfers().state().data.size());
            QCOMPARE(bar->value(), transfers().state().currentDataIndex);
            QVERIFY(bar->value() > 0);
            QVERIFY(screenshot::save(dialog, picture + "_sending"));
        }
        awaitEvents({5, 6});
        QVERIFY(showsContent(dialog, DialogContent::Variant::success, "Transfer completed!"));

        // The state keeps the payload after the transfer has ended, so its size can serve as the
        // expected count.
        const qsizetype size = transfers().state().data.size();
        // The fixture's menu must consist of several texts, or the row would prove nothing about
        // waiting for all of them.
        QVERIFY(!payload.isEmpty() || size > 1);
        // Looks for the first moment at which the user saw an outcome. For the single text that
        // look must hold payloadSize 1 and textsAnswered 1; an outcome shown earlier would hold a
        // smaller count.
        const auto firstOutcome = std::find_if(seen.begin(), seen.end(), [](const SeenContent& s) {
            return s.variant != DialogContent::Variant::loading;
        });
        QVERIFY(firstOutcome != seen.end());
        QCOMPARE(firstOutcome->isLoading, false);
        QCOMPARE(firstOutcome->payloadSize, size);
        QCOMPARE(firstOutcome->textsAnswered, size);
        // Before the outcome the state must have been loading without a gap, otherwise the dialog
        // could have offered OK in the middle of a transfer.
        for (auto look = seen.begin(); look != firstOutcome; ++look) {
            QCOMPARE(look->variant, DialogContent::Variant::loading);
            QVERIFY(look->isLoading);
        }
        // One entry means one connection request: all texts went over the same connection.
        QCOMPARE(m_oven->requestedAddresses(), QStringList{"wss://192.168.10.22:443"});
        QCOMPARE(backend().requestsTo("GET", "/Ovens/recipesetpayload").first().rawQuery,
                 QByteArray("id=2"));
        if (!picture.isEmpty())
            QVERIFY(screenshot::save(dialog, picture + "_success"));
        closeWithOk(dialog);
        QTRY_VERIFY(!shown<RecipeSetSendDialog>());
    }

    void failedTransferShowsTheError_data() {
        QTest::addColumn<Failure>("failure");
        // Compared as a prefix, since what follows can depend on the system or the library. "%1"
        // stands for the simulator's address, known only at run time.
        QTest::addColumn<QString>("error");
        QTest::addColumn<QList<qint64>>("events");
        QTest::addColumn<QString>("picture");
        QTest::newRow("refused second text") << Failure::RefusedSecondText << "Error: " + busyText
                                             << QList<qint64>{5, 7} << "send_dialog_refused";
        QTest::newRow("stray statuses")
            << Failure::StrayStatuses
            << "Error: The oven at %1 sent an answer to no text it was sent" << QList<qint64>{5, 7}
            << "send_dialog_stray_statuses";
        QTest::newRow("oven hangs up")
            << Failure::OvenHangsUp << "Error: The oven at %1 closed the connection"
            << QList<qint64>{5, 7} << "send_dialog_oven_hangs_up";
        QTest::newRow("no oven listening")
            << Failure::NoOvenListening << "Error: Could not connect to the oven at "
            << QList<qint64>{5, 7} << "send_dialog_no_oven_listening";
        // No event at all: event 5 is not published before a payload has been received. With an
        // empty payload, the next row, only the failure event 7 is published.
        QTest::newRow("payload refused") << Failure::PayloadRefused << "Error: " << QList<qint64>{}
                                         << "send_dialog_payload_refused";
        QTest::newRow("empty payload")
            << Failure::EmptyPayload << "Error: No data to send to the oven." << QList<qint64>{7}
            << "";
    }
    void failedTransferShowsTheError() {
        QFETCH(Failure, failure);
        QFETCH(QString, error);
        QFETCH(QList<qint64>, events);
        QFETCH(QString, picture);
        // Only some rows have the placeholder, and arg() on a text without one would print a
        // warning. The address is read before the switch, because one case closes the simulator.
        if (error.contains("%1"))
            error = error.arg(m_oven->url().toString());
        switch (failure) {
        case Failure::RefusedSecondText:
            serveRecipeSet({"one", "two", "three"});
            // One status per text: "one" is accepted, "two" is answered with 132, and the last 0
            // is never used because the transfer stops there.
            m_oven->setStatuses({0, 132, 0});
            break;
        case Failure::StrayStatuses:
            serveRecipeSet({"one", "two", "three"});
            m_oven->setStrayStatuses(OvenSimulator::StrayStatuses::AfterEachAnswer);
            break;
        case Failure::OvenHangsUp:
            serveRecipeSet({"one", "two", "three"});
            // Two of the three texts arrive before the connection closes, so the failure falls in
            // the middle of a transfer.
            m_oven->setCloseAfterTexts(2);
            break;
        case Failure::NoOvenListening:
            // The address was put into the environment by init(), so the application still tries
            // it but finds nobody listening.
            m_oven->close();
            break;
        case Failure::PayloadRefused:
            // The failure comes from the back-end, before any connection to the oven is needed.
            backend().script("GET", "/Ovens/recipesetpayload",
                             FakeResponse::json(500, QJsonObject{{"message", "Payload failed"}}));
            break;
        case Failure::EmptyPayload:
            serveRecipeSet({});
            break;
        }
        auto* dialog = pressSend();
        QVERIFY(dialog);
        awaitEvents(events);
        // The events can be complete slightly before the dialog has followed the state, so the
        // variant is polled.
        QTRY_COMPARE(dialog->content()->variant(), DialogContent::Variant::error);
        QVERIFY2(contentText(dialog).startsWith(error), qPrintable(contentText(dialog)));
        // For the refused payload the expected prefix is just "Error: ", 7 characters, which would
        // also match a message with no reason in it. This demands that some text follows.
        QVERIFY(contentText(dialog).size() > QString("Error: ").size());
        QVERIFY(transfers().state().errorMessage);
        // The third text must not go out after the refusal of the second.
        if (failure == Failure::RefusedSecondText)
            QCOMPARE(m_oven->receivedTexts(), (QStringList{"one", "two"}));
        if (failure == Failure::PayloadRefused || failure == Failure::EmptyPayload)
            QVERIFY(m_oven->events().isEmpty());
        if (!picture.isEmpty())
            QVERIFY(screenshot::save(dialog, picture));
        // OK closes it and clears the error, so the next transfer starts clean.
        closeWithOk(dialog);
        QTRY_VERIFY(!shown<RecipeSetSendDialog>());
        // The error stays in the state while the dialog shows it and is cleared by OK, so this
        // check has to come after the closing.
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
    }

    void cancelFromTheSendDialog_data() {
        QTest::addColumn<bool>("whileSending");
        QTest::addColumn<QList<qint64>>("events");
        QTest::newRow("during the payload request") << false << QList<qint64>{};
        // Event 5 has been published by the time the texts are sent, and a cancel adds neither 6
        // nor 7. A cancel during the payload request leaves no event.
        QTest::newRow("while the oven is slow") << true << QList<qint64>{5};
    }
    void cancelFromTheSendDialog() {
        QFETCH(bool, whileSending);
        QFETCH(QList<qint64>, events);
        if (whileSending) {
            serveRecipeSet({"one", "two"});
            // The oven takes 1.5 seconds for each answer, which leaves time to cancel while the
            // first text is still unanswered.
            m_oven->setAnswerFunction(
                [](int, const QString&) { return OvenSimulator::Answer{.delay = 1500ms}; });
        } else {
            // Holds the payload back for 600 ms, so the dialog is still at "Downloading" when
            // Cancel is clicked.
            backend().script("GET", "/Ovens/recipesetpayload",
                             FakeResponse::json(200, QJsonArray{"one", "two"}).withDelay(600));
        }
        // This is the running task and not the handler itself: the handler is called in the same
        // expression. It is kept to see that the cancel ends it.
        auto handler = buildHandleSendRecipeSet(m_button, *m_scope)();
        auto* dialog = confirmInformation();
        QVERIFY(dialog);
        if (whileSending) {
            QTRY_COMPARE(m_oven->receivedTexts().size(), 1);
            QVERIFY(showsContent(dialog, DialogContent::Variant::loading, "Sending data"));
        } else {
            QVERIFY(showsContent(dialog, DialogContent::Variant::loading, "Downloading"));
            QVERIFY(screenshot::save(dialog, "send_dialog_downloading"));
        }
        // Escape does not close a running transfer; Cancel does.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        // The handler has to end because of the cancel, so the dialog must already be gone at the
        // moment the task is ready.
        QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
        QTRY_VERIFY(handler.isReady());
        QVERIFY(!shown<RecipeSetSendDialog>());

        awaitEvents(events);
        // 800 ms is longer than the 600 ms by which the payload is delayed, so a late payload
        // would have arrived and any transfer started by it would show in the checks below.
        QTest::qWait(whileSending ? 200 : 800);
        QCOMPARE(m_published, events);
        if (whileSending) {
            // The connection is closed from the application's side some time after the cancel,
            // hence the polling. The second text must never have been sent.
            QTRY_COMPARE(m_oven->events().last(), QString("disconnect"));
            QCOMPARE(m_oven->receivedTexts(), QStringList{"one"});
        } else {
            QCOMPARE(m_oven->events(), QStringList());
        }
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
    }

    void noOvenConfigured_data() {
        QTest::addColumn<Handler>("handler");
        // The send handlers show the information dialog before they look for an oven, while the
        // save handlers report the missing oven straight away.
        QTest::addColumn<bool>("informs");
        QTest::newRow("send recipe set") << Handler::SendRecipeSet << true;
        QTest::newRow("send settings") << Handler::SendOvenSettings << true;
        QTest::newRow("save recipes file") << Handler::SaveRecipesFile << false;
        QTest::newRow("save settings file") << Handler::SaveSettingsFile << false;
    }
    void noOvenConfigured() {
        QFETCH(Handler, handler);
        QFETCH(bool, informs);
        // Leaves the cubit without a current oven, which is what brings the handlers to the error
        // expected below.
        m_scope->ovenCubit()->resetEditing();
        // init() has already caused requests, so the count is compared with this starting value
        // and not with zero.
        const qsizetype requestsBefore = backend().requests().size();
        auto task = build(handler, m_button, *m_scope)();
        if (informs) {
            auto* information = awaitShown<OvenCommunicationInitializeInformationDialog>();
            QVERIFY(information);
            closeWithOk(information);
        }
        // The missing oven is reported in the same result dialog for all four handlers, so its
        // title is "Save File" even for the two that send.
        auto* result = awaitShown<DownloadCheckDialog>();
        QVERIFY(result);
        QCOMPARE(result->titleLabel()->text(), QString("Save File"));
        QVERIFY(showsContent(result, DialogContent::Variant::error, "Error: No oven configured"));
        if (handler == Handler::SendRecipeSet)
            QVERIFY(screenshot::save(result, "download_check_no_oven_configured"));
        QVERIFY(!shown<RecipeSetSendDialog>() && !shown<SaveFileDialog>());
        closeWithOk(result);
        // The handler waits for the result dialog, so the task becomes ready only after OK.
        QTRY_VERIFY(task.isReady());
        QCOMPARE(backend().requests().size(), requestsBefore);
        QVERIFY(m_oven->events().isEmpty());
        QVERIFY(m_files->asked().isEmpty());
    }

    void settingsTransfer() {
        auto task = buildHandleSendOvenSettings(m_button, *m_scope)();
        auto* dialog = confirmInformation();
        QVERIFY(dialog);
        QCOMPARE(dialog->titleLabel()->text(), QString("SEND TO OVEN"));
        // The settings follow the same path as the recipe set but publish their own pair of events
        // and use their own back-end route.
        awaitEvents({1, 2});
        QVERIFY(showsContent(dialog, DialogContent::Variant::success, "Transfer completed!"));
        const QList<FakeRequest> requests = backend().requestsTo("GET", "/Ovens/systemdatapayload");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().rawQuery, QByteArray("id=2"));
        QVERIFY(backend().requestsTo("GET", "/Ovens/recipesetpayload").isEmpty());
        // Compares the whole lists, so a missing, repeated or reordered text would fail the test.
        QCOMPARE(m_oven->receivedTexts(), transfers().state().data);
        QVERIFY(m_oven->receivedTexts().first().startsWith("SYSTEMDATA"));
        closeWithOk(dialog);
        QTRY_VERIFY(task.isReady());
    }

    // The library is always asked for "wss://", the sanitised address and ":443".
    void ovenAddress_data() {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("address");
        // Leading zeros do not make a part octal: "010" becomes 10 and not 8, and "022" becomes
        // 22.
        QTest::newRow("leading zeros") << "192.168.010.022"
                                       << "wss://192.168.10.22:443";
        // Blanks around a part are dropped, "0x0a" is read as hexadecimal 10 and "+7" as 7, which
        // gives 10.0.10.7.
        QTest::newRow("blanks and hexadecimal") << " 10. 0 .0x0a.+7"
                                                << "wss://10.0.10.7:443";
        // A name that is not a dotted number passes through unchanged and still gets the scheme
        // and the port.
        QTest::newRow("host name") << "oven-7.local"
                                   << "wss://oven-7.local:443";
    }
    void ovenAddress() {
        QFETCH(QString, ip);
        QFETCH(QString, address);
        // The oven keeps id 2 and changes only its address. The list has to be loaded again,
        // because init() has already loaded the original one.
        backend().script("GET", "/Ovens",
                         FakeResponse::json(200, QJsonArray{ovenJson(2, "Bakery corner", ip)}));
        QVERIFY(QCoro::waitFor(m_scope->ovenCubit()->getOvens(1)));
        serveRecipeSet({"RECIPESET one"});
        auto* dialog = pressSend();
        QVERIFY(dialog);
        awaitEvents({5, 6});
        QCOMPARE(m_oven->requestedAddresses(), QStringList{address});
        closeWithOk(dialog);
    }

    void pageGoneStopsQuietly() {
        auto task = buildHandleSendRecipeSet(m_button, *m_scope)();
        auto* information = awaitShown<OvenCommunicationInitializeInformationDialog>();
        QVERIFY(information);
        // The page is hidden and not deleted while the information dialog is open. After OK the
        // handler has to notice that its widget is no longer on screen and end without a dialog or
        // a request.
        m_page->hide();
        closeWithOk(information);
        QTRY_VERIFY(task.isReady());
        QTest::qWait(100);
        QVERIFY(!shown<RecipeSetSendDialog>() && !shown<DownloadCheckDialog>());
        QVERIFY(backend().requestsTo("GET", "/Ovens/recipesetpayload").isEmpty());
    }

    void usbSave_data() {
        QTest::addColumn<Handler>("handler");
        // chosen is the name picked in the file dialog, saved the name expected on disk. ".bin" is
        // added unless the name already ends in exactly that; the comparison respects case, so
        // "menu.BIN" becomes "menu.BIN.bin".
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("picture");
        QTest::newRow("menu, no extension") << Handler::SaveRecipesFile << "usbmenu"
                                            << "usbmenu.bin"
                                            << "usb_menu";
        QTest::newRow("menu, ends in .bin") << Handler::SaveRecipesFile << "menu.bin"
                                            << "menu.bin"
                                            << "";
        QTest::newRow("menu, upper-case extension") << Handler::SaveRecipesFile << "menu.BIN"
                                                    << "menu.BIN.bin"
                                                    << "";
        QTest::newRow("settings, no extension") << Handler::SaveSettingsFile << "settings"
                                                << "settings.bin"
                                                << "usb_settings";
        QTest::newRow("settings, an existing file replaced")
            << Handler::SaveSettingsFile << "usbset.bin"
            << "usbset.bin"
            << "";
    }
    void usbSave() {
        QFETCH(Handler, handler);
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QFETCH(QString, picture);
        const bool menu = handler == Handler::SaveRecipesFile;
        const QString route = menu ? "/Ovens/usbrecipeset" : "/Ovens/usbsystemdata";
        // The length is given because the data contains a zero byte, at which a plain string would
        // end. The 12 covers 11 characters and the literal's closing zero. Zero and 0xff would not
        // survive a detour through text, so the comparison proves a binary copy.
        const QByteArray bytes = QByteArray("KMV\0\x01\xff usb ", 12) + route.toLatin1();
        // The file travels as Base64 inside a JSON string, so the application has to undo both
        // layers before it writes.
        backend().script("GET", route,
                         FakeResponse::json(200, QString::fromLatin1(bytes.toBase64())));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(saved);
        // The old content has 49 bytes and the new 31 or 32, so a write that did not truncate the
        // file would leave old bytes at the end and fail the comparison.
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("an older, longer file that is replaced as a whole");
        existing.close();
        // The service returns the name as chosen, without the extension. Adding it is left to the
        // code under test.
        m_files->answerNext(folder.filePath(chosen));

        auto task = build(handler, m_button, *m_scope)();
        auto* result = awaitShown<DownloadCheckDialog>();
        QVERIFY(result);
        QCOMPARE(result->titleLabel()->text(), QString("Save File"));
        // The message names the path that was written, including an added extension, and not the
        // one that was picked.
        QVERIFY2(showsContent(result, DialogContent::Variant::success,
                              "File saved successfully " + path),
                 qPrintable(contentText(result)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QCOMPARE(backend().requestsTo("GET", route).first().rawQuery, QByteArray("id=2"));

        // Asked once only: replacing the existing file does not lead to a second file dialog.
        QCOMPARE(m_files->asked().size(), 1);
        const ScriptedFileDialogService::Asked& asked = m_files->asked().first();
        QCOMPARE(asked.kind, ScriptedFileDialogService::Kind::Save);
        QCOMPARE(asked.request.title, QString("Save File"));
        QCOMPARE(asked.request.extensions, QStringList{"bin"});
        QCOMPARE(asked.request.proposedName, QString(menu ? "usbmenu.bin" : "usbset.bin"));
        // The first file dialog of the run opens in the documents folder.
        QCOMPARE(asked.request.startFolder,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

        // The save dialog stays beneath with the download's outcome.
        auto* download = shown<SaveFileDialog>();
        QVERIFY(download);
        QCOMPARE(download->titleLabel()->text(), QString("FILE SAVED"));
        QVERIFY(showsContent(download, DialogContent::Variant::success,
                             menu ? "Generated and downloaded recipes file"
                                  : "Generated and downloaded settings file"));
        if (!picture.isEmpty()) {
            QVERIFY(screenshot::save(download, "save_dialog_" + picture));
            QVERIFY(screenshot::save(result, "download_check_" + picture));
        }
        closeWithOk(result);
        QTRY_VERIFY(task.isReady());
        // The end of the task does not close the save dialog; it has its own OK.
        QVERIFY(download->isVisible());
        closeWithOk(download);
        QTRY_VERIFY(!shown<SaveFileDialog>());
    }

    void usbSaveFailures_data() {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<std::optional<QString>>("chosen");
        // A downloadError belongs in the save dialog, a resultError in the result dialog that
        // follows the writing. An empty text means that this stage must not fail.
        QTest::addColumn<QString>("downloadError");
        QTest::addColumn<QString>("resultError");
        QTest::addColumn<QString>("picture");
        // The good answer, used by the rows in which only the choice of the path or the writing
        // goes wrong.
        const FakeResponse file = FakeResponse::json(200, QString("S01WIGZpbGU="));
        QTest::newRow("back-end refuses")
            << FakeResponse::json(500, QJsonObject{{"message", "No file"}})
            << std::optional<QString>("menu.bin") << "Error: "
            << ""
            << "save_dialog_error";
        // The same text without the JSON quotes: the request succeeds with status 200, but the
        // body cannot be read as JSON.
        QTest::newRow("not a JSON text")
            << FakeResponse::raw(200, "S01WIGZpbGU=") << std::optional<QString>("menu.bin")
            << "Error: The USB file from the back-end could not be "
               "read: "
            << ""
            << "";
        // Choosing no path is not an error: the save dialog keeps its success and no result dialog
        // follows.
        QTest::newRow("no path chosen") << file << std::optional<QString>() << ""
                                        << ""
                                        << "";
        // The parent folder does not exist, so opening the file fails. The message shows the path
        // with ".bin" already added, and the reason follows on the next line.
        QTest::newRow("folder missing") << file << std::optional<QString>("missing/menu") << ""
                                        << "Error: Failed to save file %1.bin\n"
                                        << "download_check_error";
    }
    void usbSaveFailures() {
        QFETCH(FakeResponse, answer);
        QFETCH(std::optional<QString>, chosen);
        QFETCH(QString, downloadError);
        QFETCH(QString, resultError);
        QFETCH(QString, picture);
        backend().script("GET", "/Ovens/usbrecipeset", answer);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (chosen)
            m_files->answerNext(folder.filePath(*chosen));

        auto task = buildHandleSaveRecipesFile(m_button, *m_scope)();
        // Two ends are possible: the task finishes by itself, or it waits for OK in the result
        // dialog. Waiting for the task alone would time out in the second case.
        QTRY_VERIFY(task.isReady() || shown<DownloadCheckDialog>());
        auto* download = shown<SaveFileDialog>();
        QVERIFY(download);
        if (!downloadError.isEmpty()) {
            QTRY_VERIFY(task.isReady());
            QCOMPARE(download->content()->variant(), DialogContent::Variant::error);
            QVERIFY2(contentText(download).startsWith(downloadError),
                     qPrintable(contentText(download)));
            // After a failed download the user must not be asked for a path.
            QVERIFY(m_files->asked().isEmpty());
            if (!picture.isEmpty())
                QVERIFY(screenshot::save(download, picture));
        } else {
            // A failure in writing is reported in the result dialog and does not change the
            // download's own outcome.
            QCOMPARE(download->content()->variant(), DialogContent::Variant::success);
            QCOMPARE(m_files->asked().size(), 1);
        }
        auto* result = shown<DownloadCheckDialog>();
        // Works in both directions: the dialog must be there when an error is expected and must be
        // missing otherwise.
        QCOMPARE(result != nullptr, !resultError.isEmpty());
        if (result) {
            QCOMPARE(result->content()->variant(), DialogContent::Variant::error);
            // chosen can be dereferenced here, because the only row with a resultError also has a
            // path.
            const QString expected = resultError.arg(folder.filePath(*chosen));
            QVERIFY2(contentText(result).startsWith(expected), qPrintable(contentText(result)));
            QVERIFY(contentText(result).size() > expected.size());
            if (!picture.isEmpty())
                QVERIFY(screenshot::save(result, picture));
            closeWithOk(result);
        }
        QTRY_VERIFY(task.isReady());
        // Neither an empty nor a partly written file may be left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
        closeWithOk(download);
        QTRY_VERIFY(!shown<SaveFileDialog>());
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
        QCOMPARE(transfers().state().isLoading, false);
    }

    void cancelTheDownload() {
        backend().script("GET", "/Ovens/usbsystemdata",
                         FakeResponse::json(200, QString("S01WIGZpbGU=")).withDelay(600));
        // An answer is prepared although no file dialog may come up. If the handler did ask, it
        // would get a path and the check of the log below would show it.
        m_files->answerNext(QDir::tempPath() + "/never-written");
        auto task = buildHandleSaveSettingsFile(m_button, *m_scope)();
        auto* download = awaitShown<SaveFileDialog>();
        QVERIFY(download);
        QCOMPARE(download->titleLabel()->text(), QString("FILE SAVED"));
        QVERIFY(showsContent(download, DialogContent::Variant::loading, "Downloading"));
        QVERIFY(screenshot::save(download, "save_dialog_downloading"));
        QTest::keyClick(download, Qt::Key_Escape);
        QVERIFY(download->isVisible());
        QTest::mouseClick(cancelButton(download), Qt::LeftButton);
        QTRY_VERIFY(!shown<SaveFileDialog>());
        // Loading ends with the cancel, not with the answer that comes later and ends the task.
        QTRY_COMPARE(transfers().state().isLoading, false);
        // The cancel ends the loading state at once, but the handler still waits for the delayed
        // answer. This holds only while the 600 ms are not over, so slow steps added above could
        // break it.
        QVERIFY(!task.isReady());
        // The late answer ends the task and must be dropped: no file dialog, no result and no
        // return to loading.
        QTRY_VERIFY(task.isReady());
        QVERIFY(m_files->asked().isEmpty());
        QVERIFY(!shown<DownloadCheckDialog>());
        QCOMPARE(transfers().state().isLoading, false);
        QCOMPARE(transfers().state().errorMessage, std::nullopt);
    }

    void resultDialog_data() {
        QTest::addColumn<bool>("isError");
        QTest::addColumn<QString>("language");
        QTest::newRow("success") << false << "en";
        QTest::newRow("error, German") << true << "de";
    }
    void resultDialog() {
        QFETCH(bool, isError);
        QFETCH(QString, language);
        // Child widgets inherit the window's locale, so the dialog takes its language from here
        // through the button it is opened on.
        m_window->setLocale(QLocale(language));
        auto task = DownloadCheckDialog::show(m_button, "dashboard.csv", isError);
        auto* dialog = awaitShown<DownloadCheckDialog>();
        QVERIFY(dialog);
        const AppLocalizations& texts = *lookupAppLocalizations(language);
        QCOMPARE(dialog->titleLabel()->text(), texts.saveFile());
        // Guards the comparison above: if the translation were all capitals, a title turned into
        // upper case would pass unnoticed.
        QVERIFY(texts.saveFile() != texts.saveFile().toUpper());
        // The error flag selects the variant and puts "Error: " in front, which is the same word
        // in German.
        QVERIFY(showsContent(
            dialog, isError ? DialogContent::Variant::error : DialogContent::Variant::success,
            isError ? "Error: dashboard.csv" : "dashboard.csv"));
        // No transfer is running behind this dialog, so Escape may close it, and closing ends the
        // task.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(task.isReady());
    }

    // The frame's pages place the button, which sends on a phone-sized window as well.
    void pagesPlaceTheSendButton_data() {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QSize>("window");
        // Each page gives two rows, one per window size, so three pages make six rows.
        for (const char* child : {"recipes", "recipe_category", "menu_transfer"}) {
            QTest::addRow("%s, desktop", child) << QString(child) << QSize(1280, 800);
            QTest::addRow("%s, mobile", child) << QString(child) << QSize(400, 800);
        }
    }
    void pagesPlaceTheSendButton() {
        QFETCH(QString, child);
        QFETCH(QSize, window);
        QWidget* page = nullptr;
        SendRecipeSetButton* send = placePage(child, window, page);
        QVERIFY(send);
        QVERIFY(send->isEnabled());
        // The layouts fade in when they switch.
        QTest::qWait(400);
        // The width is part of the name, so the desktop and phone pictures of a page do not
        // overwrite each other.
        const QString picture = QString("send_button_on_%1_%2").arg(child).arg(window.width());
        QVERIFY(screenshot::save(page, picture));
        QTest::mouseClick(send, Qt::LeftButton);
        auto* dialog = confirmInformation();
        QVERIFY(dialog);
        awaitEvents({5, 6});
        QVERIFY(showsContent(dialog, DialogContent::Variant::success, "Transfer completed!"));
        closeWithOk(dialog);
        QTRY_VERIFY(!shown<RecipeSetSendDialog>());
    }

    // The oven gets the recipe set that the back-end holds, so on the editing pages edits
    // that are not uploaded make the button ask first; a cancel sends nothing.
    void editsNotUploadedAreAskedAbout_data() {
        QTest::addColumn<QString>("child");
        // "none", "recipe", "title", "menu", "stored menu" (the downloaded menu put to work),
        // "downloaded" (the menu downloaded only)
        QTest::addColumn<QString>("edit");
        // asks tells whether the question must come up, confirm how it is answered. Rows without a
        // question have confirm set to true, which takes them on to the transfer.
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("recipes, a new recipe, cancel") << "recipes"
                                                       << "recipe" << true << false;
        QTest::newRow("recipes, a new recipe, send anyway") << "recipes"
                                                            << "recipe" << true << true;
        QTest::newRow("recipes, a typed name, cancel") << "recipes"
                                                       << "title" << true << false;
        QTest::newRow("recipes, nothing edited") << "recipes"
                                                 << "none" << false << true;
        // Downloading only fetches the stored menu and changes nothing the user works on, so there
        // is nothing to ask about.
        QTest::newRow("recipes, the menu downloaded only") << "recipes"
                                                           << "downloaded" << false << true;
        QTest::newRow("menu editor, a menu not uploaded, cancel") << "recipe_category"
                                                                  << "menu" << true << false;
        QTest::newRow("menu editor, a new recipe, send anyway") << "recipe_category"
                                                                << "recipe" << true << true;
        QTest::newRow("menu editor, nothing edited") << "recipe_category"
                                                     << "none" << false << true;
        QTest::newRow("menu editor, the stored menu in use") << "recipe_category"
                                                             << "stored menu" << false << true;
        QTest::newRow("menu editor, the menu downloaded only") << "recipe_category"
                                                               << "downloaded" << false << true;
        // This page does not edit, so even a recipe that is not uploaded brings up no question.
        QTest::newRow("history, a new recipe") << "menu_transfer"
                                               << "recipe" << false << true;
    }
    void editsNotUploadedAreAskedAbout() {
        QFETCH(QString, child);
        QFETCH(QString, edit);
        QFETCH(bool, asks);
        QFETCH(bool, confirm);
        RecipeCubit& recipes = *m_scope->recipeCubit();
        if (edit == "recipe")
            QVERIFY(recipes.createLocalRecipe());
        if (edit == "title") {
            // The recipes have to be loaded before one can be selected, because the list in the
            // state is dereferenced on the next line.
            QCoro::waitFor(recipes.getRecipes());
            recipes.selectRecipe(recipes.state().recipes->first().deviceUuid);
            recipes.updateSelectedRecipe(SetRecipeName{"Typed"});
        }
        if (edit == "downloaded")
            QCoro::waitFor(m_scope->categoryCubit()->downloadRecipe());
        // Both rows take the downloaded menu into use. "stored menu" stops there and still equals
        // what the back-end holds; "menu" also deletes the first category, which makes the
        // difference that has to be asked about.
        if (edit == "menu" || edit == "stored menu") {
            CategoryCubit& menu = *m_scope->categoryCubit();
            QCoro::waitFor(menu.downloadRecipe());
            menu.useReferenceRecipe();
            QVERIFY(!menu.state().working.items.isEmpty());
            if (edit == "menu")
                menu.deleteCategory({menu.state().working.items.first().rowId});
        }
        // The page is built after the edits, so the button has to find them in the shared cubits
        // and not from changes it saw happen.
        QWidget* page = nullptr;
        SendRecipeSetButton* send = placePage(child, QSize(1280, 800), page);
        QVERIFY(send);
        QTest::mouseClick(send, Qt::LeftButton);
        if (asks) {
            auto* question = awaitShown<GenericDialog>();
            QVERIFY(question);
            QCOMPARE(question->titleLabel()->text(), QString("Send to Oven"));
            QCOMPARE(question->messageLabel()->text(),
                     QString("Your changes to the recipes or the menu are not uploaded yet. The "
                             "oven receives the recipes and the menu stored in the cloud. Send "
                             "them anyway?"));
            QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                              Qt::LeftButton);
        }
        if (!confirm) {
            QTRY_VERIFY(!shown<GenericDialog>());
            // Time for an information dialog or a request that should not come.
            QTest::qWait(200);
            QVERIFY(!shown<OvenCommunicationInitializeInformationDialog>());
            QVERIFY(backend().requestsTo("GET", "/Ovens/recipesetpayload").isEmpty());
            QVERIFY(m_published.isEmpty());
            return;
        }
        // Without an expected question none may be on screen. With one, the check is skipped,
        // because the answered dialog may still be closing.
        QVERIFY(!shown<GenericDialog>() || asks);
        auto* dialog = confirmInformation();
        QVERIFY(dialog);
        awaitEvents({5, 6});
        QVERIFY(showsContent(dialog, DialogContent::Variant::success, "Transfer completed!"));
        closeWithOk(dialog);
        QTRY_VERIFY(!shown<RecipeSetSendDialog>());
    }

    // The settings page's "Send to Oven" sends the stored settings set of the current oven.
    void settingsPageSendsTheSettings() {
        const QList<AppRoute>& frame = appRoutes().first().children;
        // Done by hand and not with placePage(), because this page has a plain push button, found
        // by its object name.
        const auto route = std::find_if(frame.begin(), frame.end(), [](const AppRoute& r) {
            return r.path == "oven_settings";
        });
        QVERIFY(route != frame.end());
        AppRouter router(*m_scope);
        m_page->hide();
        QWidget* page = route->factory(*m_scope, router);
        page->setParent(m_window.get());
        m_window->layout()->addWidget(page);
        page->show();
        QPushButton* send = nullptr;
        // Several layouts may each hold a button of this name, so the visible one is taken.
        for (QPushButton* button : page->findChildren<QPushButton*>("sendToOvenButton")) {
            if (button->isVisible())
                send = button;
        }
        QVERIFY(send);
        // Polled, because the button may still be disabled when the page first appears.
        QTRY_VERIFY(send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
        auto* dialog = confirmInformation();
        QVERIFY(dialog);
        awaitEvents({1, 2});
        QVERIFY(showsContent(dialog, DialogContent::Variant::success, "Transfer completed!"));
        // Exactly one request: showing the page must not fetch the payload, only the sending does.
        QCOMPARE(backend().requestsTo("GET", "/Ovens/systemdatapayload").size(), 1);
        closeWithOk(dialog);
        QTRY_VERIFY(!shown<RecipeSetSendDialog>());
    }

    void sendButtonInTheFooter_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("desktop") << QSize(1280, 800) << "en"
                                 << "send_recipe_set_button";
        QTest::newRow("mobile") << QSize(400, 800) << "en"
                                << "send_recipe_set_button_mobile";
        QTest::newRow("mobile, Dutch") << QSize(400, 800) << "nl"
                                       << "send_recipe_set_button_mobile_nl";
    }
    void sendButtonInTheFooter() {
        QFETCH(QSize, window);
        QFETCH(QString, language);
        QFETCH(QString, picture);
        m_window->setLocale(QLocale(language));
        // Setting the locale sends a locale change and not a language change, so the event that
        // makes the button take up its new text is sent by hand.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_button, &languageChange);
        QCOMPARE(m_button->label(), lookupAppLocalizations(language)->buttonSendToOven());
        m_window->resize(window);
        QTRY_COMPARE(m_window->size(), window);
        // Lets pending layout work finish, since the checks below measure the label's geometry.
        QCoreApplication::processEvents();
        QVERIFY(m_button->isEnabled());
        // The whole label shows, on one line or on two.
        const QList<QLabel*> labels = m_button->findChildren<QLabel*>();
        // Searched by the complete text, so a label that was shortened with an ellipsis in its
        // text would not be found.
        const auto shownLabel = std::find_if(labels.begin(), labels.end(), [this](QLabel* l) {
            return l->text() == m_button->label();
        });
        QVERIFY(shownLabel != labels.end());
        QVERIFY((*shownLabel)->width() >= (*shownLabel)->minimumSizeHint().width());
        // Asks how much height the text needs at the label's actual width, so a label wrapped onto
        // two lines must have room for both.
        QVERIFY((*shownLabel)->height() >= (*shownLabel)->heightForWidth((*shownLabel)->width()));
        QVERIFY(m_button->rect().contains((*shownLabel)->geometry()));
        QVERIFY(screenshot::save(m_page, picture));
    }
};

// Creates the QApplication that initTestCase() styles and runs the private slots. The .moc file is
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestOvenCommunicationScreens)
#include "tst_oven_communication_screens.moc"
