#pragma once

#include "ui/features/menu_transfer/view/menu_transfer_sections.h"

#include <QWidget>

class AppScope;
class LayoutModeWatcher;
class MenuTransferPageDesktopLayout;
class MenuTransferPageMobileLayout;
class ShownPageLayout;
struct MenuTransferPageSlots;

// The history page's two layouts over one set of parts: the mobile one while the window's
// shorter side is under the mobile threshold, the desktop one otherwise. The parts move to
// the layout shown.
class MenuTransferView : public QWidget {
    Q_OBJECT
public:
    MenuTransferView(AppScope& scope, const MenuTransferPageSlots& pageSlots,
                     QWidget* parent = nullptr);

    const MenuTransferSections& sections() const { return m_sections; }
    MenuTransferPageDesktopLayout* desktopLayout() const { return m_desktop; }
    MenuTransferPageMobileLayout* mobileLayout() const { return m_mobile; }
    bool isMobileLayout() const;

private:
    void showLayout(bool isMobile);

    MenuTransferSections m_sections;
    MenuTransferPageDesktopLayout* m_desktop;
    MenuTransferPageMobileLayout* m_mobile;
    ShownPageLayout* m_layouts;
    LayoutModeWatcher* m_layoutMode;
};
