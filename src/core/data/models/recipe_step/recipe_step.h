#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"

#include <QJsonObject>
#include <QString>

// One step of a recipe. The settings are taken as given; their limits belong to the editor.
struct RecipeStep {
    qint64 id = 0;
    qint64 stepNumber = 0;
    qint64 cookingTime = 0;
    qint64 microwavePower = 0;
    qint64 fanSpeed = 0;
    qint64 convectionOven = 0;
    qint64 grill = 0;
    qint64 buzzer = 0;
    qint64 sequence = 0;
    QString deviceUuid;

    bool operator==(const RecipeStep&) const = default;

    static JsonResult<RecipeStep> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const RecipeStep& step, size_t seed = 0);
