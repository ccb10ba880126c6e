#pragma once

#include "core/foundation/data_protection/data_protection.h"

#include <QString>

// AES-256-GCM under a random key kept in a file that only the user may read (0600), in a
// folder that, when it is made here, only the user may enter (0700). The key is made on the
// first protect; without it nothing unprotects. A key file open to others is never used:
// the next protect replaces it by a new key.
class AesGcmDataProtection : public DataProtection {
public:
    explicit AesGcmDataProtection(QString keyFilePath);

    // "token_protection.key" in the application's configuration folder.
    static QString defaultKeyFilePath();

    Outcome<QByteArray> protect(const QByteArray& plain) const override;
    std::optional<QByteArray> unprotect(const QByteArray& protectedData) const override;

private:
    std::optional<QByteArray> readKey() const;
    Outcome<QByteArray> readOrCreateKey() const;
    Outcome<QByteArray> createKey() const;

    QString m_keyFilePath;
};
