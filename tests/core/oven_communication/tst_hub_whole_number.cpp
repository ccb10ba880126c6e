/*
 * Checks hub_json::wholeNumber with a table in which each row holds a JSON value and the results
 * expected for reading it as a 64-bit and as a 32-bit number. No value means that the number is
 * refused. One test function reads each row in both widths, so a number that fits just the wider
 * one is checked for both outcomes.
 */
#include "json_whole_number.h"

#include <QJsonValue>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

// Lets an optional number be a column of a test table.
Q_DECLARE_METATYPE(std::optional<qint64>)

// The oven library reads the oven's statuses and text numbers with this; an oven may send any
// JSON number, so each bound of both ranges is tried from both sides.
class TestHubWholeNumber : public QObject {
    Q_OBJECT

private slots:
    void readsOnlyWholeNumbersInRange_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<qint64>>("as64");
        // Held as 64-bit numbers too, so the constants can be used for both columns.
        QTest::addColumn<std::optional<qint64>>("as32");
        constexpr qint64 min32 = std::numeric_limits<qint32>::min();
        constexpr qint64 max32 = std::numeric_limits<qint32>::max();
        constexpr qint64 min64 = std::numeric_limits<qint64>::min();
        const std::optional<qint64> none;
        QTest::newRow("zero") << QJsonValue(0) << std::optional(qint64(0)) << std::optional(0LL);
        QTest::newRow("negative") << QJsonValue(-7) << std::optional(-7LL) << std::optional(-7LL);
        QTest::newRow("fraction") << QJsonValue(1.5) << none << none;
        QTest::newRow("text") << QJsonValue("1") << none << none;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << none << none;
        QTest::newRow("infinity") << QJsonValue(std::numeric_limits<double>::infinity()) << none
                                  << none;
        QTest::newRow("not a number")
            << QJsonValue(std::numeric_limits<double>::quiet_NaN()) << none << none;
        QTest::newRow("lowest 32-bit")
            << QJsonValue(double(min32)) << std::optional(min32) << std::optional(min32);
        // A double holds whole numbers of this size exactly, so this is -2147483649, just one too
        // low for 32 bits.
        QTest::newRow("below 32 bits")
            << QJsonValue(double(min32) - 1) << std::optional(min32 - 1) << none;
        QTest::newRow("highest 32-bit")
            << QJsonValue(double(max32)) << std::optional(max32) << std::optional(max32);
        QTest::newRow("2^31") << QJsonValue(0x1p31) << std::optional(max32 + 1) << none;
        QTest::newRow("-2^63") << QJsonValue(-0x1p63) << std::optional(min64) << none;
        // The doubles next to the bounds, 2^63 - 1 is none of them.
        QTest::newRow("below -2^63")
            << QJsonValue(std::nextafter(-0x1p63, -INFINITY)) << none << none;
        // Doubles just below 2^63 are 1024 apart, so the highest is 2^63 - 1024, which is the
        // highest qint64 minus 1023.
        QTest::newRow("highest double below 2^63")
            << QJsonValue(std::nextafter(0x1p63, 0.0))
            << std::optional(std::numeric_limits<qint64>::max() - 1023) << none;
        // The highest qint64 turned into a double rounds up to 2^63, so a bound check of the form
        // "not above the maximum" would let this value through.
        QTest::newRow("2^63") << QJsonValue(0x1p63) << none << none;
        QTest::newRow("1e300") << QJsonValue(1e300) << none << none;
    }
    void readsOnlyWholeNumbersInRange() {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<qint64>, as64);
        QFETCH(std::optional<qint64>, as32);
        QCOMPARE(hub_json::wholeNumber<qint64>(value), as64);
        const std::optional<qint32> read32 = hub_json::wholeNumber<qint32>(value);
        // Widens the 32-bit result to the type of the column; a refused value stays empty.
        QCOMPARE(read32 ? std::optional<qint64>(*read32) : std::nullopt, as32);
    }
};

QTEST_GUILESS_MAIN(TestHubWholeNumber)
#include "tst_hub_whole_number.moc"
