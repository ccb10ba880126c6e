#pragma once

#include <QString>
#include <QtGlobal>

// The largest number the oven's three digits show.
inline constexpr qint64 highestThreeDigitNumber = 999;

// A whole number with at least three digits, zeros in front and no group separators, as
// recipe numbers and counts are shown: 7 gives 007, 1234 gives 1234, -5 gives -005.
QString threeDigitNumber(qint64 value);
// How a recipe is labelled in lists: its number so written, a blank, its name ("007 Pizza").
QString numberedLabel(qint64 number, const QString& name);
