#pragma once

#include <QWidget>

struct CategoryPageSlots;

class AppScope;
class CategoryView;

// The child page "recipe_category" of the navigation frame: the menu editor. It loads
// nothing when entered; it shows what the application-wide menu editor holder has.
class CategoryPage : public QWidget {
    Q_OBJECT
public:
    CategoryPage(AppScope& scope, const CategoryPageSlots& pageSlots, QWidget* parent = nullptr);

    CategoryView* view() const { return m_view; }

private:
    CategoryView* m_view;
};
