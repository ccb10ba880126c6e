#pragma once

#include <QWidget>

class HistoryTableModel;
class HistoryTableView;
class LayoutModeWatcher;
class MenuTransferCubit;
class QLabel;

// The "History" panel: the stored revisions in the back-end's order, the chosen one
// highlighted; a tap chooses a revision, which loads its tree. Before the first download, and
// for an empty list, it says that there is no history.
class HistorySection : public QWidget {
    Q_OBJECT
public:
    explicit HistorySection(MenuTransferCubit& cubit, QWidget* parent = nullptr);

    HistoryTableView* tableView() const { return m_table; }
    HistoryTableModel* tableModel() const { return m_model; }
    QLabel* emptyLabel() const { return m_empty; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    void retranslate();

    MenuTransferCubit& m_cubit;
    HistoryTableModel* m_model;
    HistoryTableView* m_table;
    QLabel* m_empty;
    LayoutModeWatcher* m_layoutMode;
};
