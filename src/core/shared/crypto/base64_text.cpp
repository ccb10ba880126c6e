#include "core/shared/crypto/base64_text.h"

#include <openssl/evp.h>

#include <algorithm>

namespace base64_text {
namespace {
// OpenSSL counts in int, so long data goes through in pieces of whole groups.
constexpr qsizetype groupsPerPiece = qsizetype(16) * 1024 * 1024;

// OpenSSL takes "=" anywhere; the standard only at the end, at most twice.
std::optional<qsizetype> paddingOf(const QByteArray& text) {
    const qsizetype first = text.indexOf('=');
    if (first < 0)
        return 0;
    const qsizetype padding = text.size() - first;
    if (padding > 2 || (padding == 2 && text.at(first + 1) != '='))
        return std::nullopt;
    return padding;
}

unsigned char* bytes(QByteArray& data, qsizetype offset) {
    return reinterpret_cast<unsigned char*>(data.data()) + offset;
}

const unsigned char* bytes(const QByteArray& data, qsizetype offset) {
    return reinterpret_cast<const unsigned char*>(data.constData()) + offset;
}
} // namespace

QByteArray encode(const QByteArray& data) {
    constexpr qsizetype piece = groupsPerPiece * 3;
    // One byte more: OpenSSL ends the text with a zero.
    QByteArray text((data.size() + 2) / 3 * 4 + 1, Qt::Uninitialized);
    qsizetype written = 0;
    for (qsizetype offset = 0; offset < data.size(); offset += piece) {
        const auto length = static_cast<int>(std::min(piece, data.size() - offset));
        written += EVP_EncodeBlock(bytes(text, written), bytes(data, offset), length);
    }
    text.truncate(written);
    return text;
}

std::optional<QByteArray> decode(const QByteArray& text) {
    constexpr qsizetype piece = groupsPerPiece * 4;
    const std::optional<qsizetype> padding = paddingOf(text);
    if (text.size() % 4 != 0 || !padding)
        return std::nullopt;
    QByteArray data(text.size() / 4 * 3, Qt::Uninitialized);
    for (qsizetype offset = 0; offset < text.size(); offset += piece) {
        const auto length = static_cast<int>(std::min(piece, text.size() - offset));
        // OpenSSL skips blanks at the ends of a piece; then fewer bytes come out.
        if (EVP_DecodeBlock(bytes(data, offset / 4 * 3), bytes(text, offset), length) !=
            length / 4 * 3)
            return std::nullopt;
    }
    data.truncate(data.size() - *padding);
    return data;
}

} // namespace base64_text
