#pragma once

#include "backend_fixture.h"
#include "core/app/app_scope.h"
#include "core/features/category/cubit/state/menu_row.h"
#include "ui/app/app_router.h"
#include "ui/features/category/view/widgets/hierarchy_item_delegate.h"

#include <QApplication>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <memory>

class CategoryCubit;
class CategoryListScreen;
class CategoryPageFooter;
class CategoryPage;
class HierarchyListView;
class RecipeReferenceListScreen;

// One test's menu editor: the fake back-end with the demo menu, the admin logged in, and the
// page in a window of the given size.
class CategoryWorld {
public:
    static constexpr QSize desktopSize{1280, 800};
    static constexpr QSize mobileSize{400, 800};

    explicit CategoryWorld(QSize size = desktopSize);
    ~CategoryWorld();

    // Empty when the world is ready.
    QString problem() const { return m_problem; }

    BackendFixture& fixture() { return *m_fixture; }
    AppScope& scope() { return *m_scope; }
    CategoryCubit& cubit();
    CategoryPage& page() { return *m_page; }
    QWidget& window() { return *m_window; }
    bool isMobile() const;

    // Of the layout shown.
    CategoryPageFooter* footer() const;
    CategoryListScreen* workingScreen() const;
    RecipeReferenceListScreen* referenceScreen() const;
    HierarchyListView* workingList() const;
    HierarchyListView* referenceList() const;

    // The demo menu downloaded into the reference list; editing unlocked when asked.
    bool download();
    void unlock();
    // The reference menu copied into the working list.
    void useReference();

    // The shown position of the first row with that name in a list; -1 when none.
    static int positionOf(const HierarchyListView* list, const QString& name);
    static std::optional<MenuRow> rowAt(const HierarchyListView* list, int position);
    // A tap on a part of the row at that position.
    static void tap(HierarchyListView* list, int position, HierarchyItemDelegate::Part part);

    // The first visible widget of that type inside the window, after the events ran.
    template <typename T>
    T* visible() const {
        for (T* widget : m_window->findChildren<T*>()) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }

private:
    std::unique_ptr<BackendFixture> m_fixture;
    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<QWidget> m_window;
    CategoryPage* m_page = nullptr;
    QString m_problem;
};

// Drags the rows of the mime data over a point of the list's viewport: enter and move, and,
// when drop is set, the drop.
void dragOver(HierarchyListView* list, QMimeData* data, const QPoint& point, bool drop);
