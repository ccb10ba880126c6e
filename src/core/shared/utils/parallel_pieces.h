#pragma once

#include <QFuture>
#include <QList>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <utility>

using PieceRange = std::pair<qsizetype, qsizetype>;

// [0, count) cut into consecutive pieces of at least minimumPiece items, at most one per
// thread the machine runs at once, and always at least one.
inline QList<PieceRange> pieceRanges(qsizetype count, qsizetype minimumPiece) {
    const qsizetype pieces = std::clamp<qsizetype>(count / std::max<qsizetype>(minimumPiece, 1), 1,
                                                   std::max(QThread::idealThreadCount(), 1));
    QList<PieceRange> ranges;
    ranges.reserve(pieces);
    for (qsizetype piece = 0; piece < pieces; ++piece)
        ranges.append({count * piece / pieces, count * (piece + 1) / pieces});
    return ranges;
}

// Runs work(item) for each item, side by side on the global thread pool, and hands back the
// results in the items' order. A single item is worked on the calling thread. The work must
// touch no shared state but what it only reads.
template <typename Result, typename Item, typename Work>
QList<Result> forEachInParallel(const QList<Item>& items, const Work& work) {
    if (items.size() == 1)
        return {work(items.first())};
    return QtConcurrent::blockingMapped<QList<Result>>(
        items, [&work](const Item& item) { return work(item); });
}

// Runs work(begin, end) over the pieces of [0, count) in parallel as above.
template <typename Result, typename Work>
QList<Result> inParallelPieces(qsizetype count, qsizetype minimumPiece, const Work& work) {
    return forEachInParallel<Result>(
        pieceRanges(count, minimumPiece),
        [&work](const PieceRange& range) { return work(range.first, range.second); });
}

// The same, started on the global thread pool without waiting for it: the future's results
// are the pieces' results in their order. What the work reads must outlive the future.
template <typename Result, typename Work>
QFuture<Result> startInParallelPieces(qsizetype count, qsizetype minimumPiece, Work work) {
    return QtConcurrent::mapped(pieceRanges(count, minimumPiece),
                                [work = std::move(work)](const PieceRange& range) {
                                    return work(range.first, range.second);
                                });
}
