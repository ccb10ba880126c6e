#pragma once

#include <QString>
#include <QtGlobal>

// A whole number with at least three digits, zeros in front and no group separators, as
// recipe numbers and counts are shown: 7 gives 007, 1234 gives 1234, -5 gives -005.
QString threeDigitNumber(qint64 value);
