#include "core/foundation/utils/csv_writer.h"

#include <QByteArray>
#include <QString>
#include <QTest>

// Fields are checked a word or a vector at a time, the last piece overlapping the one before
// it and a short field filling its word: a special character must be found wherever it stands.
class TestCsvWriter : public QObject {
    Q_OBJECT
private slots:
    void quotesExactlyTheFieldsThatNeedIt_data();
    void quotesExactlyTheFieldsThatNeedIt();
    void writesTextBeyondAsciiAsUtf8_data();
    void writesTextBeyondAsciiAsUtf8();
};

namespace {
QByteArray written(const QByteArray& field, char separator, bool asUtf16) {
    CsvWriter csv(separator);
    if (asUtf16)
        csv.addField(QStringView(QString::fromLatin1(field)));
    else
        csv.addField(QByteArrayView(field));
    return csv.takeText();
}
} // namespace

void TestCsvWriter::quotesExactlyTheFieldsThatNeedIt_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << QByteArray() << ';' << QByteArray();
    // Short fields go a word at a time, long ones sixteen bytes or eight code units at a time,
    // each with a last piece that overlaps the one before it: every length to past two vectors.
    for (int size = 1; size <= 33; ++size) {
        const QByteArray plain(size, 'a');
        QTest::addRow("plain, %d bytes", size) << plain << ';' << plain;
        for (int at = 0; at < size; ++at) {
            for (const char special : {';', '"', '\r', '\n'}) {
                QByteArray field = plain;
                field[at] = special;
                QByteArray expected = field;
                expected.replace('"', "\"\"");
                QTest::addRow("%d bytes, 0x%02x at %d", size, special, at)
                    << field << ';' << '"' + expected + '"';
            }
        }
    }
    QTest::newRow("another separator") << QByteArray("a;b,c") << ',' << QByteArray("\"a;b,c\"");
    QTest::newRow("the default separator is then plain")
        << QByteArray("abcdefgh;") << ',' << QByteArray("abcdefgh;");
}

void TestCsvWriter::quotesExactlyTheFieldsThatNeedIt() {
    QFETCH(QByteArray, field);
    QFETCH(char, separator);
    QFETCH(QByteArray, expected);
    QCOMPARE(written(field, separator, false), expected);
    QCOMPARE(written(field, separator, true), expected);
}

void TestCsvWriter::writesTextBeyondAsciiAsUtf8_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("expected");
    for (int size = 1; size <= 20; ++size) {
        for (int at = 0; at < size; ++at) {
            QString field(size, QLatin1Char('a'));
            field[at] = QChar(0x00E9);
            QTest::addRow("%d units, é at %d", size, at) << field << field.toUtf8();
            field[size - 1] = QLatin1Char(';');
            QByteArray quoted = '"' + field.toUtf8() + '"';
            QTest::addRow("%d units, é at %d, quoted", size, at) << field << quoted;
        }
    }
    QTest::newRow("beyond Latin-1")
        << QString::fromUtf8("Köln → 東京 ✓") << QByteArray("Köln → 東京 ✓");
}

// A text beyond ASCII is written apart; the bytes narrowed before it was found are dropped.
void TestCsvWriter::writesTextBeyondAsciiAsUtf8() {
    QFETCH(QString, field);
    QFETCH(QByteArray, expected);
    CsvWriter csv;
    csv.addField(QStringView(field));
    csv.addField(QStringView(field));
    QCOMPARE(csv.takeText(), expected + ';' + expected);
}

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_csv_writer.moc"
