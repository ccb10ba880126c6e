/*
 * Encrypts and decrypts byte arrays with AES in CBC mode through OpenSSL's EVP interface. The
 * length of the key selects the AES variant, and create accepts only a key and an initialisation
 * vector of fitting lengths. Both directions share one routine that works in place on its own copy
 * of the data and reports failures as an Outcome.
 */
#include "core/shared/crypto/aes_cbc_cipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace {
constexpr qsizetype blockLength = 16;
// EVP counts in int; one block of room stays for the padding.
constexpr qsizetype largestInput = std::numeric_limits<int>::max() - blockLength;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Null marks a length that AES doesn't have; isKeyLength and run both rely on this.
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
    return run(true, std::move(plain));
}

Outcome<QByteArray> AesCbcCipher::decrypt(QByteArray cipher) const {
    // Padding adds at least one byte, so even an empty plain text encrypts to 16 bytes. Empty
    // input, or 17 bytes, can't have come from encrypt.
    if (cipher.isEmpty() || cipher.size() % blockLength != 0) {
        return Outcome<QByteArray>::failure(
            QStringLiteral("The encrypted data is no whole number of AES blocks"));
    }
    return run(false, std::move(cipher));
}

Outcome<QByteArray> AesCbcCipher::run(bool encrypting, QByteArray data) const {
    const EVP_CIPHER* type = cipherFor(m_key.size());
    if (!type || m_iv.size() != ivLength)
        return Outcome<QByteArray>::failure(QStringLiteral("No AES key is set"));
    // Checked before the length is narrowed to int, and low enough that the length plus one block
    // still fits.
    if (data.size() > largestInput)
        return Outcome<QByteArray>::failure(QStringLiteral("The data is too large to encrypt"));
    const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // EVP works in place; the block of room at the end takes the padding.
    const auto length = static_cast<int>(data.size());
    // Encrypting adds 1 to 16 bytes of padding: 5 bytes become 16, and 16 become 32. The pointer
    // is taken only after the resize, which may move the data.
    data.resize(data.size() + blockLength);
    unsigned char* const buffer = bytes(data);
    int written = 0;
    int finalWritten = 0;
    // The order is fixed: set up, process, finish. The chain stops at the first step that fails,
    // so a context that could not be allocated is never used.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), type, nullptr, bytes(m_key), bytes(m_iv),
                                        encrypting ? 1 : 0) == 1 &&
                      EVP_CipherUpdate(context.get(), buffer, &written, buffer, length) == 1 &&
                      EVP_CipherFinal_ex(context.get(), buffer + written, &finalWritten) == 1;
    // When decrypting, the final step fails if the padding doesn't fit, which is how a wrong key
    // usually shows.
    if (!done) {
        return Outcome<QByteArray>::failure(
            encrypting ? QStringLiteral("The data could not be encrypted")
                       : QStringLiteral("The data could not be decrypted: wrong key or damaged "
                                        "data"));
    }
    // Cuts off the room that was not needed. For 20 plain bytes the buffer has 36; the update
    // writes 16 and the final step 16, which leaves 32.
    data.truncate(written + finalWritten);
    return Outcome<QByteArray>::success(std::move(data));
}
