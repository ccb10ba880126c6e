#include "core/data/models/recipe_step/recipe_step.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

JsonResult<RecipeStep> RecipeStep::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "RecipeStep");
    RecipeStep step{
        .id = read.integer("id"),
        .stepNumber = read.integer("stepNumber"),
        .cookingTime = read.integer("cookingTime"),
        .microwavePower = read.integer("microwavePower"),
        .fanSpeed = read.integer("fanSpeed"),
        .convectionOven = read.integer("convectionOven"),
        .grill = read.integer("grill"),
        .buzzer = read.integer("buzzer"),
        .sequence = read.integer("sequence"),
        .deviceUuid = read.text("deviceUuid", QString()),
    };
    return read.result(std::move(step));
}

OrderedJsonObject RecipeStep::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("stepNumber", stepNumber)
        .insert("cookingTime", cookingTime)
        .insert("microwavePower", microwavePower)
        .insert("fanSpeed", fanSpeed)
        .insert("convectionOven", convectionOven)
        .insert("grill", grill)
        .insert("buzzer", buzzer)
        .insert("sequence", sequence)
        .insert("deviceUuid", deviceUuid);
    return json;
}

QString RecipeStep::toString() const {
    return RecordText("RecipeStep")
        .field("id", id)
        .field("stepNumber", stepNumber)
        .field("cookingTime", cookingTime)
        .field("microwavePower", microwavePower)
        .field("fanSpeed", fanSpeed)
        .field("convectionOven", convectionOven)
        .field("grill", grill)
        .field("buzzer", buzzer)
        .field("sequence", sequence)
        .field("deviceUuid", deviceUuid)
        .toString();
}

size_t qHash(const RecipeStep& step, size_t seed) {
    return hashFields(seed, step.id, step.stepNumber, step.cookingTime, step.microwavePower,
                      step.fanSpeed, step.convectionOven, step.grill, step.buzzer, step.sequence,
                      step.deviceUuid);
}
