#pragma once

#include <QStyledItemDelegate>

// Draws a menu row of HierarchyListModel: the indent of its depth, the check box while
// editing is enabled, and the rounded body with the expand arrow of a category, the label and,
// on the desktop, the title picture at the right end. The placeholder position is a raised
// card asking for a drop. The position a drag would drop on is outlined.
class HierarchyItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Part { none, checkBox, expandButton, body };

    static constexpr int rowHeight = 56;
    static constexpr int bodyHeight = 48;
    static constexpr int thumbnailMaximumWidth = 175;

    HierarchyItemDelegate(bool isMobile, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a part of the row at index lies within rowRect; an empty rectangle when the row
    // has no such part.
    QRect partRect(Part part, const QRect& rowRect, const QModelIndex& index) const;
    // The part under the point, which lies in rowRect.
    Part partAt(const QPoint& point, const QRect& rowRect, const QModelIndex& index) const;

private:
    struct Geometry {
        QRect checkBox;
        QRect body;
        QRect expandButton;
        QRect text;
        QRect thumbnail;
    };
    Geometry geometryOf(const QRect& rowRect, const QModelIndex& index) const;
    void paintPlaceholder(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const;
    void paintRow(QPainter* painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const;

    bool m_isMobile;
};
