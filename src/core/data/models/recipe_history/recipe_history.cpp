/*
 * Reads one sent revision from JSON. None of the five reads names a fallback, and the reader's
 * result is taken only after the last of them.
 */
#include "core/data/models/recipe_history/recipe_history.h"

#include "core/data/convertors/json_object_reader.h"

JsonResult<RecipeHistory> RecipeHistory::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    RecipeHistory history{
        .id = read.integer("id"),
        .version = read.text("version"),
        .timestampUTC = read.text("timestampUTC"),
        .recipeCount = read.integer("recipeCount"),
        .categoryCount = read.integer("categoryCount"),
    };
    return read.result(std::move(history));
}
