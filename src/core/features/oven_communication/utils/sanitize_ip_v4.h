#pragma once

#include <QString>

// Writes each part of a four-part dotted address as a plain decimal number, so that
// "192.168.001.010" becomes "192.168.1.10". Parts may carry blanks around them, a sign and a
// 0x prefix for hexadecimal. No range check is made; anything that is not four numbers
// (a host name, three parts, an empty text) comes back unchanged.
QString sanitizeIpV4(const QString& text);
