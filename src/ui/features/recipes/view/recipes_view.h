#pragma once

#include "ui/shared/page_slots/recipe_set_slots.h"

#include <QWidget>

class AppScope;
class LayoutModeWatcher;
class RecipesPageDesktopLayout;
class RecipesPageMobileLayout;
class ShownPageLayout;

// The recipe page in its desktop or mobile layout, chosen by the window's size and
// switched as the window crosses the threshold.
class RecipesView : public QWidget {
    Q_OBJECT
public:
    RecipesView(AppScope& scope, const RecipeSetSlots& pageSlots, QWidget* parent = nullptr);

    bool isMobileLayout() const;
    RecipesPageDesktopLayout* desktopLayout() const { return m_desktop; }
    RecipesPageMobileLayout* mobileLayout() const { return m_mobile; }

private:
    void showLayout(bool isMobile);

    LayoutModeWatcher* m_layoutMode;
    ShownPageLayout* m_layouts;
    RecipesPageDesktopLayout* m_desktop;
    RecipesPageMobileLayout* m_mobile;
};
