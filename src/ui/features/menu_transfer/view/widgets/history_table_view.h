#pragma once

#include <QFont>
#include <QTableView>

// The table of stored revisions: the wide date and version columns, the narrow counts; a
// tap on a row, Enter or Space emit rowTapped, also for the row already chosen.
class HistoryTableView : public QTableView {
    Q_OBJECT
public:
    explicit HistoryTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // On a phone the cells and headings take smaller texts, so that every column keeps room.
    void setMobile(bool isMobile);
    const QFont& cellFont() const { return m_cellFont; }

signals:
    void rowTapped(int row);

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitColumns();

    QFont m_cellFont;
};
