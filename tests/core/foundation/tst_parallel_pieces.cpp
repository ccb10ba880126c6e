#include "core/foundation/utils/parallel_pieces.h"
#include "global_pool_limit.h"

#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <numeric>

class TestParallelPieces : public QObject {
    Q_OBJECT
private slots:
    void piecesArriveInOrder_data();
    void piecesArriveInOrder();
    void refusalStopsStartingPieces();
    void piecesFinishOnAPoolWhoseThreadsWait_data();
    void piecesFinishOnAPoolWhoseThreadsWait();
};

void TestParallelPieces::piecesArriveInOrder_data() {
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<qsizetype>("piece");
    QTest::newRow("nothing") << qsizetype(0) << qsizetype(4);
    QTest::newRow("one short piece") << qsizetype(3) << qsizetype(4);
    QTest::newRow("exact pieces") << qsizetype(40) << qsizetype(4);
    QTest::newRow("last piece short") << qsizetype(1'001) << qsizetype(7);
    QTest::newRow("piece of none") << qsizetype(5) << qsizetype(0);
}

// Many more pieces than are held at once, each taking its time: the results still come in
// the pieces' order and together cover every item once.
void TestParallelPieces::piecesArriveInOrder() {
    QFETCH(qsizetype, count);
    QFETCH(qsizetype, piece);
    QList<PieceRange> taken;
    const bool all = streamInParallelPieces(
        count, piece,
        [](qsizetype begin, qsizetype end) {
            // Earlier pieces take longer, so later ones are often done first: the order must
            // come from the taking.
            QThread::usleep(unsigned(50 - begin % 50));
            return PieceRange{begin, end};
        },
        [&taken](const PieceRange& range) {
            taken.append(range);
            return true;
        });
    QVERIFY(all);
    qsizetype expectedBegin = 0;
    for (const PieceRange& range : taken) {
        QCOMPARE(range.first, expectedBegin);
        QVERIFY(range.second > range.first);
        expectedBegin = range.second;
    }
    QCOMPARE(expectedBegin, count);
}

// After a refusal nothing more is taken, no new piece starts beyond those already under way,
// and every piece that started has ended before the call returns.
void TestParallelPieces::refusalStopsStartingPieces() {
    std::atomic<int> started = 0;
    std::atomic<int> running = 0;
    int takenCount = 0;
    const bool all = streamInParallelPieces(
        10'000, 1,
        [&started, &running](qsizetype begin, qsizetype) {
            ++started;
            ++running;
            QThread::usleep(100);
            --running;
            return begin;
        },
        [&takenCount](qsizetype begin) {
            ++takenCount;
            return begin < 4;
        });
    QVERIFY(!all);
    QCOMPARE(takenCount, 5);
    QCOMPARE(running.load(), 0);
    QVERIFY(started.load() <= 5 + piecesUnderWay());
}

void TestParallelPieces::piecesFinishOnAPoolWhoseThreadsWait_data() {
    QTest::addColumn<int>("poolThreads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("two threads") << 2;
}

// Pieces asked for from the pool's own threads, while every thread of a small pool waits for
// them, as an export's check does beside its encoding: the waiting threads work the pieces
// themselves instead of waiting for a free thread forever.
void TestParallelPieces::piecesFinishOnAPoolWhoseThreadsWait() {
    QFETCH(int, poolThreads);
    const GlobalPoolLimit limit(poolThreads);
    const auto sumInPieces = [] {
        const QList<qsizetype> sums =
            inParallelPieces<qsizetype>(4'000, 10, [](qsizetype begin, qsizetype end) {
                qsizetype sum = 0;
                for (qsizetype item = begin; item < end; ++item)
                    sum += item;
                return sum;
            });
        return std::accumulate(sums.begin(), sums.end(), qsizetype(0));
    };
    QList<QFuture<qsizetype>> outer;
    for (int task = 0; task < poolThreads; ++task)
        outer.append(QtConcurrent::run(sumInPieces));
    QVERIFY(QTest::qWaitFor(
        [&outer] {
            return std::all_of(outer.begin(), outer.end(),
                               [](const QFuture<qsizetype>& task) { return task.isFinished(); });
        },
        20'000));
    for (QFuture<qsizetype>& task : outer)
        QCOMPARE(task.result(), qsizetype(4'000 * 3'999 / 2));
}

QTEST_GUILESS_MAIN(TestParallelPieces)
#include "tst_parallel_pieces.moc"
