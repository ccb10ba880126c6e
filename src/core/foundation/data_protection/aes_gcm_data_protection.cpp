/*
 * Encrypts a token with AES-256-GCM under a key file and decrypts it again. protect takes the key
 * from readOrCreateKey, draws a nonce and hands both to encrypt; unprotect uses readKey alone and
 * so makes no key. The stored bytes are the magic, the nonce, the tag and then the ciphertext, an
 * order that encrypt and decrypt must share.
 */
#include "core/foundation/data_protection/aes_gcm_data_protection.h"

#include "core/foundation/utils/private_folder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {
constexpr qsizetype keySize = 32;
constexpr qsizetype nonceSize = 12;
constexpr qsizetype tagSize = 16;
// Spare room in the output buffers. GCM gives as many bytes as it takes, so the truncate after the
// final step cuts this room off again.
constexpr qsizetype blockSize = 16;
// Marks the format: encrypt puts these four bytes first and decrypt refuses data without them, so
// a change makes everything already stored unreadable.
const QByteArray magic = QByteArrayLiteral("KMV1");
// Binds the ciphertext to its purpose, so no other data of ours passes as a token.
const QByteArray associatedData = QByteArrayLiteral("kmv-tavrolin stored token");
// One of these bits on the key file is enough for readKey to refuse it.
constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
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

// The buffer starts uninitialised, so a failed draw must give none rather than those bytes.
std::optional<QByteArray> randomBytes(qsizetype size) {
    QByteArray data(size, Qt::Uninitialized);
    if (RAND_bytes(bytes(data), static_cast<int>(size)) != 1)
        return std::nullopt;
    return data;
}

// The order matters: the cipher is chosen first, then the nonce length, and only then are key and
// nonce set. The update without an output buffer feeds in the associated data, which is
// authenticated but not stored, so both directions must pass the same bytes before the text.
bool startCipher(EVP_CIPHER_CTX* context, bool encrypt, const QByteArray& key,
                 const QByteArray& nonce) {
    const int mode = encrypt ? 1 : 0;
    int unused = 0;
    return EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, mode) == 1 &&
           EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonceSize),
                               nullptr) == 1 &&
           EVP_CipherInit_ex(context, nullptr, nullptr, bytes(key), bytes(nonce), mode) == 1 &&
           EVP_CipherUpdate(context, nullptr, &unused, bytes(associatedData),
                            static_cast<int>(associatedData.size())) == 1;
}

// The tag exists only after the final step, yet it is stored ahead of the ciphertext. A token of
// 100 bytes becomes 4 + 12 + 16 + 100 = 132 bytes.
std::optional<QByteArray> encrypt(const QByteArray& key, const QByteArray& nonce,
                                  const QByteArray& plain) {
    const CipherContext context = newContext();
    QByteArray cipher(plain.size() + blockSize, Qt::Uninitialized);
    QByteArray tag(tagSize, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    if (!context || !startCipher(context.get(), true, key, nonce) ||
        EVP_CipherUpdate(context.get(), bytes(cipher), &written, bytes(plain),
                         static_cast<int>(plain.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), bytes(cipher) + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagSize),
                            tag.data()) != 1) {
        return std::nullopt;
    }
    cipher.truncate(written + finalWritten);
    return magic + nonce + tag + cipher;
}

// Splits the data at the fixed offsets 4, 16 and 32. The tag must be set before the final step,
// which compares it; until that succeeds the decrypted bytes are unverified, so a failure returns
// none of them.
std::optional<QByteArray> decrypt(const QByteArray& key, const QByteArray& protectedData) {
    const qsizetype headerSize = magic.size() + nonceSize + tagSize;
    // Exactly 32 bytes pass this check: they are the header of an empty text.
    if (protectedData.size() < headerSize || !protectedData.startsWith(magic))
        return std::nullopt;
    const QByteArray nonce = protectedData.mid(magic.size(), nonceSize);
    QByteArray tag = protectedData.mid(magic.size() + nonceSize, tagSize);
    const QByteArray cipher = protectedData.mid(headerSize);
    const CipherContext context = newContext();
    QByteArray plain(cipher.size() + blockSize, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    if (!context || !startCipher(context.get(), false, key, nonce) ||
        EVP_CipherUpdate(context.get(), bytes(plain), &written, bytes(cipher),
                         static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagSize),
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

Outcome<QByteArray> AesGcmDataProtection::protect(const QByteArray& plain) const {
    Outcome<QByteArray> key = readOrCreateKey();
    if (!key.ok())
        return key;
    // A new nonce for each call: GCM loses its protection when a nonce repeats under the same key.
    const std::optional<QByteArray> nonce = randomBytes(nonceSize);
    std::optional<QByteArray> protectedData =
        nonce ? encrypt(*key.value, *nonce, plain) : std::nullopt;
    if (!protectedData)
        return Outcome<QByteArray>::failure(QStringLiteral("The token could not be encrypted"));
    return Outcome<QByteArray>::success(std::move(protectedData));
}

std::optional<QByteArray> AesGcmDataProtection::unprotect(const QByteArray& protectedData) const {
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
    if (file.permissions() & others) {
        qWarning().noquote() << "The token key file is open to others and is not used:"
                             << m_keyFilePath;
        return std::nullopt;
    }
    // Asks for one byte more than a key has, so that a longer file shows as 33 bytes and is
    // refused instead of being cut to a key.
    const QByteArray key = file.read(keySize + 1);
    if (key.size() != keySize)
        return std::nullopt;
    return key;
}

Outcome<QByteArray> AesGcmDataProtection::readOrCreateKey() const {
    if (std::optional<QByteArray> key = readKey())
        return Outcome<QByteArray>::success(std::move(key));
    // Reached when readKey gave nothing, be it for a missing, unreadable, exposed or wrongly sized
    // file. A folder is refused; an existing file has to go first, since createKey opens only a
    // new one.
    const QFileInfo existing(m_keyFilePath);
    if (existing.isDir())
        return Outcome<QByteArray>::failure(
            QStringLiteral("The token key file %1 is a folder").arg(m_keyFilePath));
    // A damaged or exposed key protects nothing that could still be read; a new one
    // replaces it.
    if (QFile file(m_keyFilePath); existing.exists() && !file.remove())
        return Outcome<QByteArray>::failure(
            QStringLiteral("The damaged token key file %1 could not be replaced: %2")
                .arg(m_keyFilePath, file.errorString()));
    Outcome<QByteArray> created = createKey();
    if (created.ok())
        return created;
    // Another process may have made the key at the same moment.
    if (std::optional<QByteArray> key = readKey())
        return Outcome<QByteArray>::success(std::move(key));
    return created;
}

Outcome<QByteArray> AesGcmDataProtection::createKey() const {
    const auto failed = [this](const QString& reason) {
        return Outcome<QByteArray>::failure(
            QStringLiteral("The token key file %1 could not be made: %2")
                .arg(m_keyFilePath, reason));
    };
    const std::optional<QByteArray> key = randomBytes(keySize);
    if (!key)
        return failed(QStringLiteral("no random bytes"));
    if (const Outcome<void> folder = makePrivateFolder(QFileInfo(m_keyFilePath).absolutePath());
        !folder.ok())
        return failed(folder.error);
    QFile file(m_keyFilePath);
    // NewOnly fails when the file exists, so a key made meanwhile by another process is not
    // overwritten. The permissions are passed at creation, so the file does not start out with
    // wider ones.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        return failed(file.errorString());
    // The flush brings out write errors while they can still be reported. A partly written file is
    // removed, so it does not stay behind as a damaged key.
    if (file.write(*key) != keySize || !file.flush()) {
        // Taken before close and remove, which may change the error text.
        const QString reason = file.errorString();
        file.close();
        file.remove();
        return failed(reason);
    }
    return Outcome<QByteArray>::success(key);
}
