#pragma once

#include <QString>

// The text shown for an oven's non-zero answer to a text of a transfer. Fixed English texts:
// the oven's vendor words them so, in every language.
QString ovenStatusText(int status);
