/*
 * Checks the CSV text built from dashboard rows, its dates, and how that text reaches a file. Most
 * tests are tables: a _data slot adds named rows and the slot of the same name fetches them and
 * compares bytes. The expected text is pieced together from the title line, the full sample row
 * and its written form, which are shared by the tests and so have to change together. The later
 * tests write through real files in temporary folders and through a device that refuses bytes past
 * a limit.
 */
#include "tst_dashboard_csv.h"

#include "core/data/convertors/iso_date_convertor.h"
#include "core/features/store/utils/dashboard_csv.h"
#include "core/foundation/utils/file_writing.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <limits>

namespace {
// Holds no line end: each row brings its own "\r\n" in front, so an export never ends in one. The
// 13 columns here fix the order of the fields in every expected line.
const QByteArray titleLine =
    "Region Id;Region Name;Retail Chain Id;Retail Chain Name;Store Id;Store Name;Location;"
    "Oven Description;IP Address;Oven Serial Number;Number of Attempts;"
    "Last Successful Transfer Date;Last Error Transfer Date";

// A moment read with a zone, and one read without.
IsoDateTime zoned(const QDateTime& utc) {
    // The last member is the zone flag. When it is true the date is written with a trailing Z,
    // otherwise without.
    return IsoDateTime{utc, 0, true};
}
IsoDateTime stated(const QDateTime& digits) {
    // The digits are held as UTC so that no local daylight-saving rule can shift them; the false
    // flag keeps the Z out of the text.
    return IsoDateTime{digits, 0, false};
}

// Only store 3 is listed, the id that fullRow() carries. A sample row given another store id, or
// none, drops out of the export.
const QList<Store> listedStores{Store{.id = 3, .name = "Centre"}};

// Sets the fields so that a test need only change the one it is about. The store users and devices
// are set too, though no column shows them.
DashboardExport fullRow() {
    return DashboardExport{
        .regionId = 1,
        .regionName = "North",
        .retailChainId = 2,
        .retailChainName = "FreshMart",
        .storeId = 3,
        .storeName = "Centre",
        .location = "Hamburg",
        .ovenDescription = "Front",
        .ipAddress = "10.0.0.1",
        .ovenSerialNumber = "KMV-1",
        .numberOfAttempts = 6,
        .lastSuccessfulTransferDate = zoned(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC)),
        .lastErrorTransferDate = stated(QDateTime(QDate(2024, 3, 4), QTime(8, 0, 1, 250), Qt::UTC)),
        .storeUsers = 4,
        .storeDevices = 2};
}

// Must match fullRow() field by field. Tests derive other lines by replacing ";6;" or "KMV-1", so
// each of these may occur only once in it.
const QByteArray fullRowLine = "1;North;2;FreshMart;3;Centre;Hamburg;Front;10.0.0.1;KMV-1;6;"
                               "2024-03-05 14:07:09.000Z;2024-03-04 08:00:01.250";

// A device that takes only so many bytes, as a full disk does.
class LimitedDevice : public QIODevice {
public:
    explicit LimitedDevice(qint64 limit)
        : m_limit(limit) {
        // A QIODevice refuses writes until it is open, so the device opens itself and is ready for
        // use once constructed.
        open(QIODevice::WriteOnly);
    }
    qint64 taken() const { return m_taken; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        // A piece is taken whole or not at all. With a limit of 10 and 8 bytes taken, a piece of 3
        // is refused and the count stays at 8.
        if (m_taken + size > m_limit)
            return -1;
        m_taken += size;
        return size;
    }

private:
    qint64 m_limit;
    qint64 m_taken = 0;
};

// An unreadable file gives a marker text instead of empty bytes, so a missing file cannot pass for
// an empty one and shows up plainly in a failed comparison.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
} // namespace

void TestDashboardCsv::bytes_data() {
    QTest::addColumn<QList<DashboardExport>>("rows");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no rows: the title line without a line end")
        << QList<DashboardExport>{} << titleLine;
    QTest::newRow("UTC and zone-less dates")
        << QList<DashboardExport>{fullRow()}
        << titleLine + "\r\n1;North;2;FreshMart;3;Centre;Hamburg;Front;10.0.0.1;KMV-1;6;"
                       "2024-03-05 14:07:09.000Z;2024-03-04 08:00:01.250";
    // The store id has to be set even here, since a row without a listed store would not be
    // written at all.
    QTest::newRow("absent values: null for ids, names and count, N/A for oven and dates")
        << QList<DashboardExport>{DashboardExport{.storeId = 3}}
        << titleLine + "\r\nnull;null;null;null;3;null;null;N/A;N/A;N/A;null;N/A;N/A";
    // The rows go in as stores 4, 3, none, 4, 3. Only the two of store 3 come out, in their order,
    // told apart by 6 and 2 attempts.
    DashboardExport otherStore = fullRow();
    otherStore.storeId = 4;
    DashboardExport noStore = fullRow();
    noStore.storeId.reset();
    DashboardExport listedStore = fullRow();
    listedStore.numberOfAttempts = 2;
    QTest::newRow("rows of stores the page does not list are left out")
        << QList<DashboardExport>{otherStore, fullRow(), noStore, otherStore, listedStore}
        << titleLine + "\r\n" + fullRowLine + "\r\n" +
               QByteArray(fullRowLine).replace(";6;", ";2;");
    QTest::newRow("no row of a listed store: the title line")
        << QList<DashboardExport>{otherStore, noStore} << titleLine;
    // A semicolon, a quote or a line break puts the field in quotes, and a quote inside is
    // doubled. The empty address shows that a present but empty value gives ";;", while the absent
    // date gives N/A.
    DashboardExport quoted = fullRow();
    quoted.storeName = "Centre; East";
    quoted.location = "The \"Old\" Mill";
    quoted.ovenDescription = "Line\r\nbreak";
    quoted.ipAddress = "";
    quoted.ovenSerialNumber = "=1+2";
    quoted.lastSuccessfulTransferDate.reset();
    QTest::newRow("quoting only where needed; empty stays empty; = as it came")
        << QList<DashboardExport>{quoted}
        << titleLine + "\r\n1;North;2;FreshMart;3;\"Centre; East\";\"The \"\"Old\"\" Mill\";"
                       "\"Line\r\nbreak\";;=1+2;6;N/A;2024-03-04 08:00:01.250";
    // Fields are checked eight bytes at a time and then byte by byte: a special character at
    // the end of the first eight, in the rest, and first of a long field.
    DashboardExport placed = fullRow();
    // "Centre ;" is exactly eight characters, so its semicolon is the last of the first eight; the
    // quote in the location is the ninth. The address starts with a lone line feed, which needs
    // quotes even without a carriage return. The 15-character serial has nothing special and stays
    // bare.
    placed.storeName = "Centre ;";
    placed.location = "Hamburg \"";
    placed.ipAddress = "\n10.0.0.1 and 10.0.0.2";
    placed.ovenSerialNumber = "KMV-1-2-3-4-5-6";
    QTest::newRow("a special character anywhere in a field")
        << QList<DashboardExport>{placed}
        << titleLine + "\r\n1;North;2;FreshMart;3;\"Centre ;\";\"Hamburg \"\"\";Front;"
                       "\"\n10.0.0.1 and 10.0.0.2\";KMV-1-2-3-4-5-6;6;"
                       "2024-03-05 14:07:09.000Z;2024-03-04 08:00:01.250";
    // Both rows carry store id 3 but differ in name and attempts; a lookup by store must not merge
    // them or repeat the first one's values.
    DashboardExport sameStore = fullRow();
    sameStore.numberOfAttempts = 1;
    sameStore.storeName = QString::fromUtf8("Mönckeberg");
    QTest::newRow("two rows of one store each their own, UTF-8 without BOM")
        << QList<DashboardExport>{fullRow(), sameStore}
        << titleLine + "\r\n1;North;2;FreshMart;3;Centre;Hamburg;Front;10.0.0.1;KMV-1;6;"
                       "2024-03-05 14:07:09.000Z;2024-03-04 08:00:01.250"
                       "\r\n1;North;2;FreshMart;3;M\xc3\xb6nckeberg;Hamburg;Front;10.0.0.1;KMV-1;1;"
                       "2024-03-05 14:07:09.000Z;2024-03-04 08:00:01.250";
    DashboardExport mixed = fullRow();
    mixed.regionId = -7;
    mixed.storeName = QString::fromUtf8("Caf\u00e9 \"S\u00fcd\"; \u6771\u4eac");
    // The "d" of the name is spelled \x64 in the expected bytes because a hex escape takes in
    // every hex digit after it: a plain d behind \xbc would be read as part of that escape.
    QTest::newRow("quoted UTF-8 and a negative id")
        << QList<DashboardExport>{mixed}
        << titleLine + "\r\n-7;North;2;FreshMart;3;\"Caf\xc3\xa9 \"\"S\xc3\xbc\x64\"\"; "
                       "\xe6\x9d\xb1\xe4\xba\xac\";Hamburg;Front;10.0.0.1;KMV-1;6;"
                       "2024-03-05 14:07:09.000Z;2024-03-04 08:00:01.250";
}

void TestDashboardCsv::bytes() {
    QFETCH(QList<DashboardExport>, rows);
    QFETCH(QByteArray, expected);
    QCOMPARE(DashboardCsv::build(rows, listedStores), expected);
}

// The listed stores are looked up in a table for ids close together and in a hash for ids
// far apart; rows of other ids, also just past either end of the table, stay out.
void TestDashboardCsv::rowsOfTheListedStoresWhateverTheirIds_data() {
    QTest::addColumn<QList<qint64>>("listed");
    QTest::addColumn<QList<qint64>>("rowIds");
    QTest::addColumn<QList<qint64>>("written");
    // Listed ids span 2 to 9, so 1 and 10 lie just outside and 4 lies inside without being listed.
    // Id 5 is listed twice, yet its row is written once. The output follows the rows' order, not
    // the list's.
    QTest::newRow("close together")
        << QList<qint64>{5, 2, 9, 5} << QList<qint64>{1, 2, 10, 9, 5, 4} << QList<qint64>{2, 9, 5};
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    // The distance from the lowest to the highest id does not fit in a qint64, so a range worked
    // out by plain subtraction would overflow. The unlisted highest - 1 sits right beside a listed
    // id.
    QTest::newRow("far apart") << QList<qint64>{highest, -3, lowest, 5'000'000'000}
                               << QList<qint64>{lowest, 0, highest - 1, -3, 5'000'000'000, highest}
                               << QList<qint64>{lowest, -3, 5'000'000'000, highest};
    QTest::newRow("no store listed") << QList<qint64>{} << QList<qint64>{1, 2} << QList<qint64>{};
}

void TestDashboardCsv::rowsOfTheListedStoresWhateverTheirIds() {
    QFETCH(QList<qint64>, listed);
    QFETCH(QList<qint64>, rowIds);
    QFETCH(QList<qint64>, written);
    QList<Store> stores;
    for (qint64 id : listed)
        stores.append(Store{.id = id});
    // Rows carry nothing but the id, so each expected line is the same run of null and N/A with
    // the id in the fifth column.
    QList<DashboardExport> rows;
    for (qint64 id : rowIds)
        rows.append(DashboardExport{.storeId = id});
    QByteArray expected = titleLine;
    for (qint64 id : written)
        expected += "\r\nnull;null;null;null;" + QByteArray::number(id) +
                    ";null;null;N/A;N/A;N/A;null;N/A;N/A";
    QCOMPARE(DashboardCsv::build(rows, stores), expected);
}

// The back-end's text as the statistics reader takes it, and as the export writes it.
void TestDashboardCsv::dateFromTheBackEnd_data() {
    // The first column is the text sent, the second the text exported. Three fraction digits are
    // always written, and six when something is left below the millisecond: .0004 becomes .000400,
    // but .123000 becomes .123.
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no fraction") << "2024-03-05T14:07:09Z"
                                 << "2024-03-05 14:07:09.000Z";
    QTest::newRow("milliseconds only") << "2024-03-05T14:07:09.123Z"
                                       << "2024-03-05 14:07:09.123Z";
    QTest::newRow("one digit") << "2024-03-05T14:07:09.1Z"
                               << "2024-03-05 14:07:09.100Z";
    QTest::newRow("microseconds") << "2024-03-05T14:07:09.123456Z"
                                  << "2024-03-05 14:07:09.123456Z";
    QTest::newRow("microseconds of zero") << "2024-03-05T14:07:09.123000Z"
                                          << "2024-03-05 14:07:09.123Z";
    QTest::newRow("below a millisecond") << "2024-03-05T14:07:09.0004Z"
                                         << "2024-03-05 14:07:09.000400Z";
    QTest::newRow("just before a new year, not rounded") << "2024-12-31T23:59:59.999999Z"
                                                         << "2024-12-31 23:59:59.999999Z";
    // The seventh digit is cut off, not rounded; rounding .9999999 would carry into the next
    // second.
    QTest::newRow("digits past the microseconds dropped") << "2024-03-05T14:07:09.9999999Z"
                                                          << "2024-03-05 14:07:09.999999Z";
    QTest::newRow("no zone: as stated, without Z") << "2024-03-05T14:07:09.123456"
                                                   << "2024-03-05 14:07:09.123456";
    QTest::newRow("no zone, no fraction") << "2024-03-05T14:07:09"
                                          << "2024-03-05 14:07:09.000";
    // The tests run in Europe/Berlin, where this hour does not exist.
    QTest::newRow("no zone, in a daylight-saving gap") << "2024-03-31T02:30:00"
                                                       << "2024-03-31 02:30:00.000";
    // 16:07:09 at +02:00 is 14:07:09 in UTC. The single microsecond must survive the conversion.
    QTest::newRow("offset: the moment in UTC") << "2024-03-05T16:07:09.000001+02:00"
                                               << "2024-03-05 14:07:09.000001Z";
    // Taking off the hour leads back past midnight, and as 2024 is a leap year the day before 1
    // March is 29 February.
    QTest::newRow("offset across midnight") << "2024-03-01T00:59:59.999999+01:00"
                                            << "2024-02-29 23:59:59.999999Z";
}

void TestDashboardCsv::dateFromTheBackEnd() {
    QFETCH(QString, sent);
    QFETCH(QString, expected);
    const JsonResult<std::optional<IsoDateTime>> read = IsoDateConverter::fromJson(sent);
    // Two checks before the value is used: the reading succeeded, and it gave a date rather than
    // an empty optional. On failure the macro leaves the test, so the dereference below is not
    // reached.
    QVERIFY2(read.hasValue() && read.value(), qPrintable(sent));
    QCOMPARE(DashboardCsv::dateText(*read.value()), expected);
    // The state's JSON form keeps every digit too.
    QCOMPARE(IsoDateConverter::fromJson(IsoDateConverter::toJson(read.value())).value(),
             read.value());
}

void TestDashboardCsv::dateText_data() {
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<bool>("zoned");
    QTest::addColumn<QString>("expected");
    QTest::newRow("utc") << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC) << true
                         << "2024-03-05 14:07:09.000Z";
    // A date in local time without a zone is written with its own digits, not converted to UTC.
    // The year 987 is padded to four digits.
    QTest::newRow("local, as stated") << QDateTime(QDate(987, 12, 31), QTime(23, 59, 59, 999))
                                      << false << "0987-12-31 23:59:59.999";
    // A zoned value is its moment in UTC, however it is held.
    QTest::newRow("zoned with an offset")
        << QDateTime::fromString("2024-03-05T16:07:09+02:00", Qt::ISODate) << true
        << "2024-03-05 14:07:09.000Z";
    // UTC values are written from their milliseconds: the calendar's corners.
    QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC) << true
                              << "2024-02-29 00:00:00.000Z";
    // 2100 is divisible by 100 but not by 400, so it has no 29 February; a calendar that counted
    // one would be a day off here.
    QTest::newRow("century without leap day")
        << QDateTime(QDate(2100, 3, 1), QTime(23, 59, 59, 1), Qt::UTC) << true
        << "2100-03-01 23:59:59.001Z";
    // This moment is -1 millisecond from the epoch. Dividing it with rounding toward zero would
    // land on 1 January 1970, so the day has to be rounded down.
    QTest::newRow("just before 1970")
        << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999), Qt::UTC) << true
        << "1969-12-31 23:59:59.999Z";
    QTest::newRow("first year") << QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC) << true
                                << "0001-01-01 00:00:00.000Z";
    // Years a hostile answer may hold still come out as digits.
    QTest::newRow("before the first year") << QDateTime(QDate(-44, 3, 15), QTime(12, 0), Qt::UTC)
                                           << true << "-0044-03-15 12:00:00.000Z";
    QTest::newRow("five digit year") << QDateTime(QDate(12345, 6, 7), QTime(8, 9, 10), Qt::UTC)
                                     << true << "12345-06-07 08:09:10.000Z";
    QTest::newRow("stated digits held as UTC")
        << QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC) << false
        << "2024-03-31 02:30:00.000";
}

void TestDashboardCsv::dateText() {
    QFETCH(QDateTime, value);
    QFETCH(bool, zoned);
    QFETCH(QString, expected);
    QCOMPARE(DashboardCsv::dateText(IsoDateTime{value, 0, zoned}), expected);
}

void TestDashboardCsv::extensionIsAppendedWithExactCase_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("none") << "/tmp/report"
                          << "/tmp/report.csv";
    QTest::newRow("present") << "/tmp/report.csv"
                             << "/tmp/report.csv";
    // The ending is compared with its case, so ".CSV" does not count and a second ending is added.
    QTest::newRow("other case") << "/tmp/report.CSV"
                                << "/tmp/report.CSV.csv";
    QTest::newRow("without dot") << "/tmp/reportcsv"
                                 << "/tmp/reportcsv.csv";
}

void TestDashboardCsv::extensionIsAppendedWithExactCase() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(withExtension(chosen, DashboardCsv::extension()), written);
}

void TestDashboardCsv::fileIsReplacedWhole() {
    QTemporaryDir folder;
    const QString path = folder.filePath("export.csv");
    // The first content is much longer than the second. Were the file overwritten without being
    // cut, 4091 of the x bytes would remain behind "short" and the comparison would fail.
    QVERIFY(writeWholeFile(path, QByteArray(4096, 'x')).ok());
    QVERIFY(writeWholeFile(path, "short").ok());
    QCOMPARE(fileBytes(path), QByteArray("short"));
}

// An export of many pieces and rounds of pieces arrives in the rows' order, with the bytes
// of one whole text, in the file too.
void TestDashboardCsv::longExportGoesInPieces() {
    QList<DashboardExport> rows(40'000, fullRow());
    QByteArray expected = titleLine;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        // Each row gets its own serial number, so pieces that are swapped, lost or doubled change
        // the bytes; with 40,000 equal rows a swap would go unnoticed.
        const QByteArray serial = "KMV-" + QByteArray::number(index);
        rows[index].ovenSerialNumber = QString::fromLatin1(serial);
        // The replacing is done on a copy, because replace() changes the array it is called on and
        // the shared line is const.
        expected += "\r\n" + QByteArray(fullRowLine).replace("KMV-1", serial);
    }
    QCOMPARE(DashboardCsv::build(rows, listedStores), expected);

    QTemporaryDir folder;
    const QString path = folder.filePath("export.csv");
    // The callback's result tells writeWholeFile whether the content is complete, so the outcome
    // of the export is passed straight on.
    QVERIFY(writeWholeFile(path, [&rows](QIODevice& file) {
                return DashboardCsv::write(file, rows, listedStores);
            }).ok());
    QCOMPARE(fileBytes(path), expected);
}

void TestDashboardCsv::refusedPieceEndsTheExport() {
    const QList<DashboardExport> rows(5'000, fullRow());
    // A sample line with its line end is 110 bytes, so 5,000 rows need over 550,000 and cannot
    // fit. That some bytes were taken shows the export goes out in several pieces and not as one
    // block, which would be refused outright.
    LimitedDevice device(300'000);
    QVERIFY(!DashboardCsv::write(device, rows, listedStores));
    QVERIFY(device.taken() > 0);

    // Through the file: the old one stays as it was.
    QTemporaryDir folder;
    const QString path = folder.filePath("export.csv");
    QVERIFY(writeWholeFile(path, "old rows").ok());
    // The callback writes some bytes and then reports failure. The outcome must be a failure, and
    // the bytes already written must not show up in the file at the path.
    const Outcome<void> failed = writeWholeFile(path, [](QIODevice& file) {
        // A piece went in, the next was refused.
        file.write("new");
        return false;
    });
    QVERIFY(!failed.ok());
    QCOMPARE(fileBytes(path), QByteArray("old rows"));
}

void TestDashboardCsv::failedWriteKeepsTheOldFile() {
    QTemporaryDir folder;
    // The parent folder does not exist, so no file can be created there. The failure has to come
    // back with an error text and leave nothing at the path.
    const QString blocked = folder.filePath("no-such-folder/export.csv");
    const Outcome<void> failed = writeWholeFile(blocked, "rows");
    QVERIFY(!failed.ok());
    QVERIFY(!failed.error.isEmpty());
    QVERIFY(!QFile::exists(blocked));
}
