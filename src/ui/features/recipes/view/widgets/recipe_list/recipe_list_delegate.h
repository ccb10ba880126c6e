#pragma once

#include <QStyledItemDelegate>

// Draws one recipe row: while editing, a check box in front; then the row in the primary
// colour when selected and the primary-container colour otherwise, with the label in bold
// on one line and, on the desktop layout, the title picture at its right end. A click on
// the check box asks for a tick (checkClicked), anywhere else on the row for the selection
// (rowClicked).
class RecipeListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    RecipeListDelegate(bool showsPictures, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the check box and the row lie in an item's rectangle.
    static QRect checkBoxRect(const QRect& item);
    static QRect rowRect(const QRect& item, bool isEditingEnabled);

    static constexpr int checkBoxSize = 24;
    static constexpr int rowMinimumHeight = 48;

signals:
    void checkClicked(const QModelIndex& index);
    void rowClicked(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintCheckBox(QPainter* painter, const QRect& box, bool checked,
                       const QWidget* context) const;

    bool m_showsPictures;
};
