#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"

#include <QJsonObject>
#include <QString>

// One menu revision that was sent. timestampUTC is kept as the back-end's text.
struct RecipeHistory {
    qint64 id = 0;
    QString version; // the revision's name
    QString timestampUTC;
    qint64 recipeCount = 0;
    qint64 categoryCount = 0;

    bool operator==(const RecipeHistory&) const = default;

    static JsonResult<RecipeHistory> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const RecipeHistory& history, size_t seed = 0);
