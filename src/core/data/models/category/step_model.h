#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"
#include "core/data/models/recipe_step/recipe_step.h"

#include <QJsonObject>
#include <QString>

#include <tuple>

namespace menu {

// A step of a menu row's recipe; unlike RecipeStep it has no client identity, and its JSON
// form no "deviceUuid".
struct StepModel : FieldListRecord<StepModel> {
    static constexpr const char* recordName = "StepModel";

    qint64 id = 0;
    qint64 stepNumber = 0;
    qint64 cookingTime = 0;
    qint64 microwavePower = 0;
    qint64 fanSpeed = 0;
    qint64 convectionOven = 0;
    qint64 grill = 0;
    qint64 buzzer = 0;
    qint64 sequence = 0;

    static constexpr auto fields = std::tuple{
        field("id", &StepModel::id),
        field("stepNumber", &StepModel::stepNumber),
        field("cookingTime", &StepModel::cookingTime),
        field("microwavePower", &StepModel::microwavePower),
        field("fanSpeed", &StepModel::fanSpeed),
        field("convectionOven", &StepModel::convectionOven),
        field("grill", &StepModel::grill),
        field("buzzer", &StepModel::buzzer),
        field("sequence", &StepModel::sequence),
    };

    bool operator==(const StepModel&) const = default;

    // The step's settings without its deviceUuid.
    static StepModel fromRecipeStep(const RecipeStep& step);
};

} // namespace menu
