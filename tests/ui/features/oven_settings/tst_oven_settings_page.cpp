/*
 * Drives the oven settings page against a fake back-end and checks three things side by side: what
 * the widgets show, what the shared cubits hold and which requests went out. A test works either
 * on a full frame with app bar and child pages or on the bare settings view, and both read the
 * cubits of one AppScope that is rebuilt in setUp. Tests that need a current oven log in first.
 * Answers have to be scripted before the call that fetches them, and delayed answers hold a call
 * open long enough to check the state in between.
 */
#include "backend_test_case.h"
#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/l10n/app_localizations.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "settings_test_support.h"
#include "ui/app/app_router.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/oven/view/widgets/oven_app_bar.h"
#include "ui/features/oven/view/widgets/oven_app_bar_desktop.h"
#include "ui/features/oven_communication/view/dialogs/oven_communication_initialize_information_dialog.h"
#include "ui/features/oven_settings/view/dialogs/oven_settings_upload_dialog.h"
#include "ui/features/oven_settings/view/layouts/oven_settings_desktop_layout.h"
#include "ui/features/oven_settings/view/layouts/oven_settings_mobile_layout.h"
#include "ui/features/oven_settings/view/oven_settings_page.h"
#include "ui/features/oven_settings/view/oven_settings_view.h"
#include "ui/features/oven_settings/view/settings/oven_settings_group.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_breadcrumb.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_content.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_options_view.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_page_footer.h"
#include "ui/features/oven_settings/view/widgets/oven_settings_page_header.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/atoms/navigation_button.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"
#include "ui/shared/widgets/molecules/oven_device_dropdown.h"
#include "ui/shared/widgets/molecules/page_footer.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using oven_settings::OvenSettingsTabs;
using settings_test::shownChoice;

namespace {

// The widths lie on either side of 600, below which the view turns to its mobile layout: 1280
// gives the desktop arrangement, 400 the list of groups.
const QSize desktopSize(1280, 800);
const QSize mobileSize(400, 800);

// Ovens of store 1, sorted by name: "Bakery corner" (2) is current, then "Front counter" (1).
constexpr qint64 bakeryCorner = 2;
constexpr qint64 frontCounter = 1;

// Copies the stored oven and drops its settings from the copy, so the back-end's own data stays as
// it was. The result still has the id and the name, which makes it a valid answer for an oven that
// has no settings. An id that is not stored gives an empty object.
QJsonObject withoutSettings(const FakeBackend& backend, qint64 ovenId) {
    for (const QJsonValue& oven : backend.collection("Ovens")) {
        if (oven["id"].toInteger() == ovenId) {
            QJsonObject answer = oven.toObject();
            answer.remove("ovenSettings");
            return answer;
        }
    }
    return {};
}

// Reads the combo box of the desktop layout instead of the cubit's state, so a check made with it
// also covers the way from the state to the widget.
QString loudnessShown(const OvenSettingsView& view) {
    const OvenSettingsGroup* buzzer = view.desktop()->group(OvenSettingsTabs::buzzerSettings);
    return shownChoice(buzzer->control(&OvenSettings::loudness));
}

} // namespace

// QtTest stores the values of a data column as meta types, and the upload test has a column of
// this type. The macro must stand at global scope, so it cannot move into the namespace above.
Q_DECLARE_METATYPE(std::optional<FakeResponse>)

class TestOvenSettingsPage : public BackendTestCase {
    Q_OBJECT
private slots:
    // QtTest runs the slots of this section as tests, in the order declared here: initTestCase
    // comes once before them, and a slot ending in _data supplies the rows for the test of the
    // same name. Helpers belong in the plain private section below, because a slot without
    // parameters would run as a test.
    void initTestCase();

    void routeShowsThePage();
    void routeSendsThroughTheOvenLink();
    void opensOnTheCurrentOvenAndFollowsTheAppBar();
    void withoutCurrentOvenShowsWhatIsLoaded();
    void failedLoadShowsTheMessageAndCannotUpload_data();
    void failedLoadShowsTheMessageAndCannotUpload();
    void buttonsWaitForRunningCalls();
    void desktopArrangement();
    void mobileListOpensAGroupWithItsFooter();
    void openGroupSurvivesALayoutSwitch();
    void uploadShowsProgressThenOutcome_data();
    void uploadShowsProgressThenOutcome();
    void uploadOutcomeWaitsForTheUploadsAnswer();
    void answerWithAnotherOvenSpeaksTheChosenLanguage_data();
    void answerWithAnotherOvenSpeaksTheChosenLanguage();
    void uploadOfAnOvenWithoutSettings();
    void uploadedEditsAreWhatTheNextLoadShows();
    void pageShownAgainKeepsTheEditsNotUploaded();
    void anotherOvenAsksWhileEditsAreNotUploaded_data();
    void anotherOvenAsksWhileEditsAreNotUploaded();
    void uploadCarriesTheOvenAsEditedMeanwhile();
    void sendAsksWhileEditsAreNotUploaded_data();
    void sendAsksWhileEditsAreNotUploaded();
    void breadcrumbCutsItsButtonOnNarrowRows_data();
    void breadcrumbCutsItsButtonOnNarrowRows();
    void pictures();

private:
    void setUp() override;
    void tearDown() override;
    void logInWithOvens();
    OvenPage* openFrame(const QString& child, QSize size = desktopSize);
    // The view alone, without frame or app bar. Empty actions are allowed; a test passes just the
    // handlers and button factories it looks at.
    OvenSettingsView* showView(QSize size, const OvenSettingsActions& actions = {});
    OvenSettingsView* frameView() const;
    int settingsRequests(qint64 ovenId) const;
    void chooseOven(const QString& name);
    OvenSettingsView* showLoadedView(QSize size = desktopSize);
    OvenSettingsActions countingSends();
    template <typename Dialog>
    Dialog* openDialog() const;

    // The scope is declared first because the router, the frame and the view are built from
    // references to it or to its cubits. Members are destroyed in reverse order, so it goes last,
    // just as in tearDown.
    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<OvenPage> m_frame;
    std::unique_ptr<OvenSettingsView> m_view;
    // Counts the calls of the send handler, which the tests put in place of a real transfer to the
    // oven.
    int m_sends = 0;
};

void TestOvenSettingsPage::initTestCase() {
    // The theme is set on the application object, so applying it once serves the widgets of the
    // tests that follow. Checks of fonts, text widths and positions depend on it.
    AppThemes::apply(*qApp);
}

void TestOvenSettingsPage::setUp() {
    // The language test changes the default locale for its rows. Setting it back here keeps the
    // English texts that the other tests compare independent of the order in which tests run.
    QLocale::setDefault(QLocale(QLocale::English));
    m_scope = std::make_unique<AppScope>();
    m_router = std::make_unique<AppRouter>(*m_scope);
    m_sends = 0;
}

void TestOvenSettingsPage::tearDown() {
    // Widgets go before the router and the scope, because they hold references into both. Dropping
    // the scope first would leave a live view with references to destroyed cubits.
    m_view.reset();
    m_frame.reset();
    m_router.reset();
    m_scope.reset();
}

// Logs in and fetches the ovens of store 1, waiting for each coroutine while the event loop runs.
// Fetching is what makes an oven current, so tests that skip this helper run without one.
void TestOvenSettingsPage::logInWithOvens() {
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->login("store", "store")));
    QVERIFY(QCoro::waitFor(m_scope->ovenCubit()->getOvens(1)));
    // Later tests build on this start: they script answers for /Ovens/2/settings and expect oven 2
    // in the uploads. If another oven were current, those scripts would not be the ones asked for.
    QCOMPARE(m_scope->ovenCubit()->state().selectedOven->id, std::optional(bakeryCorner));
}

// Puts the page into the frame before showing it, so the first picture already has the child in
// place. The frame stays owned by the fixture; the returned pointer is valid until tearDown or the
// next openFrame.
OvenPage* TestOvenSettingsPage::openFrame(const QString& child, QSize size) {
    m_frame = std::make_unique<OvenPage>(*m_scope, *m_router);
    m_frame->pushChild(child);
    m_frame->resize(size);
    m_frame->show();
    // Visibility, geometry and mouse clicks need a window that is really on screen. Null tells the
    // caller that it did not get there in time.
    return QTest::qWaitForWindowExposed(m_frame.get()) ? m_frame.get() : nullptr;
}

// Showing the view with a current oven starts a load of its settings, so a scripted answer for
// that first load must be in place before this call.
OvenSettingsView* TestOvenSettingsPage::showView(QSize size, const OvenSettingsActions& actions) {
    m_view = std::make_unique<OvenSettingsView>(*m_scope->ovenCubit(),
                                                *m_scope->ovenSettingsCubit(), actions);
    m_view->resize(size);
    m_view->show();
    return QTest::qWaitForWindowExposed(m_view.get()) ? m_view.get() : nullptr;
}

// Gives null while a page of another kind is current. The view belongs to the page, so ask again
// after replaceChild instead of keeping the old pointer.
OvenSettingsView* TestOvenSettingsPage::frameView() const {
    auto* page = qobject_cast<OvenSettingsPage*>(m_frame->childStack()->currentPage());
    return page ? page->view() : nullptr;
}

// Counts what the back-end has recorded, which includes loads made before the step under test.
// Callers therefore take the number first and compare with it later, for example beforeOpening +
// 1.
int TestOvenSettingsPage::settingsRequests(qint64 ovenId) const {
    return int(backend().requestsTo("GET", QString("/Ovens/%1/settings").arg(ovenId)).size());
}

// Goes through the app bar's drop-down as a user would, so it needs a frame from openFrame; the
// bare view of showView has no app bar.
void TestOvenSettingsPage::chooseOven(const QString& name) {
    settings_test::choose(m_frame->appBar()->desktop()->deviceDropdown()->comboBox(), name);
}

// Shows the view and waits for a finished load that brought settings. Tests in which the load
// fails or brings an oven without settings use showView and do their own waiting, because this
// condition asks for settings.
OvenSettingsView* TestOvenSettingsPage::showLoadedView(QSize size) {
    OvenSettingsView* view = showView(size, countingSends());
    const OvenSettingsCubit& settings = *m_scope->ovenSettingsCubit();
    // Both parts are needed: settings from an earlier load may still be held while a new one runs,
    // and a load that has ended may have brought none.
    const bool loaded = QTest::qWaitFor(
        [&settings] { return settings.state().ovenSettings && !settings.state().isLoading; });
    return loaded ? view : nullptr;
}

// The handler has to be a coroutine to match the action's type. It does not suspend, so the count
// has gone up by the time the call returns. It captures the test object, which outlives the view.
OvenSettingsActions TestOvenSettingsPage::countingSends() {
    return {.sendToOven = [this](QWidget*) -> QCoro::Task<> {
        ++m_sends;
        co_return;
    }};
}

// The dialog of that class the view opened, once it is on screen.
template <typename Dialog>
Dialog* TestOvenSettingsPage::openDialog() const {
    // Searches below m_view, so it works for tests that use showView or showLoadedView. Dialogs
    // opened from a frame have to be looked up in the frame itself.
    auto* dialog = m_view->findChild<Dialog*>();
    return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

// Follows the two levels of navigation: the router's outer stack holds the frame, and the frame's
// own child stack holds the settings page. One path, /oven/oven_settings, has to fill both.
void TestOvenSettingsPage::routeShowsThePage() {
    m_router->push("/oven/oven_settings");
    auto* frame =
        qobject_cast<OvenPage*>(qobject_cast<RouteStack*>(m_router->view())->currentPage());
    QVERIFY(frame);
    QVERIFY(qobject_cast<OvenSettingsPage*>(frame->childStack()->currentPage()));
    QCOMPARE(frame->childStack()->currentPage()->objectName(), QString("OvenSettingsRoute"));
}

// The application's route hands the page the oven link's send handler, which starts with its
// information dialog.
void TestOvenSettingsPage::routeSendsThroughTheOvenLink() {
    logInWithOvens();
    OvenPage* frame = openFrame("oven_settings");
    QVERIFY(frame);
    OvenSettingsView* view = frameView();
    QVERIFY(view);
    QTRY_VERIFY(m_scope->ovenSettingsCubit()->state().ovenSettings &&
                !m_scope->ovenSettingsCubit()->state().isLoading);
    StyledOutlinedIconButton* send = view->desktop()->footer()->sendButton();
    // The button must be usable before the click, since a click on a disabled button does nothing
    // and the wait for the dialog would fail for a misleading reason.
    QVERIFY(send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);
    QTRY_VERIFY(frame->findChild<OvenCommunicationInitializeInformationDialog*>());
}

void TestOvenSettingsPage::opensOnTheCurrentOvenAndFollowsTheAppBar() {
    logInWithOvens();
    // Gives the two ovens different values before either is shown: the front counter gets 0, shown
    // as SILENT, while the bakery corner keeps 2, shown as LEVEL 2. The text then tells whose
    // settings are on screen.
    settings_test::storeSettings(backend(), frontCounter, {{"loudness", 0}});
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    // Settings are already loaded while the home page is showing. Waiting for that and counting
    // afterwards keeps this request out of the number for opening the settings page.
    QTRY_VERIFY(m_scope->ovenSettingsCubit()->state().ovenSettings);
    const int beforeOpening = settingsRequests(bakeryCorner);

    // Opening the page loads the current oven's settings afresh.
    frame->pushChild("oven_settings");
    OvenSettingsView* view = frameView();
    QVERIFY(view);
    QTRY_COMPARE(settingsRequests(bakeryCorner), beforeOpening + 1);
    QTRY_COMPARE(view->desktop()->content()->shownPart(),
                 view->desktop()->content()->settingsView());
    QCOMPARE(loudnessShown(*view), QString("LEVEL 2"));

    // States of the oven holder that keep the current oven load nothing.
    QVERIFY(QCoro::waitFor(m_scope->ovenCubit()->getOvens(1)));
    QCOMPARE(settingsRequests(bakeryCorner), beforeOpening + 1);

    chooseOven("Front counter");
    QTRY_COMPARE(m_scope->ovenSettingsCubit()->state().oven->id, std::optional(frontCounter));
    QTRY_VERIFY(!m_scope->ovenSettingsCubit()->state().isLoading);
    QCOMPARE(loudnessShown(*view), QString("SILENT"));
    const int frontCounterRequests = settingsRequests(frontCounter);
    // How many loads a change of oven takes is left open, as long as there is one. The number
    // found becomes the base for the check that choosing the same oven again adds none.
    QVERIFY(frontCounterRequests >= 1);

    // The oven already shown loads nothing.
    chooseOven("Front counter");
    // Runs the event loop once, so a load that was merely queued would have gone out before the
    // count is compared.
    QTest::qWait(0);
    QCOMPARE(settingsRequests(frontCounter), frontCounterRequests);
}

// Runs without logging in, so no oven is current. The view then has nothing to load and must show
// the settings the cubit already holds, here those of the front counter.
void TestOvenSettingsPage::withoutCurrentOvenShowsWhatIsLoaded() {
    QCoro::waitFor(m_scope->ovenSettingsCubit()->getSettings(frontCounter));
    // Forgets the request made by the direct load above, so the check for an empty list speaks of
    // the view alone.
    backend().clearRequests();
    OvenSettingsView* view = showView(desktopSize);
    QVERIFY(view);
    QTest::qWait(0);
    QVERIFY(backend().requests().isEmpty());
    QCOMPARE(view->desktop()->content()->shownPart(), view->desktop()->content()->settingsView());
    QCOMPARE(loudnessShown(*view), QString("LEVEL 2"));
}

void TestOvenSettingsPage::failedLoadShowsTheMessageAndCannotUpload_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("desktop") << desktopSize;
    QTest::newRow("mobile") << mobileSize;
}

void TestOvenSettingsPage::failedLoadShowsTheMessageAndCannotUpload() {
    QFETCH(QSize, size);
    logInWithOvens();
    // Another oven's settings were loaded before; none of them may stay uploadable.
    QCoro::waitFor(m_scope->ovenSettingsCubit()->getSettings(frontCounter));
    // The 2 in the path is the current oven after logging in. The script stands before showView
    // because showing the view sends this request.
    backend().script("GET", "/Ovens/2/settings",
                     FakeResponse::json(500, QJsonObject{{"message", "Broken"}}));
    OvenSettingsView* view = showView(size, {.sendToOven = [this](QWidget*) -> QCoro::Task<> {
                                          ++m_sends;
                                          co_return;
                                      }});
    QVERIFY(view);
    QTRY_VERIFY(!m_scope->ovenSettingsCubit()->state().isLoading);
    // The two layouts have content widgets of their own, and the hidden one would fail the
    // visibility check. The test picks the one that belongs to the window size of the row.
    OvenSettingsContent* content =
        size == mobileSize ? view->mobile()->content() : view->desktop()->content();
    QCOMPARE(content->shownPart(), content->failedLabel());
    QVERIFY(content->failedLabel()->isVisible());
    QCOMPARE(content->failedLabel()->text(), QString("Failed to retrieve settings"));
    QVERIFY(!m_scope->ovenSettingsCubit()->state().oven);
    // Upload waits for an oven; sending what the back-end holds for the current oven does not.
    OvenSettingsPageFooter* footer = view->desktop()->footer();
    QVERIFY(!footer->uploadButton()->isEnabled());
    QVERIFY(footer->sendButton()->isEnabled());
    // Both layouts' footers are checked whichever is on screen, because a later resize can bring
    // the other one up. Whether a button is enabled can be asked while its layout is hidden.
    QVERIFY(!view->mobile()->footer()->uploadButton()->isEnabled());
}

void TestOvenSettingsPage::buttonsWaitForRunningCalls() {
    logInWithOvens();
    // The delay of 300 ms keeps the load running while the checks after showView look at the
    // loading state. The answer itself is a success that lacks settings, which the second half of
    // the test needs.
    backend().script("GET", "/Ovens/2/settings",
                     FakeResponse::json(200, withoutSettings(backend(), 2)).withDelay(300));
    OvenSettingsView* view =
        showView(desktopSize, {.sendToOven = [this](QWidget*) -> QCoro::Task<> {
                                   ++m_sends;
                                   co_return;
                               },
                               .exportButton = [](QWidget* parent) -> QWidget* {
                                   return new QPushButton(QStringLiteral("File Save"), parent);
                               }});
    QVERIFY(view);
    OvenSettingsPageFooter* footer = view->desktop()->footer();
    QVERIFY(m_scope->ovenSettingsCubit()->state().isLoading);
    QCOMPARE(view->desktop()->content()->shownPart(),
             view->desktop()->content()->progressIndicator());
    QVERIFY(!footer->uploadButton()->isEnabled());
    QVERIFY(!footer->sendButton()->isEnabled());
    // Export is a widget made by the caller's factory, and a running load leaves it usable, unlike
    // upload and send.
    QVERIFY(footer->exportButton()->isEnabled());

    // An oven without settings: the message above a usable footer.
    QTRY_VERIFY(!m_scope->ovenSettingsCubit()->state().isLoading);
    QCOMPARE(view->desktop()->content()->shownPart(), view->desktop()->content()->failedLabel());
    QVERIFY(footer->uploadButton()->isEnabled());
    QVERIFY(footer->sendButton()->isEnabled());
    QTest::mouseClick(footer->sendButton(), Qt::LeftButton);
    // Nothing was edited, so the click sends without asking first, and the handler ends without
    // suspending. The count can be compared at once.
    QCOMPARE(m_sends, 1);
}

// Checks the two rows of the desktop layout: temperature with language to its right, and below
// them buzzer and other settings side by side.
void TestOvenSettingsPage::desktopArrangement() {
    logInWithOvens();
    OvenSettingsView* view = showView(desktopSize, {.importButton = [](QWidget* parent) {
                                          return new QPushButton("Import", parent);
                                      }});
    QVERIFY(view);
    QTRY_VERIFY(!m_scope->ovenSettingsCubit()->state().isLoading);
    QVERIFY(!view->isMobileLayout());
    OvenSettingsDesktopLayout* desktop = view->desktop();
    QCOMPARE(desktop->header()->titleLabel()->text(), QString("Oven Settings"));
    QCOMPARE(desktop->header()->subtitleLabel()->text(), QString("Edit KMV Oven Settings"));
    QVERIFY(desktop->header()->findChild<QPushButton*>()->isVisible());

    // A widget's own geometry is relative to its parent. Mapping to the layout gives rectangles in
    // one coordinate system, so positions of different groups can be compared.
    const auto place = [desktop](OvenSettingsTabs tab) {
        const OvenSettingsGroup* group = desktop->group(tab);
        return QRect(group->mapTo(desktop, QPoint(0, 0)), group->size());
    };
    const QRect temperature = place(OvenSettingsTabs::temperatureSettings);
    const QRect language = place(OvenSettingsTabs::languageSettings);
    const QRect buzzer = place(OvenSettingsTabs::buzzerSettings);
    const QRect other = place(OvenSettingsTabs::otherSettings);
    QCOMPARE(language.top(), temperature.top());
    QVERIFY(language.left() > temperature.right());
    QCOMPARE(buzzer.top(), other.top());
    QVERIFY(buzzer.top() > temperature.bottom());
    // One pixel of difference is allowed because an odd width cannot be halved: 1201 pixels, for
    // example, give columns of 600 and 601.
    QVERIFY(qAbs(temperature.width() - language.width()) <= 1);
    QVERIFY(qAbs(buzzer.width() - other.width()) <= 1);
    // The rows keep heights of their own; the lower one is not squeezed to the height of the row
    // above.
    QVERIFY(buzzer.height() > temperature.height());

    // The footer's buttons stand at the right end of its bar.
    const PageFooter* bar = desktop->footer()->bar();
    const QWidget* send = desktop->footer()->sendButton();
    QVERIFY(!bar->isMobileLayout());
    // QRect::right() is the last pixel inside the rectangle. In a bar 1280 wide the button must
    // reach pixel 1264 or beyond, which leaves at most 15 free pixels to its right.
    QVERIFY(send->geometry().right() >= bar->width() - 16);
    QVERIFY(desktop->footer()->uploadButton()->geometry().right() < send->geometry().left());
}

void TestOvenSettingsPage::mobileListOpensAGroupWithItsFooter() {
    logInWithOvens();
    // The import factory is passed on purpose: the check below, that the narrow header has no
    // button, would prove nothing if none had been offered.
    OvenSettingsView* view = showView(mobileSize, {.importButton = [](QWidget* parent) {
                                          return new QPushButton("Import", parent);
                                      }});
    QVERIFY(view);
    QTRY_VERIFY(!m_scope->ovenSettingsCubit()->state().isLoading);
    QVERIFY(view->isMobileLayout());
    OvenSettingsMobileLayout* mobile = view->mobile();
    OvenSettingsOptionsView* options = mobile->optionsView();
    QVERIFY(options->isVisible());
    // Called without an argument, openGroup reports the open group and is empty while the list is
    // showing. Called with a tab, it opens that group.
    QVERIFY(!mobile->openGroup());
    // The narrow header: the title alone, no import.
    const auto* header = options->findChild<OvenSettingsPageHeader*>();
    QCOMPARE(header->titleLabel()->text(), QString("Oven Settings"));
    QVERIFY(!header->subtitleLabel()->isVisible());
    // The button must not exist at all here, which is stricter than the hidden subtitle above.
    QVERIFY(!header->findChild<QPushButton*>());
    QVERIFY(!mobile->footer()->isVisible());

    QStringList labels;
    // Starting at -1 lets the first button stand at the very top, y 0. After that each button must
    // lie lower than the one before, which fixes the order of the list on screen and not just that
    // of the labels.
    int lastTop = -1;
    for (const OvenSettingsTabs tab :
         {OvenSettingsTabs::temperatureSettings, OvenSettingsTabs::buzzerSettings,
          OvenSettingsTabs::languageSettings, OvenSettingsTabs::otherSettings}) {
        labels.append(options->button(tab)->label());
        QVERIFY(options->button(tab)->y() > lastTop);
        lastTop = options->button(tab)->y();
    }
    QCOMPARE(labels, QStringList({"TEMPERATURE SETTINGS", "BUZZER SETTINGS", "LANGUAGE SETTINGS",
                                  "OTHER SETTINGS"}));

    QTest::mouseClick(options->button(OvenSettingsTabs::languageSettings), Qt::LeftButton);
    QCOMPARE(mobile->openGroup(), std::optional(OvenSettingsTabs::languageSettings));
    OvenSettingsGroup* group = mobile->group(OvenSettingsTabs::languageSettings);
    QVERIFY(group->isVisible());
    // The mobile layout has its own group widgets, built in the narrow form.
    QCOMPARE(group->form(), SettingsForm::narrow);
    QVERIFY(!options->isVisible());
    // The row is under 400 wide on this window: the button's text is cut.
    QVERIFY(mobile->breadcrumb()->width() < OvenSettingsBreadcrumb::narrowRowWidth);
    // 0x2026 is the ellipsis character. Where the cut falls depends on the font's metrics, so a
    // change of the theme's font can move it.
    QCOMPARE(mobile->breadcrumb()->homeButton()->text(), QString("OVEN SET") + QChar(0x2026));
    QCOMPARE(mobile->breadcrumb()->titleLabel()->text(), QString("/ LANGUAGE SETTINGS"));
    QVERIFY(mobile->footer()->isVisible());
    QVERIFY(mobile->footer()->bar()->isMobileLayout());
    // A change in the open group goes to the holder.
    settings_test::pick(group->control(&OvenSettings::firstLanguage), "Italiano");
    // The holder stores the language as a number, not as the text shown: choosing Italiano has to
    // arrive as 11.
    QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings->firstLanguage, 11);

    QTest::mouseClick(mobile->breadcrumb()->homeButton(), Qt::LeftButton);
    QVERIFY(!mobile->openGroup());
    QVERIFY(options->isVisible());
    QVERIFY(!mobile->footer()->isVisible());
}

// The open group belongs to the mobile layout, which lives on while the desktop layout is showing.
// Returning to a narrow window must bring back the same group instead of the list.
void TestOvenSettingsPage::openGroupSurvivesALayoutSwitch() {
    logInWithOvens();
    OvenSettingsView* view = showView(mobileSize);
    QVERIFY(view);
    QTRY_VERIFY(!m_scope->ovenSettingsCubit()->state().isLoading);
    view->mobile()->openGroup(OvenSettingsTabs::otherSettings);
    view->resize(desktopSize);
    QTRY_VERIFY(!view->isMobileLayout());
    QVERIFY(view->desktop()->isVisible());
    // Neither layout holds the window too wide for the mobile layout.
    QVERIFY(view->minimumSizeHint().width() < 600 - 60);
    view->resize(mobileSize);
    QTRY_VERIFY(view->isMobileLayout());
    // Shows that the resize was not held back: a minimum width above 400 would leave the view
    // wider than asked.
    QCOMPARE(view->width(), mobileSize.width());
    QVERIFY(view->minimumSizeHint().width() <= mobileSize.width());
    QCOMPARE(view->mobile()->openGroup(), std::optional(OvenSettingsTabs::otherSettings));
    QVERIFY(view->mobile()->group(OvenSettingsTabs::otherSettings)->isVisible());
}

void TestOvenSettingsPage::uploadShowsProgressThenOutcome_data() {
    QTest::addColumn<std::optional<FakeResponse>>("answer");
    QTest::addColumn<DialogContent::Variant>("outcome");
    QTest::addColumn<QString>("text");
    // An empty answer stands for the ordinary success, which the test scripts itself as an empty
    // 200 answer. The other rows bring the error they need.
    QTest::newRow("success") << std::optional<FakeResponse>() << DialogContent::Variant::success
                             << "Upload Successful";
    // UNAUTHORIZED and NO_DATA are codes that the dialog turns into readable text. The last row
    // covers the remaining case, where the back-end's message is shown as it came after "Error: ".
    QTest::newRow("unauthorized") << std::optional(FakeResponse::json(
                                         401, QJsonObject{{"message", "UNAUTHORIZED"}}))
                                  << DialogContent::Variant::error << "Error: Unauthorized";
    QTest::newRow("no data") << std::optional(
                                    FakeResponse::json(400, QJsonObject{{"message", "NO_DATA"}}))
                             << DialogContent::Variant::error << "Error: No available items";
    QTest::newRow("other message")
        << std::optional(FakeResponse::json(409, QJsonObject{{"message", "Oven is locked"}}))
        << DialogContent::Variant::error << "Error: Oven is locked";
}

void TestOvenSettingsPage::uploadShowsProgressThenOutcome() {
    QFETCH(std::optional<FakeResponse>, answer);
    QFETCH(DialogContent::Variant, outcome);
    QFETCH(QString, text);
    logInWithOvens();
    OvenSettingsView* view = showLoadedView();
    QVERIFY(view);
    // Makes an edit that can be recognised in the request: LEVEL 3 must go up as loudness 3.
    settings_test::pick(
        view->desktop()->group(OvenSettingsTabs::buzzerSettings)->control(&OvenSettings::loudness),
        "LEVEL 3");
    FakeBackend& backend = world().backend();
    backend.clearRequests();
    // Both branches delay the answer by 200 ms. An immediate answer could end the upload before
    // the checks of the progress state, the key press and the first picture are done.
    if (answer)
        backend.script("PUT", "/Ovens/settings", answer->withDelay(200));
    else
        backend.script("PUT", "/Ovens/settings",
                       FakeResponse::json(200, QJsonObject{}).withDelay(200));

    OvenSettingsPageFooter* footer = view->desktop()->footer();
    QTest::mouseClick(footer->uploadButton(), Qt::LeftButton);
    auto* dialog = openDialog<OvenSettingsUploadDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleLabel()->text(), QString("EDIT KMV OVEN SETTINGS"));
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::loading);
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Uploading"));
    QVERIFY(!dialog->content()->okButton());
    QVERIFY(!footer->uploadButton()->isEnabled());
    QVERIFY(dialog->width() <= ContentDialog::maximumWidth);
    // Nothing closes it while the upload runs.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QVERIFY(screenshot::save(dialog, "oven_settings_upload_dialog_uploading"));

    QTRY_COMPARE(dialog->content()->variant(), outcome);
    QCOMPARE(dialog->content()->textLabel()->text(), text);
    // The height is taken from the widget around the content, since that is the part the dialog
    // keeps between its two limits. Both limits are allowed values.
    const int bodyHeight = dialog->content()->parentWidget()->height();
    QVERIFY(bodyHeight >= ContentDialog::minimumBodyHeight);
    QVERIFY(bodyHeight <= ContentDialog::maximumBodyHeight);
    // The row's name becomes part of the file name, with its spaces replaced: "no data" is saved
    // as no_data.
    QVERIFY(screenshot::save(dialog, "oven_settings_upload_dialog_" +
                                         QString(QTest::currentDataTag()).replace(' ', '_')));
    // The loaded oven went up with the edit in it.
    const QList<FakeRequest> puts = backend.requestsTo("PUT", "/Ovens/settings");
    QCOMPARE(puts.size(), 1);
    const QJsonObject sent = QJsonDocument::fromJson(puts.first().body).object();
    QCOMPARE(sent["id"].toInteger(), bakeryCorner);
    QCOMPARE(sent["ovenSettings"]["loudness"].toInteger(), 3);
    // This value was not edited. Finding it in the request shows that the settings go up whole,
    // not just the changed field.
    QCOMPARE(sent["ovenSettings"]["lengthOfBeep"].toInteger(), 2);

    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    // Looks for the dialog's destruction, not merely for its closing. Qt may delete it in a later
    // turn of the event loop, hence the repeated try.
    QTRY_VERIFY(!view->findChild<OvenSettingsUploadDialog*>());
    // Closing keeps the error; the next upload clears it.
    QCOMPARE(m_scope->ovenSettingsCubit()->state().errorMessage.has_value(),
             outcome == DialogContent::Variant::error);
    QVERIFY(footer->uploadButton()->isEnabled());
}

// A load that starts and ends while the upload waits ends the holder's loading flag: the
// dialog must still wait for the upload, and then show what the upload answered.
void TestOvenSettingsPage::uploadOutcomeWaitsForTheUploadsAnswer() {
    logInWithOvens();
    OvenSettingsView* view = showLoadedView();
    QVERIFY(view);
    // The upload is answered after 400 ms, which leaves room for the other load to start and
    // finish in between. The error answer makes the upload's outcome easy to tell from that of the
    // successful load.
    backend().script(
        "PUT", "/Ovens/settings",
        FakeResponse::json(409, QJsonObject{{"message", "Oven is locked"}}).withDelay(400));
    QTest::mouseClick(view->desktop()->footer()->uploadButton(), Qt::LeftButton);
    auto* dialog = openDialog<OvenSettingsUploadDialog>();
    QVERIFY(dialog);

    OvenSettingsCubit& settings = *m_scope->ovenSettingsCubit();
    // Loads through the cubit directly, because the bare view offers no way to choose another
    // oven.
    QCoro::waitFor(settings.getSettings(frontCounter));
    QVERIFY(!settings.state().isLoading);
    // At this point the loading flag is down although the upload is still waiting. A dialog that
    // watched the flag alone would report success here.
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::loading);
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Uploading"));
    QVERIFY(!dialog->content()->okButton());

    QTRY_COMPARE(dialog->content()->variant(), DialogContent::Variant::error);
    QCOMPARE(dialog->content()->textLabel()->text(), QString("Error: Oven is locked"));
    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!view->findChild<OvenSettingsUploadDialog*>());
}

// A load answered with another oven shows in the open upload dialog, in the user's language.
void TestOvenSettingsPage::answerWithAnotherOvenSpeaksTheChosenLanguage_data() {
    // The rows come from the list of supported languages, so a language added there is tested
    // without a change here.
    QTest::addColumn<QString>("language");
    for (const QString& code : AppLocalizations::supportedLanguageCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestOvenSettingsPage::answerWithAnotherOvenSpeaksTheChosenLanguage() {
    QFETCH(QString, language);
    // Replaces the English set in setUp before the view and its dialog are created.
    QLocale::setDefault(QLocale(language));
    logInWithOvens();
    OvenSettingsView* view = showLoadedView();
    QVERIFY(view);
    QTest::mouseClick(view->desktop()->footer()->uploadButton(), Qt::LeftButton);
    auto* dialog = openDialog<OvenSettingsUploadDialog>();
    QVERIFY(dialog);
    QTRY_COMPARE(dialog->content()->variant(), DialogContent::Variant::success);

    // The request asks for oven 1 and is answered with oven 2. That difference in ids is what the
    // cubit has to refuse, even though the answer itself is a 200.
    backend().script("GET", QString("/Ovens/%1/settings").arg(frontCounter),
                     FakeResponse::json(200, withoutSettings(backend(), bakeryCorner)));
    QCoro::waitFor(m_scope->ovenSettingsCubit()->getSettings(frontCounter));
    // The dialog has already shown success. Once its own upload is over it follows the holder's
    // state again, so the refused load turns it into an error.
    QCOMPARE(dialog->content()->variant(), DialogContent::Variant::error);
    const QString shown = dialog->content()->textLabel()->text();
    // Compares the end of the text because the message is preceded by an error label. The expected
    // sentence comes from the translations of the same language, so no text has to be repeated
    // here.
    QVERIFY2(shown.endsWith(lookupAppLocalizations(language)->settingsOfAnotherOven()),
             qPrintable(shown));
    // Pictures are kept for two of the languages; the others are checked by their text alone.
    if (language == "de" || language == "ja") {
        QVERIFY(screenshot::awaitErrorBoxGrown(dialog));
        QVERIFY(screenshot::save(dialog, "oven_settings_upload_dialog_another_oven_" + language));
    }
    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!view->findChild<OvenSettingsUploadDialog*>());
}

void TestOvenSettingsPage::uploadOfAnOvenWithoutSettings() {
    logInWithOvens();
    backend().script("GET", "/Ovens/2/settings",
                     FakeResponse::json(200, withoutSettings(backend(), 2)));
    OvenSettingsView* view = showView(desktopSize);
    QVERIFY(view);
    // Waits for the oven and not for its settings, because those stay empty in this test.
    QTRY_VERIFY(m_scope->ovenSettingsCubit()->state().oven);
    QTRY_VERIFY(!m_scope->ovenSettingsCubit()->state().isLoading);
    backend().script("PUT", "/Ovens/settings", FakeResponse::json(200, QJsonObject{}));
    QTest::mouseClick(view->desktop()->footer()->uploadButton(), Qt::LeftButton);
    auto* dialog = openDialog<OvenSettingsUploadDialog>();
    QVERIFY(dialog);
    QTRY_COMPARE(dialog->content()->variant(), DialogContent::Variant::success);
    const QList<FakeRequest> puts = backend().requestsTo("PUT", "/Ovens/settings");
    QCOMPARE(puts.size(), 1);
    const QJsonObject sent = QJsonDocument::fromJson(puts.first().body).object();
    QCOMPARE(sent["id"].toInteger(), bakeryCorner);
    // A missing key and an explicit null both count as an oven without settings. What must not go
    // up is an object with invented values.
    QVERIFY(sent["ovenSettings"].isNull() || sent["ovenSettings"].isUndefined());
    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
}

// Against the demo data as the back-end keeps it: the uploaded edits come back with the next
// load and no longer count as unsaved.
void TestOvenSettingsPage::uploadedEditsAreWhatTheNextLoadShows() {
    logInWithOvens();
    OvenSettingsView* view = showLoadedView();
    QVERIFY(view);
    settings_test::pick(view->desktop()
                            ->group(OvenSettingsTabs::otherSettings)
                            ->control(&OvenSettings::temperatureUnit),
                        "°F");
    OvenSettingsCubit& settings = *m_scope->ovenSettingsCubit();
    // Without this check the later one, that nothing is unsaved, would also pass if the choice had
    // not reached the holder.
    QVERIFY(settings.state().hasUnsavedEdits());
    QTest::mouseClick(view->desktop()->footer()->uploadButton(), Qt::LeftButton);
    auto* dialog = openDialog<OvenSettingsUploadDialog>();
    QVERIFY(dialog);
    QTRY_COMPARE(dialog->content()->variant(), DialogContent::Variant::success);
    // The successful upload itself has to clear the mark. No load has run since, so this cannot
    // come from fresh data.
    QVERIFY(!settings.state().hasUnsavedEdits());
    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);

    // No answer is scripted in this test, so both the upload and this load are handled by the fake
    // back-end's own data.
    QCoro::waitFor(settings.getSettings(bakeryCorner));
    const std::optional<OvenSettings>& loaded = settings.state().ovenSettings;
    QVERIFY(loaded);
    // The unit chosen as °F is stored as 1. The values after it show that the rest of the settings
    // came back along with the edited one.
    QCOMPARE(loaded->temperatureUnit, 1);
    QCOMPARE(loaded->preheatTemperature, 350);
    QCOMPARE(loaded->lowestCookingTemperature, 525);
    QCOMPARE(loaded->loudness, 2);
    QCOMPARE(loaded->ovenId, bakeryCorner);
}

void TestOvenSettingsPage::pageShownAgainKeepsTheEditsNotUploaded() {
    logInWithOvens();
    OvenPage* frame = openFrame("oven_settings");
    QVERIFY(frame);
    // Nothing is edited yet, so the change of oven goes through without a question. Taking the
    // second oven matters for the check after the list is fetched again.
    chooseOven("Front counter");
    const OvenSettingsCubit& settings = *m_scope->ovenSettingsCubit();
    QTRY_VERIFY(settings.state().oven && settings.state().oven->id == frontCounter &&
                !settings.state().isLoading);
    settings_test::pick(frameView()
                            ->desktop()
                            ->group(OvenSettingsTabs::otherSettings)
                            ->control(&OvenSettings::homeSettings),
                        "NUMBER");
    QVERIFY(settings.state().hasUnsavedEdits());
    const int requests = settingsRequests(frontCounter);

    // Another page, the oven list fetched again as the system settings page does, then back.
    frame->replaceChild("home");
    QVERIFY(QCoro::waitFor(m_scope->ovenCubit()->getOvens(1)));
    // Fetching again must keep the chosen oven. Falling back to the first by name, the bakery
    // corner, would give the page another oven to load, and the edits would be lost to it.
    QCOMPARE(m_scope->ovenCubit()->state().selectedOven->id, std::optional(frontCounter));
    frame->replaceChild("oven_settings");
    OvenSettingsView* view = frameView();
    QVERIFY(view);
    // Proving that no load happens takes some time: the wait lets a request that the new page
    // might start reach the back-end before the count is compared.
    QTest::qWait(50);
    QCOMPARE(settingsRequests(frontCounter), requests);
    QVERIFY(settings.state().hasUnsavedEdits());
    QCOMPARE(settings.state().oven->id, std::optional(frontCounter));
    QCOMPARE(shownChoice(view->desktop()
                             ->group(OvenSettingsTabs::otherSettings)
                             ->control(&OvenSettings::homeSettings)),
             QString("NUMBER"));
}

void TestOvenSettingsPage::anotherOvenAsksWhileEditsAreNotUploaded_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("discard");
    // Without edits the choice takes effect at once. Its true for discard just says that the new
    // oven is expected to be current at the end.
    QTest::newRow("no edits: no question") << false << true;
    QTest::newRow("edits kept") << true << false;
    QTest::newRow("edits discarded") << true << true;
}

// The other oven's settings would take the place of the edits: the app bar's drop-down asks
// first, and keeping them keeps the oven they belong to.
void TestOvenSettingsPage::anotherOvenAsksWhileEditsAreNotUploaded() {
    QFETCH(bool, edited);
    QFETCH(bool, discard);
    logInWithOvens();
    OvenPage* frame = openFrame("oven_settings");
    QVERIFY(frame);
    const OvenSettingsCubit& settings = *m_scope->ovenSettingsCubit();
    QTRY_VERIFY(settings.state().ovenSettings && !settings.state().isLoading);
    if (edited)
        settings_test::pick(frameView()
                                ->desktop()
                                ->group(OvenSettingsTabs::otherSettings)
                                ->control(&OvenSettings::homeSettings),
                            "NUMBER");

    chooseOven("Front counter");
    if (edited) {
        // Looked up in the frame, because m_view is not set in tests that open a frame and
        // openDialog searches there.
        auto* question = frame->findChild<GenericDialog*>();
        QVERIFY(question && QTest::qWaitForWindowExposed(question));
        QCOMPARE(question->titleLabel()->text(), QString("Discard changes?"));
        QCOMPARE(question->messageLabel()->text(),
                 QString("Your changes to the oven settings are not uploaded yet. Choosing "
                         "another oven discards them."));
        // The old oven has to stay current while the question is open; a change before the reply
        // would already have replaced the edits.
        QCOMPARE(m_scope->ovenCubit()->state().selectedOven->id, std::optional(bakeryCorner));
        if (!discard)
            QVERIFY(screenshot::save(question, "oven_settings_other_oven_question"));
        QTest::mouseClick(discard ? question->confirmButton() : question->dismissButton(),
                          Qt::LeftButton);
        QTRY_VERIFY(!frame->findChild<GenericDialog*>());
    } else {
        QVERIFY(!frame->findChild<GenericDialog*>());
    }

    const qint64 current = discard ? frontCounter : bakeryCorner;
    QCOMPARE(m_scope->ovenCubit()->state().selectedOven->id, std::optional(current));
    // The user has already picked the other name in the drop-down. When the edits are kept, it
    // must go back to the name of the oven that is still current.
    QCOMPARE(frame->appBar()->desktop()->deviceDropdown()->comboBox()->currentText(),
             QString(discard ? "Front counter" : "Bakery corner"));
    QTRY_VERIFY(settings.state().oven && settings.state().oven->id == current &&
                !settings.state().isLoading);
    // The three rows give false, true and false: edits remain when they were made and the user
    // kept them.
    QCOMPARE(settings.state().hasUnsavedEdits(), edited && !discard);
}

// An upload sends the whole oven: an address changed on the system settings page after the
// settings were loaded must not be put back.
void TestOvenSettingsPage::uploadCarriesTheOvenAsEditedMeanwhile() {
    logInWithOvens();
    OvenPage* frame = openFrame("oven_settings");
    QVERIFY(frame);
    OvenSettingsCubit& settings = *m_scope->ovenSettingsCubit();
    QTRY_VERIFY(settings.state().ovenSettings && !settings.state().isLoading);
    // Makes an unsaved edit first, so the test shows two changes meeting: one in the settings, one
    // in the oven they belong to.
    settings.updateLoudness(0);
    Oven moved = *m_scope->ovenCubit()->state().selectedOven;
    moved.ip = QStringLiteral("10.20.30.40");
    moved.name = QStringLiteral("Bakery corner, moved");
    QVERIFY(QCoro::waitFor(m_scope->ovenCubit()->updateOven(moved)));
    // The settings holder keeps an oven of its own for uploading. The change made through the oven
    // holder must reach it, and must do so without a load, which would replace the edited
    // loudness.
    QCOMPARE(settings.state().oven->ip, QString("10.20.30.40"));
    QVERIFY(settings.state().hasUnsavedEdits());

    // Drops the requests of the update above, so the list holds what saving sends.
    backend().clearRequests();
    QCoro::waitFor(settings.saveSettings());
    const QList<FakeRequest> puts = backend().requestsTo("PUT", "/Ovens/settings");
    QCOMPARE(puts.size(), 1);
    const QJsonObject sent = QJsonDocument::fromJson(puts.first().body).object();
    QCOMPARE(sent["id"].toInteger(), bakeryCorner);
    QCOMPARE(sent["ip"].toString(), QString("10.20.30.40"));
    QCOMPARE(sent["name"].toString(), QString("Bakery corner, moved"));
    // The upload has to contain both changes: the new address and name from the oven holder and
    // the loudness from the settings holder.
    QCOMPARE(sent["ovenSettings"].toObject()["loudness"].toInteger(), 0);
}

void TestOvenSettingsPage::sendAsksWhileEditsAreNotUploaded_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("sends");
    // With nothing edited there is no question to answer, so the value of confirm plays no part in
    // this row.
    QTest::newRow("nothing edited") << false << false << 1;
    QTest::newRow("edited, send anyway") << true << true << 1;
    QTest::newRow("edited, cancel") << true << false << 0;
}

void TestOvenSettingsPage::sendAsksWhileEditsAreNotUploaded() {
    QFETCH(bool, edited);
    QFETCH(bool, confirm);
    QFETCH(int, sends);
    logInWithOvens();
    OvenSettingsView* view = showLoadedView();
    QVERIFY(view);
    if (edited)
        settings_test::pick(view->desktop()
                                ->group(OvenSettingsTabs::otherSettings)
                                ->control(&OvenSettings::homeSettings),
                            "NUMBER");
    QTest::mouseClick(view->desktop()->footer()->sendButton(), Qt::LeftButton);
    if (edited) {
        auto* question = openDialog<GenericDialog>();
        QVERIFY(question);
        // The question comes before the handler is called, so nothing has been sent while it is
        // open.
        QCOMPARE(m_sends, 0);
        QCOMPARE(question->titleLabel()->text(), QString("Send to Oven"));
        QVERIFY(question->messageLabel()->text().contains("not uploaded"));
        QCOMPARE(question->confirmButton()->text(), QString("OK"));
        QCOMPARE(question->dismissButton()->text(), QString("Cancel"));
        if (confirm)
            QVERIFY(screenshot::save(question, "oven_settings_send_question"));
        QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                          Qt::LeftButton);
        QTRY_VERIFY(!view->findChild<GenericDialog*>());
    } else {
        QVERIFY(!view->findChild<GenericDialog*>());
    }
    // After a confirmation the handler may run in a later turn of the event loop, so the count is
    // tried repeatedly.
    QTRY_COMPARE(m_sends, sends);
    // Asking sends nothing by itself and changes no setting.
    QCOMPARE(m_scope->ovenSettingsCubit()->state().hasUnsavedEdits(), edited);
}

void TestOvenSettingsPage::breadcrumbCutsItsButtonOnNarrowRows_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    // The rows sit right at the limit: 399 is the widest row with a cut text, and 400 already
    // shows it in full.
    QTest::newRow("399") << 399 << true;
    QTest::newRow("400") << 400 << false;
}

void TestOvenSettingsPage::breadcrumbCutsItsButtonOnNarrowRows() {
    QFETCH(int, width);
    QFETCH(bool, cut);
    OvenSettingsBreadcrumb breadcrumb;
    // The title is given in mixed case and shown in capitals after a slash.
    breadcrumb.setGroupTitle("Buzzer Settings");
    breadcrumb.resize(width, 32);
    breadcrumb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&breadcrumb));
    const QToolButton* home = breadcrumb.homeButton();
    QCOMPARE(home->text() == QString("OVEN SETTINGS"), !cut);
    if (cut) {
        QVERIFY(home->text().endsWith(QChar(0x2026)));
        // The measured text includes the ellipsis, so the cut has to leave room for it too.
        QVERIFY(home->fontMetrics().horizontalAdvance(home->text()) <=
                OvenSettingsBreadcrumb::narrowButtonTextWidth);
    }
    QVERIFY(home->font().bold());
    QCOMPARE(breadcrumb.titleLabel()->text(), QString("/ BUZZER SETTINGS"));
}

void TestOvenSettingsPage::pictures() {
    logInWithOvens();
    OvenPage* frame = openFrame("oven_settings");
    QVERIFY(frame);
    QTRY_VERIFY(m_scope->ovenSettingsCubit()->state().ovenSettings);
    // The page carries a graphics effect for a while after it is shown. Waiting for its removal
    // keeps that passing look out of the picture.
    QTRY_VERIFY(!frame->childStack()->currentPage()->graphicsEffect());
    // Puts the pointer in a fixed place, so a hover highlight does not depend on where it was
    // before.
    QTest::mouseMove(frame, frame->rect().center());
    QVERIFY(screenshot::save(frame, "oven_settings_page_desktop"));
    frame->resize(1024, 700);
    // Lets the event loop handle the resize, so the picture shows the new arrangement.
    QTest::qWait(0);
    QVERIFY(screenshot::save(frame, "oven_settings_page_desktop_1024"));

    // As the user drags the window narrower: the mobile layout comes once it is under 600.
    OvenSettingsView* view = frameView();
    frame->resize(mobileSize);
    QTRY_VERIFY(view->isMobileLayout());
    // The second resize is needed because the first may stop at the minimum width of the desktop
    // layout. Once the mobile layout has taken over, the window can go down to 400.
    frame->resize(mobileSize);
    QTRY_COMPARE(frame->width(), mobileSize.width());
    QVERIFY(screenshot::save(frame, "oven_settings_page_mobile_list"));
    for (const OvenSettingsTabs tab :
         {OvenSettingsTabs::temperatureSettings, OvenSettingsTabs::buzzerSettings,
          OvenSettingsTabs::languageSettings, OvenSettingsTabs::otherSettings}) {
        view->mobile()->openGroup(tab);
        QTest::qWait(0);
        // Takes the part of the name after its first dot for the file name: from "a.b" it keeps
        // "b".
        QVERIFY(screenshot::save(frame, "oven_settings_page_mobile_" +
                                            oven_settings::enumText(tab).section('.', 1)));
    }
}

// Supplies main with the application object that the widgets need. The moc output is included
// below it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestOvenSettingsPage)
#include "tst_oven_settings_page.moc"
