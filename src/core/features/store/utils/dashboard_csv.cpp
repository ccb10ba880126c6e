#include "core/features/store/utils/dashboard_csv.h"

#include "core/features/store/utils/date_digits.h"
#include "core/shared/utils/csv_writer.h"

#include <QBuffer>
#include <QIODevice>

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

// What gathers before it goes to the device: small enough to stay in the cache.
constexpr qsizetype pieceBytes = 256 * 1024;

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
        csv.addField(DateDigits(*date).bytes());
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

} // namespace

QByteArray DashboardCsv::build(const QList<DashboardExport>& rows) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer, rows);
    return bytes;
}

bool DashboardCsv::write(QIODevice& device, const QList<DashboardExport>& rows) {
    CsvWriter csv;
    for (const char* title : kTitles)
        csv.addField(QLatin1StringView(title));
    csv.endLine();
    for (const DashboardExport& row : rows) {
        addRow(csv, row);
        if (csv.pendingBytes() >= pieceBytes && !csv.writeTo(device))
            return false;
    }
    return csv.writeTo(device);
}

QString DashboardCsv::dateText(const QDateTime& value) {
    return DateDigits(value).text();
}
