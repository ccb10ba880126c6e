#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/recipe/recipe.h"

#include <QList>
#include <QString>

// The editor's local changes and the body of the recipe upload; only ever written.
struct RecipeChanges {
    QString revisionName;
    QList<Recipe> recipes;
    QList<qint64> deleteIds;

    bool operator==(const RecipeChanges&) const = default;

    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const RecipeChanges& changes, size_t seed = 0);
