#include "core/foundation/utils/three_digit_number.h"

#include <QLatin1StringView>

#include <array>
#include <charconv>

namespace {
// The most characters of a qint64 in decimal, with its sign.
constexpr qsizetype longestNumber = 20;

// Written in place, without a text per step: a label is made for every row of a long list.
void appendThreeDigits(QString& out, qint64 value) {
    // The sign stays in front of the zeros; the magnitude is taken unsigned so that the
    // smallest value has one too.
    const quint64 magnitude =
        value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    std::array<char, longestNumber> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    const qsizetype count = end - digits.data();
    if (value < 0)
        out.append(QLatin1Char('-'));
    for (qsizetype padding = count; padding < 3; ++padding)
        out.append(QLatin1Char('0'));
    out.append(QLatin1StringView(digits.data(), count));
}
} // namespace

QString threeDigitNumber(qint64 value) {
    QString text;
    text.reserve(longestNumber);
    appendThreeDigits(text, value);
    return text;
}

QString numberedLabel(qint64 number, const QString& name) {
    QString label;
    label.reserve(longestNumber + 1 + name.size());
    appendThreeDigits(label, number);
    label.append(QLatin1Char(' '));
    label.append(name);
    return label;
}
