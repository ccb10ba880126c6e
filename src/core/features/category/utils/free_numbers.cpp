/*
 * Finds free numbers with a flag array for the low range and a hash set for the rest, while m_next
 * moves only upwards over both.
 */
#include "core/features/category/utils/free_numbers.h"

// With 0, 1 and 5 in use, m_low covers 0 to 3 and 5 goes to m_high; successive takes then give 2,
// 3, 4 and 6.
FreeNumbers::FreeNumbers(const QList<qint64>& used)
    : m_low(static_cast<size_t>(used.size()) + 1, false) {
    // Of n values, one below n + 1 is always free; larger ones matter only after growth.
    for (qint64 value : used) {
        if (value < 0)
            continue;
        if (value < static_cast<qint64>(m_low.size()))
            m_low[static_cast<size_t>(value)] = true;
        else
            m_high.insert(value);
    }
}

bool FreeNumbers::isUsed(qint64 value) const {
    return value < static_cast<qint64>(m_low.size()) ? m_low[static_cast<size_t>(value)]
                                                     : m_high.contains(value);
}

qint64 FreeNumbers::take() {
    while (isUsed(m_next))
        ++m_next;
    if (m_next < static_cast<qint64>(m_low.size()))
        m_low[static_cast<size_t>(m_next)] = true;
    else
        m_high.insert(m_next);
    return m_next++;
}

qint64 FreeNumbers::firstFree(const QList<qint64>& used) {
    return FreeNumbers(used).take();
}
