#pragma once

#include <QStyledItemDelegate>

class QTreeView;

// A row of the revision's tree, 48 high with a gap of 8 under it: the expand button (on
// expandable rows only: an upward arrow while open, a downward one while closed), the label,
// bold on the desktop, and there the node's picture at the right end. The chosen row is
// highlighted.
class HierarchyNodeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 48;
    static constexpr int rowGap = 8;
    static constexpr int expandButtonSize = 40;

    explicit HierarchyNodeDelegate(QTreeView* view);

    void setMobile(bool isMobile) { m_isMobile = isMobile; }
    bool isMobile() const { return m_isMobile; }

    // Where the expand button of a row lies within the row's rectangle.
    static QRect expandButtonRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Whether the row had a picture to paint.
    bool paintPicture(QPainter* painter, const QRect& row, const QModelIndex& index) const;

    const QTreeView* m_view;
    bool m_isMobile = false;
};
