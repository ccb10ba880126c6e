/*
 * Runs the login as a chain of step widgets: jumpTo discards the current one and has createStep
 * build the next. The forms call back into the on... handlers, which ask the cubits of the scope
 * to log in or load lists and then either jump to another step or end in openFrame. The
 * credentials and the region are kept between steps because the region and chain steps log in
 * again with them. The region, chain and store handlers compare m_stepsShown around their waits,
 * so that a step left in the meantime does not carry on.
 */
#include "ui/features/login/view/login_view.h"

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/authentication_flows.h"
#include "core/features/auth/utils/login_choices.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/shared/permissions/permissions.h"
#include "ui/features/login/view/forms/login_form.h"
#include "ui/features/login/view/forms/select_chain_form.h"
#include "ui/features/login/view/forms/select_region_form.h"
#include "ui/features/login/view/forms/select_store_form.h"
#include "ui/features/login/view/login_desktop_layout.h"
#include "ui/features/login/view/login_mobile_layout.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/navigation/navigator.h"
#include "ui/shared/widgets/molecules/language_menu_button.h"

#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// These numbers leave the class as plain ints through currentStep() and stepChanged, so changing
// them affects callers too.
enum Step { CredentialsStep = 0, RegionStep = 1, RetailChainStep = 2, StoreStep = 3 };
} // namespace

LoginView::LoginView(AppScope& scope, Navigator& navigator, QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_navigator(navigator)
    , m_layoutMode(new LayoutModeWatcher(this))
    , m_layouts(new QStackedLayout(this))
    , m_desktop(new LoginDesktopLayout(this))
    , m_mobile(new LoginMobileLayout(this))
    , m_languageButton(new LanguageMenuButton(*scope.appCubit(), this))
    , m_stepView(new QWidget(this))
    , m_stepSlot(new QVBoxLayout(m_stepView)) {
    setObjectName(QStringLiteral("loginView"));
    m_stepView->setObjectName(QStringLiteral("loginStepView"));
    m_stepSlot->setContentsMargins(0, 0, 0, 0);
    m_layouts->addWidget(m_desktop);
    m_layouts->addWidget(m_mobile);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this, &LoginView::placeStepView);
    // Runs on each change of the auth state, not just on a logout; forgetEndedLogin itself returns
    // early while a user is set.
    connect(scope.authCubit(), &CubitBase::stateChanged, this, &LoginView::forgetEndedLogin);
    // Called once by hand, as no mode change has to come before the first display. It puts the
    // step view into a layout before jumpTo fills it with the first step.
    placeStepView();
    jumpTo(CredentialsStep);
}

bool LoginView::isMobileLayout() const {
    return m_layouts->currentWidget() == m_mobile;
}

void LoginView::setCreateHandlers(CreateHandlers handlers) {
    m_createHandlers = std::move(handlers);
    // A select form on screen got its handler when it was created and needs the new one now. On
    // the credentials step the cast gives null and nothing is done; later steps pick theirs up in
    // createStep.
    if (auto* form = qobject_cast<SelectForm*>(m_stepWidget))
        form->setCreateHandler(createHandlerFor(m_step));
}

void LoginView::placeStepView() {
    // The two layouts are sibling types, so both branches are cast to the common base to give the
    // conditional one type.
    LoginLayout* target = m_layoutMode->isMobile() ? static_cast<LoginLayout*>(m_mobile)
                                                   : static_cast<LoginLayout*>(m_desktop);
    // The same step view is moved, not rebuilt, so typed input survives a resize. m_stepsShown
    // stays unchanged as well, so a handler that is waiting still counts as being on its step.
    target->adopt(m_languageButton, m_stepView);
    m_layouts->setCurrentWidget(target);
}

void LoginView::jumpTo(int step) {
    if (m_stepWidget) {
        // The old step may still be running the handler that led here.
        m_stepSlot->removeWidget(m_stepWidget);
        // The deletion waits for the event loop, so the old step is taken out of sight at once.
        m_stepWidget->hide();
        m_stepWidget->deleteLater();
    }
    // A new login starts from the credentials step; what was typed before is forgotten.
    if (step == CredentialsStep) {
        m_credentials.reset();
        m_regionId.reset();
    }
    m_step = step;
    // Counts the steps shown, not the step numbers, so showing the same step again also ends older
    // waits. For example, the credentials are shown as 1 and the region step as 2; Back makes it
    // 3, and a region login that answers now compares 3 with its saved 2 and stops.
    ++m_stepsShown;
    m_stepWidget = createStep(step);
    m_stepSlot->addWidget(m_stepWidget);
    m_stepWidget->show();
    emit stepChanged(step);
}

QWidget* LoginView::createStep(int step) {
    SelectForm* form = nullptr;
    switch (step) {
    case RegionStep:
        form = new SelectRegionForm(
            m_scope, m_navigator, [this](qint64 id) { return onRegionNext(id); },
            [this] { onRegionBack(); }, m_stepView);
        break;
    case RetailChainStep:
        form = new SelectChainForm(
            m_scope, m_navigator, [this](qint64 id) { return onChainNext(id); },
            [this] { onChainBack(); }, m_stepView);
        break;
    case StoreStep:
        form = new SelectStoreForm(
            m_scope, m_navigator, [this](qint64 id) { return onStoreNext(id); },
            [this] { onStoreBack(); }, m_stepView);
        break;
    // Any other number gives the credentials form. It returns here because it takes no create
    // handler, unlike the select forms below.
    default:
        return new LoginForm(
            m_scope,
            [this](const LoginCredentials& credentials, const AuthenticatedUser& user) {
                return onLoginSubmit(credentials, user);
            },
            m_stepView);
    }
    form->setCreateHandler(createHandlerFor(step));
    return form;
}

std::function<void()> LoginView::createHandlerFor(int step) const {
    switch (step) {
    case RegionStep:
        return m_createHandlers.region;
    case RetailChainStep:
        return m_createHandlers.retailChain;
    case StoreStep:
        return m_createHandlers.store;
    default:
        return {};
    }
}

// Nobody logged in: there is no re-login the typed password could still serve.
void LoginView::forgetEndedLogin() {
    if (m_scope.authCubit()->state().user)
        return;
    m_credentials.reset();
    m_regionId.reset();
}

// Back, or another step, overtakes what a step's handler would still do after its wait.
bool LoginView::isStillOn(const QPointer<LoginView>& view, quint64 stepsShown) {
    // The pointer is tested first because the view may have been destroyed during the wait. Being
    // static, the check itself needs no living view.
    return view && view->m_stepsShown == stepsShown;
}

void LoginView::openFrame() {
    // The frame opens over this page, which stays below it: nothing typed may stay behind.
    m_credentials.reset();
    m_regionId.reset();
    // Reached straight from the credentials step, the filled form is still on screen and has to be
    // emptied. After the store step the cast gives null.
    if (auto* form = qobject_cast<LoginForm*>(m_stepWidget))
        form->clearFields();
    m_navigator.push(QStringLiteral("/oven/home"));
}

// Takes its arguments by value, so that the coroutine owns them and does not depend on the
// references the form passed. The first matching case picks the next step: region permission, then
// chain permission or no chain, then the direct way to the ovens, and otherwise the store step.
QCoro::Task<> LoginView::onLoginSubmit(LoginCredentials credentials, AuthenticatedUser user) {
    m_credentials = std::move(credentials);
    AuthenticationFlows::clearEditableState(m_scope);
    const AuthCubitState& auth = m_scope.authCubit()->state();
    if (auth.verifyPermission(permissions::regionsLockToggle)) {
        // Started without co_await, so the step appears without waiting for the list; the chain
        // and store lists are loaded the same way.
        m_scope.regionsCubit()->getAll();
        jumpTo(RegionStep);
        co_return;
    }
    if (auth.verifyPermission(permissions::retailChainsLockToggle) || !auth.user ||
        !user.retailChainId) {
        m_scope.retailChainCubit()->getAll();
        jumpTo(RetailChainStep);
        co_return;
    }
    // A user with a chain and a store but none of the three permissions has nothing to choose:
    // with storeId 12 the ovens of store 12 are loaded and the frame opens. Without a storeId the
    // store step follows.
    if (!auth.verifyPermission(permissions::dashboardLockToggle) && user.storeId) {
        QPointer<LoginView> self(this);
        co_await m_scope.ovenCubit()->getOvens(*user.storeId);
        if (self)
            openFrame();
        co_return;
    }
    m_scope.storeCubit()->getStores();
    jumpTo(StoreStep);
}

QCoro::Task<> LoginView::onRegionNext(qint64 regionId) {
    QPointer<LoginView> self(this);
    // Taken before the wait, since Back may show another step while the login is running.
    const quint64 shown = m_stepsShown;
    // Kept for onChainNext, which sends the region again together with the chain.
    m_regionId = regionId;
    // A copy, because m_credentials can be reset during the wait by Back or by a change of the
    // auth state.
    const LoginCredentials credentials = m_credentials.value_or(LoginCredentials{});
    const Outcome<AuthenticatedUser> login = co_await m_scope.authCubit()->loginAdmin(
        credentials.username, credentials.password, regionId, std::nullopt);
    // After a failed login the step stays as it is, and the choice is not recorded. The view must
    // be checked before any member is used again.
    if (!login.ok() || !isStillOn(self, shown))
        co_return;
    m_scope.retailChainCubit()->getAll();
    LoginChoices::update([regionId](AppDataIsar& record) { record.selectedRegionId = regionId; });
    jumpTo(RetailChainStep);
}

void LoginView::onRegionBack() {
    m_scope.authCubit()->logout();
    m_scope.retailChainCubit()->clearRetailChains();
    jumpTo(CredentialsStep);
}

QCoro::Task<> LoginView::onChainNext(qint64 retailChainId) {
    QPointer<LoginView> self(this);
    const quint64 shown = m_stepsShown;
    const LoginCredentials credentials = m_credentials.value_or(LoginCredentials{});
    // Stays empty when the region step was skipped, and the login is then sent without a region.
    const std::optional<qint64> regionId = m_regionId;
    const Outcome<AuthenticatedUser> login = co_await m_scope.authCubit()->loginAdmin(
        credentials.username, credentials.password, regionId, retailChainId);
    if (!login.ok() || !isStillOn(self, shown))
        co_return;
    m_scope.storeCubit()->getStores();
    LoginChoices::update(
        [retailChainId](AppDataIsar& record) { record.selectedRetailChainId = retailChainId; });
    jumpTo(StoreStep);
}

void LoginView::onChainBack() {
    m_scope.authCubit()->logout();
    m_scope.retailChainCubit()->clearRetailChains();
    jumpTo(RegionStep);
}

QCoro::Task<> LoginView::onStoreNext(qint64 storeId) {
    QPointer<LoginView> self(this);
    const quint64 shown = m_stepsShown;
    // Works on a copy of the logged-in user: the store is set there and handed to updateUser, so
    // this step needs no further login.
    std::optional<AuthenticatedUser> user = m_scope.authCubit()->state().user;
    if (!user)
        co_return;
    user->storeId = storeId;
    co_await m_scope.authCubit()->updateUser(*user);
    if (!isStillOn(self, shown))
        co_return;
    // Each wait can outlast the step, so each is followed by its own check. The store is recorded
    // only after both have passed.
    co_await m_scope.ovenCubit()->getOvens(storeId);
    if (!isStillOn(self, shown))
        co_return;
    LoginChoices::update([storeId](AppDataIsar& record) { record.selectedStoreId = storeId; });
    openFrame();
}

void LoginView::onStoreBack() {
    m_scope.storeCubit()->clearStores();
    // With the chain permission the login is kept, and another chain can be chosen with the same
    // credentials. Without it, going back ends the login and starts again from the credentials.
    if (m_scope.authCubit()->state().verifyPermission(permissions::retailChainsLockToggle)) {
        jumpTo(RetailChainStep);
        return;
    }
    m_scope.authCubit()->logout();
    jumpTo(CredentialsStep);
}
