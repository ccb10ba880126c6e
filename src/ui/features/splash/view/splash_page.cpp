/*
 * Shows an animated picture while the session is restored, then chooses the first route. The
 * constructor starts two independent timers: one reveals the reconnection message with a login
 * button, the other runs decide(), which loads the lists the user may manage and then the ovens.
 * The user can leave through the button while decide() is suspended, so it checks after each await
 * that the page still exists and has not been left. That keeps the two ways out from both
 * navigating.
 */
#include "ui/features/splash/view/splash_page.h"

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/authentication_flows.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/shared/assets/asset_bundle.h"
#include "core/shared/permissions/permissions.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/navigation/navigator.h"
#include "ui/shared/styles/themed_primary_outlined_button_style.h"

#include <QCoro/QCoroTimer>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

SplashPage::SplashPage(AppScope& scope, Navigator& navigator, QWidget* parent)
    : SplashPage(scope, navigator, Delays{}, parent) {}

SplashPage::SplashPage(AppScope& scope, Navigator& navigator, Delays delays, QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_navigator(navigator)
    , m_message(new QLabel(this))
    , m_goToLogin(new QPushButton(this)) {
    setObjectName(QStringLiteral("SplashRoute"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("splashPicture"));
    picture->setAlignment(Qt::AlignCenter);
    // The label does not take ownership of the movie it shows, so the movie is given the label as
    // parent and is deleted with it.
    auto* movie =
        new QMovie(AssetBundle::path(QStringLiteral("assets/images/splash.gif")), {}, picture);
    picture->setMovie(movie);
    movie->start();

    m_message->setObjectName(QStringLiteral("splashMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_goToLogin->setObjectName(QStringLiteral("goToLoginButton"));
    ThemedPrimaryOutlinedButtonStyle::fromContext(this).applyTo(m_goToLogin);
    // The button stays hidden until showReconnection() runs, so a quick start never offers it.
    m_goToLogin->hide();
    connect(m_goToLogin, &QPushButton::clicked, this, [this] { goToLogin(); });

    // Two layers: the picture centred on the whole page, the message column at the bottom.
    auto* column = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(8);
    columnLayout->addWidget(m_message, 0, Qt::AlignHCenter);
    columnLayout->addWidget(m_goToLogin, 0, Qt::AlignHCenter);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    // Both widgets go into cell 0, 0 and therefore overlap. The column was created after the
    // picture and lies above it, so the button receives its clicks.
    layout->addWidget(picture, 0, 0, Qt::AlignCenter);
    layout->addWidget(column, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    retranslate();

    // Neither timer is cancelled: both check that the page still exists.
    QTimer::singleShot(delays.reconnection, this, [this] { showReconnection(); });
    // This runs whether or not the reconnection message is already showing; that message alone
    // does not stop the decision.
    QTimer::singleShot(delays.decision, this, [this] { decide(); });
}

void SplashPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SplashPage::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // The flag keeps the right message across a language change: once the reconnection text is up,
    // it is translated and not replaced by the initial one.
    m_message->setText(m_reconnection ? texts.reconnectionError() : texts.userInitialization());
    m_goToLogin->setText(texts.goToLogin());
}

void SplashPage::showReconnection() {
    m_reconnection = true;
    m_goToLogin->show();
    retranslate();
}

QCoro::Task<> SplashPage::decide() {
    QPointer<SplashPage> self(this);
    // The button may have been pressed before this timer fired; there is then nothing left to
    // decide.
    if (!isMounted(self))
        co_return;
    AppScope& scope = m_scope;
    AuthenticationFlows::clearEditableState(scope);
    const std::optional<AuthenticatedUser> user = co_await scope.authCubit()->initializeAuth();
    if (!isMounted(self))
        co_return;
    if (!user) {
        m_navigator.replace(QStringLiteral("/login"));
        co_return;
    }
    const AuthCubitState& auth = scope.authCubit()->state();
    // The permissions are copied into locals before the first load, so the later branches do not
    // read the state reference after a suspension, when the cubit may have changed.
    const bool regions = auth.verifyPermission(permissions::regionsLockToggle);
    const bool chains = auth.verifyPermission(permissions::retailChainsLockToggle);
    const bool stores = auth.verifyPermission(permissions::dashboardLockToggle);
    // The lists load one after another, each only with its permission. Their results are not
    // looked at here, so an unsuccessful load that returns normally still lets the oven step run.
    if (regions) {
        co_await scope.regionsCubit()->getAll();
        if (!isMounted(self))
            co_return;
    }
    if (chains) {
        co_await scope.retailChainCubit()->getAll();
        if (!isMounted(self))
            co_return;
    }
    if (stores) {
        co_await scope.storeCubit()->getStores();
        if (!isMounted(self))
            co_return;
    }
    // A user without a store asks for the ovens of store 0.
    const auto ovens = co_await scope.ovenCubit()->getOvens(user->storeId.value_or(0));
    if (!isMounted(self))
        co_return;
    // A missing result and an empty list are treated alike: both open the system settings, while
    // one oven or more opens the home route.
    const bool noOven = !ovens || ovens->isEmpty();
    m_navigator.push(noOven ? QStringLiteral("/oven/system_settings")
                            : QStringLiteral("/oven/home"));
}

// Static and given the guarded pointer, so that it can be asked after the page has been destroyed.
bool SplashPage::isMounted(const QPointer<SplashPage>& page) {
    return page && !page->m_left;
}

QCoro::Task<> SplashPage::goToLogin() {
    // The page leaves at the first press; the deletion of its widget may come later.
    if (m_left)
        co_return;
    // Set before the await, so that a decide() resuming during the logout finds the page left and
    // does not navigate as well.
    m_left = true;
    QPointer<SplashPage> self(this);
    Navigator& navigator = m_navigator;
    co_await m_scope.authCubit()->logout();
    // Only destruction is tested here. isMounted() would be false by now, since m_left is already
    // set, and the login route would never open.
    if (self)
        navigator.replace(QStringLiteral("/login"));
}
