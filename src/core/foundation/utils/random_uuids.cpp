/*
 * Serves UUIDs from a pool of random bytes, 16 bytes at a time, and refills the whole pool once it
 * is used up.
 */
#include "core/foundation/utils/random_uuids.h"

#include <QRandomGenerator>
#include <QUuid>

namespace {
constexpr qsizetype uuidBytes = 16;
constexpr qsizetype batch = 256;
} // namespace

QString RandomUuids::next() {
    // Also true on the first call, when both are 0. Later the offset meets the size exactly after
    // 256 UUIDs of 16 bytes, at 4096.
    if (m_used == m_pool.size()) {
        m_pool.resize(uuidBytes * batch);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(m_pool.data()),
                                              m_pool.size() / qsizetype(sizeof(quint32)));
        m_used = 0;
    }
    char* const bytes = m_pool.data() + m_used;
    m_used += uuidBytes;
    // The version (4, random) and the variant (RFC 4122) where the standard places them.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(QByteArrayView(bytes, uuidBytes)).toString(QUuid::WithoutBraces);
}
