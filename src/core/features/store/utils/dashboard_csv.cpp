#include "core/features/store/utils/dashboard_csv.h"

#include "core/shared/utils/csv_writer.h"

#include <array>
#include <optional>

namespace {
constexpr std::array<const char*, 13> kTitles{"Region Id",
                                              "Region Name",
                                              "Retail Chain Id",
                                              "Retail Chain Name",
                                              "Store Id",
                                              "Store Name",
                                              "Location",
                                              "Oven Description",
                                              "IP Address",
                                              "Oven Serial Number",
                                              "Number of Attempts",
                                              "Last Successful Transfer Date",
                                              "Last Error Transfer Date"};

// What the export writes for an absent value: "null" in the id, name and count columns,
// "N/A" in the oven and date columns.
const QLatin1StringView kNull("null");
const QLatin1StringView kNotAvailable("N/A");

void addNumber(CsvWriter& csv, const std::optional<qint64>& number) {
    if (number)
        csv.addField(*number);
    else
        csv.addField(kNull);
}

void addText(CsvWriter& csv, const std::optional<QString>& text, QLatin1StringView absent) {
    if (text)
        csv.addField(QStringView(*text));
    else
        csv.addField(absent);
}

void addDate(CsvWriter& csv, const std::optional<QDateTime>& date) {
    if (date)
        csv.addField(QStringView(DashboardCsv::dateText(*date)));
    else
        csv.addField(kNotAvailable);
}

void addRow(CsvWriter& csv, const DashboardExport& row) {
    addNumber(csv, row.regionId);
    addText(csv, row.regionName, kNull);
    addNumber(csv, row.retailChainId);
    addText(csv, row.retailChainName, kNull);
    addNumber(csv, row.storeId);
    addText(csv, row.storeName, kNull);
    addText(csv, row.location, kNull);
    addText(csv, row.ovenDescription, kNotAvailable);
    addText(csv, row.ipAddress, kNotAvailable);
    addText(csv, row.ovenSerialNumber, kNotAvailable);
    addNumber(csv, row.numberOfAttempts);
    addDate(csv, row.lastSuccessfulTransferDate);
    addDate(csv, row.lastErrorTransferDate);
    csv.endLine();
}

// Fixed-width decimal digits, without the formatting machinery of QDateTime::toString.
void appendDigits(QString& text, int value, int width) {
    std::array<char16_t, 4> digits{};
    for (int index = width - 1; index >= 0; --index) {
        digits[index] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    text.append(QStringView(digits.data(), width));
}
} // namespace

QByteArray DashboardCsv::build(const QList<DashboardExport>& rows) {
    CsvWriter csv;
    // Rows of the back-end run to about 200 characters.
    csv.reserve(256 + rows.size() * 200);
    for (const char* title : kTitles)
        csv.addField(QLatin1StringView(title));
    csv.endLine();
    for (const DashboardExport& row : rows)
        addRow(csv, row);
    return csv.toUtf8();
}

QString DashboardCsv::dateText(const QDateTime& value) {
    const QDate date = value.date();
    const QTime time = value.time();
    QString text;
    text.reserve(27);
    appendDigits(text, date.year(), 4);
    text.append(u'-');
    appendDigits(text, date.month(), 2);
    text.append(u'-');
    appendDigits(text, date.day(), 2);
    text.append(u' ');
    appendDigits(text, time.hour(), 2);
    text.append(u':');
    appendDigits(text, time.minute(), 2);
    text.append(u':');
    appendDigits(text, time.second(), 2);
    text.append(u'.');
    appendDigits(text, time.msec(), 3);
    if (value.timeSpec() == Qt::UTC)
        text.append(u'Z');
    return text;
}
