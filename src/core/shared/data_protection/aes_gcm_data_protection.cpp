/*
 * Encrypts byte strings with AES-256-GCM under a random key kept in a file, and turns them back.
 * Protecting reads the key, makes one when no usable key is found, draws a nonce and packs all
 * that decryption needs besides the key into one array. Unprotecting takes that array apart and
 * reads the key without ever creating one. The key is read from the file again on each call, so
 * the file is the state both directions share. Failures come back as an empty optional.
 */
#include "core/shared/data_protection/aes_gcm_data_protection.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {
constexpr qsizetype kKeySize = 32;
constexpr qsizetype kNonceSize = 12;
constexpr qsizetype kTagSize = 16;
// Spare room in the output buffers. GCM gives as many bytes as it takes, so the truncate after the
// final call cuts this room off again.
constexpr qsizetype kBlockSize = 16;
// Leads every protected array and lets decrypt turn away foreign data before any cipher work.
const QByteArray kMagic = QByteArrayLiteral("KMV1");
// Binds the ciphertext to its purpose, so no other data of ours passes as a token.
const QByteArray kAssociatedData = QByteArrayLiteral("kmv-tavrolin stored token");
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerOnlyFolder = kOwnerOnly | QFile::ExeOwner;
constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

auto* bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

const auto* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

std::optional<QByteArray> randomBytes(qsizetype size) {
    QByteArray data(size, Qt::Uninitialized);
    if (RAND_bytes(bytes(data), static_cast<int>(size)) != 1)
        return std::nullopt;
    return data;
}

// Shared by both directions, so that they agree on cipher, nonce length and associated data. The
// order matters: the cipher is chosen first, then the nonce length, and key and nonce go in after
// that. The update with a null output feeds the associated data, which is authenticated but not
// written out; it has to come before the text itself.
bool startCipher(EVP_CIPHER_CTX* context, bool encrypt, const QByteArray& key,
                 const QByteArray& nonce) {
    const int mode = encrypt ? 1 : 0;
    int unused = 0;
    return EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, mode) == 1 &&
           EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize),
                               nullptr) == 1 &&
           EVP_CipherInit_ex(context, nullptr, nullptr, bytes(key), bytes(nonce), mode) == 1 &&
           EVP_CipherUpdate(context, nullptr, &unused, bytes(kAssociatedData),
                            static_cast<int>(kAssociatedData.size())) == 1;
}

std::optional<QByteArray> encrypt(const QByteArray& key, const QByteArray& nonce,
                                  const QByteArray& plain) {
    const CipherContext context = newContext();
    QByteArray cipher(plain.size() + kBlockSize, Qt::Uninitialized);
    QByteArray tag(kTagSize, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    // The tag exists once the final call has run, so it is fetched last.
    if (!context || !startCipher(context.get(), true, key, nonce) ||
        EVP_CipherUpdate(context.get(), bytes(cipher), &written, bytes(plain),
                         static_cast<int>(plain.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), bytes(cipher) + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            tag.data()) != 1) {
        return std::nullopt;
    }
    cipher.truncate(written + finalWritten);
    // The layout decrypt relies on: 4 bytes of marker, 12 of nonce, 16 of tag, then the
    // ciphertext. A plain text of 10 bytes becomes 4 + 12 + 16 + 10 = 42 bytes.
    return kMagic + nonce + tag + cipher;
}

// Creates the missing folders of the path for the user alone, like the key file itself.
bool makePrivatePath(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (info.exists())
        return false;
    // Climbs until a folder exists, then creates the missing ones on the way back down. A root is
    // its own parent, which ends the climb.
    const QString parent = info.absoluteDir().absolutePath();
    return (parent == info.absoluteFilePath() || makePrivatePath(parent)) &&
           QDir().mkdir(info.absoluteFilePath(), kOwnerOnlyFolder);
}

std::optional<QByteArray> decrypt(const QByteArray& key, const QByteArray& protectedData) {
    const qsizetype headerSize = kMagic.size() + kNonceSize + kTagSize;
    // The header takes 32 bytes. An array of just that size passes here and stands for an empty
    // plain text, if its tag matches.
    if (protectedData.size() < headerSize || !protectedData.startsWith(kMagic))
        return std::nullopt;
    const QByteArray nonce = protectedData.mid(kMagic.size(), kNonceSize);
    QByteArray tag = protectedData.mid(kMagic.size() + kNonceSize, kTagSize);
    const QByteArray cipher = protectedData.mid(headerSize);
    const CipherContext context = newContext();
    QByteArray plain(cipher.size() + kBlockSize, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    // The tag must be set before the final call, which compares it and fails on a wrong key, a
    // changed byte or other associated data. Until then the bytes in plain are unverified, so a
    // failure gives none of them out.
    if (!context || !startCipher(context.get(), false, key, nonce) ||
        EVP_CipherUpdate(context.get(), bytes(plain), &written, bytes(cipher),
                         static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                            tag.data()) != 1 ||
        EVP_CipherFinal_ex(context.get(), bytes(plain) + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    plain.truncate(written + finalWritten);
    return plain;
}
} // namespace

AesGcmDataProtection::AesGcmDataProtection(QString keyFilePath)
    : m_keyFilePath(std::move(keyFilePath)) {}

QString AesGcmDataProtection::defaultKeyFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("token_protection.key"));
}

std::optional<QByteArray> AesGcmDataProtection::protect(const QByteArray& plain) const {
    const std::optional<QByteArray> key = readOrCreateKey();
    // A fresh nonce for each call: GCM loses its protection when a nonce repeats under the same
    // key. It also makes equal plain texts come out different.
    const std::optional<QByteArray> nonce = randomBytes(kNonceSize);
    if (!key || !nonce)
        return std::nullopt;
    return encrypt(*key, *nonce, plain);
}

std::optional<QByteArray> AesGcmDataProtection::unprotect(const QByteArray& protectedData) const {
    // Uses readKey rather than readOrCreateKey: a new key could not open data protected earlier.
    const std::optional<QByteArray> key = readKey();
    if (!key)
        return std::nullopt;
    return decrypt(*key, protectedData);
}

std::optional<QByteArray> AesGcmDataProtection::readKey() const {
    QFile file(m_keyFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A key that others could read or change protects nothing any more: it is not used, and
    // the next protect replaces it, so what it protected no longer unprotects.
    if (file.permissions() & kOthers) {
        qWarning().noquote() << "The token key file is open to others and is not used:"
                             << m_keyFilePath;
        return std::nullopt;
    }
    // Asks for one byte more than a key has, so a file that is too long shows up as 33 bytes and
    // is refused like one that is too short.
    const QByteArray key = file.read(kKeySize + 1);
    if (key.size() != kKeySize)
        return std::nullopt;
    return key;
}

std::optional<QByteArray> AesGcmDataProtection::readOrCreateKey() const {
    if (std::optional<QByteArray> key = readKey())
        return key;
    // A damaged or exposed key protects nothing that could still be read; a new one
    // replaces it.
    if (QFileInfo::exists(m_keyFilePath) && !QFile::remove(m_keyFilePath)) {
        qWarning().noquote() << "Cannot replace the damaged token key file" << m_keyFilePath;
        return std::nullopt;
    }
    if (std::optional<QByteArray> key = createKey())
        return key;
    // Another process may have made the key at the same moment.
    return readKey();
}

std::optional<QByteArray> AesGcmDataProtection::createKey() const {
    const std::optional<QByteArray> key = randomBytes(kKeySize);
    QFile file(m_keyFilePath);
    // NewOnly makes the open fail when the file already exists, so a key another process has just
    // written is not overwritten; readOrCreateKey then reads that one.
    if (!key || !makePrivatePath(QFileInfo(m_keyFilePath).absolutePath()) ||
        !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
        return std::nullopt;
    }
    // QFile buffers writes, so a full disk may show up only at the flush. The partial file is
    // removed so that the next call starts without it.
    if (file.write(*key) != kKeySize || !file.flush()) {
        file.close();
        file.remove();
        qWarning().noquote() << "Cannot write the token key file" << m_keyFilePath;
        return std::nullopt;
    }
    return key;
}
