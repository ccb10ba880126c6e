#pragma once

#include <QList>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <utility>

// Runs work(begin, end) over [0, count) in consecutive pieces of at least minimumPiece items
// on the global thread pool and hands back the pieces' results in their order. Work that
// fits one piece runs on the calling thread. The work must touch no shared state but what it
// only reads.
template <typename Result, typename Work>
QList<Result> inParallelPieces(qsizetype count, qsizetype minimumPiece, const Work& work) {
    const qsizetype pieces = std::clamp<qsizetype>(count / std::max<qsizetype>(minimumPiece, 1), 1,
                                                   std::max(QThread::idealThreadCount(), 1));
    if (pieces == 1)
        return {work(qsizetype(0), count)};
    QList<std::pair<qsizetype, qsizetype>> ranges;
    ranges.reserve(pieces);
    for (qsizetype piece = 0; piece < pieces; ++piece)
        ranges.append({count * piece / pieces, count * (piece + 1) / pieces});
    return QtConcurrent::blockingMapped<QList<Result>>(
        ranges, [&work](const std::pair<qsizetype, qsizetype>& range) {
            return work(range.first, range.second);
        });
}
