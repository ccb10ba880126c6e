#pragma once

#include <QWidget>

class AppScope;
class CategoryContentListener;
class CategoryPageDesktopLayout;
class CategoryPageMobileLayout;
struct CategoryPageSlots;
class LayoutSwitcher;

// The menu editor in the layout the window's size asks for, inside the listener that opens
// its dialogs.
class CategoryView : public QWidget {
    Q_OBJECT
public:
    CategoryView(AppScope& scope, const CategoryPageSlots& pageSlots, QWidget* parent = nullptr);

    bool isMobileLayout() const;
    CategoryPageDesktopLayout* desktopLayout() const { return m_desktop; }
    CategoryPageMobileLayout* mobileLayout() const { return m_mobile; }
    CategoryContentListener* listener() const { return m_listener; }

private:
    CategoryPageDesktopLayout* m_desktop;
    CategoryPageMobileLayout* m_mobile;
    LayoutSwitcher* m_layouts;
    CategoryContentListener* m_listener;
};
