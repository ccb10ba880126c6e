#pragma once

#include "core/l10n/app_localizations.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>

#include <functional>

// The table of an administration page, driven by column descriptions: each column names its
// title, its width and how a row's cell reads. Rows are counted and read through the page's
// own list, so the model holds no copy of it. The row that the page holds selected (by value)
// has the selection background.
class AdminTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { IsButtonRole = Qt::UserRole + 1 };

    struct Column {
        std::function<QString(const AppLocalizations&)> title;
        // 0: an equal share of the width the fixed columns leave.
        int width = 0;
        Qt::Alignment alignment = Qt::AlignVCenter | Qt::AlignLeft;
        std::function<QString(int row)> text;
        // A cell that is a text button (View Address): a tap on it does not select the row.
        bool isButton = false;
        // Further roles of a cell (colour, font of a status); an invalid value: none.
        std::function<QVariant(int row, int role)> decoration;
    };

    AdminTableModel(QList<Column> columns, QObject* parent = nullptr);

    // The rows changed: count, texts or selection.
    void setRows(std::function<int()> count, std::function<bool(int row)> isSelected);
    void refresh();
    void setTexts(const AppLocalizations* texts);
    void setSelectionColor(const QColor& color) { m_selectionColor = color; }

    const QList<Column>& columns() const { return m_columns; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Column> m_columns;
    std::function<int()> m_count = [] { return 0; };
    std::function<bool(int)> m_isSelected = [](int) { return false; };
    const AppLocalizations* m_texts = nullptr;
    QColor m_selectionColor;
};
