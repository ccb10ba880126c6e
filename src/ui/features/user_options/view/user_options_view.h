#pragma once

#include <QWidget>

#include <functional>

class AppScope;
class LanguagesDropdown;
class LayoutSwitcher;
class NavigationButton;
class PageHeader;
class QLabel;
class QPushButton;
class UserDetails;

// Who is logged in and for which scope, and the log-out. The mobile layout also carries
// the oven and language choices that its application bar lacks.
class UserOptionsView : public QWidget {
    Q_OBJECT
public:
    UserOptionsView(AppScope& scope, std::function<void()> onLogout, QWidget* parent = nullptr);

    LayoutSwitcher* layouts() const { return m_layouts; }
    PageHeader* header() const { return m_header; }
    QPushButton* desktopLogoutButton() const { return m_desktopLogout; }
    NavigationButton* mobileLogoutButton() const { return m_mobileLogout; }
    // The details of the layout shown now.
    UserDetails* details() const;
    QLabel* userName() const;
    QWidget* deviceDropdown() const { return m_devices; }
    LanguagesDropdown* languagesDropdown() const { return m_languages; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildDesktop();
    QWidget* buildMobile();
    QLabel* addCaption(const char* objectName, QWidget* parent);
    void showUser();
    void retranslate();

    AppScope& m_scope;
    std::function<void()> m_onLogout;
    PageHeader* m_header = nullptr;
    QLabel* m_desktopName = nullptr;
    QLabel* m_mobileName = nullptr;
    UserDetails* m_desktopDetails = nullptr;
    UserDetails* m_mobileDetails = nullptr;
    QPushButton* m_desktopLogout = nullptr;
    NavigationButton* m_mobileLogout = nullptr;
    QLabel* m_appTitle = nullptr;
    QLabel* m_appSettings = nullptr;
    QLabel* m_deviceCaption = nullptr;
    QLabel* m_languageCaption = nullptr;
    QWidget* m_devices = nullptr;
    LanguagesDropdown* m_languages = nullptr;
    LayoutSwitcher* m_layouts;
};
