#include "core/foundation/utils/parallel_pieces.h"

#include <QTest>
#include <QThread>

#include <atomic>

class TestParallelPieces : public QObject {
    Q_OBJECT
private slots:
    void piecesArriveInOrder_data();
    void piecesArriveInOrder();
    void refusalStopsStartingPieces();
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

QTEST_GUILESS_MAIN(TestParallelPieces)
#include "tst_parallel_pieces.moc"
