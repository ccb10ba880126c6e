/*
 * Names the option values by using each one's number as an index into a table, so the tables must
 * follow the order of the enumerators.
 */
#include "core/features/recipes/utils/recipe_option_values.h"

namespace {
// Shared by convection and fan, whose enums list the same three values in the same order.
QString stepName(int value) {
    static const char* const names[] = {"increment", "decrement", "off"};
    return QString::fromLatin1(names[value]);
}
} // namespace

QString optionValueName(ConvectionOptionValue value) {
    return stepName(int(value));
}

QString optionValueName(FanSpeedOptionValue value) {
    return stepName(int(value));
}

QString optionValueName(CookingTimerOptionValue value) {
    static const char* const names[] = {"minutes10", "minutes1", "seconds10",
                                        "seconds1",  "clear",    "bell"};
    return QString::fromLatin1(names[int(value)]);
}
