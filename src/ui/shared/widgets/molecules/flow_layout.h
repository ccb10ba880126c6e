#pragma once

#include <QLayout>
#include <QList>

#include <utility>

// Items side by side while their least widths fit, the rest wrapped onto further rows, each
// item as high as it asks at its width, at the top of its row or, with Qt::AlignVCenter in
// rowAlignment, in its middle. A row's room goes in equal shares first to bring its items up
// to their preferred widths, then to those that may grow up to their largest widths; what is
// still left places the row by the horizontal part of rowAlignment.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, Qt::Alignment rowAlignment = Qt::AlignHCenter);
    ~FlowLayout() override;
    FlowLayout(const FlowLayout&) = delete;
    FlowLayout& operator=(const FlowLayout&) = delete;

    // Cells of one width in place of each item's own, at most columns of them to a row and as
    // many as the widest least width allows; an item that cannot fill its cell is placed in
    // it by rowAlignment.
    void setUniformColumns(int columns);
    // Off: no item grows past its preferred width, whatever its size policy allows, as a row
    // of buttons at one side keeps its buttons' own widths.
    void setGrowsItems(bool grows);
    // On: the first item of a row gives up room before the others narrow, as a title beside
    // its actions wraps before the actions do; an item joins the row only at its preferred
    // width, and the first takes what is left.
    void setFirstItemYields(bool yields);
    // Panels that scroll inside: each row is as high as its items' least heights, and the
    // height given beyond that goes to the rows in equal shares.
    void setFillsHeight(bool fills);

    void addItem(QLayoutItem* item) override;
    void addLayout(QLayout* layout);
    void insertWidget(int index, QWidget* widget);
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    void invalidate() override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Placed {
        QLayoutItem* item;
        QRect cell; // the room it is given: x and width; y and height follow its row
        int width;
    };
    struct Row {
        QList<Placed> items;
        int height = 0;
    };

    QList<Row> rowsFor(int width) const;
    QList<Row> ownWidthRows(const QList<QLayoutItem*>& items, int width) const;
    QList<Row> uniformRows(const QList<QLayoutItem*>& items, int width) const;
    int heightOf(QLayoutItem* item, int width) const;
    int usedHeight(const QList<Row>& rows) const;
    // Where something narrower than its room begins within it.
    int offsetOf(int spare) const;
    QList<QLayoutItem*> shownItems() const;

    QList<QLayoutItem*> m_items;
    Qt::Alignment m_rowAlignment;
    int m_uniformColumns = 0;
    bool m_growsItems = true;
    bool m_firstItemYields = false;
    bool m_fillsHeight = false;
    // The last width asked about and its height: the layouts above ask many times a pass.
    mutable std::pair<int, int> m_heightForWidth{-1, 0};
};
