#pragma once

#include <QString>

// What the "-", "+" and "OFF" buttons of the convection panel ask for.
enum class ConvectionOptionValue { increment, decrement, off };
// What the "-", "+" and "OFF" buttons of the fan panel ask for.
enum class FanSpeedOptionValue { increment, decrement, off };
// The buttons of the cooking-time panel.
enum class CookingTimerOptionValue { minutes10, minutes1, seconds10, seconds1, clear, bell };

// Each value's identifier, which is also its JSON name.
QString optionValueName(ConvectionOptionValue value);
QString optionValueName(FanSpeedOptionValue value);
QString optionValueName(CookingTimerOptionValue value);
