#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/recipe_changes/recipe_changes.h"
#include "core/features/recipes/cubit/state/recipe_change_list.h"

#include <QList>
#include <QString>

// The editor's local changes: the changed or new recipes in full and the server ids of the
// deleted ones. The recipes are shared between states; the upload body is the record made
// from them, and the JSON form is that record's.
struct LocalRecipeChanges {
    QString revisionName;
    RecipeChangeList recipes;
    QList<qint64> deleteIds;

    LocalRecipeChanges() = default;
    // Implicit, so that a state can be written down with the record's own fields.
    LocalRecipeChanges(const RecipeChanges& changes);

    RecipeChanges toRecipeChanges() const;
    OrderedJsonObject toJson() const;

    bool operator==(const LocalRecipeChanges&) const = default;
    friend bool operator==(const LocalRecipeChanges& local, const RecipeChanges& record) {
        return local.revisionName == record.revisionName && local.recipes == record.recipes &&
               local.deleteIds == record.deleteIds;
    }
};
