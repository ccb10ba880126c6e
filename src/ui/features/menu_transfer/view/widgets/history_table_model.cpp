/*
 * Serves the stored revisions to the table and keeps track of the chosen one by its row number.
 * setRevisions replaces the list, rebuilds the id lookup and forgets the chosen row, so setChosen
 * has to follow it; setChosen finds the row through that lookup and signals only the rows whose
 * mark changed. Cell texts are formatted on demand in textAt, which display and tooltip share.
 */
#include "ui/features/menu_transfer/view/widgets/history_table_model.h"

#include "core/features/menu_transfer/utils/menu_transfer_texts.h"
#include "core/foundation/utils/shown_text.h"

#include <utility>

namespace {
// The whole text of a cut cell, within reason: a back-end may send any length.
constexpr qsizetype longestTooltip = 256;

// The ellipsis counts towards the limit: a text of 300 characters gives its first 255 and the
// ellipsis, 256 in all.
QString tooltipOf(const QString& text) {
    return text.size() <= longestTooltip ? text : text.left(longestTooltip - 1) + QChar(0x2026);
}
} // namespace

HistoryTableModel::HistoryTableModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void HistoryTableModel::setRevisions(const QList<RecipeHistory>& revisions) {
    // A cheap test of shared storage, not of contents: an equal list with storage of its own still
    // causes a reset. Two empty lists need not share storage, hence the second condition.
    if (revisions.isSharedWith(m_revisions) || (revisions.isEmpty() && m_revisions.isEmpty()))
        return;
    beginResetModel();
    m_revisions = revisions;
    m_firstRowOfId.clear();
    m_firstRowOfId.reserve(m_revisions.size());
    // Walked from the end, so that for a repeated id the lowest row is written last and stays: ids
    // 7, 9, 7 leave 7 at row 0.
    for (qsizetype row = m_revisions.size() - 1; row >= 0; --row)
        m_firstRowOfId.insert(m_revisions.at(row).id, int(row));
    // The old row number means nothing in the new list, and views may ask for data as soon as the
    // reset ends.
    m_chosenRow = -1;
    endResetModel();
}

void HistoryTableModel::setChosen(const std::optional<RecipeHistory>& revision) {
    if (!revision) {
        markChosen(-1);
        return;
    }
    // A mark that already fits is kept without a lookup.
    if (m_chosenRow >= 0 && m_revisions.at(m_chosenRow) == *revision)
        return;
    markChosen(rowOf(*revision));
}

void HistoryTableModel::setHeaderTexts(const QStringList& texts) {
    m_headerTexts = texts;
    emit headerDataChanged(Qt::Horizontal, 0, numberOfColumns - 1);
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_revisions.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : numberOfColumns;
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
    // Also turns away indexes of another model or beyond the list, so textAt can read its row
    // unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return textAt(index.row(), index.column());
    case Qt::ToolTipRole:
        return tooltipOf(textAt(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return index.column() == DateTimeColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignCenter);
    case isChosenRole:
        return index.row() == m_chosenRow;
    default:
        return {};
    }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= numberOfColumns)
        return {};
    // Yields an empty text as long as no headings have been set.
    if (role == Qt::DisplayRole)
        return m_headerTexts.value(section);
    // Long headings wrap into the header's second line on narrow tables.
    if (role == Qt::TextAlignmentRole)
        return section == DateTimeColumn
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap)
                   : QVariant(Qt::AlignCenter | Qt::TextWordWrap);
    return {};
}

QString HistoryTableModel::textAt(int row, int column) const {
    const RecipeHistory& revision = m_revisions.at(row);
    switch (column) {
    case DateTimeColumn:
        return menu_transfer_texts::revisionTimestamp(revision.timestampUTC);
    case CategoryCountColumn:
        return menu_transfer_texts::revisionCount(revision.categoryCount);
    case RecipeCountColumn:
        return menu_transfer_texts::revisionCount(revision.recipeCount);
    default:
        return shownText(revision.version);
    }
}

int HistoryTableModel::rowOf(const RecipeHistory& revision) const {
    // The id alone does not decide: the whole revision must be equal, and -1 means that no row
    // holds it.
    const int first = m_firstRowOfId.value(revision.id, -1);
    if (first < 0 || m_revisions.at(first) == revision)
        return first;
    // The same id on another revision further down: only then is the list walked.
    for (qsizetype row = first + 1; row < m_revisions.size(); ++row) {
        if (m_revisions.at(row) == revision)
            return int(row);
    }
    return -1;
}

void HistoryTableModel::markChosen(int row) {
    if (row == m_chosenRow)
        return;
    // The new row is stored before the signals go out, so that views which read the role in
    // response see the new mark. A move from row 2 to 5 signals both rows, one from -1 to 5 only
    // row 5.
    const int previous = std::exchange(m_chosenRow, row);
    for (const int changed : {previous, row}) {
        if (changed >= 0)
            emit dataChanged(index(changed, 0), index(changed, numberOfColumns - 1),
                             {isChosenRole});
    }
}
