#pragma once

#include <QToolButton>

class AppCubit;
class QMenu;

// A language icon and the current language code in capitals ("EN"). A press opens the
// menu of the nine interface languages; choosing one changes the language of the whole
// application. Used on the login page and in the navigation frame's bar.
class LanguageMenuButton : public QToolButton {
    Q_OBJECT
public:
    explicit LanguageMenuButton(AppCubit& appCubit, QWidget* parent = nullptr);

    // The nine codes with their own names, in menu order.
    static const QList<QPair<QString, QString>>& languages();

    QMenu* languageMenu() const { return m_menu; }

private:
    void showCurrentCode();

    AppCubit& m_appCubit;
    QMenu* m_menu;
};
