#pragma once

#include "core/data/models/recipe_history/recipe_history.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>

// The stored revisions as table rows, in the back-end's order: date and time, category count,
// recipe count, version. It holds the holder's list itself, so a state that keeps the list
// (a selection) costs no reset; the chosen revision is a role of its row.
class HistoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateTimeColumn, CategoryCountColumn, RecipeCountColumn, VersionColumn };
    static constexpr int numberOfColumns = 4;
    // bool: the row holds the chosen revision.
    static constexpr int isChosenRole = Qt::UserRole + 1;

    explicit HistoryTableModel(QObject* parent = nullptr);

    // Resets only for another list than the one shown.
    void setRevisions(const QList<RecipeHistory>& revisions);
    void setChosen(const std::optional<RecipeHistory>& revision);
    // Date/Time, Category Count, Recipe Count, Version.
    void setHeaderTexts(const QStringList& texts);

    const RecipeHistory& revisionAt(int row) const { return m_revisions.at(row); }
    // -1 when no row holds the chosen revision.
    int chosenRow() const { return m_chosenRow; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString textAt(int row, int column) const;
    int rowOf(const RecipeHistory& revision) const;
    void markChosen(int row);

    QList<RecipeHistory> m_revisions;
    // The first row of each id: finding the chosen row does not walk the list.
    QHash<qint64, int> m_firstRowOfId;
    int m_chosenRow = -1;
    QStringList m_headerTexts;
};
