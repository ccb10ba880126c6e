#include "core/shared/crypto/base64_text.h"

#include "core/shared/utils/parallel_pieces.h"

#include <openssl/evp.h>

#include <algorithm>

namespace base64_text {
namespace {
// OpenSSL counts in int, so long data goes through in pieces of whole groups.
constexpr qsizetype groupsPerPiece = qsizetype(16) * 1024 * 1024;
// Below a megabyte of text one thread decodes faster than several start.
constexpr qsizetype groupsPerThread = qsizetype(256) * 1024;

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
    const std::optional<qsizetype> padding = paddingOf(text);
    if (text.size() % 4 != 0 || !padding)
        return std::nullopt;
    QByteArray data(text.size() / 4 * 3, Qt::Uninitialized);
    // Groups decode apart from each other: a long text goes in pieces on several threads,
    // each piece short enough for OpenSSL's int.
    const qsizetype groups = text.size() / 4;
    unsigned char* const out = bytes(data, 0);
    const QList<bool> decoded = inParallelPieces<bool>(
        groups, groupsPerThread, [&text, out](qsizetype begin, qsizetype end) {
            for (qsizetype group = begin; group < end; group += groupsPerPiece) {
                const qsizetype count = std::min(groupsPerPiece, end - group);
                const auto length = static_cast<int>(count * 4);
                // OpenSSL skips blanks at the ends of a piece; then fewer bytes come out.
                if (EVP_DecodeBlock(out + group * 3, bytes(text, group * 4), length) !=
                    length / 4 * 3)
                    return false;
            }
            return true;
        });
    if (decoded.contains(false))
        return std::nullopt;
    data.truncate(data.size() - *padding);
    return data;
}

} // namespace base64_text
