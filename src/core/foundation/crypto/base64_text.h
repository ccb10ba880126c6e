#pragma once

#include <QByteArray>

#include <optional>

// Standard base64 (the RFC 4648 alphabet, padded, no line breaks) for files of tens of
// megabytes: written through OpenSSL and read with a table of our own, both several times
// faster than QByteArray.
namespace base64_text {

QByteArray encode(const QByteArray& data);
// None when the text holds anything but the alphabet, has a length that is no multiple of 4,
// or has padding anywhere but in its last two places.
std::optional<QByteArray> decode(const QByteArray& text);

} // namespace base64_text
