/*
 * Reads one recipe step from JSON, passing the numbers on without a range check.
 */
#include "core/data/models/recipe_step/recipe_step.h"

#include "core/data/convertors/json_object_reader.h"

JsonResult<RecipeStep> RecipeStep::fromJson(const QJsonObject& json) {
    JsonObjectReader read(json, recordName);
    // Designated initialisers have to follow the order in which the members are declared. Of the
    // ten fields only deviceUuid names a fallback, in line with its orElse in the field list.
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
