#include "core/data/models/recipe_history/recipe_history.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

JsonResult<RecipeHistory> RecipeHistory::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "RecipeHistory");
    RecipeHistory history{
        .id = read.integer("id"),
        .version = read.text("version"),
        .timestampUTC = read.text("timestampUTC"),
        .recipeCount = read.integer("recipeCount"),
        .categoryCount = read.integer("categoryCount"),
    };
    return read.result(std::move(history));
}

OrderedJsonObject RecipeHistory::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("version", version)
        .insert("timestampUTC", timestampUTC)
        .insert("recipeCount", recipeCount)
        .insert("categoryCount", categoryCount);
    return json;
}

QString RecipeHistory::toString() const {
    return RecordText("RecipeHistory")
        .field("id", id)
        .field("version", version)
        .field("timestampUTC", timestampUTC)
        .field("recipeCount", recipeCount)
        .field("categoryCount", categoryCount)
        .toString();
}

size_t qHash(const RecipeHistory& history, size_t seed) {
    return hashFields(seed, history.id, history.version, history.timestampUTC, history.recipeCount,
                      history.categoryCount);
}
