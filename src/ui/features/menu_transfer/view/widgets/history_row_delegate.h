#pragma once

#include <QStyledItemDelegate>

class HistoryTableView;

// A cell of the revision table: the row 64 high with a line under it, highlighted while it
// holds the chosen revision; the counts and the version in the primary colour.
class HistoryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 64;

    explicit HistoryRowDelegate(HistoryTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const HistoryTableView* m_view;
};
