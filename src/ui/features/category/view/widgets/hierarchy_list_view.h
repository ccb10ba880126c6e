#pragma once

#include "core/features/category/cubit/state/menu_row.h"
#include "ui/features/category/view/widgets/hierarchy_drop_target.h"
#include "ui/features/category/view/widgets/hierarchy_item_delegate.h"

#include <QListView>
#include <QPersistentModelIndex>

class CategoryCubit;
class HierarchyListModel;
class QDrag;

// The rows of one menu hierarchy as a list (HierarchyListModel drawn by
// HierarchyItemDelegate). A tap on the check box checks, on the arrow expands or collapses,
// on the body selects. On the desktop the reference list's rows are drag sources while
// editing is enabled and the working list's positions are drop targets, its placeholder
// the last of them.
class HierarchyListView : public QListView {
    Q_OBJECT
public:
    HierarchyListView(CategoryCubit& cubit, bool reference, bool isMobile,
                      QWidget* parent = nullptr);

    HierarchyListModel* hierarchyModel() const { return m_model; }
    HierarchyItemDelegate* hierarchyDelegate() const { return m_delegate; }
    bool acceptsRowDrops() const { return m_acceptsDrops; }
    bool rowsDraggable() const;
    // Where the part of the row at that position lies, in viewport coordinates.
    QRect partRect(int position, HierarchyItemDelegate::Part part) const;

    // A drag ready to run and the row that fades while it runs.
    struct PreparedDrag {
        QDrag* drag = nullptr; // belongs to the view
        std::optional<MenuRowId> fadedRow;
    };
    // The drag of the row at the position: the checked batch when the row is part of it,
    // else the row alone, which then fades. No drag for a position that is not draggable.
    PreparedDrag createDrag(int position);
    // The drop position under a point of the viewport: the row there, else the placeholder.
    int dropPositionAt(const QPoint& point) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void activate(int position, HierarchyItemDelegate::Part part);
    void startRowDrag(int position);
    void scrollNearEdge(const QPoint& point);
    void endHover();

    CategoryCubit& m_cubit;
    bool m_reference;
    bool m_isMobile;
    bool m_acceptsDrops;
    HierarchyListModel* m_model;
    HierarchyItemDelegate* m_delegate;
    HierarchyDropTarget m_drop;
    QPersistentModelIndex m_pressed;
    QPoint m_pressPosition;
};
