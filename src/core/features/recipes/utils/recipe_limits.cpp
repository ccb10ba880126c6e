#include "core/features/recipes/utils/recipe_limits.h"

#include "core/features/recipes/utils/recipe_settings_options.h"
#include "core/foundation/crypto/base64_text.h"
#include "core/shared/utils/color_table.h"
#include "core/shared/utils/crop_controller.h"

#include <algorithm>

namespace recipe_limits {
namespace {

using Break = std::optional<QString>;

template <typename Value>
bool offered(const QList<RecipeSettingsOption<Value>>& options, qint64 value) {
    return std::any_of(options.cbegin(), options.cend(),
                       [value](const auto& option) { return option.value == value; });
}

bool isOnOff(qint64 value) {
    return value == 0 || value == 1;
}

// What the fan buttons reach: off, or 30 to 100 in tens.
bool isFanSpeed(qint64 value) {
    return value == 0 ||
           (value >= fanLowest && value <= fanOn && (value - fanLowest) % fanStep == 0);
}

// What the convection buttons reach: off, or 180 to 280 °C in tens.
bool isConvection(qint64 value) {
    return value == 0 || (value >= convectionLowest && value <= convectionHighest &&
                          (value - convectionLowest) % convectionStep == 0);
}

Break stepBreak(const RecipeStep& step, qint64 n) {
    const auto broken = [n](const char* what, qint64 value) {
        return QStringLiteral("step %1: the %2 is %3").arg(n).arg(QLatin1String(what)).arg(value);
    };
    if (step.stepNumber != n)
        return broken("step number", step.stepNumber);
    if (!offered(recipe_settings_options::microwaveOptions(), step.microwavePower))
        return broken("microwave power", step.microwavePower);
    if (!offered(recipe_settings_options::grillOptions(), step.grill))
        return broken("grill", step.grill);
    if (!isConvection(step.convectionOven))
        return broken("convection", step.convectionOven);
    if (!isFanSpeed(step.fanSpeed))
        return broken("fan speed", step.fanSpeed);
    if (step.cookingTime < 0 || step.cookingTime > timeLimit(step, n))
        return broken("cooking time", step.cookingTime);
    if (!isOnOff(step.buzzer))
        return broken("buzzer", step.buzzer);
    if (!isOnOff(step.sequence))
        return broken("sequence", step.sequence);
    return std::nullopt;
}

} // namespace

std::optional<QString> nameBreak(const QString& name) {
    if (name.size() > longestKeptName)
        return QStringLiteral("the name is longer than %1 characters").arg(longestKeptName);
    if (!QStringView(name).isValidUtf16())
        return QStringLiteral("the name is no whole text");
    const bool control = std::any_of(name.cbegin(), name.cend(), [](QChar character) {
        return character.category() == QChar::Other_Control;
    });
    if (control)
        return QStringLiteral("the name holds a control character");
    return std::nullopt;
}

std::optional<QString> pictureBreak(const std::optional<QString>& imageData) {
    if (!imageData || imageData->isEmpty())
        return std::nullopt;
    if (imageData->size() > longestPictureText)
        return QStringLiteral("the picture is larger than a title picture can be");
    const std::optional<QByteArray> bytes = base64_text::decode(imageData->toLatin1());
    if (!bytes || !CropController::looksLikePicture(*bytes))
        return QStringLiteral("the picture data is no picture");
    return std::nullopt;
}

std::optional<QString> titleBreak(const Title& title) {
    if (Break name = nameBreak(title.name))
        return name;
    if (title.color.size() > longestColourName || ColorTable::indexOfStoredValue(title.color) < 0)
        return QStringLiteral("the colour is none of the colour table");
    if (title.transparency < 0 || title.transparency > highestTransparency)
        return QStringLiteral("the transparency is %1").arg(title.transparency);
    if (title.imageZoom < 0 || title.imageZoom > highestImageZoom)
        return QStringLiteral("the image zoom is %1").arg(title.imageZoom);
    if (title.image && title.image->size() > longestImageReference)
        return QStringLiteral("the picture reference is longer than %1 characters")
            .arg(longestImageReference);
    return pictureBreak(title.imageData);
}

qint64 timeLimit(const RecipeStep& step, qint64 n) {
    if (step.microwavePower <= 0)
        return longestTime;
    return n == 3 ? longestMicrowaveTimeStep3 : longestMicrowaveTimeSteps12;
}

std::optional<QString> firstBreak(const Recipe& recipe) {
    if (recipe.number < lowestRecipeNumber || recipe.number > highestRecipeNumber) {
        return QStringLiteral("the number %1 is outside %2 to %3")
            .arg(recipe.number)
            .arg(lowestRecipeNumber)
            .arg(highestRecipeNumber);
    }
    const Title title{.name = recipe.name,
                      .color = recipe.color,
                      .transparency = recipe.transparency,
                      .imageZoom = recipe.imageZoom,
                      .image = recipe.image,
                      .imageData = recipe.imageData};
    if (Break broken = titleBreak(title))
        return broken;
    if (recipe.recipeSteps.size() != stepCount)
        return QStringLiteral("it has %1 steps instead of %2")
            .arg(recipe.recipeSteps.size())
            .arg(stepCount);
    for (qint64 n = 1; n <= stepCount; ++n) {
        if (Break step = stepBreak(recipe.recipeSteps.at(n - 1), n))
            return step;
    }
    return std::nullopt;
}

} // namespace recipe_limits
