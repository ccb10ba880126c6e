#pragma once

#include <QList>

#include <algorithm>

// Cuts items, in order, into runs of runLength (the last run may be shorter). A run
// length below one is taken as one, so that no item is ever lost.
template <typename T>
QList<QList<T>> splitIntoRuns(const QList<T>& items, qsizetype runLength) {
    const qsizetype length = std::max<qsizetype>(runLength, 1);
    QList<QList<T>> runs;
    for (qsizetype start = 0; start < items.size(); start += length)
        runs.append(items.mid(start, length));
    return runs;
}
