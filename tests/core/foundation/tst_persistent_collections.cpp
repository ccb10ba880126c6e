/*
 * Runs a persistent list and a persistent hash map through edits and checks that each behaves as a
 * value: an edit shows in the object it is made on and in no copy taken before it. For the list, a
 * row names a size, an edit and a position; apply() makes the edit on the persistent list and on a
 * plain QList, which then serves as the expected result. The map test needs no rows: it fills one
 * map, copies it, inserts further keys and looks keys up in both.
 */
#include "core/foundation/utils/persistent_hash_map.h"
#include "core/foundation/utils/persistent_list.h"

#include <QList>
#include <QString>
#include <QTest>

#include <algorithm>

namespace {
enum class Edit { replace, replaceEqual, append, removeOne, removeNone, removeAll };

// Each value equals its index, from 0 to size - 1. The edits rely on this: a value names its own
// position, and no value is negative, so -1 and -5 stand out as new.
QList<int> counting(qsizetype size) {
    QList<int> values;
    for (int value = 0; value < size; ++value)
        values.append(value);
    return values;
}

// The edit on the list and on a plain list beside it; true when it changes the values.
bool apply(Edit edit, qsizetype position, PersistentList<int>& list, QList<int>& expected) {
    switch (edit) {
    case Edit::replace:
        list.replace(position, -1);
        expected[position] = -1;
        return true;
    // Writes back the value already there, so the plain list needs no edit and the result is
    // false: the list must still equal its earlier copy.
    case Edit::replaceEqual:
        list.replace(position, expected.at(position));
        return false;
    case Edit::append:
        list.append(-1);
        expected.append(-1);
        return true;
    case Edit::removeOne:
        // Removing by value hits the right index only because counting() made them the same: with
        // position 500 the value 500 goes, which removeAt(500) takes from the plain list.
        list.removeIf([position](int value) { return value == position; });
        expected.removeAt(position);
        return true;
    case Edit::removeNone:
        list.removeIf([](int value) { return value < 0; });
        return false;
    case Edit::removeAll:
        list.removeIf([](int) { return true; });
        expected.clear();
        return true;
    }
    // Reached only by a value outside the enumerators, as each case returns by itself.
    return false;
}
} // namespace

// Lets the enum travel through a test column and QFETCH. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class TestPersistentCollections : public QObject {
    Q_OBJECT
private slots:
    void editLeavesCopiesAlone_data();
    void editLeavesCopiesAlone();
    void equalityIsByValue();
    void mapKeepsTheFirstValueOfAKey();
};

// The position matters only to the replacing edits and to removeOne; the other rows carry 0 as a
// filler. The append sizes follow powers of 32: 32, 32 * 32 = 1,024 and 32 * 32 * 32 = 32,768.
void TestPersistentCollections::editLeavesCopiesAlone_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<qsizetype>("position");
    // Sizes at and past the fill of one leaf, one inner level and two.
    QTest::newRow("replace in a leaf") << qsizetype(5) << Edit::replace << qsizetype(3);
    QTest::newRow("replace deep") << qsizetype(1'100) << Edit::replace << qsizetype(1'050);
    QTest::newRow("replace first") << qsizetype(40) << Edit::replace << qsizetype(0);
    QTest::newRow("replace by equal") << qsizetype(40) << Edit::replaceEqual << qsizetype(33);
    QTest::newRow("append to nothing") << qsizetype(0) << Edit::append << qsizetype(0);
    QTest::newRow("append to a full leaf") << qsizetype(32) << Edit::append << qsizetype(0);
    QTest::newRow("append into a new leaf") << qsizetype(33) << Edit::append << qsizetype(0);
    QTest::newRow("append to a full level") << qsizetype(1'024) << Edit::append << qsizetype(0);
    QTest::newRow("append to two full levels") << qsizetype(32'768) << Edit::append << qsizetype(0);
    QTest::newRow("remove one") << qsizetype(1'025) << Edit::removeOne << qsizetype(500);
    QTest::newRow("remove the last") << qsizetype(33) << Edit::removeOne << qsizetype(32);
    QTest::newRow("remove none") << qsizetype(70) << Edit::removeNone << qsizetype(0);
    QTest::newRow("remove all") << qsizetype(70) << Edit::removeAll << qsizetype(0);
}

// The edited list holds what a plain list would, in order; the copy taken before the edit
// still holds the old values; and a list built anew from the values equals the edited one.
void TestPersistentCollections::editLeavesCopiesAlone() {
    QFETCH(qsizetype, size);
    QFETCH(Edit, edit);
    QFETCH(qsizetype, position);
    const QList<int> original = counting(size);
    PersistentList<int> list(original);
    // Has to be taken before the edit: it is the witness that the edit left other holders of the
    // old values alone.
    const PersistentList<int> before = list;
    QList<int> expected = original;

    const bool changes = apply(edit, position, list, expected);

    QCOMPARE(list.size(), expected.size());
    QCOMPARE(list.toList(), expected);
    QVERIFY(std::equal(list.begin(), list.end(), expected.cbegin(), expected.cend()));
    // toList() and the iterators have covered every value already; this samples every seventh
    // index to exercise at(), the access by position.
    for (qsizetype index = 0; index < expected.size(); index += 7)
        QCOMPARE(list.at(index), expected.at(index));
    QCOMPARE(before.toList(), original);
    QCOMPARE(list == PersistentList<int>(expected), true);
    QCOMPARE(list == expected, true);
    // The flag from apply() decides this one: an edit that changed the values must make the lists
    // unequal, and replaceEqual or removeNone must leave them equal.
    QCOMPARE(list == before, !changes);
    // A further append reaches only the list it is made on.
    PersistentList<int> grown = list;
    grown.append(7);
    QCOMPARE(grown.toList(), expected + QList<int>{7});
    QCOMPARE(list.toList(), expected);
}

// Lists compare by their values, whether they share their nodes or not.
void TestPersistentCollections::equalityIsByValue() {
    const PersistentList<int> base(counting(2'000));
    PersistentList<int> first = base;
    PersistentList<int> second = base;
    // The same edit made separately on two copies: equal values reached by two paths must still
    // compare equal.
    first.replace(1'500, -5);
    second.replace(1'500, -5);
    QVERIFY(first == second);
    second.replace(1'500, -6);
    QVERIFY(!(first == second));
    // Puts index 1,500 right again and moves the difference to index 3, where first still holds 3,
    // so a difference near the front is found as well as one further in.
    second.replace(1'500, -5);
    second.replace(3, -5);
    QVERIFY(!(first == second));

    PersistentList<int> shorter = base;
    // Drops the last value only, so the two lists agree as far as the shorter one goes and differ
    // in length alone.
    shorter.removeIf([](int value) { return value == 1'999; });
    QVERIFY(!(shorter == base));
    // The list now ends at 1,998, so mid(1'990) yields the nine values from 1,990 to 1,998.
    QCOMPARE(shorter.mid(1'990), counting(1'999).mid(1'990));
    QVERIFY(PersistentList<int>() == QList<int>{});
}

// insert() answers true for a new key and false for one already held, whose value then stays as it
// was. find() gives a pointer to the value, or null when the key is absent.
void TestPersistentCollections::mapKeepsTheFirstValueOfAKey() {
    PersistentHashMap<QString, qsizetype> map;
    for (qsizetype value = 0; value < 5'000; ++value)
        QVERIFY(map.insert(QStringLiteral("recipe-%1").arg(value), value));
    const PersistentHashMap<QString, qsizetype> before = map;

    // The refused 99 must leave no trace: the look-up below still finds 17.
    QVERIFY(!map.insert("recipe-17", 99));
    QVERIFY(map.insert("recipe-new", 5'000));

    QCOMPARE(*map.find("recipe-17"), 17);
    QCOMPARE(*map.find("recipe-new"), 5'000);
    QCOMPARE(before.find("recipe-new"), nullptr);
    // 5,000 is held as a value, under "recipe-new", but the numbered keys stop at 4,999, so this
    // key must be absent.
    QCOMPARE(map.find("recipe-5000"), nullptr);
    QCOMPARE(map.find(QString()), nullptr);
    for (qsizetype value = 0; value < 5'000; value += 97)
        QCOMPARE(*before.find(QStringLiteral("recipe-%1").arg(value)), value);
}

QTEST_GUILESS_MAIN(TestPersistentCollections)
#include "tst_persistent_collections.moc"
