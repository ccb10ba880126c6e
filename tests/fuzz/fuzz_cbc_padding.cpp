// AES-CBC decryption with its own PKCS7 check against OpenSSL's EVP with its padding check on.
// The first byte picks the key length; the second whether the rest is the encrypted data, or
// plain blocks that are encrypted without padding first, so that the fuzzer writes the
// decrypted bytes the padding check sees. Both must agree on failure and on the result, and
// the encryption must give what EVP gives.
#include "core/foundation/crypto/aes_cbc_cipher.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {
constexpr qsizetype blockLength = 16;
constexpr auto longestKey = "0123456789abcdef0123456789ABCDEF";
constexpr auto iv = "fedcba9876543210";

const EVP_CIPHER* cipherFor(qsizetype keyLength) {
    return keyLength == 16   ? EVP_aes_128_cbc()
           : keyLength == 24 ? EVP_aes_192_cbc()
                             : EVP_aes_256_cbc();
}

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// One EVP run into a new buffer; none when EVP refuses the input.
std::optional<QByteArray> evp(bool encrypting, bool padding, const QByteArray& key,
                              const QByteArray& input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + blockLength, Qt::Uninitialized);
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), cipherFor(key.size()), nullptr, bytes(key),
                          reinterpret_cast<const unsigned char*>(iv), encrypting ? 1 : 0) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), padding ? 1 : 0) == 1 &&
        EVP_CipherUpdate(context.get(), out, &written, bytes(input),
                         static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) == 1;
    if (!done)
        return std::nullopt;
    output.truncate(written + finalWritten);
    return output;
}

std::optional<QByteArray> valueOf(const Outcome<QByteArray>& outcome) {
    return outcome.ok() ? outcome.value : std::nullopt;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    constexpr std::array<qsizetype, 3> keyLengths{16, 24, 32};
    const QByteArray key(longestKey, keyLengths.at(data[0] % keyLengths.size()));
    const bool plainGiven = (data[1] & 1) != 0;
    const QByteArray input(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const Outcome<AesCbcCipher> cipher = AesCbcCipher::create(key, QByteArray(iv));
    if (!cipher.ok())
        std::abort();

    std::optional<QByteArray> encrypted = input;
    if (plainGiven)
        encrypted = evp(true, false, key, input); // none unless whole blocks
    if (encrypted) {
        const std::optional<QByteArray> ours = valueOf(cipher.value->decrypt(*encrypted));
        if (ours != evp(false, true, key, *encrypted))
            std::abort();
    }
    if (valueOf(cipher.value->encrypt(input)) != evp(true, true, key, input))
        std::abort();
    return 0;
}
