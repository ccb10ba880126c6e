#include "core/data/models/category/step_model.h"

#include "core/data/convertors/json_object_reader.h"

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
    JsonObjectReader read(json, recordName);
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

} // namespace menu
