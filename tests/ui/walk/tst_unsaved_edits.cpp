/*
 * Logs a store user in, makes edits that are not uploaded, then tries to leave by log-out or by
 * closing the window and checks the question that comes up. One test takes a snapshot of the cubit
 * states before leaving and compares it with the states after; the other checks the dialog's texts
 * and place in each language and window size and saves pictures. The order matters: the oven
 * settings must be loaded before an edit can change them, and the edits must exist before the
 * first try to leave. Each data row gets its own AppWalk.
 */
#include "app_walk.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/foundation/service_registry.h"
#include "core/l10n/app_localizations.h"
#include "screenshot.h"
#include "text_fit.h"
#include "ui/app/app_router.h"
#include "ui/app/kmv_application.h"
#include "ui/app/view/app.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/user_options/view/user_options_page.h"
#include "ui/features/user_options/view/user_options_view.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/widgets/atoms/navigation_button.h"
#include "ui/shared/widgets/molecules/layout_switcher.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The two sizes stand for the two layouts; pictures() checks that 400 wide gives the mobile layout
// and 1280 wide does not.
const QSize desktopSize(1280, 800);
const QSize mobileSize(400, 800);

// What the holders hold that a log-out or closing the window would drop.
struct Holdings {
    RecipeCubitState recipes;
    CategoryCubitState menu;
    OvenSettingsCubitState settings;
    // The log-in belongs to the snapshot as well, so a kept answer that still logged the user out
    // would fail the comparison.
    std::optional<AuthenticatedUser> user;
    // Compares member by member, so a further kind of edit is covered once it is a member here and
    // is filled in by holdings().
    bool operator==(const Holdings&) const = default;
};

// Returns the states by value, so a snapshot taken before leaving stays as it was while the cubits
// move on.
Holdings holdings(AppScope& scope) {
    return {scope.recipeCubit()->state(), scope.categoryCubit()->state(),
            scope.ovenSettingsCubit()->state(), scope.authCubit()->state().user};
}

// Edits that are not uploaded, made as the pages make them; "downloaded" is the stored menu
// downloaded into the menu editor's reference list, which is no edit.
void edit(AppScope& scope, const QString& what) {
    // Matches by substring, so one text can ask for several edits: "recipe menu settings" runs the
    // last three branches and skips this one. The wait lets the download finish before the caller
    // looks at the state.
    if (what.contains("downloaded"))
        QCoro::waitFor(scope.categoryCubit()->downloadRecipe());
    // A failing QVERIFY returns from this helper and not from the test that called it, so a caller
    // has to ask QTest::currentTestFailed() to stop.
    if (what.contains("recipe"))
        QVERIFY(scope.recipeCubit()->createLocalRecipe());
    if (what.contains("menu"))
        scope.categoryCubit()->addCategoryToWorking(
            menu::CategoryModel{.name = "Soups", .color = "Red"});
    if (what.contains("settings")) {
        OvenSettingsCubit* settings = scope.ovenSettingsCubit();
        // Picks a loudness that differs from the current one, 0 becoming 1 and anything else 0,
        // since setting the same value would be no edit. The settings must be loaded, because the
        // optional is dereferenced without a test.
        settings->updateLoudness(settings->state().ovenSettings->loudness == 0 ? 1 : 0);
    }
}

// Gives the dialog if exactly one exists below the root and it is visible. Two dialogs give
// nullptr just as none does, so a question asked twice makes the waiting caller time out.
GenericDialog* question(const App* root) {
    const QList<GenericDialog*> shown = root->findChildren<GenericDialog*>();
    return shown.size() == 1 && shown.first()->isVisible() ? shown.first() : nullptr;
}

// The user options page of the frame, as the user button opens it.
UserOptionsPage* openUserOptions(App* root) {
    auto* frame = root->findChild<OvenPage*>();
    if (!frame)
        return nullptr;
    // Goes through the frame's own child stack, so the frame must exist, which means the user is
    // logged in. The page counts as open once it is visible; until then a click could miss its
    // button.
    frame->goToChild("user_options");
    auto* page = qobject_cast<UserOptionsPage*>(frame->childStack()->currentPage());
    if (!page || !QTest::qWaitFor([page] { return page->isVisible(); }))
        return nullptr;
    return page;
}

// Each layout has its own log-out button, so the choice follows the layout in use at the moment of
// the call.
QAbstractButton* logoutButton(UserOptionsPage* page) {
    UserOptionsView* view = page->view();
    if (view->layouts()->isMobileLayout())
        return view->mobileLogoutButton();
    return view->desktopLogoutButton();
}

} // namespace

// Unsaved recipe, menu and oven settings edits are asked about, once, before a log-out or
// the closing of the window drops them; a kept answer changes nothing.
class TestUnsavedEdits : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void askedOnceBeforeDropping_data();
    void askedOnceBeforeDropping();
    void pictures_data();
    void pictures();

private:
    // The store user in the frame with the current oven's settings loaded; nullptr otherwise.
    App* startLoggedIn(QSize size);

    std::unique_ptr<AppWalk> m_walk;
};

// Runs before every data row, so edits left in one row's app object are not there for the next.
void TestUnsavedEdits::init() {
    m_walk = std::make_unique<AppWalk>();
}

// Runs after every row, failed ones included. The walk goes first, while the application object in
// main() is still alive, and then the default locale is set back to English.
void TestUnsavedEdits::cleanup() {
    m_walk.reset();
    QLocale::setDefault(QLocale(QLocale::English));
}

App* TestUnsavedEdits::startLoggedIn(QSize size) {
    App* root = m_walk->start();
    if (!root)
        return nullptr;
    root->resize(size);
    AppWalk::logIn(root, "store");
    // Two waits in order: first the home route shows that the log-in went through, then the
    // settings must have arrived, because edit() and the snapshot read them. A timeout in either
    // gives nullptr, which the tests turn into a failure.
    if (!QTest::qWaitFor([root] { return root->router().currentPath() == "/oven/home"; }, 5000) ||
        !QTest::qWaitFor(
            [root] { return root->scope().ovenSettingsCubit()->state().ovenSettings.has_value(); }))
        return nullptr;
    return root;
}

void TestUnsavedEdits::askedOnceBeforeDropping_data() {
    // "recipe", "menu", "settings", any of them, "downloaded" or none
    QTest::addColumn<QString>("edits");
    // Selects the way out; "log-out" needs the user options page, "close" does not.
    QTest::addColumn<QString>("leaving"); // "log-out" or "close"
    // Has no effect in the rows without unsaved edits, as the test returns there before a question
    // could be answered.
    QTest::addColumn<bool>("discard");
    // Three edits, two ways out and two answers give 12 rows; the six rows below add the combined,
    // empty and download cases.
    for (const char* edits : {"recipe", "menu", "settings"}) {
        for (const char* leaving : {"log-out", "close"}) {
            QTest::addRow("%s edits, %s, keep", edits, leaving) << edits << leaving << false;
            QTest::addRow("%s edits, %s, discard", edits, leaving) << edits << leaving << true;
        }
    }
    QTest::newRow("all three, log-out, discard") << "recipe menu settings"
                                                 << "log-out" << true;
    QTest::newRow("all three, close, keep") << "recipe menu settings"
                                            << "close" << false;
    QTest::newRow("nothing unsaved, log-out") << ""
                                              << "log-out" << true;
    QTest::newRow("nothing unsaved, close") << ""
                                            << "close" << true;
    // A download fills the menu editor without the user changing anything, so leaving must go
    // through unasked, as with no edits at all.
    QTest::newRow("the menu downloaded only, log-out") << "downloaded"
                                                       << "log-out" << true;
    QTest::newRow("the menu downloaded only, close") << "downloaded"
                                                     << "close" << true;
}

void TestUnsavedEdits::askedOnceBeforeDropping() {
    QFETCH(QString, edits);
    QFETCH(QString, leaving);
    QFETCH(bool, discard);
    App* root = startLoggedIn(desktopSize);
    QVERIFY(root);
    AppScope& scope = root->scope();
    // Stays nullptr when closing, and from here on tells the two ways out apart.
    UserOptionsPage* options = nullptr;
    // The page is opened before the path and the snapshot are taken, so this navigation does not
    // count as a change later.
    if (leaving == "log-out")
        QVERIFY((options = openUserOptions(root)));
    edit(scope, edits);
    if (QTest::currentTestFailed())
        return;
    // Worked out from the row's text and not from the app, so the comparison below checks
    // hasUnsavedEdits() against an independent answer. "downloaded" gives false.
    const bool unsaved =
        edits.contains("recipe") || edits.contains("menu") || edits.contains("settings");
    QCOMPARE(scope.hasUnsavedEdits(), unsaved);
    const Holdings before = holdings(scope);
    const QString path = root->router().currentPath();
    const LocalDatabase& database = *ServiceRegistry::instance().get<LocalDatabase>();
    // The stored app data from before leaving, compared again after a kept answer to show that the
    // database was left alone too.
    const std::optional<AppDataIsar> choices = database.firstAppData().value;

    // Kept as a lambda because the keep rows leave twice and must do so in the same way both
    // times.
    const auto leave = [&] {
        if (options)
            QTest::mouseClick(logoutButton(options), Qt::LeftButton);
        else
            root->close();
    };
    leave();
    if (!unsaved) {
        // Looked at straight after leaving, before the waits below give the app time to finish.
        QVERIFY(root->findChildren<GenericDialog*>().isEmpty());
        if (options)
            QTRY_COMPARE(root->router().currentPath(), QString("/login"));
        else
            QTRY_VERIFY(!root->isVisible());
        return;
    }

    const AppLocalizations& english = *lookupAppLocalizations("en");
    GenericDialog* asked = nullptr;
    // Polls while events run, as the dialog may come up after the click or close call has
    // returned. The inner parentheses keep the assignment one macro argument and leave the found
    // dialog in asked.
    QTRY_VERIFY((asked = question(root)));
    QCOMPARE(asked->titleLabel()->text(), QString("Discard changes?"));
    QCOMPARE(asked->messageLabel()->text(),
             options ? english.unsavedEditsLogoutMessage() : english.unsavedEditsCloseMessage());
    QCOMPARE(asked->confirmButton()->text(), QString("Discard"));
    QCOMPARE(asked->dismissButton()->text(), QString("Cancel"));
    // Nothing is dropped while the question is open.
    QCOMPARE(holdings(scope), before);
    // A close request must not hide the window while the answer is still open.
    QVERIFY(root->isVisible());

    QTest::mouseClick(discard ? asked->confirmButton() : asked->dismissButton(), Qt::LeftButton);
    // Counts hidden dialogs too, so the answered one has to be gone from the object tree and not
    // just invisible; otherwise question() would find two at the next try.
    QTRY_VERIFY(root->findChildren<GenericDialog*>().isEmpty());
    if (!discard) {
        // Gives a late drop time to happen; without the pause the checks below could pass before
        // it.
        QTest::qWait(50);
        QCOMPARE(holdings(scope), before);
        QCOMPARE(root->router().currentPath(), path);
        QVERIFY(root->isVisible());
        // The stored user must survive as well as the one in the cubit.
        QVERIFY(database.firstAuthenticatedUser().value);
        QVERIFY(database.firstAppData().value == choices);
        // Kept once is not kept for good: the next try asks again.
        leave();
        QTRY_VERIFY((asked = question(root)));
        QTest::mouseClick(asked->dismissButton(), Qt::LeftButton);
        QTRY_VERIFY(root->findChildren<GenericDialog*>().isEmpty());
        QVERIFY(root->isVisible());
        return;
    }
    if (options) {
        QTRY_COMPARE(root->router().currentPath(), QString("/login"));
        // A discarded log-out must clear both the user and the edits, so that nothing is left to
        // ask about at the next log-in.
        QVERIFY(!scope.authCubit()->state().user);
        QVERIFY(!scope.hasUnsavedEdits());
    } else {
        QTRY_VERIFY(!root->isVisible());
    }
}

void TestUnsavedEdits::pictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("code");
    for (const char* code : {"en", "de", "sv"}) {
        // The row name ends up in the picture's file name, for example
        // unsaved_edits_close_desktop_en.
        QTest::addRow("desktop_%s", code) << desktopSize << code;
        QTest::addRow("mobile_%s", code) << mobileSize << code;
    }
}

// The question as the user sees it over the window, for closing and for the log-out: in the
// language chosen, every text whole, the dialog inside the window.
void TestUnsavedEdits::pictures() {
    QFETCH(QSize, size);
    QFETCH(QString, code);
    App* root = startLoggedIn(size);
    QVERIFY(root);
    AppScope& scope = root->scope();
    // The language is set before the options page opens and the dialog is made, and the texts
    // expected below are looked up with the same code.
    scope.appCubit()->change(code);
    edit(scope, "recipe menu settings");
    const AppLocalizations& texts = *lookupAppLocalizations(code);
    UserOptionsPage* options = openUserOptions(root);
    QVERIFY(options);
    QCOMPARE(options->view()->layouts()->isMobileLayout(), size == mobileSize);

    const QStringList leavings{"close", "logout"};
    // Both ways out run in one session: the first question is cancelled, so the edits are still
    // there to raise the second.
    for (const QString& leaving : leavings) {
        if (leaving == "close")
            root->close();
        else
            QTest::mouseClick(logoutButton(options), Qt::LeftButton);
        GenericDialog* asked = nullptr;
        QTRY_VERIFY((asked = question(root)));
        // Sizes and cut texts mean something only once the layouts have come to rest.
        settleLayouts();
        // A long translation must not push the window larger than the size under test, which would
        // hide a dialog that does not fit.
        QCOMPARE(root->size(), size);
        QCOMPARE(asked->titleLabel()->text(), texts.discardRecipeChangesTitle());
        QCOMPARE(asked->messageLabel()->text(), leaving == "close"
                                                    ? texts.unsavedEditsCloseMessage()
                                                    : texts.unsavedEditsLogoutMessage());
        QCOMPARE(asked->confirmButton()->text(), texts.discard());
        QCOMPARE(asked->dismissButton()->text(), texts.cancel());
        QVERIFY2(root->geometry().contains(asked->geometry()),
                 qPrintable(QString("dialog at %1,%2 %3x%4")
                                .arg(asked->x())
                                .arg(asked->y())
                                .arg(asked->width())
                                .arg(asked->height())));
        const QStringList cut = cutTexts(asked);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        QVERIFY(screenshot::saveWithDialog(
            root, asked, QString("unsaved_edits_%1_%2").arg(leaving, QTest::currentDataTag())));
        QTest::mouseClick(asked->dismissButton(), Qt::LeftButton);
        QTRY_VERIFY(root->findChildren<GenericDialog*>().isEmpty());
    }
    // Two cancelled questions later the edits are still unsaved and the window is still open.
    QVERIFY(scope.hasUnsavedEdits());
    QVERIFY(root->isVisible());
}

int main(int argc, char** argv) {
    // The application object has to exist before any widget and outlive them all; the exit code is
    // qExec's count of failures.
    KmvApplication application(argc, argv);
    TestUnsavedEdits test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unsaved_edits.moc"
