#include "ui/app/view/app.h"

#include "core/app/app_scope.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/foundation/service_registry.h"
#include "core/l10n/app_localizations.h"
#include "ui/app/app_router.h"
#include "ui/app/language_switch.h"
#include "ui/app/view/oven_communication_listener.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/unsaved_edits_question.h"

#include <QCloseEvent>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Registered before any holder exists, so that every request of the run reuses its
// connections.
std::shared_ptr<QNetworkAccessManager> registeredNetwork() {
    auto network = std::make_shared<QNetworkAccessManager>();
    ServiceRegistry::instance().registerSingleton(network);
    return network;
}

// The narrowest phone the pages are laid out for.
constexpr int smallestPhoneSide = 320;
} // namespace

App::App(QWidget* parent)
    : QWidget(parent)
    , m_network(registeredNetwork())
    , m_scope(new AppScope(this))
    , m_router(new AppRouter(*m_scope, this))
    , m_listener(new OvenCommunicationListener(*m_scope, this))
    , m_languageSwitch(new LanguageSwitch(*m_scope->appCubit(), this))
    , m_leastSizeHold(new QTimer(this)) {
    setObjectName(QStringLiteral("App"));
    resize(1280, 800);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window's least size is set once the layouts have settled (below), never by the
    // layout itself while they change.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_leastSizeHold->setSingleShot(true);
    m_leastSizeHold->setInterval(0);
    connect(m_leastSizeHold, &QTimer::timeout, this, &App::holdSettledLeastSize);
    layout->addWidget(m_router->view());

    connect(m_languageSwitch, &LanguageSwitch::languageChanged, this, &App::showTitle);
    showTitle(m_languageSwitch->languageCode());
    m_router->start();
}

App::~App() {
    // Pages go before the holders they watch.
    delete m_router->view();
}

void App::showTitle(const QString& languageCode) {
    if (const AppLocalizations* texts = lookupAppLocalizations(languageCode))
        setWindowTitle(texts->appBarTitle());
}

bool App::event(QEvent* event) {
    // Laying out the pages may switch more of them between their layouts, which asks for
    // another round; the least size is taken once no round is left.
    if (event->type() == QEvent::LayoutRequest)
        m_leastSizeHold->start();
    return QWidget::event(event);
}

// A resize across the phone threshold switches the pages' layouts one after another; a least
// size taken in between would mix the two. The wide layout's least size holds the window only
// down to the smallest phone, so that a window manager which keeps a window at its least size
// still lets it narrow into the phone layout in one step; the phone layout's own least size is
// held whole.
void App::holdSettledLeastSize() {
    QSize least = layout()->totalMinimumSize();
    if (!ThemeGetter::isMobileSize(QSizeF(size())))
        least = least.boundedTo(QSize(smallestPhoneSide, smallestPhoneSide));
    setMinimumSize(least);
}

void App::closeEvent(QCloseEvent* event) {
    if (m_shutDownDone) {
        event->accept();
        return;
    }
    // Edits not uploaded are asked about and the oven library is stopped first; the window
    // closes once that has finished.
    event->ignore();
    if (!m_shuttingDown)
        shutDown();
}

QCoro::Task<> App::shutDown() {
    m_shuttingDown = true;
    QPointer<App> self(this);
    auto asked = UnsavedEditsQuestion::mayDiscard(this, *m_scope,
                                                  UnsavedEditsQuestion::Leaving::closeWindow);
    const bool mayClose = co_await std::move(asked);
    if (!self)
        co_return;
    if (!mayClose) {
        // Kept: the window stays open with the edits.
        m_shuttingDown = false;
        co_return;
    }
    co_await finalizeNativeHub();
    m_shutDownDone = true;
    close();
}
