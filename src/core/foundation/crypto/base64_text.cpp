#include "core/foundation/crypto/base64_text.h"

#include "core/foundation/utils/parallel_pieces.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace base64_text {
namespace {
// OpenSSL counts in int, so long data is encoded in pieces of whole groups.
constexpr qsizetype groupsPerPiece = qsizetype(16) * 1024 * 1024;
// Below a megabyte of text one thread decodes faster than several start.
constexpr qsizetype groupsPerThread = qsizetype(256) * 1024;

// Each character's six bits; 0xFF for one outside the alphabet, the padding included.
constexpr std::array<unsigned char, 256> sextets = [] {
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<unsigned char, 256> table{};
    table.fill(0xFF);
    for (std::size_t index = 0; index < alphabet.size(); ++index)
        table[static_cast<unsigned char>(alphabet[index])] = static_cast<unsigned char>(index);
    return table;
}();

// Whole groups of four characters without padding into three bytes each. A decoding table of
// our own reads several times faster than OpenSSL's, which also skips blanks the standard
// does not allow; there is no early way out, so the loop stays simple for the compiler.
bool decodeGroups(const unsigned char* in, qsizetype groups, unsigned char* out) {
    unsigned outside = 0;
    for (qsizetype group = 0; group < groups; ++group, in += 4, out += 3) {
        const unsigned first = sextets[in[0]];
        const unsigned second = sextets[in[1]];
        const unsigned third = sextets[in[2]];
        const unsigned fourth = sextets[in[3]];
        outside |= first | second | third | fourth;
        const unsigned bits = first << 18 | second << 12 | third << 6 | fourth;
        out[0] = static_cast<unsigned char>(bits >> 16);
        out[1] = static_cast<unsigned char>(bits >> 8);
        out[2] = static_cast<unsigned char>(bits);
    }
    return (outside & 0x80) == 0;
}

// The last group may end in one or two "=", and then gives two bytes or one.
bool decodeLastGroup(const unsigned char* in, unsigned char* out, qsizetype* length) {
    const qsizetype padding = in[3] != '=' ? 0 : in[2] != '=' ? 1 : 2;
    constexpr unsigned char zeroBits = 'A';
    const unsigned char group[4] = {in[0], in[1], padding == 2 ? zeroBits : in[2],
                                    padding ? zeroBits : in[3]};
    unsigned char bytes[3];
    if (!decodeGroups(group, 1, bytes))
        return false;
    *length = 3 - padding;
    std::copy_n(bytes, *length, out);
    return true;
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
    if (text.size() % 4 != 0)
        return std::nullopt;
    if (text.isEmpty())
        return QByteArray();
    const qsizetype groups = text.size() / 4;
    QByteArray data(groups * 3, Qt::Uninitialized);
    // Groups decode apart from each other: a long text goes in pieces on several threads.
    const qsizetype whole = groups - 1;
    unsigned char* const out = bytes(data, 0);
    const QList<bool> decoded = inParallelPieces<bool>(
        whole, groupsPerThread, [&text, out](qsizetype begin, qsizetype end) {
            return decodeGroups(bytes(text, begin * 4), end - begin, out + begin * 3);
        });
    qsizetype last = 0;
    if (decoded.contains(false) || !decodeLastGroup(bytes(text, whole * 4), out + whole * 3, &last))
        return std::nullopt;
    data.truncate(whole * 3 + last);
    return data;
}

} // namespace base64_text
