#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/recipe_step/recipe_step.h"

#include <QJsonObject>
#include <QString>

namespace menu {

// A step of a menu row's recipe; unlike RecipeStep it has no client identity.
struct StepModel {
    qint64 id = 0;
    qint64 stepNumber = 0;
    qint64 cookingTime = 0;
    qint64 microwavePower = 0;
    qint64 fanSpeed = 0;
    qint64 convectionOven = 0;
    qint64 grill = 0;
    qint64 buzzer = 0;
    qint64 sequence = 0;

    bool operator==(const StepModel&) const = default;

    // The step's settings without its deviceUuid.
    static StepModel fromRecipeStep(const RecipeStep& step);

    static JsonResult<StepModel> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const StepModel& step, size_t seed = 0);

} // namespace menu
