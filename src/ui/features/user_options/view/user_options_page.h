#pragma once

#include <QWidget>

class AppScope;
class Navigator;
class UserOptionsView;

// The child page "user_options" of the navigation frame. Its log-out asks first while edits
// are not uploaded, then logs the user out, resets the editing holders and the stored login
// choices, and leaves only "/login" in the page stack.
class UserOptionsPage : public QWidget {
    Q_OBJECT
public:
    UserOptionsPage(AppScope& scope, Navigator& navigator, QWidget* parent = nullptr);

    UserOptionsView* view() const { return m_view; }

private:
    UserOptionsView* m_view;
};
