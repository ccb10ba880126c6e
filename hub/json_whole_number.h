#pragma once

#include <QJsonValue>

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace hub_json {

// JSON numbers are doubles; only a whole number within the range of T counts. The range is
// written with its two exact bounds: the largest T need not be a double (2^63 - 1 rounds up to
// 2^63), and converting 2^63 to a 64-bit integer is undefined.
template <std::signed_integral T>
std::optional<T> wholeNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    constexpr double bound = -double(std::numeric_limits<T>::min());
    if (!(number >= -bound && number < bound) || number != std::trunc(number))
        return std::nullopt;
    return T(number);
}

} // namespace hub_json
