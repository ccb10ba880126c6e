#pragma once

#include <QWidget>

class AppRouter;
class AppScope;
class LoginView;

// The route target of "/login": the login steps from the credentials to a working scope.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    LoginPage(AppScope& scope, AppRouter& router, QWidget* parent = nullptr);

    LoginView* view() const { return m_view; }

private:
    LoginView* m_view;
};
