/*
 * Checks that a list is cut into consecutive runs of at most perRow items, the last one taking
 * what is left.
 */
#include "core/foundation/utils/split_into_runs.h"

#include <QList>
#include <QTest>

class TestSplitIntoRuns : public QObject {
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
};

void TestSplitIntoRuns::runs_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("perRow");
    QTest::addColumn<QList<int>>("runLengths");
    QTest::newRow("7 by 3") << 7 << 3 << QList<int>{3, 3, 1};
    QTest::newRow("6 by 3") << 6 << 3 << QList<int>{3, 3};
    QTest::newRow("none") << 0 << 3 << QList<int>{};
    // A row length of zero is treated as one, so two items give two runs.
    QTest::newRow("zero per row keeps every item") << 2 << 0 << QList<int>{1, 1};
}

void TestSplitIntoRuns::runs() {
    QFETCH(int, items);
    QFETCH(int, perRow);
    QFETCH(QList<int>, runLengths);
    QList<int> numbers;
    for (int i = 0; i < items; ++i)
        numbers.append(i);
    // The lengths prove where the cuts fall; joining the runs again proves that no item is lost,
    // repeated or moved.
    const QList<QList<int>> runs = splitIntoRuns(numbers, perRow);
    QList<int> lengths;
    QList<int> flattened;
    for (const QList<int>& run : runs) {
        lengths.append(int(run.size()));
        flattened.append(run);
    }
    QCOMPARE(lengths, runLengths);
    QCOMPARE(flattened, numbers);
}

QTEST_GUILESS_MAIN(TestSplitIntoRuns)
#include "tst_split_into_runs.moc"
