#pragma once

#include "ui/features/category/view/widgets/hierarchy_drop_target.h"

#include <QLabel>

class CategoryCubit;

// What an empty working list shows: a centred hint. On the desktop the whole area is the
// drop target of position 0, outlined while rows hover over it.
class HierarchyEmptyDropArea : public QLabel {
    Q_OBJECT
public:
    HierarchyEmptyDropArea(CategoryCubit& cubit, bool isMobile, QWidget* parent = nullptr);

    void retranslate();
    bool isHovered() const { return m_hovered; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovered(bool hovered);

    bool m_isMobile;
    HierarchyDropTarget m_drop;
    bool m_hovered = false;
};
