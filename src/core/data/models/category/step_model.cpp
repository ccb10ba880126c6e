#include "core/data/models/category/step_model.h"

#include "core/data/convertors/json_object_reader.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

namespace menu {

StepModel StepModel::fromRecipeStep(const RecipeStep& step) {
    return StepModel{
        .id = step.id,
        .stepNumber = step.stepNumber,
        .cookingTime = step.cookingTime,
        .microwavePower = step.microwavePower,
        .fanSpeed = step.fanSpeed,
        .convectionOven = step.convectionOven,
        .grill = step.grill,
        .buzzer = step.buzzer,
        .sequence = step.sequence,
    };
}

JsonResult<StepModel> StepModel::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, "StepModel");
    StepModel step{
        .id = read.integer("id"),
        .stepNumber = read.integer("stepNumber"),
        .cookingTime = read.integer("cookingTime"),
        .microwavePower = read.integer("microwavePower"),
        .fanSpeed = read.integer("fanSpeed"),
        .convectionOven = read.integer("convectionOven"),
        .grill = read.integer("grill"),
        .buzzer = read.integer("buzzer"),
        .sequence = read.integer("sequence"),
    };
    return read.result(std::move(step));
}

OrderedJsonObject StepModel::toJson() const {
    OrderedJsonObject json;
    json.insert("id", id)
        .insert("stepNumber", stepNumber)
        .insert("cookingTime", cookingTime)
        .insert("microwavePower", microwavePower)
        .insert("fanSpeed", fanSpeed)
        .insert("convectionOven", convectionOven)
        .insert("grill", grill)
        .insert("buzzer", buzzer)
        .insert("sequence", sequence);
    return json;
}

QString StepModel::toString() const {
    return RecordText("StepModel")
        .field("id", id)
        .field("stepNumber", stepNumber)
        .field("cookingTime", cookingTime)
        .field("microwavePower", microwavePower)
        .field("fanSpeed", fanSpeed)
        .field("convectionOven", convectionOven)
        .field("grill", grill)
        .field("buzzer", buzzer)
        .field("sequence", sequence)
        .toString();
}

size_t qHash(const StepModel& step, size_t seed) {
    return hashFields(seed, step.id, step.stepNumber, step.cookingTime, step.microwavePower,
                      step.fanSpeed, step.convectionOven, step.grill, step.buzzer, step.sequence);
}

} // namespace menu
