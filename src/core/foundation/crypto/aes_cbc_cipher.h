#pragma once

#include "core/foundation/outcome.h"

#include <QByteArray>

// AES in CBC mode with PKCS7 padding through OpenSSL's EVP interface. The key's length picks
// the variant: 16 bytes AES-128, 24 AES-192, 32 AES-256. Error texts never hold key or data.
class AesCbcCipher {
public:
    static constexpr qsizetype ivLength = 16;

    static bool isKeyLength(qsizetype length);

    // Fails on a key or initialisation vector of the wrong length.
    static Outcome<AesCbcCipher> create(QByteArray key, QByteArray iv);

    // Both work in the buffer they are given, so that a file of tens of megabytes is not held
    // twice.
    Outcome<QByteArray> encrypt(QByteArray plain) const;
    // Fails on a length that is no whole number of blocks and on bad padding, which is what
    // a wrong key or damaged data give.
    Outcome<QByteArray> decrypt(QByteArray cipher) const;

private:
    AesCbcCipher() = default;

    QByteArray m_key;
    QByteArray m_iv;
};
