#pragma once

#include <QWidget>

class AppScope;
class LoginView;
class Navigator;

// The route target of "/login": the login steps from the credentials to a working scope.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    LoginPage(AppScope& scope, Navigator& navigator, QWidget* parent = nullptr);

    LoginView* view() const { return m_view; }

private:
    LoginView* m_view;
};
