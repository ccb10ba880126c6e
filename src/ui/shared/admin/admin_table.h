#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

class AdminTableModel;
class QLabel;
class QTableView;
class WrappingHeader;

// The table of an administration page: the column titles over one row per record, a line
// under each row, "No available items" under the titles while there is no row. A tap on a
// row reports the row; a tap on a button cell reports the row and the column instead. Columns
// that need more than the width scroll sideways.
class AdminTable : public QWidget {
    Q_OBJECT
public:
    AdminTable(AdminTableModel* model, int headerHeight, int rowHeight, QWidget* parent = nullptr);

    QTableView* view() const { return m_view; }
    QLabel* emptyLabel() const { return m_empty; }
    AdminTableModel* model() const { return m_model; }
    // The rectangle of a cell in the table's coordinates, for tests that tap it.
    QRect cellRect(int row, int column) const;
    // Narrow windows show fewer columns; the shown ones share the width.
    void setColumnShown(int column, bool shown);

signals:
    void rowTapped(int row);
    void buttonTapped(int row, int column);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyWidths();
    int cellsNeed(int column);
    void showEmptyText();

    AdminTableModel* m_model;
    QTableView* m_view;
    WrappingHeader* m_header;
    QLabel* m_empty;
    int m_headerHeight;
    int m_rowHeight;
    // Per column, what each text asked for, so that a selection's refresh measures nothing.
    QList<QHash<QString, int>> m_cellNeeds;
};
