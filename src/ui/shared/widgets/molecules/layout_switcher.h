#pragma once

#include <QSizePolicy>
#include <QWidget>

class LayoutModeWatcher;
class ShownPageLayout;

// A page's two layouts, built once: the mobile one is shown while the window's shorter
// side is under the mobile threshold, the desktop one otherwise, switching on resize.
class LayoutSwitcher : public QWidget {
    Q_OBJECT
public:
    LayoutSwitcher(QWidget* desktop, QWidget* mobile, QWidget* parent = nullptr);

    bool isMobileLayout() const;
    QWidget* desktop() const { return m_desktop; }
    QWidget* mobile() const { return m_mobile; }

private:
    void showLayout(bool isMobile);

    QWidget* m_desktop;
    QWidget* m_mobile;
    ShownPageLayout* m_layouts;
    LayoutModeWatcher* m_layoutMode;
    QSizePolicy m_desktopPolicy;
    QSizePolicy m_mobilePolicy;
};
