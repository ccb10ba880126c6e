#pragma once

#include "core/data/models/authenticated_user/authenticated_user.h"
#include "ui/features/login/view/forms/login_credentials.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AppScope;
class LayoutModeWatcher;
class LoginDesktopLayout;
class LoginLayout;
class LoginMobileLayout;
class Navigator;
class QStackedLayout;
class QVBoxLayout;

// The login's steps in one step view: 0 credentials, 1 region, 2 retail chain, 3 store.
// Only the visible step exists, so a step shown again starts afresh. The step view moves
// between the desktop and the mobile layout as the window crosses the mobile threshold.
class LoginView : public QWidget {
    Q_OBJECT
public:
    // The creation dialogs offered by the empty lists of steps 1 to 3; none: no button.
    struct CreateHandlers {
        std::function<void()> region;
        std::function<void()> retailChain;
        std::function<void()> store;
    };

    LoginView(AppScope& scope, Navigator& navigator, QWidget* parent = nullptr);

    int currentStep() const { return m_step; }
    QWidget* currentStepWidget() const { return m_stepWidget; }
    bool remembersCredentials() const { return m_credentials.has_value(); }
    bool isMobileLayout() const;
    void setCreateHandlers(CreateHandlers handlers);

signals:
    void stepChanged(int step);

private:
    void jumpTo(int step);
    QWidget* createStep(int step);
    std::function<void()> createHandlerFor(int step) const;
    void placeStepView();
    void forgetEndedLogin();
    void openFrame();
    static bool isStillOn(const QPointer<LoginView>& view, quint64 stepsShown);

    QCoro::Task<> onLoginSubmit(LoginCredentials credentials, AuthenticatedUser user);
    QCoro::Task<> onRegionNext(qint64 regionId);
    void onRegionBack();
    QCoro::Task<> onChainNext(qint64 retailChainId);
    void onChainBack();
    QCoro::Task<> onStoreNext(qint64 storeId);
    void onStoreBack();

    AppScope& m_scope;
    Navigator& m_navigator;
    LayoutModeWatcher* m_layoutMode;
    QStackedLayout* m_layouts;
    LoginDesktopLayout* m_desktop;
    LoginMobileLayout* m_mobile;
    QWidget* m_languageButton;
    QWidget* m_stepView;
    QVBoxLayout* m_stepSlot;
    QWidget* m_stepWidget = nullptr;
    int m_step = 0;
    quint64 m_stepsShown = 0; // counts jumpTo
    CreateHandlers m_createHandlers;
    std::optional<LoginCredentials> m_credentials;
    std::optional<qint64> m_regionId;
};
