#pragma once

#include <QString>

// A cooking time in seconds as whole minutes and the remaining seconds, each padded to two
// digits: 75 gives "01m 15s", 6000 gives "100m 00s"; a negative time gives "00m 00s".
QString formatCookingTime(qint64 seconds);
