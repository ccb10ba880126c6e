#pragma once

#include <QList>
#include <QSet>

#include <vector>

// Hands out the smallest non-negative integers that are not in use, one after another, each
// taken number counting as used from then on. Repeated and negative values in use are
// harmless. Building is linear in the values, and so are all takes together.
class FreeNumbers {
public:
    explicit FreeNumbers(const QList<qint64>& used);

    qint64 take();

    // The smallest non-negative integer that none of the values is.
    static qint64 firstFree(const QList<qint64>& used);

private:
    bool isUsed(qint64 value) const;

    std::vector<bool> m_low; // whether 0 .. size-1 are in use
    QSet<qint64> m_high;     // values in use at or above the first size of m_low
    qint64 m_next = 0;       // every number below is in use
};
