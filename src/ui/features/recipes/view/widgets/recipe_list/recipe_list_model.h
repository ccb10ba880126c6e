#pragma once

#include "core/data/models/recipe/recipe.h"
#include "core/features/recipes/cubit/state/recipe_cubit_state.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>

#include <optional>

// The rows of the recipe list: the recipes with their local changes, filtered by name, in
// the holder's order. sync() follows each new state with the least change it can: a step
// edit, a tick or a new selection changes only the rows concerned (dataChanged), a new local
// recipe appends a row; anything else (a download, a deletion, a new filter) resets the rows.
class RecipeListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        DeviceUuidRole = Qt::UserRole + 1,
        SelectedRole,
        CheckedRole,
        EditingRole,
        // The decoded title picture, bounded to the row's picture box; a null image without one.
        PictureRole,
        // The picture's opacity from 0 to 1.
        OpacityRole,
    };

    // The largest picture a row shows.
    static constexpr QSize pictureBox{175, 48};

    explicit RecipeListModel(QObject* parent = nullptr);

    void sync(const RecipeCubitState& state);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // -1 when the recipe is not shown.
    int rowOf(const QString& deviceUuid) const { return m_rowOf.value(deviceUuid, -1); }
    bool isEditingEnabled() const { return m_editing; }

private:
    struct Row {
        Recipe recipe;
        bool fromServer = false;
        // Decoded on first paint, dropped when the picture text changes.
        mutable std::optional<QImage> picture;
    };

    void rebuild(const RecipeCubitState& state);
    // False when the change is more than edits of shown rows and appended local recipes.
    bool followChanges(const RecipeCubitState& state);
    bool followChangedRecipe(const Recipe& recipe, bool isAppended);
    void replaceRow(int row, const Recipe& recipe);
    void appendRow(const Recipe& recipe);
    void followSelection(const RecipeCubitState& state);
    void followChecks(const RecipeCubitState& state);
    void followEditing(const RecipeCubitState& state);
    void notifyRow(const QString& deviceUuid, const QList<int>& roles);
    QImage pictureOf(const Row& row) const;

    QList<Row> m_rows;
    QHash<QString, int> m_rowOf;
    // What the rows were last built from.
    std::optional<QList<Recipe>> m_server;
    QList<qint64> m_deleteIds;
    RecipeChangeList m_changes;
    std::optional<QString> m_filter;
    QString m_selected;
    QSet<QString> m_checked;
    bool m_editing = false;
    bool m_synced = false;
};
