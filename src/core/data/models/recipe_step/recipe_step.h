/*
 * Holds one step of a recipe as plain numbers and a device text, with a field list that ties each
 * member to its JSON key. Nothing here limits a value, so code that uses a step has to expect
 * numbers outside the editor's tables.
 */
#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"

#include <QJsonObject>
#include <QString>

#include <tuple>

// One step of a recipe. The settings are taken as given; their limits belong to the editor.
struct RecipeStep : FieldListRecord<RecipeStep> {
    static constexpr const char* recordName = "RecipeStep";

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

    // Only deviceUuid has a default here. fromJson spells out the same keys and fallback, so keep
    // the two alike.
    static constexpr auto fields = std::tuple{
        field("id", &RecipeStep::id),
        field("stepNumber", &RecipeStep::stepNumber),
        field("cookingTime", &RecipeStep::cookingTime),
        field("microwavePower", &RecipeStep::microwavePower),
        field("fanSpeed", &RecipeStep::fanSpeed),
        field("convectionOven", &RecipeStep::convectionOven),
        field("grill", &RecipeStep::grill),
        field("buzzer", &RecipeStep::buzzer),
        field("sequence", &RecipeStep::sequence),
        field("deviceUuid", &RecipeStep::deviceUuid).orElse(""),
    };

    // Compares id as well, so two steps with equal settings but different ids are not equal.
    bool operator==(const RecipeStep&) const = default;
};
