#pragma once

#include <QFont>
#include <QTableView>

#include <array>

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

    // As wide as the columns at their narrowest: no heading is cut and nothing scrolls
    // sideways.
    QSize minimumSizeHint() const override;

signals:
    void rowTapped(int row);

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitColumns();
    // The widths the date and the two counts ask for, the date on one line or two.
    std::array<int, 3> wantedWidths(bool dateOnOneLine) const;
    // A column's heading with its longest word on one line, and the section's padding.
    int headingWidth(int column) const;
    int headingOverhead(const QString& heading) const;
    // Tall enough for every heading, wrapped at its column's width.
    void fitHeaderHeight();

    QFont m_cellFont;
};
