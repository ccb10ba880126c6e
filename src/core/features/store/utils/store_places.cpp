/*
 * Numbers the distinct store ids in list order, choosing once, at construction, between a table
 * indexed by id and a hash.
 */
#include "core/features/store/utils/store_places.h"

#include <algorithm>

StorePlaces::StorePlaces(const QList<Store>& stores) {
    if (stores.isEmpty())
        return;
    const auto [lowest, highest] = std::minmax_element(
        stores.cbegin(), stores.cend(),
        [](const Store& left, const Store& right) { return left.id < right.id; });
    m_lowest = lowest->id;
    // Unsigned, so that ids far apart do not overflow the span.
    const quint64 span = quint64(highest->id) - quint64(m_lowest);
    // Ids 10, 12 and 17 span 7, below 3 * 4 = 12, so a table of 8 slots is filled; ids 1, 2 and 13
    // span 12 and go to the hash.
    const bool dense = span < quint64(denseSpanPerStore * stores.size());
    if (dense)
        m_table.fill(-1, qsizetype(span) + 1);
    else
        m_hash.reserve(stores.size());
    for (const Store& store : stores) {
        if (dense) {
            qint32& place = m_table[qsizetype(quint64(store.id) - quint64(m_lowest))];
            if (place < 0)
                place = qint32(m_count++);
        } else if (!m_hash.contains(store.id)) {
            m_hash.insert(store.id, m_count++);
        }
    }
}
