#include "core/foundation/crypto/aes_cbc_cipher.h"

#include "core/foundation/utils/parallel_pieces.h"

#include <QByteArrayView>

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace {
constexpr qsizetype blockLength = 16;
// EVP counts in int; one block of room stays for the padding of an encryption.
constexpr qsizetype largestInput = std::numeric_limits<int>::max() - blockLength;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* cipherFor(qsizetype keyLength) {
    switch (keyLength) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

// Below this many blocks (a megabyte) one thread decrypts faster than several start.
constexpr qsizetype blocksPerPiece = qsizetype(64) * 1024;

// Bytes [begin, end) of the data, decrypted with the block before them, or the IV.
struct ChainedPiece {
    qsizetype begin = 0;
    qsizetype end = 0;
    QByteArray chaining;
};

bool decryptInPlace(const EVP_CIPHER* type, const unsigned char* key, const ChainedPiece& piece,
                    unsigned char* data) {
    const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    unsigned char* const at = data + piece.begin;
    const auto length = static_cast<int>(piece.end - piece.begin);
    int written = 0;
    int finalWritten = 0;
    return context &&
           EVP_DecryptInit_ex(context.get(), type, nullptr, key,
                              reinterpret_cast<const unsigned char*>(piece.chaining.constData())) ==
               1 &&
           EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
           EVP_DecryptUpdate(context.get(), at, &written, at, length) == 1 &&
           EVP_DecryptFinal_ex(context.get(), at + written, &finalWritten) == 1 &&
           written + finalWritten == length;
}

// PKCS7: the last byte n, from 1 to a block, and n bytes of n at the end. The data holds at
// least one block.
std::optional<qsizetype> pkcs7PaddingOf(const QByteArray& plain) {
    const auto padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > blockLength)
        return std::nullopt;
    const QByteArrayView end = QByteArrayView(plain).last(padding);
    const bool whole = std::all_of(end.begin(), end.end(), [padding](char byte) {
        return static_cast<unsigned char>(byte) == padding;
    });
    return whole ? std::optional<qsizetype>(padding) : std::nullopt;
}

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}
} // namespace

bool AesCbcCipher::isKeyLength(qsizetype length) {
    return cipherFor(length) != nullptr;
}

Outcome<AesCbcCipher> AesCbcCipher::create(QByteArray key, QByteArray iv) {
    if (!isKeyLength(key.size())) {
        return Outcome<AesCbcCipher>::failure(
            QStringLiteral("The key has %1 bytes; AES takes 16, 24 or 32").arg(key.size()));
    }
    if (iv.size() != ivLength) {
        return Outcome<AesCbcCipher>::failure(
            QStringLiteral("The initialisation vector has %1 bytes; AES-CBC takes %2")
                .arg(iv.size())
                .arg(ivLength));
    }
    AesCbcCipher cipher;
    cipher.m_key = std::move(key);
    cipher.m_iv = std::move(iv);
    return Outcome<AesCbcCipher>::success(std::move(cipher));
}

Outcome<QByteArray> AesCbcCipher::encrypt(QByteArray plain) const {
    const EVP_CIPHER* type = cipherFor(m_key.size());
    if (!type || m_iv.size() != ivLength)
        return Outcome<QByteArray>::failure(QStringLiteral("No AES key is set"));
    if (plain.size() > largestInput)
        return Outcome<QByteArray>::failure(QStringLiteral("The data is too large to encrypt"));
    const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // EVP works in place; the block of room at the end takes the padding.
    const auto length = static_cast<int>(plain.size());
    plain.resize(plain.size() + blockLength);
    unsigned char* const buffer = bytes(plain);
    int written = 0;
    int finalWritten = 0;
    const bool done =
        context &&
        EVP_EncryptInit_ex(context.get(), type, nullptr, bytes(m_key), bytes(m_iv)) == 1 &&
        EVP_EncryptUpdate(context.get(), buffer, &written, buffer, length) == 1 &&
        EVP_EncryptFinal_ex(context.get(), buffer + written, &finalWritten) == 1;
    if (!done)
        return Outcome<QByteArray>::failure(QStringLiteral("The data could not be encrypted"));
    plain.truncate(written + finalWritten);
    return Outcome<QByteArray>::success(std::move(plain));
}

// Pieces of blocks decrypt side by side, each in place and without padding: the chaining
// value of a piece is the encrypted block before it, kept aside before any piece overwrites
// it. The padding is checked once all is decrypted.
Outcome<QByteArray> AesCbcCipher::decrypt(QByteArray cipher) const {
    if (cipher.isEmpty() || cipher.size() % blockLength != 0) {
        return Outcome<QByteArray>::failure(
            QStringLiteral("The encrypted data is no whole number of AES blocks"));
    }
    const EVP_CIPHER* type = cipherFor(m_key.size());
    if (!type || m_iv.size() != ivLength)
        return Outcome<QByteArray>::failure(QStringLiteral("No AES key is set"));
    if (cipher.size() > largestInput)
        return Outcome<QByteArray>::failure(QStringLiteral("The data is too large to decrypt"));
    QList<ChainedPiece> pieces;
    for (const PieceRange& range : pieceRanges(cipher.size() / blockLength, blocksPerPiece)) {
        const QByteArray chaining =
            range.first == 0 ? m_iv : cipher.mid((range.first - 1) * blockLength, blockLength);
        pieces.append({range.first * blockLength, range.second * blockLength, chaining});
    }
    unsigned char* const data = bytes(cipher); // detached here, before the pieces share it
    const QList<bool> decrypted =
        forEachInParallel<bool>(pieces, [this, type, data](const ChainedPiece& piece) {
            return decryptInPlace(type, bytes(m_key), piece, data);
        });
    const std::optional<qsizetype> padding = pkcs7PaddingOf(cipher);
    if (decrypted.contains(false) || !padding) {
        return Outcome<QByteArray>::failure(
            QStringLiteral("The data could not be decrypted: wrong key or damaged data"));
    }
    cipher.truncate(cipher.size() - *padding);
    return Outcome<QByteArray>::success(std::move(cipher));
}
