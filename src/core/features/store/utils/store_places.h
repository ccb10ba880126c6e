#pragma once

#include "core/data/models/store/store.h"

#include <QHash>
#include <QList>

// A place per listed store id, 0 up to the number of distinct ids, shared by every store with
// that id. Ids that lie close together, as a back-end numbers its stores, are looked up in a
// plain table that stays in the cache however many rows ask; scattered ones in a hash.
class StorePlaces {
public:
    explicit StorePlaces(const QList<Store>& stores);

    qsizetype size() const { return m_count; }
    // The place of the id; -1 when no listed store has it.
    qsizetype find(qint64 id) const {
        if (m_table.isEmpty()) {
            const auto found = m_hash.constFind(id);
            return found == m_hash.cend() ? -1 : *found;
        }
        const quint64 offset = quint64(id) - quint64(m_lowest);
        return offset < quint64(m_table.size()) ? m_table.at(qsizetype(offset)) : -1;
    }

private:
    // A table at most this many slots per store.
    static constexpr qsizetype denseSpanPerStore = 4;

    qint64 m_lowest = 0;
    qsizetype m_count = 0;
    QList<qint32> m_table;
    QHash<qint64, qsizetype> m_hash;
};
