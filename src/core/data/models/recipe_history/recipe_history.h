/*
 * Describes one entry of the list of sent menus: plain values and a field list that pairs each
 * JSON key with its member.
 */
#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"

#include <QJsonObject>
#include <QString>

#include <tuple>

// One menu revision that was sent. timestampUTC is kept as the back-end's text.
struct RecipeHistory : FieldListRecord<RecipeHistory> {
    static constexpr const char* recordName = "RecipeHistory";

    qint64 id = 0;
    QString version; // the revision's name
    // Not parsed into a date, so two spellings of the same moment compare as different.
    QString timestampUTC;
    qint64 recipeCount = 0;
    qint64 categoryCount = 0;

    // The keys are repeated in fromJson, so a renamed or added field has to be changed in both
    // places.
    static constexpr auto fields = std::tuple{
        field("id", &RecipeHistory::id),
        field("version", &RecipeHistory::version),
        field("timestampUTC", &RecipeHistory::timestampUTC),
        field("recipeCount", &RecipeHistory::recipeCount),
        field("categoryCount", &RecipeHistory::categoryCount),
    };

    bool operator==(const RecipeHistory&) const = default;
};
