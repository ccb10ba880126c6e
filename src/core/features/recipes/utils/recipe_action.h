#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/features/recipes/utils/recipe_option_values.h"

#include <QString>

#include <optional>
#include <variant>

// The edit commands that the recipe screens hand to RecipeCubit: step commands go to
// updateSelectedStep, title commands to updateSelectedRecipe. Each variant names itself by
// its JSON "runtimeType".

struct SetMicrowavePower {
    static constexpr const char* runtimeType = "setMicrowavePower";
    qint64 value = 0; // watts
    bool operator==(const SetMicrowavePower&) const = default;
};

struct SetGrill {
    static constexpr const char* runtimeType = "setGrill";
    qint64 value = 0; // 0 off, 1 low, 2 high
    bool operator==(const SetGrill&) const = default;
};

struct SetConvection {
    static constexpr const char* runtimeType = "setConvection";
    ConvectionOptionValue value = ConvectionOptionValue::increment;
    std::optional<qint64> temperatureUnit; // absent or 0: Celsius; anything else: Fahrenheit
    bool operator==(const SetConvection&) const = default;
};

struct SetFanSpeed {
    static constexpr const char* runtimeType = "setFanSpeed";
    FanSpeedOptionValue value = FanSpeedOptionValue::increment;
    bool operator==(const SetFanSpeed&) const = default;
};

struct SetCookingTimer {
    static constexpr const char* runtimeType = "setCookingTimer";
    CookingTimerOptionValue value = CookingTimerOptionValue::clear;
    bool operator==(const SetCookingTimer&) const = default;
};

struct SetBuzzer {
    static constexpr const char* runtimeType = "setBuzzer";
    qint64 value = 0; // 1 on, 0 off
    bool operator==(const SetBuzzer&) const = default;
};

struct SetRecipeName {
    static constexpr const char* runtimeType = "setName";
    QString name;
    bool operator==(const SetRecipeName&) const = default;
};

struct SetRecipeNumber {
    static constexpr const char* runtimeType = "setNumber";
    qint64 number = 0;
    bool operator==(const SetRecipeNumber&) const = default;
};

struct SetRecipeColor {
    static constexpr const char* runtimeType = "setColor";
    QString colorValue; // a colour name of the colour table
    bool operator==(const SetRecipeColor&) const = default;
};

struct SetRecipeTransparency {
    static constexpr const char* runtimeType = "setTransparency";
    qint64 transparency = 0;
    bool operator==(const SetRecipeTransparency&) const = default;
};

struct SetRecipeImageZoom {
    static constexpr const char* runtimeType = "setImageZoom";
    qint64 imageZoom = 0;
    bool operator==(const SetRecipeImageZoom&) const = default;
};

struct SetRecipeImageData {
    static constexpr const char* runtimeType = "setImageData";
    std::optional<QString> imageData; // base64 picture; none removes it
    bool operator==(const SetRecipeImageData&) const = default;
};

struct ClearRecipeStep {
    static constexpr const char* runtimeType = "clearRecipeStep";
    bool operator==(const ClearRecipeStep&) const = default;
};

using RecipeAction =
    std::variant<SetMicrowavePower, SetGrill, SetConvection, SetFanSpeed, SetCookingTimer,
                 SetBuzzer, SetRecipeName, SetRecipeNumber, SetRecipeColor, SetRecipeTransparency,
                 SetRecipeImageZoom, SetRecipeImageData, ClearRecipeStep>;

// The command's fields under their names plus "runtimeType"; options by their names.
OrderedJsonObject recipeActionToJson(const RecipeAction& action);
// "RecipeAction.setMicrowavePower(value: 900)"; no behaviour depends on it.
QString recipeActionToString(const RecipeAction& action);
