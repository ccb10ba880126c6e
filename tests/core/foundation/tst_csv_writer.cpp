#include "core/foundation/utils/csv_writer.h"

#include <QByteArray>
#include <QString>
#include <QTest>

// Fields are checked word by word, the last word overlapping the one before it and a short
// field filling its word: a special character must be found wherever it stands.
class TestCsvWriter : public QObject {
    Q_OBJECT
private slots:
    void quotesExactlyTheFieldsThatNeedIt_data();
    void quotesExactlyTheFieldsThatNeedIt();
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
    for (int size = 1; size <= 17; ++size) {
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

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_csv_writer.moc"
