#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/models/recipe/recipe.h"

#include <QList>
#include <QString>

#include <tuple>

// The editor's local changes and the body of the recipe upload; only ever written.
struct RecipeChanges : FieldListRecord<RecipeChanges> {
    static constexpr const char* recordName = "RecipeChanges";

    QString revisionName;
    QList<Recipe> recipes;
    QList<qint64> deleteIds;

    static constexpr auto fields = std::tuple{
        field("revisionName", &RecipeChanges::revisionName),
        field("recipes", &RecipeChanges::recipes),
        field("deleteIds", &RecipeChanges::deleteIds),
    };

    bool operator==(const RecipeChanges&) const = default;
};
