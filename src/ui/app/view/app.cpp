#include "ui/app/view/app.h"

#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/l10n/app_localizations.h"
#include "core/shared/service_registry.h"
#include "ui/app/app_router.h"
#include "ui/app/view/oven_communication_listener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QNetworkAccessManager>
#include <QTranslator>
#include <QVBoxLayout>

namespace {
// Registered before any holder exists, so that every request of the run reuses its
// connections.
std::shared_ptr<QNetworkAccessManager> registeredNetwork() {
    auto network = std::make_shared<QNetworkAccessManager>();
    ServiceRegistry::instance().registerSingleton(network);
    return network;
}
} // namespace

App::App(QWidget* parent)
    : QWidget(parent)
    , m_network(registeredNetwork())
    , m_scope(new AppScope(this))
    , m_router(new AppRouter(*m_scope, this))
    , m_listener(new OvenCommunicationListener(*m_scope, this)) {
    setObjectName(QStringLiteral("App"));
    resize(1280, 800);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_router->view());

    AppCubit* appCubit = m_scope->appCubit();
    connect(appCubit, &CubitBase::stateChanged, this, &App::applyLocale);
    applyLocale();
    m_router->start();
}

App::~App() {
    // Pages go before the holders they watch.
    delete m_router->view();
}

void App::applyLocale() {
    const QString code = m_scope->appCubit()->state().languageCode();
    if (code == m_languageCode)
        return;
    m_languageCode = code;
    QLocale::setDefault(m_scope->appCubit()->state().locale);
    if (const AppLocalizations* texts = lookupAppLocalizations(code))
        setWindowTitle(texts->appBarTitle());

    // The toolkit's own standard texts follow the language; installing a translator
    // also sends LanguageChange to every widget, so pages re-label in place.
    if (m_toolkitTranslator) {
        QCoreApplication::removeTranslator(m_toolkitTranslator);
        delete m_toolkitTranslator;
        m_toolkitTranslator = nullptr;
    }
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        m_toolkitTranslator = translator;
    } else {
        delete translator;
        QEvent change(QEvent::LanguageChange);
        for (QWidget* widget : QApplication::allWidgets())
            QCoreApplication::sendEvent(widget, &change);
    }
}

void App::closeEvent(QCloseEvent* event) {
    if (m_shutDownDone) {
        event->accept();
        return;
    }
    // The oven library is stopped first; the window closes once that has finished.
    event->ignore();
    if (!m_shuttingDown)
        shutDown();
}

QCoro::Task<> App::shutDown() {
    m_shuttingDown = true;
    co_await finalizeNativeHub();
    m_shutDownDone = true;
    close();
}
