/*
 * Computes what an edit command makes of a recipe. For a step command, positionOf finds the step,
 * applyAt visits StepChange with it, and the result replaces that step in a copy of the list.
 * StepChange returns none where nothing changes, which applyAt turns into putting the step in
 * sequence. Title commands go through TitleChange, which alters its own copy of the recipe. Each
 * visitor has a template overload that takes the commands meant for the other.
 */
#include "core/features/recipes/utils/recipe_commands.h"

#include "core/features/recipes/utils/recipe_limits.h"

#include <algorithm>

namespace {
using namespace recipe_limits;

// The Celsius values that have no Fahrenheit setting of their own, so a Fahrenheit step
// passes over them.
bool skippedInFahrenheit(qint64 celsius) {
    return celsius == 210 || celsius == 250 || celsius == 270;
}

// One step up or down. In Fahrenheit 200 goes up to 220, since 210 is skipped, and 260 goes down
// to 240. One extra step is enough because no two skipped values are neighbours.
qint64 convectionStepped(qint64 celsius, qint64 direction, bool fahrenheit) {
    qint64 next = celsius + direction * convectionStep;
    if (fahrenheit && skippedInFahrenheit(next))
        next += direction * convectionStep;
    // Pulls a stored value from outside the range back in: 100 stepped up gives 110, which becomes
    // 180.
    return std::clamp(next, convectionLowest, convectionHighest);
}

// A fan that already runs keeps its speed.
void switchFanOnWhenOff(RecipeStep& step) {
    if (step.fanSpeed == 0)
        step.fanSpeed = fanOn;
}

// Each command's change of the base step; none where the command changes nothing.
struct StepChange {
    // Only a reference, so the step must outlive the visit.
    const RecipeStep& base;

    std::optional<RecipeStep> operator()(const ClearRecipeStep&) const {
        RecipeStep step = base;
        // The step number and deviceUuid stay, so the cleared step can still be found.
        step.cookingTime = step.microwavePower = step.fanSpeed = 0;
        step.convectionOven = step.grill = step.buzzer = step.sequence = 0;
        return step;
    }

    std::optional<RecipeStep> operator()(const SetCookingTimer& command) const {
        RecipeStep step = base;
        switch (command.value) {
        // The time buttons add to the base's time: 60 s and then the 10 s button give 70 s. The
        // sum is not held to a limit here.
        case CookingTimerOptionValue::minutes10:
            step.cookingTime += 600;
            break;
        case CookingTimerOptionValue::minutes1:
            step.cookingTime += 60;
            break;
        case CookingTimerOptionValue::seconds10:
            step.cookingTime += 10;
            break;
        case CookingTimerOptionValue::seconds1:
            step.cookingTime += 1;
            break;
        case CookingTimerOptionValue::clear:
            step.cookingTime = 0;
            break;
        // Leaves the step's values alone; cookingTimeCommand turns the bell button into a
        // SetBuzzer instead.
        case CookingTimerOptionValue::bell:
            return std::nullopt;
        }
        return step;
    }

    // The fan runs between 30 and 100; stepping never leaves that range.
    std::optional<RecipeStep> operator()(const SetFanSpeed& command) const {
        RecipeStep step = base;
        switch (command.value) {
        case FanSpeedOptionValue::increment:
            if (base.fanSpeed >= fanOn)
                return std::nullopt;
            // A fan that is off starts at full speed, not at the lowest; a running one goes up by
            // 10, so 50 gives 60 and 95 gives 100.
            step.fanSpeed = base.fanSpeed == 0 ? fanOn : std::min(base.fanSpeed + fanStep, fanOn);
            break;
        case FanSpeedOptionValue::decrement:
            // Also catches a fan that is off, which the clamp below would otherwise switch on at
            // 30.
            if (base.fanSpeed <= fanLowest)
                return std::nullopt;
            step.fanSpeed = std::clamp(base.fanSpeed - fanStep, fanLowest, fanOn);
            break;
        case FanSpeedOptionValue::off:
            step.fanSpeed = 0;
            break;
        }
        return step;
    }

    // The stored Celsius value stays within 180 to 280 when stepped.
    std::optional<RecipeStep> operator()(const SetConvection& command) const {
        // The unit decides only which values are passed over; the stored value is Celsius either
        // way.
        const bool fahrenheit = command.temperatureUnit.value_or(0) != 0;
        RecipeStep step = base;
        switch (command.value) {
        case ConvectionOptionValue::increment:
            if (base.convectionOven >= convectionHighest)
                return std::nullopt;
            // Off counts as 0 and goes straight to 280 rather than to the lowest setting, and
            // brings the fan on with it.
            if (base.convectionOven == 0) {
                step.convectionOven = convectionHighest;
                switchFanOnWhenOff(step);
            } else {
                step.convectionOven = convectionStepped(base.convectionOven, +1, fahrenheit);
            }
            break;
        case ConvectionOptionValue::decrement:
            // Covers an oven that is off as well: without this test, stepping 0 down would be
            // clamped up to 180.
            if (base.convectionOven <= convectionLowest)
                return std::nullopt;
            step.convectionOven = convectionStepped(base.convectionOven, -1, fahrenheit);
            break;
        case ConvectionOptionValue::off:
            step.convectionOven = 0;
            break;
        }
        return step;
    }

    // The microwave limits of the timer rule: 600 s in step 3, 300 s in steps 1 and 2.
    std::optional<RecipeStep> operator()(const SetMicrowavePower& command) const {
        RecipeStep step = base;
        step.microwavePower = command.value;
        // Switching the microwave on can only shorten the time: 400 s becomes 300 s in step 1 but
        // stays 400 s in step 3. Power 0 leaves the time as it is.
        if (command.value > 0) {
            const qint64 cap =
                base.stepNumber == 3 ? longestMicrowaveTimeStep3 : longestMicrowaveTimeSteps12;
            step.cookingTime = std::min(step.cookingTime, cap);
        }
        return step;
    }

    std::optional<RecipeStep> operator()(const SetGrill& command) const {
        RecipeStep step = base;
        step.grill = command.value;
        switchFanOnWhenOff(step);
        return step;
    }

    std::optional<RecipeStep> operator()(const SetBuzzer& command) const {
        RecipeStep step = base;
        step.buzzer = command.value;
        return step;
    }

    // Chosen only when no overload above takes the command. A new step command without its own
    // overload would land here unnoticed and merely put the step in sequence.
    template <typename TitleCommand>
    std::optional<RecipeStep> operator()(const TitleCommand&) const {
        return std::nullopt;
    }
};

QList<RecipeStep> applyAt(const RecipeAction& action, const Recipe& recipe, qsizetype position) {
    QList<RecipeStep> steps = recipe.recipeSteps;
    // A failed search arrives here as -1.
    if (position < 0 || position >= steps.size())
        return steps;
    // Refers to the recipe's list, not to the copy, so it stays valid while the copy is written.
    const RecipeStep& base = recipe.recipeSteps.at(position);
    std::optional<RecipeStep> changed = std::visit(StepChange{base}, action);
    // For example, "+" at 280 degrees keeps the oven's value and sets sequence to 1.
    if (!changed) {
        changed = base;
        changed->sequence = 1;
    }
    steps[position] = std::move(*changed);
    return steps;
}

// The index of the first match, or -1 when there is none.
template <typename Predicate>
qsizetype positionOf(const Recipe& recipe, Predicate matches) {
    const auto& steps = recipe.recipeSteps;
    const auto found = std::find_if(steps.cbegin(), steps.cend(), matches);
    return found == steps.cend() ? -1 : qsizetype(found - steps.cbegin());
}

// The recipe with one field of a title command replaced.
struct TitleChange {
    // Held by value and moved out by the operators, so an object serves for one command only.
    // Their && lets them be called only on a temporary, as applyRecipeAction does.
    Recipe recipe;

    Recipe operator()(const SetRecipeName& command) && {
        recipe.name = command.name;
        return std::move(recipe);
    }
    Recipe operator()(const SetRecipeNumber& command) && {
        recipe.number = command.number;
        return std::move(recipe);
    }
    Recipe operator()(const SetRecipeColor& command) && {
        recipe.color = command.colorValue;
        return std::move(recipe);
    }
    Recipe operator()(const SetRecipeTransparency& command) && {
        recipe.transparency = command.transparency;
        return std::move(recipe);
    }
    Recipe operator()(const SetRecipeImageZoom& command) && {
        recipe.imageZoom = command.imageZoom;
        return std::move(recipe);
    }
    Recipe operator()(const SetRecipeImageData& command) && {
        recipe.imageData = command.imageData;
        return std::move(recipe);
    }
    template <typename StepCommand>
    Recipe operator()(const StepCommand&) && {
        return std::move(recipe);
    }
};
} // namespace

namespace recipe_commands {

QList<RecipeStep> applyRecipeStepAction(const RecipeAction& action, const Recipe& recipe,
                                        const std::optional<RecipeStep>& target) {
    if (!target)
        return recipe.recipeSteps;
    const QString& uuid = target->deviceUuid;
    // Only the target's deviceUuid is used; its other fields may be out of date without harm to
    // the result.
    return applyAt(action, recipe, positionOf(recipe, [&uuid](const RecipeStep& step) {
                       return step.deviceUuid == uuid;
                   }));
}

QList<RecipeStep> applyToStepNumber(const RecipeAction& action, const Recipe& recipe,
                                    qint64 stepNumber) {
    return applyAt(action, recipe, positionOf(recipe, [stepNumber](const RecipeStep& step) {
                       return step.stepNumber == stepNumber;
                   }));
}

Recipe applyRecipeAction(const RecipeAction& action, const Recipe& recipe) {
    return std::visit([&recipe](const auto& command) { return TitleChange{recipe}(command); },
                      action);
}

} // namespace recipe_commands
