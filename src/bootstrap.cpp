/*
 * Brings the application up and takes it down again. runApplication() registers the platform
 * plug-ins, builds the application object and waits for Bootstrap::run(), which works through one
 * table of steps, awaits the native hub and works through a second table. Steps pass their results
 * on through ServiceRegistry, so the order of the tables matters: the local database must be
 * registered before the application data and root steps look it up. A step returns an error text
 * to end start-up, or nullopt to let it go on.
 */
#include "bootstrap.h"

#include "core/configs/config_production.h"
#include "core/configs/environment_config.h"
#include "core/data/local/local_database.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/foundation/platform/font_warm_up.h"
#include "core/foundation/platform/package_info.h"
#include "core/foundation/platform/platform_plugins.h"
#include "core/foundation/platform/startup_trace.h"
#include "core/foundation/service_registry.h"
#include "core/shared/assets/asset_bundle.h"
#include "core/shared/manuals/manual_map.h"
#include "ui/app/kmv_application.h"
#include "ui/app/startup_failure_dialog.h"
#include "ui/app/view/app.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/utils/first_frame_watcher.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

QString Bootstrap::Failure::text() const {
    return QStringLiteral("Start-up failed at step \"%1\": %2").arg(step, error);
}

Bootstrap::Bootstrap(KmvApplication& application)
    : m_application(application) {}

Bootstrap::~Bootstrap() {
    m_root.reset();
    ServiceRegistry::instance().clear();
    // A QFuture does not wait when it is destroyed, so the wait has to be explicit. It also covers
    // a start-up that failed while this work was still running.
    for (QFuture<void>& work : m_aheadOfSteps)
        work.waitForFinished();
}

QCoro::Task<std::optional<Bootstrap::Failure>> Bootstrap::run() {
    using Step = std::optional<QString> (Bootstrap::*)();
    // Turns a step's error text into a Failure that carries the step's name. The name is recorded
    // as completed only after success, so a failed step is missing from completedSteps().
    const auto runStep = [this](const QString& name, Step step) -> std::optional<Failure> {
        if (auto error = (this->*step)())
            return Failure{name, *error};
        completed(name);
        return std::nullopt;
    };
    static const QList<QPair<QString, Step>> beforeHub{
        {"configuration", &Bootstrap::loadConfiguration},
        {"app config", &Bootstrap::registerAppConfig},
        {"error hook", &Bootstrap::installErrorHook},
        {"window toolkit", &Bootstrap::initializeWindowToolkit},
        {"manuals", &Bootstrap::initializePdfFiles},
    };
    static const QList<QPair<QString, Step>> afterHub{
        {"local database", &Bootstrap::initializeIsar},
        {"package information", &Bootstrap::registerPackageInfo},
        {"application data", &Bootstrap::initializeAppData},
        {"root", &Bootstrap::showRoot},
    };
    // Started before the first step so that the loading overlaps the steps below. run() itself
    // does not wait for it; the future is kept for the destructor.
    m_aheadOfSteps.append(LocalDatabase::loadDriverAhead());
    for (const auto& [name, step] : beforeHub) {
        if (auto failure = runStep(name, step))
            co_return failure;
    }
    // The one step that is awaited, so it cannot sit in the tables, whose entries are plain member
    // functions that return their result directly. It therefore names itself for both the failure
    // and the completed list.
    if (auto error = co_await initializeNativeHub())
        co_return Failure{QStringLiteral("native hub"), *error};
    completed(QStringLiteral("native hub"));
    for (const auto& [name, step] : afterHub) {
        if (auto failure = runStep(name, step))
            co_return failure;
    }
    co_return std::nullopt;
}

void Bootstrap::completed(const QString& step) {
    m_completed.append(step);
    // The view points into a temporary byte array that lives until the end of this statement,
    // which covers the call.
    startup_trace::mark(QLatin1StringView(step.toLatin1()));
}

std::optional<QString> Bootstrap::loadConfiguration() {
    auto environment = EnvironmentConfig::loadFromFolder(AssetBundle::root());
    if (!environment.ok())
        return environment.error;
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(std::move(*environment.value)));
    return std::nullopt;
}

std::optional<QString> Bootstrap::registerAppConfig() {
    // Registered under the base type, so code that asks the registry for AppConfig gets this one
    // without naming ConfigProduction.
    ServiceRegistry::instance().registerSingleton<AppConfig>(std::make_shared<ConfigProduction>());
    return std::nullopt;
}

std::optional<QString> Bootstrap::installErrorHook() {
    m_application.installErrorHook();
    return std::nullopt;
}

std::optional<QString> Bootstrap::initializeWindowToolkit() {
    // The dark theme is the one shown; the light theme exists but is never installed.
    AppThemes::apply(m_application);
    // The font is read after the theme has been applied, so that a font the theme may set is the
    // one that is warmed up.
    m_aheadOfSteps.append(font_warm_up::start(QApplication::font()));
    return std::nullopt;
}

std::optional<QString> Bootstrap::initializePdfFiles() {
    auto manuals = std::make_shared<ManualMap>();
    // load() fills the map in place. The map is registered only once that has succeeded, so no
    // later step can find a half-filled one.
    if (auto error = ManualMap::load(*manuals))
        return error;
    ServiceRegistry::instance().registerSingleton(std::move(manuals));
    return std::nullopt;
}

std::optional<QString> Bootstrap::initializeIsar() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty string when it cannot determine the location; stopping here keeps an
    // empty folder name from reaching open().
    if (documents.isEmpty())
        return QStringLiteral("No documents folder is known for this user");
    auto database = LocalDatabase::open(documents);
    if (!database.ok())
        return database.error;
    ServiceRegistry::instance().registerSingleton(std::move(*database.value));
    return std::nullopt;
}

std::optional<QString> Bootstrap::registerPackageInfo() {
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<PackageInfo>(PackageInfo::fromApplication()));
    return std::nullopt;
}

std::optional<QString> Bootstrap::initializeAppData() {
    auto database = ServiceRegistry::instance().get<LocalDatabase>();
    auto existing = database->firstAppData();
    if (!existing.ok())
        return existing.error;
    // A record from an earlier run is left as it is, so the stored selections survive a restart.
    // Only a database without one gets the defaults, and a failed write fails the step.
    if (existing.value)
        return std::nullopt;
    auto written = database->putAppData(AppDataIsar{});
    return written.ok() ? std::nullopt : std::optional<QString>(written.error);
}

std::optional<QString> Bootstrap::showRoot() {
    m_root = std::make_unique<App>();
    // The watcher is set up before show(), so that the first frame cannot come ahead of it.
    if (startup_trace::enabled())
        new FirstFrameWatcher(m_root.get(), m_root.get(), [root = m_root.get()] {
            // Marked before the root may be closed, so the trace has this entry also in a run that
            // ends here.
            startup_trace::mark(QLatin1StringView("first frame"));
            if (startup_trace::leavesAfterFirstFrame())
                root->close();
        });
    m_root->show();
    // Comes after show() because the dialog takes the root window as its parent and the source of
    // its texts.
    tellWhenTheLoginWasSetAside();
    return std::nullopt;
}

// Said once: the new file opens cleanly on the next start.
void Bootstrap::tellWhenTheLoginWasSetAside() {
    if (!ServiceRegistry::instance().get<LocalDatabase>()->setAside())
        return;
    const AppLocalizations& texts = LocalizationsGetter::of(m_root.get());
    GenericDialog::show(m_root.get(), texts.ok(), texts.storedLoginSetAside(), texts.info(),
                        GenericDialogType::confirmation);
}

int runApplication(int argc, char** argv) {
    startup_trace::mark(QLatin1StringView("main"));
    // Has to come before the application object, because a QApplication chooses and loads its
    // platform plug-in in its constructor.
    PlatformPlugins::registerAll();
    startup_trace::mark(QLatin1StringView("platform plug-ins"));
    KmvApplication application(argc, argv);
    startup_trace::mark(QLatin1StringView("application object"));
    // Declared after the application object and so destroyed before it on both return paths, as
    // the destructor's clean-up requires.
    Bootstrap bootstrap(application);
    // Runs a local event loop while run() is suspended, so events are delivered although exec()
    // has not been called yet.
    if (const auto failure = QCoro::waitFor(bootstrap.run())) {
        std::fprintf(stderr, "%s\n", qPrintable(failure->text()));
        // The text is already on stderr at this point, so a start without a display still reports
        // it. The dialog is waited for here because this path never reaches exec().
        if (StartupFailureDialog::hasDisplay())
            QCoro::waitFor(StartupFailureDialog::show(failure->text()));
        return 1;
    }
    return application.exec();
}
