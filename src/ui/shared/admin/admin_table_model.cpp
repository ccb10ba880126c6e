/*
 * Serves the table from functions instead of stored rows: the count, the selection and the cell
 * contents are asked for at each read. Whoever changes the data behind them must therefore call
 * refresh(), or the view keeps showing what it read before.
 */
#include "ui/shared/admin/admin_table_model.h"

#include "core/foundation/utils/shown_text.h"

#include <utility>

AdminTableModel::AdminTableModel(QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns)) {}

void AdminTableModel::setRows(std::function<int()> count, std::function<bool(int)> isSelected) {
    m_count = std::move(count);
    m_isSelected = std::move(isSelected);
    // Comes after both assignments, so that views read again through the new functions.
    refresh();
}

void AdminTableModel::refresh() {
    // Nothing happens between the two calls because the data lives elsewhere and has already
    // changed.
    beginResetModel();
    endResetModel();
}

void AdminTableModel::setTexts(const AppLocalizations* texts) {
    // Only the pointer is kept, so the texts must outlive their use here.
    m_texts = texts;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int AdminTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : m_count();
}

int AdminTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant AdminTableModel::data(const QModelIndex& index, int role) const {
    // Stops invalid or out of range indexes before they reach at() or the page's functions.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Column& column = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A cell may hold lines of its own, such as the date and time of the statistics.
        return shownText(column.text(index.row()), LineBreaks::Keep);
    case Qt::TextAlignmentRole:
        return int(column.alignment);
    case Qt::BackgroundRole:
        // An invalid QVariant leaves an unselected row its usual background.
        return m_isSelected(index.row()) ? QVariant(m_selectionColor) : QVariant();
    case IsButtonRole:
        return column.isButton;
    default:
        return column.decoration ? column.decoration(index.row(), role) : QVariant();
    }
}

QVariant AdminTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    // Titles are empty until setTexts() has supplied the localizations.
    if (role == Qt::DisplayRole)
        return m_texts ? m_columns.at(section).title(*m_texts) : QString();
    if (role == Qt::TextAlignmentRole)
        return int(m_columns.at(section).alignment);
    return {};
}
