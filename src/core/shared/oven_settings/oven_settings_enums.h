#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>

// The enumerations of the oven settings views. A member of a position-counted enumeration
// stores its position; the others store the integer each member carries.
namespace oven_settings {
Q_NAMESPACE

// The four groups of the settings page; not stored.
enum class OvenSettingsTabs {
    temperatureSettings,
    buzzerSettings,
    otherSettings,
    languageSettings
};
Q_ENUM_NS(OvenSettingsTabs)

// The fourth member stands for "Level 3".
enum class LoudnessEnum { silent, level1, level2, level };
Q_ENUM_NS(LoudnessEnum)

enum class LengthOfBeepEnum { type1 = 1, type2 = 2, type3 = 3 };
Q_ENUM_NS(LengthOfBeepEnum)

enum class PitchOfBeepEnum { low = 1, normal = 2, high = 3 };
Q_ENUM_NS(PitchOfBeepEnum)

enum class PitchOfBeepCleanEnum { low = 1, normal = 2, high = 3 };
Q_ENUM_NS(PitchOfBeepCleanEnum)

enum class MemoryNumberDigitEnum { oneDigit, twoDigits, threeDigits };
Q_ENUM_NS(MemoryNumberDigitEnum)

enum class LcdBrightnessEnum { level1, level2, level3 };
Q_ENUM_NS(LcdBrightnessEnum)

// The text form of a member: the enumeration's name, a point and the member's name, as in
// "LoudnessEnum.silent"; a value that names no member shows as its number.
template <typename Enum>
QString enumText(Enum member) {
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    const char* key = meta.valueToKey(static_cast<int>(member));
    return QLatin1StringView(meta.name()) + u'.' +
           (key ? QString::fromLatin1(key) : QString::number(static_cast<int>(member)));
}

} // namespace oven_settings
