#pragma once

#include <QFuture>
#include <QList>
#include <QScopeGuard>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>
#include <type_traits>
#include <utility>

using PieceRange = std::pair<qsizetype, qsizetype>;

// The threads the machine runs at once, and always at least one.
inline qsizetype threadsAtOnce() {
    return std::max(QThread::idealThreadCount(), 1);
}

// How many pieces streamInParallelPieces keeps under way at most: two per thread, and at least
// eight, so that on a machine of few threads the pieces go on while the taker waits, as a
// device does that writes to a disk.
inline qsizetype piecesUnderWay() {
    return std::max<qsizetype>(2 * threadsAtOnce(), 8);
}

// [0, count) cut into consecutive pieces of at least minimumPiece items, at most one per
// thread the machine runs at once, and always at least one.
inline QList<PieceRange> pieceRanges(qsizetype count, qsizetype minimumPiece) {
    const qsizetype pieces =
        std::clamp<qsizetype>(count / std::max<qsizetype>(minimumPiece, 1), 1, threadsAtOnce());
    QList<PieceRange> ranges;
    ranges.reserve(pieces);
    for (qsizetype piece = 0; piece < pieces; ++piece)
        ranges.append({count * piece / pieces, count * (piece + 1) / pieces});
    return ranges;
}

// Runs work(item) for each item, side by side on the global thread pool, and hands back the
// results in the items' order. The calling thread works the first item, and waits for each
// other one in turn; a wait for an item no thread has begun works it on the waiting thread,
// so a call from a thread of the pool finishes even when every thread of the pool waits. The
// work must touch no shared state but what it only reads.
template <typename Result, typename Item, typename Work>
QList<Result> forEachInParallel(const QList<Item>& items, const Work& work) {
    if (items.isEmpty())
        return {};
    QList<QFuture<Result>> others;
    others.reserve(items.size() - 1);
    // The others read items and work: they must end before either goes, even on a throw. A
    // future whose result was taken is no longer valid, and has ended. Only the first failure
    // leaves; a wait rethrows the failure of its own item.
    const auto ended = qScopeGuard([&others] {
        for (QFuture<Result>& other : others) {
            try {
                if (other.isValid())
                    other.waitForFinished();
            } catch (...) {
            }
        }
    });
    for (qsizetype index = 1; index < items.size(); ++index)
        others.append(QtConcurrent::run([&work, &item = items.at(index)] { return work(item); }));
    QList<Result> results;
    results.reserve(items.size());
    results.append(work(items.first()));
    for (QFuture<Result>& other : others)
        results.append(other.takeResult());
    return results;
}

// Runs work(begin, end) over the pieces of [0, count) in parallel as above.
template <typename Result, typename Work>
QList<Result> inParallelPieces(qsizetype count, qsizetype minimumPiece, const Work& work) {
    return forEachInParallel<Result>(
        pieceRanges(count, minimumPiece),
        [&work](const PieceRange& range) { return work(range.first, range.second); });
}

// Runs work(begin, end) over consecutive pieces of [0, count), piece items each, on the global
// thread pool, and hands each result to take(result) in the pieces' order as soon as it is
// done. A new piece starts whenever one is taken, so the threads never wait for a round's
// slowest piece, and at most piecesUnderWay() results are held. Once take answers false no
// further piece starts; those under way are waited for, since they read what the caller
// holds. Answers whether every result was taken.
template <typename Work, typename Take>
bool streamInParallelPieces(qsizetype count, qsizetype piece, const Work& work, const Take& take) {
    using Result = std::invoke_result_t<const Work&, qsizetype, qsizetype>;
    const qsizetype window = piecesUnderWay();
    std::deque<QFuture<Result>> running;
    qsizetype next = 0;
    const auto startPiece = [&] {
        const qsizetype begin = next;
        next = std::min(count, begin + std::max<qsizetype>(piece, 1));
        running.push_back(
            QtConcurrent::run([&work, begin, end = next] { return work(begin, end); }));
    };
    while (next < count && qsizetype(running.size()) < window)
        startPiece();
    bool taken = true;
    while (!running.empty()) {
        Result result = running.front().takeResult();
        running.pop_front();
        if (!taken)
            continue;
        taken = take(std::move(result));
        if (taken && next < count)
            startPiece();
    }
    return taken;
}
