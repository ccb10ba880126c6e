/*
 * Runs the start-up from the configuration to the visible root window and checks its order, its
 * failures and its shutdown. Most tests run Bootstrap inside this process and read the root, the
 * completed steps and the ServiceRegistry; others start the built program and judge its exit code
 * and error output. The registry, the native hub and the KMV_ASSETS_DIR variable belong to the
 * whole process, so init() and cleanup() reset them around the tests. A failure names its step,
 * and the same step names appear in completedSteps() and in the start-up trace.
 */
#include "bootstrap.h"

#include "asset_copy.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/configs/app_config.h"
#include "core/data/local/local_database.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/dashboard/cubit/dashboard_cubit.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/system_settings/cubit/system_settings_cubit.h"
#include "core/foundation/service_registry.h"
#include "core/l10n/app_localizations.h"
#include "damaged_database.h"
#include "screenshot.h"
#include "test_environment.h"
#include "ui/app/app_router.h"
#include "ui/app/kmv_application.h"
#include "ui/app/startup_failure_dialog.h"
#include "ui/app/view/app.h"
#include "ui/app/view/oven_communication_listener.h"
#include "ui/shared/dialogs/generic_dialog.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {
// Counts the rows over a connection of its own, apart from the application's. The result is -1 if
// the query cannot be run, so a missing table is not mistaken for an empty one.
int appDataRows(const QString& databaseFile) {
    int rows = -1;
    {
        // The block ends the life of the query and the database handle before removeDatabase(),
        // which Qt requires of a connection that is to be removed.
        auto db = QSqlDatabase::addDatabase("QSQLITE", "count");
        db.setDatabaseName(databaseFile);
        db.open();
        QSqlQuery query("SELECT COUNT(*) FROM AppDataIsar", db);
        if (query.next())
            rows = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("count");
    return rows;
}

QString documentsFile(const QString& name) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
}

const AppLocalizations& english() {
    return *lookupAppLocalizations("en");
}

// The notices the root shows over its pages.
QList<GenericDialog*> notices(const App& root) {
    // The search goes through all levels below the root, so a notice need not be its direct child.
    return root.findChildren<GenericDialog*>();
}
} // namespace

class TestBootstrap : public QObject {
    Q_OBJECT
private slots:
    void init() { ServiceRegistry::instance().clear(); }
    // Qt Test calls this after each test and each data row, also after a failed one. The hub is
    // stopped before the registry lets go of the services.
    void cleanup() {
        QCoro::waitFor(finalizeNativeHub());
        ServiceRegistry::instance().clear();
        qunsetenv("KMV_ASSETS_DIR");
        // Some tests point the variable at a changed copy of the assets; the next test has to find
        // the bundle again.
        qputenv("KMV_ASSETS_DIR", m_bundle);
    }
    // Runs before the first init(), while the variable still has the value the test program was
    // started with.
    void initTestCase() { m_bundle = qgetenv("KMV_ASSETS_DIR"); }

    void stepsRunInOrderAndShowTheSplash();
    void languageSwitchRetitlesAndKeepsHolders();
    void listenerCreatesTheTransferHolderAfterFirstFrame();
    void closingStopsTheLibraryBeforeTheWindowCloses();
    void shutDownReleasesWhatStartUpRegistered();
    void firstRunCreatesOneAppDataRowAndSecondRunNone();
    void damagedDatabaseIsSetAsideAndTheUserToldOnce_data();
    void damagedDatabaseIsSetAsideAndTheUserToldOnce();
    void startUpFailureIsShownInAWindow();
    void missingAssetEndsStartUpWithoutWindow_data();
    void missingAssetEndsStartUpWithoutWindow();
    void executableExitsNonZeroOnFailure();
    void readOnlyDocumentsFolderIsNamed();
    void tracedExecutableMarksEachStepAndClosesCleanly();
    void malformedConfigurationEndsStartUp_data();
    void malformedConfigurationEndsStartUp();

private:
    // The KMV_ASSETS_DIR the program was started with, put back after each test.
    QByteArray m_bundle;
};

void TestBootstrap::stepsRunInOrderAndShowTheSplash() {
    TestEnvironment environment;
    // The cast holds because main() below makes the application object a KmvApplication.
    auto* application = static_cast<KmvApplication*>(qApp);
    Bootstrap bootstrap(*application);
    // Turns the event loop until the start-up has ended. An empty result means success.
    const auto failure = QCoro::waitFor(bootstrap.run());
    // The condition in the message keeps an empty failure from being read on success.
    QVERIFY2(!failure, failure ? qPrintable(failure->step + ": " + failure->error) : "");
    // The order is part of the check: a step moved, added or left out changes this list and the
    // list of the trace test.
    QCOMPARE(bootstrap.completedSteps(),
             QStringList({"configuration", "app config", "error hook", "window toolkit", "manuals",
                          "native hub", "local database", "package information", "application data",
                          "root"}));
    App* root = bootstrap.root();
    QVERIFY(root->isVisible());
    QCOMPARE(root->router().currentPath(), QString("/splash"));
    // Every request of the run goes over the one manager of the root.
    QVERIFY(ServiceRegistry::instance().isRegistered<QNetworkAccessManager>());
}

// Gives six holders a recognisable state, switches to Swedish and back, and checks after each
// switch that the texts changed and the states did not. A switch that rebuilt the scope would lose
// the edits made here.
void TestBootstrap::languageSwitchRetitlesAndKeepsHolders() {
    TestEnvironment environment;
    Bootstrap bootstrap(*static_cast<KmvApplication*>(qApp));
    QVERIFY(!QCoro::waitFor(bootstrap.run()));
    App* root = bootstrap.root();
    QCOMPARE(root->windowTitle(), QString("KMV Tavrolin"));
    AppScope& scope = root->scope();
    AppCubit* appCubit = scope.appCubit();
    // A state in each of the six inner holders that no fresh or reset holder has.
    RecipeCubit* recipes = scope.recipeCubit();
    // This unsaved recipe is the one change that changesCount() reports below.
    QVERIFY(recipes->createLocalRecipe());
    recipes->setRecipeNameFilter(QString("Pizza"));
    recipes->toggleEditing();
    CategoryCubit* menu = scope.categoryCubit();
    menu->addCategoryToWorking(menu::CategoryModel{.name = "Soups", .color = "Red"});
    menu->toggleEditing();
    scope.menuTransferCubit()->toggleEditing();
    // Without a loaded oven the imported settings are refused with an error code.
    scope.ovenSettingsCubit()->setOvenSettings(OvenSettings{});
    scope.dashboardCubit()->toggleEditing();
    scope.systemSettingsCubit()->toggleEditing();
    // These are copies, not references, so later changes in a holder cannot change what it is
    // compared with.
    const RecipeCubitState recipeState = recipes->state();
    const CategoryCubitState menuState = menu->state();
    const MenuTransferState transferState = scope.menuTransferCubit()->state();
    const OvenSettingsCubitState settingsState = scope.ovenSettingsCubit()->state();
    const DashboardState dashboardState = scope.dashboardCubit()->state();
    const SystemSettingsState systemState = scope.systemSettingsCubit()->state();
    // Makes sure the states did take hold; otherwise the comparisons after the switch could pass
    // with reset holders.
    QCOMPARE(recipeState.changesCount(), qsizetype(1));
    QCOMPARE(menuState.working.items.size(), qsizetype(1));
    QVERIFY(transferState.isEditingEnabled);
    QCOMPARE(settingsState.errorMessage, QString("NO_OVEN_AVAILABLE"));
    QVERIFY(dashboardState.isEditingEnabled);
    QVERIFY(systemState.isEditingEnabled);

    // A toolkit translator reaches the pages in a later turn of the event loop, English's empty
    // one not at all: each switch reaches them all the same.
    // The splash page stays for more than a second, longer than both switches take.
    const QPointer<QLabel> splashText = root->findChild<QLabel*>("splashMessage");
    // The pointer turns null if the label is destroyed. It is checked again after each switch, so
    // the text must change in the same label and not on a page built anew.
    QVERIFY(splashText);
    const QList<std::tuple<QString, QString, QString>> switches{
        {"sv", QString::fromUtf8("Tavrolin för KMV-utresekort"), "Användaren initieras"},
        {"en", "KMV Tavrolin", "Initializing user"}};
    for (const auto& [code, title, splash] : switches) {
        appCubit->change(code);
        // The window title has to be right as soon as change() returns, while the label may follow
        // in a later turn of the event loop.
        QCOMPARE(root->windowTitle(), title);
        QVERIFY(splashText);
        QTRY_COMPARE(splashText->text(), splash);
        // The same address shows that the holder was kept; the equal state below shows that it was
        // not reset either.
        QCOMPARE(scope.recipeCubit(), recipes);
        QCOMPARE(scope.categoryCubit(), menu);
        QCOMPARE(recipes->state(), recipeState);
        QCOMPARE(menu->state(), menuState);
        QCOMPARE(scope.menuTransferCubit()->state(), transferState);
        QCOMPARE(scope.ovenSettingsCubit()->state(), settingsState);
        QCOMPARE(scope.dashboardCubit()->state(), dashboardState);
        QCOMPARE(scope.systemSettingsCubit()->state(), systemState);
    }
}

void TestBootstrap::listenerCreatesTheTransferHolderAfterFirstFrame() {
    TestEnvironment environment;
    Bootstrap bootstrap(*static_cast<KmvApplication*>(qApp));
    QVERIFY(!QCoro::waitFor(bootstrap.run()));
    App* root = bootstrap.root();
    // Checked before the event loop turns again, because the listener creates the holder in a
    // later turn.
    QVERIFY(!root->scope().createdHolders().contains("OvenCommunicationCubit"));
    QTRY_VERIFY(root->listener().isListening());
    QVERIFY(root->scope().createdHolders().contains("OvenCommunicationCubit"));
}

void TestBootstrap::closingStopsTheLibraryBeforeTheWindowCloses() {
    TestEnvironment environment;
    Bootstrap bootstrap(*static_cast<KmvApplication*>(qApp));
    QVERIFY(!QCoro::waitFor(bootstrap.run()));
    App* root = bootstrap.root();
    // Asks the window to close; it stays visible until the library has ended.
    root->close();
    // The window waits for the library, which is stopped already: it drops what it is sent.
    QVERIFY(root->isVisible());
    // Has to be announced before the message is sent. Qt Test fails the test if the line does not
    // appear, so this proves that the message was dropped.
    QTest::ignoreMessage(QtDebugMsg, "hub: the logic is not started; a message was dropped");
    oven_communication::DisconnectOvenData disconnect;
    // Dropping the message is not reported to the sender as an error.
    QCOMPARE(sendSignalToNative(disconnect), std::nullopt);
    // The event loop turns here, which lets the library finish and the window go.
    QTRY_VERIFY(!root->isVisible());
}

void TestBootstrap::shutDownReleasesWhatStartUpRegistered() {
    TestEnvironment environment;
    // Weak pointers watch the objects without keeping them alive; a shared pointer held here would
    // spoil the test.
    std::weak_ptr<LocalDatabase> database;
    std::weak_ptr<QNetworkAccessManager> network;
    QPointer<App> root;
    {
        Bootstrap bootstrap(*static_cast<KmvApplication*>(qApp));
        QVERIFY(!QCoro::waitFor(bootstrap.run()));
        // The shared pointer from the registry is a temporary and is gone after this line.
        database = ServiceRegistry::instance().get<LocalDatabase>();
        network = ServiceRegistry::instance().get<QNetworkAccessManager>();
        root = bootstrap.root();
        // Without this check, pointers that were never filled would look like released ones below.
        QVERIFY(!database.expired() && !network.expired());
    }
    // Gone while the application object lives, not when the program's statics go.
    QVERIFY(!root);
    // The end of the block destroyed the Bootstrap, and that alone must release the services:
    // cleanup() has not run yet.
    QVERIFY(database.expired());
    QVERIFY(network.expired());
    QVERIFY(!ServiceRegistry::instance().isRegistered<AppConfig>());
}

void TestBootstrap::firstRunCreatesOneAppDataRowAndSecondRunNone() {
    TestEnvironment environment;
    auto* application = static_cast<KmvApplication*>(qApp);
    QString databaseFile;
    // Both rounds use the same environment, so the second one finds the database file of the
    // first.
    for (int run = 0; run < 2; ++run) {
        Bootstrap bootstrap(*application);
        QVERIFY(!QCoro::waitFor(bootstrap.run()));
        auto database = ServiceRegistry::instance().get<LocalDatabase>();
        databaseFile = database->filePath();
        const auto row = database->firstAppData();
        // Two conditions: the query worked, and it found a row.
        QVERIFY(row.ok() && row.value);
        QCOMPARE(row.value->isTnCAccepted, false);
        QCOMPARE(row.value->selectedRegionId, 0);
        QCOMPARE(row.value->selectedRetailChainId, 0);
        QCOMPARE(row.value->selectedStoreId, 0);
        // Stopping the hub and clearing the registry by hand imitates the end of the program, so
        // the next round starts as a new one would.
        QCoro::waitFor(finalizeNativeHub());
        ServiceRegistry::instance().clear();
    }
    // The database has to lie in the documents folder.
    QVERIFY(databaseFile.startsWith(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    // Counted after both rounds: 2 would mean that the second run added a row instead of using the
    // one it found.
    QCOMPARE(appDataRows(databaseFile), 1);
}

// One row for each form of damage the helper knows, so a new form is tested without a change here.
void TestBootstrap::damagedDatabaseIsSetAsideAndTheUserToldOnce_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : damaged_database::commonForms())
        QTest::newRow(qPrintable(form)) << form;
}

// Two runs over the same folder. The first finds a damaged file, sets it aside, tells the user and
// goes on with a new database; the second finds the new database in order and says nothing.
void TestBootstrap::damagedDatabaseIsSetAsideAndTheUserToldOnce() {
    QFETCH(QString, form);
    TestEnvironment environment;
    const QString file = documentsFile(LocalDatabase::fileName);
    // The bytes written are kept, to compare them later with the file that was set aside.
    const QByteArray damaged = damaged_database::write(file, form);
    QVERIFY(!damaged.isEmpty());
    auto* application = static_cast<KmvApplication*>(qApp);
    {
        Bootstrap bootstrap(*application);
        const auto failure = QCoro::waitFor(bootstrap.run());
        QVERIFY2(!failure, failure ? qPrintable(failure->text()) : "");
        App* root = bootstrap.root();
        QVERIFY(root->isVisible());
        // The notice exists as soon as run() has ended but may become visible later, hence the
        // retrying check after it.
        QCOMPARE(notices(*root).size(), 1);
        GenericDialog* notice = notices(*root).first();
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->messageLabel()->text(), english().storedLoginSetAside());
        // Spaces in the form become underscores, so that the form can be part of a file name.
        QVERIFY(screenshot::saveWithDialog(
            root, notice, "bootstrap_damaged_database_" + QString(form).replace(' ', '_')));
        // Confirming must remove the dialog from the root, not just hide it: notices() would still
        // find a hidden one.
        QTest::mouseClick(notice->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(notices(*root).isEmpty());

        // The damaged file lies beside the new one, unchanged; the new one is fresh.
        const auto database = ServiceRegistry::instance().get<LocalDatabase>();
        // The new database takes over the usual path; it is the damaged file that gets another
        // name.
        QCOMPARE(database->filePath(), file);
        QFile kept(database->setAside()->keptAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Compared byte for byte: setting the file aside must not repair or shorten it.
        QCOMPARE(kept.readAll(), damaged);
        QCOMPARE(QFileInfo(kept).absolutePath(), QFileInfo(file).absolutePath());
        // The old login is not carried over into the new database.
        QVERIFY(!database->firstAuthenticatedUser().value);
        QCOMPARE(appDataRows(file), 1);
        // Nobody is logged in: the splash leads to the login.
        QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/login"), 10000);
        // The hub is stopped while the root still exists; the block then destroys the Bootstrap
        // with its window.
        QCoro::waitFor(finalizeNativeHub());
    }
    // The first Bootstrap has released its services by now, so this run opens the database from
    // the file again.
    Bootstrap again(*application);
    QVERIFY(!QCoro::waitFor(again.run()));
    // setAside() is filled only in the run that moved a file, so the user is not told a second
    // time.
    QVERIFY(!ServiceRegistry::instance().get<LocalDatabase>()->setAside());
    // The notice is made while the root is shown, so none now means none this run.
    QVERIFY(notices(*again.root()).isEmpty());
}

void TestBootstrap::startUpFailureIsShownInAWindow() {
    TestEnvironment environment;
    // A file where the documents folder should be: the database cannot be made.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder has to go first, or no file could take its path.
    QVERIFY(QDir(documents).removeRecursively());
    QFile blocker(documents);
    // Opening for writing creates the empty file, and nothing needs to be written to it.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Bootstrap bootstrap(*static_cast<KmvApplication*>(qApp));
    const auto failure = QCoro::waitFor(bootstrap.run());
    QVERIFY(failure);
    QCOMPARE(failure->step, QString("local database"));
    // The text is built from the step and the error of the failure, and the same text goes into
    // the dialog below.
    QCOMPARE(failure->text(), "Start-up failed at step \"local database\": The database folder "
                              "could not be made: " +
                                  documents + " is not a folder");
    // A failed start-up leaves no root, so the failure needs a window of its own.
    QVERIFY(!bootstrap.root());

    bool closed = false;
    // The coroutine starts at once and waits in show() while the test goes on. The text and the
    // flag are parameters and not captures, because captures would die with the temporary lambda.
    // The text is copied into the coroutine; the flag is a reference and has to outlive the wait
    // below.
    [](QString text, bool& closed) -> QCoro::Task<> {
        co_await StartupFailureDialog::show(std::move(text));
        closed = true;
    }(failure->text(), closed);
    StartupFailureDialog* dialog = nullptr;
    // The dialog appears while the event loop turns, so the pointer is assigned anew at each try.
    // The extra parentheses mark the assignment as intended.
    QTRY_VERIFY((dialog = qobject_cast<StartupFailureDialog*>(QApplication::activeModalWidget())));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), english().appBarTitle());
    // A translated sentence, an empty line, then the untranslated failure with its step.
    QCOMPARE(dialog->text(), english().startupFailed() + "\n\n" + failure->text());
    QCOMPARE(dialog->okButton()->text(), english().ok());
    QVERIFY(screenshot::save(dialog, "bootstrap_startup_failure"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    // The flag is set after the awaited show() returns, so this proves that the button ends the
    // wait.
    QTRY_VERIFY(closed);
}

void TestBootstrap::missingAssetEndsStartUpWithoutWindow_data() {
    QTest::addColumn<QString>("asset");
    QTest::addColumn<QString>("step");
    // Without the env file the start-up stops at its first step.
    QTest::newRow("env file") << "env/.env.production"
                              << "configuration";
    QTest::newRow("first manual") << "assets/pdf/instructions_en.pdf"
                                  << "manuals";
    // A check that looked only at the first manual would pass the row above and fail here.
    QTest::newRow("last manual") << "assets/pdf/instructions_pt.pdf"
                                 << "manuals";
}

void TestBootstrap::missingAssetEndsStartUpWithoutWindow() {
    QFETCH(QString, asset);
    QFETCH(QString, step);
    TestEnvironment environment;
    AssetCopy assets;
    // Removes the file from a copy, so the bundle the other tests use stays whole.
    QVERIFY(assets.remove(asset));
    // Set before the start-up reads it; cleanup() puts the bundle back.
    qputenv("KMV_ASSETS_DIR", assets.path().toUtf8());

    Bootstrap bootstrap(*static_cast<KmvApplication*>(qApp));
    const auto failure = QCoro::waitFor(bootstrap.run());
    QVERIFY(failure);
    QCOMPARE(failure->step, step);
    // The assets are checked before the hub and the database are started, so a missing one leaves
    // nothing of either behind.
    QVERIFY(!bootstrap.completedSteps().contains("native hub"));
    QVERIFY(!bootstrap.root());
    QVERIFY(!ServiceRegistry::instance().isRegistered<LocalDatabase>());
}

// The same kind of failure seen from outside: the built program has to end by itself, report on
// the error output and return 1.
void TestBootstrap::executableExitsNonZeroOnFailure() {
    TestEnvironment environment;
    AssetCopy assets;
    QVERIFY(assets.remove("assets/pdf/instructions_ja.pdf"));
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    // Only the child process gets this folder; the variable of the test itself stays as it was.
    env.insert("KMV_ASSETS_DIR", assets.path());
    // The offscreen platform lets the program run without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + "/kmv-tavrolin");
    QVERIFY(process.waitForFinished(30000));
    // Asked before the exit code, which means something only if the program did not crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // The output has to name the step and the file, so that the user can tell what is missing.
    QVERIFY2(errors.contains("Start-up failed at step \"manuals\""), qPrintable(errors));
    QVERIFY2(errors.contains("instructions_ja.pdf"), qPrintable(errors));
}

// Tables without the application-data row, in a folder nobody may write: the row cannot be
// made, and start-up says where.
void TestBootstrap::readOnlyDocumentsFolderIsNamed() {
    TestEnvironment environment;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The opened database is a temporary and is closed again at once. What stays is a file with
    // tables but without the row that a whole start-up would add.
    QVERIFY(LocalDatabase::open(documents).ok());
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    const QString program = QCoreApplication::applicationDirPath() + "/kmv-tavrolin";
    // Root writes into any folder; the program then runs as nobody, who gets the home.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        QVERIFY(nobody);
        // Hidden entries are included because a home folder can keep data in them. The iterator
        // gives what lies below the folder and not the folder itself, which is why the home is
        // handed over by a call of its own.
        QDirIterator entries(environment.home(),
                             QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        QVERIFY(chown(qPrintable(environment.home()), nobody->pw_uid, nobody->pw_gid) == 0);
        while (entries.hasNext())
            QVERIFY(chown(qPrintable(entries.next()), nobody->pw_uid, nobody->pw_gid) == 0);
        // setpriv changes the user and the group, drops the supplementary groups and then runs the
        // program given as its last argument.
        process.setProgram("setpriv");
        process.setArguments({"--reuid=" + QString::number(nobody->pw_uid),
                              "--regid=" + QString::number(nobody->pw_gid), "--clear-groups",
                              program});
    } else {
        process.setProgram(program);
    }
    // The folder can still be entered and read, so the start-up gets past opening the database and
    // fails when it has to write.
    QVERIFY(QFile::setPermissions(documents, QFile::ReadOwner | QFile::ExeOwner));
    process.start();
    QVERIFY(process.waitForFinished(30000));
    // Write access comes back before the output is checked, because a failing check leaves the
    // test at once and the folder would stay locked.
    QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 1);
    // The message has to name the folder, and the step is "application data", not "local
    // database": the file itself could be opened.
    QVERIFY2(errors.contains("Start-up failed at step \"application data\": The folder " +
                             documents +
                             " cannot be written, so the local database cannot "
                             "store anything there"),
             qPrintable(errors));
}

// The start-up benchmark reads these marks and counts on the run ending by itself: a crash
// while the window closes would otherwise go unseen.
void TestBootstrap::tracedExecutableMarksEachStepAndClosesCleanly() {
    TestEnvironment environment;
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Switches the marks on and makes the program close by itself, so waitForFinished() does not
    // depend on a user.
    env.insert("KMV_STARTUP_TRACE", "exit");
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + "/kmv-tavrolin");
    QVERIFY(process.waitForFinished(60000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // The error output is the message of the failed check, which shows the last mark reached
    // before a crash.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit, qPrintable(errors));
    QVERIFY2(process.exitCode() == 0, qPrintable(errors));
    // Takes the name out of a mark: "startup: 12.34 ms: root" gives "root". The multiline option
    // lets ^ and $ match at each line, so other output between the marks is passed over.
    static const QRegularExpression mark(QStringLiteral("^startup: [0-9]+\\.[0-9]{2} ms: (.+)$"),
                                         QRegularExpression::MultilineOption);
    QStringList steps;
    for (auto match = mark.globalMatch(errors); match.hasNext();)
        steps.append(match.next().captured(1));
    // The ten steps of Bootstrap in their order, with three marks before them and "first frame"
    // after. A new step has to be added here and in stepsRunInOrderAndShowTheSplash().
    QCOMPARE(steps, QStringList({"main", "platform plug-ins", "application object", "configuration",
                                 "app config", "error hook", "window toolkit", "manuals",
                                 "native hub", "local database", "package information",
                                 "application data", "root", "first frame"}));
}

void TestBootstrap::malformedConfigurationEndsStartUp_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error"); // after the file's name
    QTest::newRow("not an address") << "API_BASE"
                                    << "backend.example.com/api"
                                    << "holds a malformed API_BASE \"backend.example.com/api\"";
    // Well formed, but refused all the same, with the same wording as the row above.
    QTest::newRow("plain HTTP to another computer")
        << "API_BASE"
        << "http://backend.example.com/api"
        << "holds a malformed API_BASE \"http://backend.example.com/api\"";
    // The key is counted in bytes: these 20 characters lie between the allowed lengths 16 and 24.
    // The message gives the length and not the key.
    QTest::newRow("export key of 20 bytes")
        << "ENCRYPTION_KEY"
        << "kmv-short-secret-key"
        << "holds an ENCRYPTION_KEY of 20 bytes: it needs 16, 24 or 32";
    QTest::newRow("initialisation vector of 8 bytes") << "ENCRYPTION_IV"
                                                      << "kmv-iv-8"
                                                      << "holds an ENCRYPTION_IV of 8 bytes";
}

// Each bad value is tried twice: in the built program, for its exit code and its output, and in
// this process, for the state the Bootstrap is left in.
void TestBootstrap::malformedConfigurationEndsStartUp() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, error);
    TestEnvironment environment;
    AssetCopy assets;
    // Changes the value in the copied env file only.
    QVERIFY(assets.setValue(key, value));
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("KMV_ASSETS_DIR", assets.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + "/kmv-tavrolin");
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    const QString file = QDir(assets.path()).filePath("env/.env.production");
    // %1 becomes the full path of the file and %2 the text of the row, so the message says where
    // to correct what.
    QVERIFY2(errors.contains(
                 QString("Start-up failed at step \"configuration\": The configuration file %1 %2")
                     .arg(file, error)),
             qPrintable(errors));
    // A secret value never reaches the error output.
    if (key != "API_BASE")
        QVERIFY2(!errors.contains(value), qPrintable(errors));

    // From here on the test process itself reads the changed copy; cleanup() restores the
    // variable.
    qputenv("KMV_ASSETS_DIR", assets.path().toUtf8());
    Bootstrap bootstrap(*static_cast<KmvApplication*>(qApp));
    const auto failure = QCoro::waitFor(bootstrap.run());
    QVERIFY(failure);
    QCOMPARE(failure->step, QString("configuration"));
    // The configuration is the first step, so nothing may have been completed before it failed.
    QVERIFY(bootstrap.completedSteps().isEmpty());
    QVERIFY(!bootstrap.root());
}

// Written out instead of QTEST_MAIN, because the tests cast qApp to KmvApplication. The
// application is made first and so outlives the test object.
int main(int argc, char** argv) {
    KmvApplication application(argc, argv);
    TestBootstrap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bootstrap.moc"
