#pragma once

#include <QFrame>

#include <optional>

class QLabel;
class QListView;
class QStackedLayout;
class QToolButton;
class RecipeCubit;
class RecipeListDelegate;
class RecipeListModel;

// The recipe list panel: "Recipe List" (desktop), the delete button while editing and the
// filter button on top, the rows below. Without recipes and without a filter there is no
// panel: the mobile layout says "No recipes available", the desktop one leaves the column
// empty. A row tap selects the recipe; while editing, its check box ticks it.
class RecipeList : public QWidget {
    Q_OBJECT
public:
    RecipeList(RecipeCubit& cubit, bool isMobile, QWidget* parent = nullptr);

    QListView* view() const { return m_view; }
    RecipeListModel* model() const { return m_model; }
    QToolButton* deleteButton() const { return m_delete; }
    QToolButton* filterButton() const { return m_filter; }
    QLabel* emptyLabel() const { return m_empty; }
    QWidget* panel() const { return m_panel; }
    bool showsPanel() const;
    // The filled filter icon, shown while a filter is set.
    bool filterIconShowsFilter() const { return m_filterIconShowsFilter.value_or(false); }

    // The desktop column's width when the window has room for it; a narrow window (or one
    // beside the open drawer) takes it down to the least width so the editor stays usable.
    static constexpr int editingWidth = 400;
    static constexpr int lockedWidth = 360;
    static constexpr int leastWidth = 200;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* createTopLine();
    void toggleCheck(const QModelIndex& index);
    void select(const QModelIndex& index);
    void render();

    RecipeCubit& m_cubit;
    bool m_isMobile;
    QStackedLayout* m_pages;
    QFrame* m_panel;
    QLabel* m_title;
    QToolButton* m_delete;
    QToolButton* m_filter;
    QListView* m_view;
    RecipeListModel* m_model;
    RecipeListDelegate* m_delegate;
    QWidget* m_emptyPage;
    QLabel* m_empty;
    std::optional<bool> m_filterIconShowsFilter;
    int m_columnWidth = lockedWidth;
};
