#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <chrono>

class AppScope;
class Navigator;
class QLabel;
class QPushButton;

// The first page of every run: shows the start picture while it decides whether the user
// goes to the login or, with a stored login, straight into the navigation frame.
class SplashPage : public QWidget {
    Q_OBJECT
public:
    struct Delays {
        std::chrono::milliseconds decision{1200};
        std::chrono::milliseconds reconnection{10000};
    };

    SplashPage(AppScope& scope, Navigator& navigator, QWidget* parent = nullptr);
    SplashPage(AppScope& scope, Navigator& navigator, Delays delays, QWidget* parent = nullptr);

    bool showsReconnection() const { return m_reconnection; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<> decide();
    QCoro::Task<> goToLogin();
    // Whether the page is still where the user is: gone or left through "Go to login", a
    // decision still running must not navigate.
    static bool isMounted(const QPointer<SplashPage>& page);
    void showReconnection();
    void retranslate();

    AppScope& m_scope;
    Navigator& m_navigator;
    QLabel* m_message;
    QPushButton* m_goToLogin;
    bool m_reconnection = false;
    bool m_left = false;
};
