#pragma once

#include <QTableView>

// The table of stored revisions: the wide date and version columns, the narrow counts; a
// tap on a row, Enter or Space emit rowTapped, also for the row already chosen.
class HistoryTableView : public QTableView {
    Q_OBJECT
public:
    explicit HistoryTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

signals:
    void rowTapped(int row);

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitColumns();
};
